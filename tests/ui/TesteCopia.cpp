// Copying the picture: Ctrl+C and the plot's context menu put the plot area as painted and the
// launch in one line on the clipboard, only while a picture is shown, and change nothing else.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <cstring>

#include "Janela.h"

namespace {

// Between the command panel (rows 0 to 59) and the status bar (from row 414), the full width.
const QRect AreaDoGrafico(0, 60, 632, 354);
const QString Sentinela = QStringLiteral("sentinela");

// What a copy must leave as it was.
struct Estado {
    QWidget* foco;
    TLancamento registro;
    QImage grafico;
    QImage tela;
    QStringList textos;
    bool bloqueada;
};

class Copia : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        PoeSentinela();
    }

    // Real key events go through the window: the shortcuts first, then the focused widget.
    void CtrlC() { QTest::keyClick(janela->windowHandle(), Qt::Key_C, Qt::ControlModifier); }
    void CliqueDireito(QPoint lugar) {
        QTest::mouseClick(janela->windowHandle(), Qt::RightButton, {}, lugar);
    }

    void PoeSentinela() { QGuiApplication::clipboard()->setText(Sentinela); }
    const QMimeData* Dados() const { return QGuiApplication::clipboard()->mimeData(); }
    bool NadaCopiado() const {
        return Dados() && Dados()->text() == Sentinela && !Dados()->hasImage();
    }
    QImage ImagemCopiada() const { return qvariant_cast<QImage>(Dados()->imageData()); }
    QMenu* MenuAberto() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

    Estado Agora() {
        QStringList textos;
        for (const QLabel* rotulo : {controles.LAltura, controles.LAlcance})
            textos << rotulo->text() << QString::number(rotulo->x()) << QString::number(rotulo->y())
                   << QString::number(rotulo->isVisible());
        for (int i = 0; i < controles.Status->Quantos(); ++i)
            textos << controles.Status->Texto(i);
        textos << controles.EditAngulo->text() << controles.EditVelocidade->text()
               << controles.EditGravidade->text();
        return {QApplication::focusWidget(),
                janela->Sessao().Lancamento(),
                janela->ImagemDoGrafico().copy(),
                Tela(),
                textos,
                Bloqueada()};
    }

    void ConfereInalterado(const Estado& antes) {
        const Estado depois = Agora();
        EXPECT_EQ(depois.foco, antes.foco);
        EXPECT_EQ(std::memcmp(&depois.registro, &antes.registro, sizeof(TLancamento)), 0);
        EXPECT_TRUE(depois.grafico == antes.grafico);
        EXPECT_TRUE(depois.tela == antes.tela);
        EXPECT_EQ(depois.textos, antes.textos);
        EXPECT_EQ(depois.bloqueada, antes.bloqueada);
    }

    // The plot's own pixels wherever no label stands, and the labels drawn in.
    void ConfereGraficoERotulos(const QImage& imagem) {
        ASSERT_EQ(imagem.size(), AreaDoGrafico.size());
        const QImage grafico = janela->ImagemDoGrafico();
        int diferentes = 0;
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x) {
                const QPoint naJanela(x, y + AreaDoGrafico.top());
                bool sobRotulo = false;
                for (const QLabel* rotulo : {controles.LAltura, controles.LAlcance})
                    sobRotulo |= rotulo->isVisible() && rotulo->geometry().contains(naJanela);
                if (!sobRotulo && imagem.pixel(x, y) != grafico.pixel(naJanela)) ++diferentes;
            }
        EXPECT_EQ(diferentes, 0);
        for (const QLabel* rotulo : {controles.LAltura, controles.LAlcance}) {
            if (!rotulo->isVisible()) continue;
            int brancos = 0;
            const QRect lugar = rotulo->geometry().translated(0, -AreaDoGrafico.top());
            for (int y = lugar.top(); y <= lugar.bottom(); ++y)
                for (int x = lugar.left(); x <= lugar.right(); ++x)
                    if (imagem.pixel(x, y) == Branco) ++brancos;
            EXPECT_GT(brancos, 20) << rotulo->objectName().toStdString();
        }
    }

    // The image equals the plot area of the window as painted, and the text is the line.
    void ConfereCopia(const QString& linha) {
        ASSERT_NE(Dados(), nullptr);
        EXPECT_EQ(Dados()->text(), linha);
        ASSERT_TRUE(Dados()->hasImage());
        const QImage imagem = ImagemCopiada();
        EXPECT_EQ(imagem.devicePixelRatio(), 1.0);
        ASSERT_EQ(imagem.size(), AreaDoGrafico.size());
        const QImage pintada = Tela().copy(AreaDoGrafico).convertToFormat(QImage::Format_RGB32);
        const QImage copiada = imagem.convertToFormat(QImage::Format_RGB32);
        int diferentes = 0;
        for (int y = 0; y < copiada.height(); ++y)
            for (int x = 0; x < copiada.width(); ++x)
                if (copiada.pixel(x, y) != pintada.pixel(x, y)) ++diferentes;
        EXPECT_EQ(diferentes, 0);
        ConfereGraficoERotulos(copiada);
    }
};

