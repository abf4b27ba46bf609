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
    EXPECT_TRUE(janela->EditAngulo->text().isEmpty());
    EXPECT_TRUE(janela->EditVelocidade->text().isEmpty());
    EXPECT_EQ(janela->EditGravidade->text(), QStringLiteral("98"));
    EXPECT_EQ(janela->EditGravidade->Value(), 98);
    for (QLabel* rotulo :
         {janela->LAltura, janela->LAlcance, janela->LOrigem, janela->LTopoEsquerdo,
          janela->LTopoDireito, janela->LFim, janela->LGrafico})
        EXPECT_FALSE(rotulo->isVisible()) << rotulo->objectName().toStdString();
    const char* paineis[] = {"Tempo no ar",
                             "",
                             "",
                             "Escala (metro/pixel)",
                             "",
                             "",
                             "",
                             "tempo: segundos    espaço:metros"};
    ASSERT_EQ(janela->Status->Quantos(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(janela->Status->Texto(i), QString::fromUtf8(paineis[i])) << "panel " << i;

    EXPECT_EQ(QApplication::focusWidget(), janela->EditAngulo);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    EXPECT_EQ(janela->EditAngulo->text(), QStringLiteral("7"));
    EXPECT_EQ(PixelsPintados(), 0);
}

TEST_F(JanelaTeste, CadaControleNoSeuLugar) {
    struct Caso {
        QWidget* controle;
        QRect lugar; // in the window's client coordinates
    };
    const Caso casos[] = {
        {janela->Status, {0, 414, 632, 19}},      {janela->PainelDeComandos, {0, 0, 756, 60}},
        {janela->BGrafico, {384, 13, 60, 40}},    {janela->BLimpar, {445, 13, 60, 40}},
        {janela->BSair, {567, 13, 60, 40}},       {janela->BSobre, {506, 13, 60, 40}},
        {janela->gbAngulo, {16, 6, 110, 50}},     {janela->EditAngulo, {26, 25, 90, 24}},
        {janela->gbVel, {136, 6, 110, 50}},       {janela->EditVelocidade, {146, 25, 90, 24}},
        {janela->gbGravidade, {255, 6, 124, 50}}, {janela->EditGravidade, {265, 25, 104, 26}},
        {janela->LAltura, {544, 136, 49, 16}},    {janela->LAlcance, {400, 385, 65, 16}},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(QRect(NaJanela(caso.controle), caso.controle->size()), caso.lugar)
            << caso.controle->objectName().toStdString();

    // The hidden frame markers size themselves to their captions; only their places are fixed.
    const std::pair<QLabel*, QPoint> marcadores[] = {
        {janela->LTopoEsquerdo, {30, 90}}, {janela->LGrafico, {346, 255}},
        {janela->LTopoDireito, {544, 90}}, {janela->LOrigem, {30, 380}},
        {janela->LFim, {550, 380}},
    };
    for (const auto& [rotulo, lugar] : marcadores)
        EXPECT_EQ(NaJanela(rotulo), lugar) << rotulo->objectName().toStdString();
}

// The gravity field shows whole every number it takes, the largest one too: no digit scrolled out
// at either end, whichever end the caret is at.
TEST_F(JanelaTeste, OCampoDaGravidadeMostraSeuMaiorNumeroInteiro) {
    QLineEdit* editor = janela->EditGravidade->Editor();
    janela->EditGravidade->setFocus();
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
        {janela->BGrafico, "&Gráfico", "Desenha o Gráfico"},
        {janela->BLimpar, "&Limpar", "Limpa o gráfico e os valores"},
        {janela->BSair, "&Sair", "Sair do programa"},
        {janela->BSobre, "Sobre...", ""},
        {janela->gbAngulo, " Ângulo ", ""},
        {janela->gbVel, " Velocidade Inicial ", ""},
        {janela->gbGravidade, "Gravidade (x10)", ""},
        {janela->EditAngulo, "",
         "Informe aqui o ângulo. Deve ser maior que 0° e menor ou igual a 90°"},
        {janela->EditVelocidade, "", "Informe a velocidade inicial em metros por segundo"},
        {janela->EditGravidade, "98",
         "Valor da força da gravidade. Ex.: g = 7,8, DIGITE:  78        (78 = 7,8 x 10)"},
        {janela->LTopoEsquerdo, "Topo (30,90)", ""},
        {janela->LGrafico, "Gráfico", ""},
        {janela->LTopoDireito, "Topo (600,90)", ""},
        {janela->LOrigem, "Origem (30,380)", ""},
        {janela->LFim, "Fim (600, 380)", ""},
    };
    for (const Caso& caso : casos) {
        const std::string nome = caso.controle->objectName().toStdString();
        QString texto;
        if (auto* botao = qobject_cast<QPushButton*>(caso.controle)) texto = botao->text();
        if (auto* grupo = qobject_cast<QGroupBox*>(caso.controle)) texto = grupo->title();
        if (auto* campo = qobject_cast<QLineEdit*>(caso.controle)) texto = campo->text();
        if (auto* rotulo = qobject_cast<QLabel*>(caso.controle)) texto = rotulo->text();
        if (caso.controle == janela->EditGravidade) texto = janela->EditGravidade->text();
        EXPECT_EQ(texto, QString::fromUtf8(caso.texto)) << nome;
        EXPECT_EQ(caso.controle->toolTip(), QString::fromUtf8(caso.dica)) << nome;
    }
}

TEST_F(JanelaTeste, CoresEFontes) {
    EXPECT_EQ(janela->palette().color(QPalette::Window), QColor(0, 0, 128));
    for (QPushButton* botao : {janela->BGrafico, janela->BLimpar, janela->BSair, janela->BSobre}) {
        const std::string nome = botao->objectName().toStdString();
        EXPECT_EQ(botao->palette().color(QPalette::Active, QPalette::ButtonText),
                  QColor(64, 0, 128))
            << nome;
        EXPECT_TRUE(botao->font().bold()) << nome;
        EXPECT_EQ(botao->font().pixelSize(), 12) << nome;
        EXPECT_EQ(botao->cursor().shape(), Qt::PointingHandCursor) << nome;
        EXPECT_TRUE(botao->autoDefault()) << nome;
    }
    for (QGroupBox* grupo : {janela->gbAngulo, janela->gbVel, janela->gbGravidade}) {
        EXPECT_TRUE(grupo->font().bold());
        EXPECT_EQ(grupo->font().pixelSize(), 11);
    }
    for (QWidget* campo : std::initializer_list<QWidget*>{
             janela->EditAngulo, janela->EditVelocidade, janela->EditGravidade}) {
        const std::string nome = campo->objectName().toStdString();
        EXPECT_EQ(campo->palette().color(QPalette::Base), QColor(207, 207, 231)) << nome;
        EXPECT_EQ(campo->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black))
            << nome;
        EXPECT_TRUE(campo->font().bold()) << nome;
        EXPECT_EQ(campo->font().pixelSize(), 13) << nome;
    }
    for (QLabel* rotulo : {janela->LAltura, janela->LAlcance}) {
        EXPECT_TRUE(rotulo->font().bold());
        EXPECT_EQ(rotulo->font().pixelSize(), 13);
        EXPECT_TRUE(rotulo->autoFillBackground());
        EXPECT_EQ(rotulo->palette().color(QPalette::Window), QColor(0, 0, 128));
        EXPECT_EQ(rotulo->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    }
    for (QLabel* rotulo :
         {janela->LOrigem, janela->LTopoEsquerdo, janela->LTopoDireito, janela->LFim})
        EXPECT_EQ(rotulo->palette().color(QPalette::Window), QColor(255, 255, 0));
    EXPECT_EQ(janela->font().pixelSize(), 11);
    EXPECT_FALSE(janela->font().bold());

    EXPECT_EQ(janela->PainelDeComandos->frameShape(), QFrame::Panel);
    EXPECT_EQ(janela->PainelDeComandos->frameShadow(), QFrame::Raised);
    EXPECT_EQ(janela->PainelDeComandos->lineWidth(), 1);
    const QColor face = QApplication::palette().color(QPalette::Button);
    EXPECT_EQ(janela->PainelDeComandos->palette().color(QPalette::Window), face);
    EXPECT_EQ(janela->Status->palette().color(QPalette::Window), face);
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
        const QRect r = janela->Status->RetanguloDoPainel(i);
        EXPECT_EQ(r.left(), caso.esquerda) << "panel " << i;
        // Every panel but the last leaves a gap of 2 pixels before the next one.
        EXPECT_EQ(r.right() + 1 + (i < 7 ? 2 : 0), caso.direita) << "panel " << i;
        EXPECT_EQ(janela->Status->Painel(i).Alinhamento, caso.alinhamento) << "panel " << i;
        EXPECT_EQ(janela->Status->Painel(i).Bisel, caso.bisel) << "panel " << i;
    }
    EXPECT_EQ(janela->Status->focusPolicy(), Qt::NoFocus);

    // The last panel's text stands in the middle of the 187 pixels from 445 to the end.
    const QImage tela = Tela();
    const QRect area = janela->Status->AreaDoTexto(7).translated(0, 414);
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
    for (QPushButton* botao : {janela->BGrafico, janela->BLimpar, janela->BSair, janela->BSobre}) {
        QStyleOptionButton opcao;
        opcao.initFrom(botao);
        const QRect conteudo =
            botao->style()->subElementRect(QStyle::SE_PushButtonContents, &opcao, botao);
        EXPECT_LE(botao->fontMetrics().horizontalAdvance(SemAcesso(botao->text())),
                  conteudo.width())
            << botao->objectName().toStdString();
        EXPECT_LE(botao->fontMetrics().height(), conteudo.height());
    }
    for (QGroupBox* grupo : {janela->gbAngulo, janela->gbVel, janela->gbGravidade}) {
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
    const QFontMetrics metricas(janela->Status->font());
    for (int i = 0; i < janela->Status->Quantos(); ++i) {
        if (janela->Status->Texto(i).isEmpty()) continue;
        EXPECT_LE(metricas.horizontalAdvance(janela->Status->Texto(i)),
                  janela->Status->AreaDoTexto(i).width())
            << "panel " << i << " " << janela->Status->Texto(i).toStdString();
    }
    for (QLabel* rotulo : {janela->LOrigem, janela->LTopoEsquerdo, janela->LTopoDireito,
                           janela->LFim, janela->LGrafico})
        EXPECT_GE(rotulo->width(), rotulo->fontMetrics().horizontalAdvance(rotulo->text()));
    // The designed faces' stand-ins are installed, not a fallback.
    EXPECT_EQ(QFontInfo(janela->BGrafico->font()).family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(QFontInfo(janela->gbVel->font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(janela->Status->font()).family(), QStringLiteral("Liberation Sans"));
}

TEST_F(JanelaTeste, SoAsEntradasEOsBotoesTomamOFoco) {
    for (QWidget* controle : std::initializer_list<QWidget*>{
             janela->PainelDeComandos, janela->gbAngulo, janela->gbVel, janela->gbGravidade,
             janela->Status, janela->LAltura, janela->LAlcance, janela->LOrigem, janela->LGrafico})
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
