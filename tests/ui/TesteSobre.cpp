// The About dialog and the application's identity, on the real widgets.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

#include "Espera.h"
#include "Janela.h"
#include "Versao.h"
#include "inicio/Aplicacao.h"
#include "ui/FSobre.h"

namespace {

// What became of one opening of the dialog.
struct TAbertura {
    QPointer<TFormSobre> dialogo; // null once the dialog has been destroyed
    bool achou = false;           // the action ran on the modal dialog
    bool ficouAberto = false;     // the action left it open (the helper then closed it)
};

// Opens the dialog as "Sobre..." does and runs `acao` on it from inside its modal loop; returns
// when the opening has returned. A dialog that the action leaves open is closed, so that a failing
// test cannot hang the run.
TAbertura AbreSobre(
    const std::function<void(TFormSobre&)>& acao,
    const std::function<void()>& abre = [] { MostraSobre(JanelaViva<TFormPrincipal>()); }) {
    TAbertura abertura;
    QTimer::singleShot(0, [&] {
        auto* dialogo = qobject_cast<TFormSobre*>(QApplication::activeModalWidget());
        if (!dialogo) {
            ADD_FAILURE() << "no modal About dialog while MostraSobre runs";
            if (auto* sobre = JanelaViva<TFormSobre>()) sobre->close();
            return;
        }
        abertura.achou = true;
        abertura.dialogo = dialogo;
        QPointer<TFormSobre> vivo = dialogo;
        acao(*dialogo);
        if (vivo && vivo->isVisible()) {
            abertura.ficouAberto = true;
            vivo->close();
        }
        // Qt Test delivers a key's release through a nested processEvents(), which on Windows
        // takes the wake-up meant for the dialog's ended loop: without another one, exec() sleeps
        // until the system's next message (30 s under Wine).
        QAbstractEventDispatcher::instance()->wakeUp();
    });
    abre();
    return abertura;
}

// The dialog must be gone, and not merely hidden, once it has been closed.
void EsperaDestruido(const TAbertura& abertura) {
    ASSERT_TRUE(abertura.achou);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(abertura.dialogo.isNull()) << "a closed dialog outlives its closing";
    EXPECT_EQ(JanelaViva<TFormSobre>(), nullptr);
}

QPoint NoDialogo(const QWidget* controle, const TFormSobre& dialogo) {
    return controle->mapTo(&dialogo, QPoint(0, 0));
}

} // namespace

TEST(Sobre, AbreModalNoLugarProjetadoComTamanhoFixo) {
    const auto abertura = AbreSobre([](TFormSobre& d) {
        EXPECT_EQ(JanelaViva<TFormSobre>(), &d);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.windowTitle(), QStringLiteral("KOPLA"));
        EXPECT_EQ(d.windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(QApplication::activeModalWidget(), &d);
        EXPECT_EQ(d.parentWidget(), nullptr) << "owned by the application, not by a window";

        EXPECT_EQ(d.frameGeometry().topLeft(), QPoint(300, 194));
        ASSERT_NE(d.windowHandle(), nullptr);
        EXPECT_EQ(d.windowHandle()->framePosition(), QPoint(300, 194));
        EXPECT_EQ(d.size(), QSize(292, 203));
        EXPECT_EQ(d.minimumSize(), QSize(292, 203));
        EXPECT_EQ(d.maximumSize(), QSize(292, 203));

        const Qt::WindowFlags flags = d.windowFlags();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
    });
    // Closed by the helper, through close(): gone as well.
    EsperaDestruido(abertura);
}

// A label of the panel: its designed corner in the panel and in the dialog, its text, face, size
// and colour.
struct TRotuloEsperado {
    const char* nome;
    QLabel* TFormSobre::*rotulo;
    QPoint noPainel;
    QPoint noDialogo;
    QString texto;
    QString face; // the face that stands in for the designed one on this system
    int pixels;
    QRgb cor;
};