struct CasoDeCopia {
    const char* nome;
    const char* angulo;
    const char* velocidade;
    const char* gravidade;
    const char* linha;
};

void PrintTo(const CasoDeCopia& caso, std::ostream* saida) {
    *saida << caso.nome;
}

const CasoDeCopia casosDeCopia[] = {
    {"Obliquo", "45", "20", "98",
     "Ângulo 45; Velocidade Inicial 20 m/s; Gravidade 9,8 m/s²; Tempo no ar 2,886 segundos; "
     "Altura máxima = 10,204 metros; Alcance = 40,816 metros; Escala (metro/pixel) 1 : 7"},
    {"Vertical", "90", "20", "98",
     "Ângulo 90; Velocidade Inicial 20 m/s; Gravidade 9,8 m/s²; Tempo no ar 4,082 segundos; "
     "Altura máxima = 20,408 metros; Alcance = 0,000 metros; Escala (metro/pixel) 1 : 8"},
    {"Uniforme", "30", "20", "0",
     "Ângulo 30; Velocidade Inicial 20 m/s; Gravidade 0 m/s²; Tempo no ar M.U.; "
     "Movimento Uniforme; Escala (metro/pixel) 1 : 1"},
    {"UniformeVertical", "90", "20", "0",
     "Ângulo 90; Velocidade Inicial 20 m/s; Gravidade 0 m/s²; Tempo no ar M.U.; "
     "Movimento Uniforme; Alcance = 0; Escala (metro/pixel) 1 : 1"},
};

class CopiaDeCadaLancamento : public Copia, public ::testing::WithParamInterface<CasoDeCopia> {};

TEST_P(CopiaDeCadaLancamento, CtrlCEOMenuCopiamImagemELinhaSemMudarNada) {
    const CasoDeCopia& caso = GetParam();
    Lanca(QString::fromUtf8(caso.angulo), QString::fromUtf8(caso.velocidade),
          QString::fromUtf8(caso.gravidade));
    ASSERT_TRUE(Bloqueada());
    const QString linha = QString::fromUtf8(caso.linha);
    const Estado antes = Agora();

    CtrlC();
    ConfereCopia(linha);
    ConfereInalterado(antes);

    // The menu's item, by its access letter.
    PoeSentinela();
    CliqueDireito(QPoint(316, 216));
    QMenu* menu = MenuAberto();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_C);
    EXPECT_EQ(MenuAberto(), nullptr);
    ConfereCopia(linha);
    ConfereInalterado(antes);
    EXPECT_TRUE(caixas.empty());
}

INSTANTIATE_TEST_SUITE_P(Lancamentos, CopiaDeCadaLancamento, ::testing::ValuesIn(casosDeCopia),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Copia, CtrlCCopiaComOFocoEmQualquerControleQueNaoEDeTexto) {
    Lanca(QStringLiteral("45"), QStringLiteral("20"), QStringLiteral("98"));
    ASSERT_TRUE(Bloqueada());
    const QString linha = QString::fromUtf8(casosDeCopia[0].linha);
    for (QWidget* alvo : std::initializer_list<QWidget*>{janela.get(), controles.BLimpar,
                                                         controles.BSobre, controles.BSair}) {
        SCOPED_TRACE(alvo->objectName().toStdString());
        alvo->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), alvo);
        PoeSentinela();
        const Estado antes = Agora();
        CtrlC();
        ConfereCopia(linha);
        ConfereInalterado(antes);
    }
}

