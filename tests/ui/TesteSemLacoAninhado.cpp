// The page's way (a browser page, where no nested loop can wait), on the offscreen platform: a
// box, the About dialog and the gravity field's menu are shown and the command returns at once;
// the box and the dialog lock the main window until they are closed, then the focus is where the
// command sent it.
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

#include "Espera.h"
#include "Janela.h"
#include "plataforma/CaixasQt.h"
#include "plataforma/LacoAninhadoQt.h"
#include "ui/FSobre.h"

namespace {

class SemLacoAninhado : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        DefineEsperaEmLacoAninhado(false);
        mostraCaixa = MostraCaixaQt; // the real boxes
    }
    void TearDown() override {
        DefineEsperaEmLacoAninhado(std::nullopt);
        JanelaTeste::TearDown();
    }
    // Runs a user's action that opens something. Had it waited in a nested loop, a timer closes
    // what it waits on and the test fails, instead of hanging.
    void SemEsperar(const std::function<void()>& acao) {
        bool esperou = false;
        auto guarda = std::make_unique<QObject>();
        QTimer::singleShot(3000, guarda.get(), [this, &esperou] {
            esperou = true;
            for (QWidget* outra : QApplication::topLevelWidgets())
                if (outra != janela.get() && outra->isVisible()) outra->close();
        });
        acao();
        EXPECT_FALSE(esperou) << "the action waited in a nested loop";
    }
    // A click through the window, as the platform delivers it: modality applies.
    void ClicaNaJanela(QWidget* controle) {
        QTest::mouseClick(janela->windowHandle(), Qt::LeftButton, {},
                          controle->mapTo(janela.get(), controle->rect().center()));
    }
    QObject guarda_;
    bool esperou_ = false;
};

TEST_F(SemLacoAninhado, OAvisoTravaAJanelaEAoFecharOFocoVaiAoCampoVazio) {
    Digita(controles.EditVelocidade, QStringLiteral("20"));
    SemEsperar([this] { ClicaNaJanela(controles.BGrafico); });
    // The click has returned with the box open.
    auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(caixa, nullptr);
    EXPECT_TRUE(caixa->isVisible());
    EXPECT_EQ(caixa->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(caixa->text(), QString::fromUtf8(TextoFaltaDado));
    QPointer<QMessageBox> viva = caixa;

    // The main window takes neither clicks nor keys meanwhile.
    ClicaNaJanela(controles.BSobre);
    EXPECT_EQ(QApplication::activeModalWidget(), caixa);
    EXPECT_EQ(JanelaViva<TFormSobre>(), nullptr);
    QTest::keyClick(janela->windowHandle(), Qt::Key_4);
    EXPECT_EQ(controles.EditAngulo->text(), QString());

    QTest::mouseClick(caixa->button(QMessageBox::Ok), Qt::LeftButton);
    ESPERA_QUE(viva.isNull());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ESPERA_QUE(QApplication::focusWidget() == controles.EditAngulo);
    // The window is usable again: the key goes into the field the box sent the focus to.
    QTest::keyClick(janela->windowHandle(), Qt::Key_4);
    EXPECT_EQ(controles.EditAngulo->text(), QStringLiteral("4"));
}

TEST_F(SemLacoAninhado, OSobreTravaAJanelaEFechadoSeLibera) {
    SemEsperar([this] { ClicaNaJanela(controles.BSobre); });
    auto* dialogo = qobject_cast<TFormSobre*>(QApplication::activeModalWidget());
    ASSERT_NE(dialogo, nullptr);
    EXPECT_TRUE(dialogo->isVisible());
    QPointer<TFormSobre> vivo = dialogo;
    Digita(controles.EditAngulo, QString());
    QTest::keyClick(janela->windowHandle(), Qt::Key_4);
    EXPECT_EQ(controles.EditAngulo->text(), QString());
    QTest::keyClick(dialogo->windowHandle(), Qt::Key_Escape);
    ESPERA_QUE(vivo.isNull());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ESPERA_QUE(QApplication::activeWindow() == janela.get());
}

TEST_F(SemLacoAninhado, OMenuDaGravidadeAbreSemEsperarEPassaOValor) {
    controles.EditGravidade->setFocus();
    DefineGravidade(QStringLiteral("0"));
    const auto abreMenu = [this] {
        SemEsperar([this] {
            QContextMenuEvent pedido(QContextMenuEvent::Mouse, QPoint(5, 5),
                                     controles.EditGravidade->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(controles.EditGravidade, &pedido);
        });
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    };
    const auto acao = [](QMenu* menu, const QString& texto) -> QAction* {
        for (QAction* a : menu->actions())
            if (a->text().remove(u'&').section(u'\t', 0, 0) == texto) return a;
        return nullptr;
    };
    QMenu* menu = abreMenu();
    ASSERT_NE(menu, nullptr);
    QAction* acima = acao(menu, QStringLiteral("Step up"));
    QAction* abaixo = acao(menu, QStringLiteral("Step down"));
    ASSERT_NE(acima, nullptr);
    ASSERT_NE(abaixo, nullptr);
    // At 0 the field steps no lower, as its arrows do.
    EXPECT_TRUE(acima->isEnabled());
    EXPECT_FALSE(abaixo->isEnabled());
    EXPECT_NE(acao(menu, QStringLiteral("Select All")), nullptr);
    acima->trigger();
    menu->close();
    EXPECT_EQ(controles.EditGravidade->text(), QStringLiteral("1"));

    menu = abreMenu();
    ASSERT_NE(menu, nullptr);
    abaixo = acao(menu, QStringLiteral("Step down"));
    ASSERT_NE(abaixo, nullptr);
    EXPECT_TRUE(abaixo->isEnabled());
    abaixo->trigger();
    menu->close();
    EXPECT_EQ(controles.EditGravidade->text(), QStringLiteral("0"));
}

} // namespace