TEST(Sobre, RotulosComTextosFontesECoresSemCortes) {
    const QRgb branco = qRgb(255, 255, 255), amarelo = qRgb(255, 255, 0);
    const QString verdana = QStringLiteral("DejaVu Sans"),
                  arial = QStringLiteral("Liberation Sans");
    const TRotuloEsperado esperados[] = {
        {"LNomeCurto", &TFormSobre::LNomeCurto, {24, 16}, {32, 24}, "KOPLA", verdana, 15, branco},
        {"LNomeLongo",
         &TFormSobre::LNomeLongo,
         {24, 36},
         {32, 44},
         "BALISTREL",
         arial,
         13,
         amarelo},
        {"LAutor",
         &TFormSobre::LAutor,
         {20, 107},
         {28, 115},
         QString::fromUtf8(Versao::Autor).toUpper(),
         arial,
         13,
         branco},
        {"LContato",
         &TFormSobre::LContato,
         {56, 128},
         {64, 136},
         QString::fromUtf8(Versao::Contato),
         arial,
         13,
         branco},
    };
    AbreSobre([&](TFormSobre& d) {
        const QImage tela = d.grab().toImage();
        for (const auto& e : esperados) {
            SCOPED_TRACE(e.nome);
            const QLabel* rotulo = d.*e.rotulo;
            ASSERT_NE(rotulo, nullptr);
            EXPECT_EQ(rotulo->parentWidget(), d.PainelSobre);
            EXPECT_EQ(rotulo->pos(), e.noPainel);
            EXPECT_EQ(NoDialogo(rotulo, d), e.noDialogo);
            EXPECT_EQ(rotulo->text(), e.texto);
            EXPECT_TRUE(rotulo->isVisible());

            const QFontInfo fonte(rotulo->font());
            EXPECT_EQ(fonte.family(), e.face);
            EXPECT_EQ(fonte.pixelSize(), e.pixels);
            EXPECT_TRUE(fonte.bold());

            // Nothing clipped: the whole text fits the label, and the label fits inside the panel's
            // bevel.
            const QFontMetrics medidas(rotulo->font());
            EXPECT_LE(medidas.horizontalAdvance(rotulo->text()), rotulo->width());
            EXPECT_LE(medidas.height(), rotulo->height());
            EXPECT_TRUE(d.PainelSobre->contentsRect().contains(rotulo->geometry()))
                << "label at " << rotulo->geometry().x() << "," << rotulo->geometry().y()
                << " size " << rotulo->width() << "x" << rotulo->height();

            // What the window shows: the text in its colour on the panel's colour.
            const QRect area(e.noDialogo, rotulo->size());
            int naCor = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (tela.pixel(x, y) == e.cor) ++naCor;
            EXPECT_GT(naCor, 10) << "text not shown in its colour";
            EXPECT_EQ(tela.pixel(area.topLeft()), qRgb(10, 36, 106));
        }
        // "BALISTREL" wraps within its designed width rather than growing to the right.
        EXPECT_EQ(d.LNomeLongo->width(), 193);
        EXPECT_TRUE(d.LNomeLongo->wordWrap());
    });
}

TEST(Sobre, PainelEFundoNasCoresProjetadas) {
    AbreSobre([](TFormSobre& d) {
        EXPECT_EQ(d.PainelSobre->geometry(), QRect(8, 8, 273, 153));
        EXPECT_EQ(d.PainelSobre->frameShape(), QFrame::Panel);
        EXPECT_EQ(d.PainelSobre->frameShadow(), QFrame::Raised);
        EXPECT_EQ(d.PainelSobre->lineWidth(), 1);

        const QImage tela = d.grab().toImage();
        const QRgb faceDeBotao = QApplication::palette().color(QPalette::Button).rgb();
        EXPECT_EQ(tela.pixel(3, 3), faceDeBotao);
        EXPECT_EQ(tela.pixel(150, 180), faceDeBotao);
        // Inside the bevel, away from the texts: the title-bar blue.
        EXPECT_EQ(tela.pixel(9, 9), qRgb(10, 36, 106));
        EXPECT_EQ(tela.pixel(140, 90), qRgb(10, 36, 106));
        EXPECT_EQ(tela.pixel(279, 159), qRgb(10, 36, 106));
        // A raised bevel one pixel wide: light on the top and left edges, dark on the bottom and
        // right ones.
        const QRgb claro = tela.pixel(100, 8), escuro = tela.pixel(100, 160);
        EXPECT_EQ(tela.pixel(8, 80), claro);
        EXPECT_EQ(tela.pixel(280, 80), escuro);
        EXPECT_GT(qGray(claro), qGray(faceDeBotao) - 1);
        EXPECT_LT(qGray(escuro), qGray(faceDeBotao));
    });
}