TEST_F(Copia, NaJanelaAbertaCtrlCSoCopiaOTextoDosCampos) {
    auto nadaForaDosCampos = [this](const char* quando) {
        for (QWidget* alvo : std::initializer_list<QWidget*>{janela.get(), controles.BGrafico,
                                                             controles.BSobre, controles.BSair}) {
            alvo->setFocus(Qt::OtherFocusReason);
            CtrlC();
            EXPECT_TRUE(NadaCopiado()) << quando << ", " << alvo->objectName().toStdString();
            EXPECT_TRUE(Aberta());
        }
    };
    nadaForaDosCampos("at start");

    // Inside a field Ctrl+C copies its selected text, as always.
    struct Campo {
        QWidget* campo;
        QString texto;
    };
    const Campo campos[] = {{controles.EditAngulo, QStringLiteral("4,5")},
                            {controles.EditVelocidade, QStringLiteral("20")},
                            {controles.EditGravidade, QStringLiteral("98")}};
    for (const Campo& campo : campos) {
        if (campo.campo != controles.EditGravidade) Digita(campo.campo, campo.texto);
        campo.campo->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(janela->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        CtrlC();
        ASSERT_NE(Dados(), nullptr);
        EXPECT_EQ(Dados()->text(), campo.texto) << campo.campo->objectName().toStdString();
        EXPECT_FALSE(Dados()->hasImage());
        PoeSentinela();
    }

    // Clear takes the picture off: the record still holds the run, but nothing is offered.
    Lanca(QStringLiteral("45"), QStringLiteral("20"), QStringLiteral("98"));
    ASSERT_TRUE(Bloqueada());
    QTest::mouseClick(controles.BLimpar, Qt::LeftButton);
    ASSERT_TRUE(Aberta());
    PoeSentinela();
    nadaForaDosCampos("after Clear");
}

TEST_F(Copia, OMenuSoSobreOGraficoESoComOGraficoNaJanela) {
    // Open: nothing is offered anywhere on the plot.
    CliqueDireito(QPoint(316, 216));
    EXPECT_EQ(MenuAberto(), nullptr);

    Lanca(QStringLiteral("45"), QStringLiteral("20"), QStringLiteral("98"));
    ASSERT_TRUE(Bloqueada());
    const QString linha = QString::fromUtf8(casosDeCopia[0].linha);
    struct Lugar {
        const char* nome;
        QPoint ponto;
        bool menu;
    };
    const Lugar lugares[] = {
        {"plot", QPoint(316, 216), true},
        {"plot's first row", QPoint(5, 60), true},
        {"plot's last row", QPoint(626, 413), true},
        {"LAltura", controles.LAltura->geometry().center(), true},
        {"LAlcance", controles.LAlcance->geometry().center(), true},
        {"command panel", QPoint(316, 30), false},
        {"panel's last row", QPoint(5, 59), false},
        {"disabled angle field", QPoint(60, 35), false},
        {"Limpar", controles.BLimpar->geometry().center(), false},
        {"status bar", QPoint(316, 420), false},
    };
    for (const Lugar& lugar : lugares) {
        SCOPED_TRACE(lugar.nome);
        const Estado antes = Agora();
        CliqueDireito(lugar.ponto);
        QMenu* menu = MenuAberto();
        if (!lugar.menu) {
            EXPECT_EQ(menu, nullptr);
            continue;
        }
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 1);
        QAction* item = menu->actions().front();
        EXPECT_EQ(item->text(), QStringLiteral("&Copiar imagem"));
        EXPECT_TRUE(item->isEnabled());
        // Esc closes it and copies nothing.
        QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_EQ(MenuAberto(), nullptr);
        EXPECT_TRUE(NadaCopiado());
        ConfereInalterado(antes);
        // Clicking the item copies.
        CliqueDireito(lugar.ponto);
        menu = MenuAberto();
        ASSERT_NE(menu, nullptr);
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(menu->actions().front()).center());
        EXPECT_EQ(MenuAberto(), nullptr);
        ConfereCopia(linha);
        ConfereInalterado(antes);
        PoeSentinela();
    }
}

TEST_F(Copia, ATeclaMenuAbreOMenuDoGraficoSoComOFocoNoGrafico) {
    // The X11 platform turns the Menu key into a keyboard context-menu request to the window,
    // which hands it to the focused element at its centre; offscreen has no such key.
    auto teclaMenu = [this] {
        QContextMenuEvent pedido(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QCoreApplication::sendEvent(janela->windowHandle(), &pedido);
    };
    // Open, with the focus on the window (in a field the field offers its own menu).
    janela->setFocus(Qt::OtherFocusReason);
    teclaMenu();
    EXPECT_EQ(MenuAberto(), nullptr) << "Open";

    Lanca(QStringLiteral("45"), QStringLiteral("20"), QStringLiteral("98"));
    ASSERT_TRUE(Bloqueada());
    // Wherever the launch left the focus: on the plot.
    const Estado antes = Agora();
    teclaMenu();
    QMenu* menu = MenuAberto();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(MenuAberto(), nullptr);
    ConfereCopia(QString::fromUtf8(casosDeCopia[0].linha));
    ConfereInalterado(antes);

    // A focused button is not over the plot.
    PoeSentinela();
    controles.BLimpar->setFocus(Qt::OtherFocusReason);
    teclaMenu();
    EXPECT_EQ(MenuAberto(), nullptr) << "BLimpar";
    EXPECT_TRUE(NadaCopiado());
}

// At a device pixel ratio of 2 the copy still has one pixel per window pixel, unsmoothed. The
// ratio is fixed when the application starts: the case runs again in a child process.
TEST_F(Copia, ComRazaoDePixels2AImagemTemOsPixelsDaJanela) {
    if (janela->devicePixelRatioF() != 2.0) {
        RodaDeNovoComRazaoDePixels2();
        return;
    }
    Lanca(QStringLiteral("45"), QStringLiteral("20"), QStringLiteral("98"));
    ASSERT_TRUE(Bloqueada());
    CtrlC();
    ASSERT_NE(Dados(), nullptr);
    ASSERT_TRUE(Dados()->hasImage());
    const QImage imagem = ImagemCopiada();
    EXPECT_EQ(imagem.devicePixelRatio(), 1.0);
    ConfereGraficoERotulos(imagem.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(Dados()->text(), QString::fromUtf8(casosDeCopia[0].linha));
}

} // namespace
