// The main window at start: size, place, caption, controls, texts, looks, states and focus.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include "Janela.h"

namespace {

QPoint NaJanela(const QWidget* controle) {
    return controle->mapTo(controle->window(), QPoint(0, 0));
}

QString SemAcesso(QString texto) {
    return texto.remove(QLatin1Char('&'));
}

} // namespace

TEST_F(JanelaTeste, AoIniciarTemTamanhoFixoTituloELugarAoCentro) {
    EXPECT_EQ(janela->size(), QSize(632, 433));
    EXPECT_EQ(janela->minimumSize(), QSize(632, 433));
    EXPECT_EQ(janela->maximumSize(), QSize(632, 433));
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("KOPLA - Balistrel"));
    const Qt::WindowFlags bandeiras = janela->windowFlags();
    EXPECT_FALSE(bandeiras & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(bandeiras & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(bandeiras & Qt::WindowCloseButtonHint);
    // The whole window is centred: its frame, where the platform gives it one, or else the
    // client area.
    const QRect tela = QGuiApplication::primaryScreen()->geometry();
    const QRect moldura = janela->frameGeometry();
    EXPECT_TRUE(moldura.contains(janela->geometry()));
    EXPECT_EQ(moldura.topLeft(), QPoint(tela.x() + (tela.width() - moldura.width()) / 2,
                                        tela.y() + (tela.height() - moldura.height()) / 2));
}

TEST_F(JanelaTeste, AoIniciarEstaAbertaComOsTextosFixosEOFocoNoAngulo) {
    EXPECT_TRUE(Aberta());
    EXPECT_TRUE(controles.EditAngulo->text().isEmpty());
    EXPECT_TRUE(controles.EditVelocidade->text().isEmpty());
    EXPECT_EQ(controles.EditGravidade->text(), QStringLiteral("98"));
    EXPECT_EQ(controles.EditGravidade->Value(), 98);
    for (QLabel* rotulo :
         {controles.LAltura, controles.LAlcance, controles.LOrigem, controles.LTopoEsquerdo,
          controles.LTopoDireito, controles.LFim, controles.LGrafico})
        EXPECT_FALSE(rotulo->isVisible()) << rotulo->objectName().toStdString();
    const char* paineis[] = {"Tempo no ar",
                             "",
                             "",
                             "Escala (metro/pixel)",
                             "",
                             "",
                             "",
                             "tempo: segundos    espaço:metros"};
    ASSERT_EQ(controles.Status->Quantos(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(controles.Status->Texto(i), QString::fromUtf8(paineis[i])) << "panel " << i;

    EXPECT_EQ(QApplication::focusWidget(), controles.EditAngulo);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    EXPECT_EQ(controles.EditAngulo->text(), QStringLiteral("7"));
    EXPECT_EQ(PixelsPintados(), 0);
}

TEST_F(JanelaTeste, CadaControleNoSeuLugar) {
    struct Caso {
        QWidget* controle;
        QRect lugar; // in the window's client coordinates
    };
    const Caso casos[] = {
        {controles.Status, {0, 414, 632, 19}},      {controles.PainelDeComandos, {0, 0, 756, 60}},
        {controles.BGrafico, {384, 13, 60, 40}},    {controles.BLimpar, {445, 13, 60, 40}},
        {controles.BSair, {567, 13, 60, 40}},       {controles.BSobre, {506, 13, 60, 40}},
        {controles.gbAngulo, {16, 6, 110, 50}},     {controles.EditAngulo, {26, 25, 90, 24}},
        {controles.gbVel, {136, 6, 110, 50}},       {controles.EditVelocidade, {146, 25, 90, 24}},
        {controles.gbGravidade, {255, 6, 124, 50}}, {controles.EditGravidade, {265, 25, 104, 26}},
        {controles.LAltura, {544, 136, 49, 16}},    {controles.LAlcance, {400, 385, 65, 16}},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(QRect(NaJanela(caso.controle), caso.controle->size()), caso.lugar)
            << caso.controle->objectName().toStdString();

    // The hidden frame markers size themselves to their captions; only their places are fixed.
    const std::pair<QLabel*, QPoint> marcadores[] = {
        {controles.LTopoEsquerdo, {30, 90}}, {controles.LGrafico, {346, 255}},
        {controles.LTopoDireito, {544, 90}}, {controles.LOrigem, {30, 380}},
        {controles.LFim, {550, 380}},
    };
    for (const auto& [rotulo, lugar] : marcadores)
        EXPECT_EQ(NaJanela(rotulo), lugar) << rotulo->objectName().toStdString();
}

// The gravity field shows whole every number it takes, the largest one too: no digit scrolled out
// at either end, whichever end the caret is at.
TEST_F(JanelaTeste, OCampoDaGravidadeMostraSeuMaiorNumeroInteiro) {
    QLineEdit* editor = controles.EditGravidade->Editor();
    controles.EditGravidade->setFocus();
    DefineGravidade(QStringLiteral("2147483647"));
    ASSERT_EQ(editor->text(), QStringLiteral("2147483647"));
    const int meio = editor->height() / 2;
    for (int posicao : {10, 0}) {
        editor->setCursorPosition(posicao);
        EXPECT_EQ(editor->cursorPositionAt(QPoint(2, meio)), 0) << "caret at " << posicao;
        EXPECT_EQ(editor->cursorPositionAt(QPoint(editor->width() - 2, meio)), 10)
            << "caret at " << posicao;
    }
}

TEST_F(JanelaTeste, TextosEDicas) {
    struct Caso {
        QWidget* controle;
        const char* texto;
        const char* dica;
    };
    const Caso casos[] = {
        {controles.BGrafico, "&Gráfico", "Desenha o Gráfico"},
        {controles.BLimpar, "&Limpar", "Limpa o gráfico e os valores"},
        {controles.BSair, "&Sair", "Sair do programa"},
        {controles.BSobre, "Sobre...", ""},
        {controles.gbAngulo, " Ângulo ", ""},
        {controles.gbVel, " Velocidade Inicial ", ""},
        {controles.gbGravidade, "Gravidade (x10)", ""},
        {controles.EditAngulo, "",
         "Informe aqui o ângulo. Deve ser maior que 0° e menor ou igual a 90°"},
        {controles.EditVelocidade, "", "Informe a velocidade inicial em metros por segundo"},
        {controles.EditGravidade, "98",
         "Valor da força da gravidade. Ex.: g = 7,8, DIGITE:  78        (78 = 7,8 x 10)"},
        {controles.LTopoEsquerdo, "Topo (30,90)", ""},
        {controles.LGrafico, "Gráfico", ""},
        {controles.LTopoDireito, "Topo (600,90)", ""},
        {controles.LOrigem, "Origem (30,380)", ""},
        {controles.LFim, "Fim (600, 380)", ""},
    };
    for (const Caso& caso : casos) {
        const std::string nome = caso.controle->objectName().toStdString();
        QString texto;
        if (auto* botao = qobject_cast<QPushButton*>(caso.controle)) texto = botao->text();
        if (auto* grupo = qobject_cast<QGroupBox*>(caso.controle)) texto = grupo->title();
        if (auto* campo = qobject_cast<QLineEdit*>(caso.controle)) texto = campo->text();
        if (auto* rotulo = qobject_cast<QLabel*>(caso.controle)) texto = rotulo->text();
        if (caso.controle == controles.EditGravidade) texto = controles.EditGravidade->text();
        EXPECT_EQ(texto, QString::fromUtf8(caso.texto)) << nome;
        EXPECT_EQ(caso.controle->toolTip(), QString::fromUtf8(caso.dica)) << nome;
    }
}

TEST_F(JanelaTeste, CoresEFontes) {
    EXPECT_EQ(janela->palette().color(QPalette::Window), QColor(0, 0, 128));
    for (QPushButton* botao :
         {controles.BGrafico, controles.BLimpar, controles.BSair, controles.BSobre}) {
        const std::string nome = botao->objectName().toStdString();
        EXPECT_EQ(botao->palette().color(QPalette::Active, QPalette::ButtonText),
                  QColor(64, 0, 128))
            << nome;
        EXPECT_TRUE(botao->font().bold()) << nome;
        EXPECT_EQ(botao->font().pixelSize(), 12) << nome;
        EXPECT_EQ(botao->cursor().shape(), Qt::PointingHandCursor) << nome;
        EXPECT_TRUE(botao->autoDefault()) << nome;
    }
    for (QGroupBox* grupo : {controles.gbAngulo, controles.gbVel, controles.gbGravidade}) {
        EXPECT_TRUE(grupo->font().bold());
        EXPECT_EQ(grupo->font().pixelSize(), 11);
    }
    for (QWidget* campo : std::initializer_list<QWidget*>{
             controles.EditAngulo, controles.EditVelocidade, controles.EditGravidade}) {
        const std::string nome = campo->objectName().toStdString();
        EXPECT_EQ(campo->palette().color(QPalette::Base), QColor(207, 207, 231)) << nome;
        EXPECT_EQ(campo->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black))
            << nome;
        EXPECT_TRUE(campo->font().bold()) << nome;
        EXPECT_EQ(campo->font().pixelSize(), 13) << nome;
    }
    for (QLabel* rotulo : {controles.LAltura, controles.LAlcance}) {
        EXPECT_TRUE(rotulo->font().bold());
        EXPECT_EQ(rotulo->font().pixelSize(), 13);
        EXPECT_TRUE(rotulo->autoFillBackground());
        EXPECT_EQ(rotulo->palette().color(QPalette::Window), QColor(0, 0, 128));
        EXPECT_EQ(rotulo->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    }
    for (QLabel* rotulo :
         {controles.LOrigem, controles.LTopoEsquerdo, controles.LTopoDireito, controles.LFim})
        EXPECT_EQ(rotulo->palette().color(QPalette::Window), QColor(255, 255, 0));
    EXPECT_EQ(janela->font().pixelSize(), 11);
    EXPECT_FALSE(janela->font().bold());

    EXPECT_EQ(controles.PainelDeComandos->frameShape(), QFrame::Panel);
    EXPECT_EQ(controles.PainelDeComandos->frameShadow(), QFrame::Raised);
    EXPECT_EQ(controles.PainelDeComandos->lineWidth(), 1);
    const QColor face = QApplication::palette().color(QPalette::Button);
    EXPECT_EQ(controles.PainelDeComandos->palette().color(QPalette::Window), face);
    EXPECT_EQ(controles.Status->palette().color(QPalette::Window), face);
}

// The panels as the bar draws them, and the top panel, read from what the window shows.
TEST_F(JanelaTeste, PaineisDaBarraDeStatus) {
    using B = TBarraDeStatus::TBisel;
    struct Caso {
        int esquerda, direita; // the panel's span, before the gap to the next one
        Qt::Alignment alinhamento;
        B bisel;
    };
    const Caso casos[] = {
        {0, 70, Qt::AlignHCenter, B::Rebaixado},    {70, 170, Qt::AlignLeft, B::Rebaixado},
        {170, 175, Qt::AlignHCenter, B::Nenhum},    {175, 280, Qt::AlignHCenter, B::Rebaixado},
        {280, 360, Qt::AlignHCenter, B::Rebaixado}, {360, 440, Qt::AlignHCenter, B::Rebaixado},
        {440, 445, Qt::AlignLeft, B::Nenhum},       {445, 632, Qt::AlignHCenter, B::Nenhum},
    };
    for (int i = 0; i < 8; ++i) {
        const Caso& caso = casos[i];
        const QRect r = controles.Status->RetanguloDoPainel(i);
        EXPECT_EQ(r.left(), caso.esquerda) << "panel " << i;
        // Every panel but the last leaves a gap of 2 pixels before the next one.
        EXPECT_EQ(r.right() + 1 + (i < 7 ? 2 : 0), caso.direita) << "panel " << i;
        EXPECT_EQ(controles.Status->Painel(i).Alinhamento, caso.alinhamento) << "panel " << i;
        EXPECT_EQ(controles.Status->Painel(i).Bisel, caso.bisel) << "panel " << i;
    }
    EXPECT_EQ(controles.Status->focusPolicy(), Qt::NoFocus);

    // The last panel's text stands in the middle of the 187 pixels from 445 to the end.
    const QImage tela = Tela();
    const QRect area = controles.Status->AreaDoTexto(7).translated(0, 414);
    const QRgb fundo = tela.pixel(area.left(), area.top());
    int primeira = -1, ultima = -1;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (tela.pixel(x, y) != fundo) {
                if (primeira < 0) primeira = x;
                ultima = x;
            }
    ASSERT_GE(primeira, 0);
    EXPECT_NEAR((primeira + ultima) / 2.0, (445 + 632) / 2.0, 2.0);

    // The top panel shows across the whole width, in the button face, with no right bevel.
    const QRgb face = QApplication::palette().color(QPalette::Button).rgb();
    EXPECT_EQ(tela.pixel(631, 3), face);
    EXPECT_EQ(tela.pixel(300, 4), face);
}

TEST_F(JanelaTeste, NenhumTextoFixoCortado) {
    for (QPushButton* botao :
         {controles.BGrafico, controles.BLimpar, controles.BSair, controles.BSobre}) {
        QStyleOptionButton opcao;
        opcao.initFrom(botao);
        const QRect conteudo =
            botao->style()->subElementRect(QStyle::SE_PushButtonContents, &opcao, botao);
        EXPECT_LE(botao->fontMetrics().horizontalAdvance(SemAcesso(botao->text())),
                  conteudo.width())
            << botao->objectName().toStdString();
        EXPECT_LE(botao->fontMetrics().height(), conteudo.height());
    }
    for (QGroupBox* grupo : {controles.gbAngulo, controles.gbVel, controles.gbGravidade}) {
        QStyleOptionGroupBox opcao;
        opcao.initFrom(grupo);
        opcao.text = grupo->title();
        opcao.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect rotulo = grupo->style()->subControlRect(QStyle::CC_GroupBox, &opcao,
                                                            QStyle::SC_GroupBoxLabel, grupo);
        // Only the trailing blank may pass the label's edge: it shows nothing.
        QString visivel = grupo->title();
        while (visivel.endsWith(QLatin1Char(' ')))
            visivel.chop(1);
        EXPECT_GE(rotulo.width(), grupo->fontMetrics().horizontalAdvance(visivel))
            << grupo->objectName().toStdString();
        EXPECT_TRUE(grupo->rect().contains(rotulo)) << grupo->objectName().toStdString();
    }
    const QFontMetrics metricas(controles.Status->font());
    for (int i = 0; i < controles.Status->Quantos(); ++i) {
        if (controles.Status->Texto(i).isEmpty()) continue;
        EXPECT_LE(metricas.horizontalAdvance(controles.Status->Texto(i)),
                  controles.Status->AreaDoTexto(i).width())
            << "panel " << i << " " << controles.Status->Texto(i).toStdString();
    }
    for (QLabel* rotulo : {controles.LOrigem, controles.LTopoEsquerdo, controles.LTopoDireito,
                           controles.LFim, controles.LGrafico})
        EXPECT_GE(rotulo->width(), rotulo->fontMetrics().horizontalAdvance(rotulo->text()));
    // The designed faces' stand-ins are installed, not a fallback.
    EXPECT_EQ(QFontInfo(controles.BGrafico->font()).family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(QFontInfo(controles.gbVel->font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(controles.Status->font()).family(), QStringLiteral("Liberation Sans"));
}

TEST_F(JanelaTeste, SoAsEntradasEOsBotoesTomamOFoco) {
    for (QWidget* controle : std::initializer_list<QWidget*>{
             controles.PainelDeComandos, controles.gbAngulo, controles.gbVel, controles.gbGravidade,
             controles.Status, controles.LAltura, controles.LAlcance, controles.LOrigem,
             controles.LGrafico})
        EXPECT_EQ(controle->focusPolicy(), Qt::NoFocus) << controle->objectName().toStdString();
}

TEST_F(JanelaTeste, ATelaMostraOFundoNavyEntreOPainelEABarra) {
    const QImage tela = Tela();
    ASSERT_EQ(tela.size(), QSize(632, 433));
    int outros = 0;
    for (int y = 60; y < 414; ++y)
        for (int x = 0; x < 632; ++x)
            if (tela.pixel(x, y) != Navy) ++outros;
    EXPECT_EQ(outros, 0);
}

TEST_F(JanelaTeste, AsMudancasDeLocaleTrocamOsSeparadores) {
    janela->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(janela->Sessao().Separadores().decimal, ".");
    EXPECT_EQ(janela->Sessao().Separadores().milhar, ",");
    janela->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(janela->Sessao().Separadores().decimal, ",");
    EXPECT_EQ(janela->Sessao().Separadores().milhar, ".");
}

TEST_F(JanelaTeste, FecharAJanelaNaoMostraCaixaNemTermina) {
    janela->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(janela->isVisible());
    EXPECT_TRUE(caixas.empty());
    EXPECT_TRUE(saidas.empty());
    for (QWidget* janelaDeTopo : QApplication::topLevelWidgets())
        EXPECT_FALSE(janelaDeTopo->isVisible()) << janelaDeTopo->objectName().toStdString();
}