TEST(Sobre, FecharEOUnicoControleQueTomaOFoco) {
    AbreSobre([](TFormSobre& d) {
        EXPECT_EQ(d.BFechar->geometry(), QRect(200, 168, 75, 25));
        EXPECT_EQ(d.BFechar->text(), QStringLiteral("Fechar"));
        EXPECT_EQ(d.BFechar->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_TRUE(d.BFechar->isDefault());
        EXPECT_EQ(QFontInfo(d.BFechar->font()).family(), QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(QFontInfo(d.BFechar->font()).pixelSize(), 11);
        EXPECT_TRUE(QFontInfo(d.BFechar->font()).bold());
        const QFontMetrics medidas(d.BFechar->font());
        EXPECT_LT(medidas.horizontalAdvance(d.BFechar->text()), d.BFechar->width() - 8);

        ESPERA_QUE(d.BFechar->hasFocus());
        QTest::keyClick(d.windowHandle(), Qt::Key_Tab);
        EXPECT_TRUE(d.BFechar->hasFocus());
        QTest::keyClick(d.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(d.BFechar->hasFocus());
    });
}

// The ways to close the dialog. All of them must leave no dialog behind.
struct TFechamento {
    const char* nome;
    std::function<void(TFormSobre&)> fecha;
};

void PrintTo(const TFechamento& f, std::ostream* saida) {
    *saida << f.nome;
}

class SobreFecha : public testing::TestWithParam<TFechamento> {};

TEST_P(SobreFecha, FechaEDestroiODialogo) {
    const auto abertura = AbreSobre([](TFormSobre& d) {
        ESPERA_QUE(d.BFechar->hasFocus());
        GetParam().fecha(d);
        ESPERA_QUE(!d.isVisible());
    });
    EXPECT_FALSE(abertura.ficouAberto);
    EsperaDestruido(abertura);
}

INSTANTIATE_TEST_SUITE_P(
    Sobre, SobreFecha,
    testing::Values(
        TFechamento{"Enter",
                    [](TFormSobre& d) { QTest::keyClick(d.windowHandle(), Qt::Key_Return); }},
        TFechamento{"EnterDoTecladoNumerico",
                    [](TFormSobre& d) {
                        QTest::keyClick(d.windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
                    }},
        TFechamento{"Espaco",
                    [](TFormSobre& d) { QTest::keyClick(d.windowHandle(), Qt::Key_Space); }},
        TFechamento{"Esc",
                    [](TFormSobre& d) { QTest::keyClick(d.windowHandle(), Qt::Key_Escape); }},
        TFechamento{"CliqueEmFechar",
                    [](TFormSobre& d) {
                        QTest::mouseClick(d.windowHandle(), Qt::LeftButton, {},
                                          d.BFechar->geometry().center());
                    }},
        // What the close box, Alt+F4 and the system menu send: a close request from the window
        // system.
        TFechamento{"CaixaDeFechar", [](TFormSobre& d) { d.windowHandle()->close(); }}),
    [](const testing::TestParamInfo<TFechamento>& info) { return std::string(info.param.nome); });

TEST(Sobre, CadaAberturaUmDialogoNovoNoMesmoLugarEJanelaBloqueada) {
    // A stand-in for the main window, somewhere else on the screen.
    QPushButton principal(QStringLiteral("Gráfico"));
    principal.setGeometry(500, 400, 120, 40);
    principal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
    int cliques = 0;
    QObject::connect(&principal, &QPushButton::clicked, [&] { ++cliques; });
    const auto clicaPrincipal = [&] {
        QTest::mouseClick(principal.windowHandle(), Qt::LeftButton, {}, QPoint(60, 20));
    };

    std::vector<TAbertura> aberturas;
    for (int vez = 0; vez < 3; ++vez) {
        SCOPED_TRACE(vez);
        aberturas.push_back(AbreSobre([&](TFormSobre& d) {
            EXPECT_EQ(d.frameGeometry().topLeft(), QPoint(300, 194));
            // Every earlier dialog is gone before the next one opens.
            for (const auto& anterior : aberturas)
                EXPECT_TRUE(anterior.dialogo.isNull());
            clicaPrincipal();
            QTest::qWait(20);
            EXPECT_EQ(cliques, 0) << "the main window took a click while the dialog was open";
            d.BFechar->click();
        }));
        EXPECT_FALSE(aberturas.back().ficouAberto);
        EsperaDestruido(aberturas.back());
        principal.move(principal.pos() - QPoint(150, 120));
    }
    // And once the dialog is closed, the main window takes its clicks again.
    clicaPrincipal();
    EXPECT_EQ(cliques, 1);
}

TEST(Aplicacao, NomeVersaoIdentidadeEIcone) {
    ConfiguraAplicacao(*qApp);
    // The executable's name stays the application's name; the product version.
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("kopla"));
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral("1.2"));
    // No display name: the window system would append it to every caption ("KOPLA" of the About
    // dialog would read "KOPLA — KOPLA - Balistrel").
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());

    // The desktop entry's name is the reverse-DNS id, and the organisation's domain is that id read
    // backwards.
    const QString id = QGuiApplication::desktopFileName();
    EXPECT_EQ(id, QString::fromUtf8(Versao::IdAplicacao));
    const QStringList partes = id.split(u'.');
    ASSERT_GE(partes.size(), 3);
    for (const QString& parte : partes)
        EXPECT_EQ(parte, parte.toLower());
    QStringList dominio = partes.mid(0, partes.size() - 1);
    std::reverse(dominio.begin(), dominio.end());
    EXPECT_EQ(QCoreApplication::organizationDomain(), dominio.join(u'.'));

    // The window icon: 32 x 32, two white axes with a blue shadow and a red arc on a transparent
    // ground, in few colours.
    const QIcon icone = QApplication::windowIcon();
    ASSERT_FALSE(icone.isNull());
    EXPECT_TRUE(icone.availableSizes().contains(QSize(32, 32)));
    const QImage imagem =
        icone.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(imagem.size(), QSize(32, 32));
    for (const QPoint canto :
         {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31), QPoint(20, 20)})
        EXPECT_EQ(qAlpha(imagem.pixel(canto)), 0) << canto.x() << "," << canto.y();
    const QRgb branco = qRgb(255, 255, 255), azul = qRgb(0, 0, 255), vermelho = qRgb(255, 0, 0);
    EXPECT_EQ(imagem.pixel(5, 15), branco);  // the vertical axis
    EXPECT_EQ(imagem.pixel(7, 15), azul);    // its shadow
    EXPECT_EQ(imagem.pixel(15, 26), branco); // the horizontal axis
    EXPECT_EQ(imagem.pixel(15, 27), azul);   // its shadow
    QSet<QRgb> cores;
    int vermelhos = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb p = imagem.pixel(x, y);
            if (qAlpha(p) == 0) continue;
            EXPECT_EQ(qAlpha(p), 255);
            cores.insert(p);
            if (p == vermelho) ++vermelhos;
        }
    EXPECT_LE(cores.size(), 16);
    EXPECT_GT(vermelhos, 30) << "no red arc";
}

// Through the real main window: "Sobre..." opens the dialog, which blocks the window's commands,
// and the window's state after the dialog is what it was before.
class SobreNaJanela : public JanelaTeste {
protected:
    void ClicaNaJanela(QWidget* controle) {
        const QPoint centro = controle->mapTo(janela.get(), controle->rect().center());
        QTest::mouseClick(janela->windowHandle(), Qt::LeftButton, {}, centro);
    }
};

TEST_F(SobreNaJanela, SobreAbreModalESoFechaODialogo) {
    Lanca(QStringLiteral("45"), QStringLiteral("20"), QStringLiteral("98"));
    ASSERT_TRUE(Bloqueada());
    const int pintados = PixelsPintados();
    ASSERT_GT(pintados, 0);
    janela->move(40, 30);

    const auto abertura = AbreSobre(
        [&](TFormSobre& d) {
            EXPECT_EQ(d.frameGeometry().topLeft(), QPoint(300, 194));
            EXPECT_EQ(QApplication::activeModalWidget(), &d);
            // The window's commands are out of reach while the dialog is open.
            for (QWidget* botao :
                 {static_cast<QWidget*>(controles.BLimpar), static_cast<QWidget*>(controles.BSair),
                  static_cast<QWidget*>(controles.BSobre)})
                ClicaNaJanela(botao);
            QTest::keyClick(janela->windowHandle(), Qt::Key_S, Qt::AltModifier);
            QTest::keyClick(janela->windowHandle(), Qt::Key_L, Qt::AltModifier);
            QTest::qWait(150); // an access key would click after about 100 ms
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(QApplication::activeModalWidget(), &d) << "a second dialog opened";
            EXPECT_TRUE(saidas.empty());
            EXPECT_TRUE(Bloqueada());
            QTest::keyClick(d.windowHandle(), Qt::Key_Return);
        },
        [&] { ClicaNaJanela(controles.BSobre); });

    EXPECT_FALSE(abertura.ficouAberto);
    EsperaDestruido(abertura);
    EXPECT_TRUE(Bloqueada());
    EXPECT_EQ(PixelsPintados(), pintados);
    EXPECT_TRUE(caixas.empty());
    EXPECT_TRUE(saidas.empty());
}

// A window manager may offer to minimise the dialog anyway: it comes straight back, since a
// minimised modal dialog would leave the main window dead. It is transient for the main window.
TEST_F(SobreNaJanela, ODialogoMinimizadoVoltaESeguraAJanela) {
    bool voltou = false;
    const auto abertura = AbreSobre(
        [&](TFormSobre& d) {
            EXPECT_EQ(d.windowHandle()->transientParent(), janela->windowHandle());
            d.setWindowState(Qt::WindowMinimized);
            voltou = QTest::qWaitFor(
                [&] { return d.isVisible() && !(d.windowState() & Qt::WindowMinimized); }, 3000);
            d.BFechar->click();
        },
        [&] { ClicaNaJanela(controles.BSobre); });
    EXPECT_TRUE(voltou);
    EXPECT_FALSE(abertura.ficouAberto);
    EsperaDestruido(abertura);
}
