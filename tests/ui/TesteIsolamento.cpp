// A pasted text with right-to-left or other directional characters cannot turn the conversion
// error's message around: the box shows the quoted input isolated, while the recorded text of the
// box stays the message itself.
#include <QClipboard>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <memory>

#include "Janela.h"
#include "plataforma/CaixasQt.h"
#include "plataforma/LinhasQt.h"

namespace {

const QChar FSI(0x2068), PDI(0x2069);

// The conversion error box for a text pasted as the angle, and the box as the window shows it.
class Isolamento : public JanelaTeste {
protected:
    TCaixa CaixaDoAngulo(const QString& colado) {
        caixas.clear();
        controles.EditAngulo->clear();
        controles.EditVelocidade->setText(QStringLiteral("20"));
        QGuiApplication::clipboard()->setText(colado);
        controles.EditAngulo->setFocus();
        QTest::keyClick(controles.EditAngulo, Qt::Key_V, Qt::ControlModifier);
        QTest::mouseClick(controles.BGrafico, Qt::LeftButton);
        EXPECT_EQ(caixas.size(), 1u);
        return caixas.empty() ? TCaixa{} : caixas.back();
    }

    // The box's text as it shows on screen.
    static QImage Mostra(const TCaixa& caixa) {
        std::unique_ptr<QMessageBox> box(CriaCaixa(caixa));
        box->setWindowModality(Qt::NonModal);
        box->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        auto* vista = box->findChild<QPlainTextEdit*>();
        return vista ? vista->viewport()->grab().toImage() : QImage();
    }
};

TEST_F(Isolamento, OTextoColadoNaoViraAMensagem) {
    struct Caso {
        const char* nome;
        QString colado;
        // The box then looks as for this plain text, the marks taking no room; none when the
        // input holds letters of its own.
        const char* comoSe;
    };
    const Caso casos[] = {
        {"MarcaDireitaAEsquerdaAntes", QStringLiteral("\u200F45"), "45"},
        {"MarcaDireitaAEsquerdaDepois", QStringLiteral("45\u200F"), "45"},
        {"MarcaDeLetraArabe", QStringLiteral("\u061C45"), "45"},
        // The override turns the input's own digits, and nothing of the message.
        {"InversaoForcada", QStringLiteral("\u202E45"), "54"},
        {"IsolamentoAbertoNoTexto", QStringLiteral("\u2067\u200F45"), "45"},
        {"LetrasHebraicas", QStringLiteral("\u05D0\u05D145"), nullptr},
    };
    const std::string titulo = CaixaDoAngulo(QStringLiteral("x45")).titulo;
    for (const Caso& caso : casos) {
        const TCaixa caixa = CaixaDoAngulo(caso.colado);
        // The message as recorded: unchanged.
        EXPECT_EQ(QString::fromStdString(caixa.texto),
                  QStringLiteral("'") + caso.colado +
                      QStringLiteral("' is not a valid floating point value."))
            << caso.nome;
        // As shown: the input between the isolate's two marks.
        EXPECT_EQ(QString::fromStdString(caixa.exibido),
                  QStringLiteral("'") + FSI + caso.colado + PDI +
                      QStringLiteral("' is not a valid floating point value."))
            << caso.nome;
        if (!caso.comoSe) continue;
        const std::string simples =
            "'" + std::string(caso.comoSe) + "' is not a valid floating point value.";
        EXPECT_EQ(Mostra(caixa), Mostra({titulo, simples, TIcone::Erro})) << caso.nome;
    }
}

TEST(IsolamentosPorLinha, FechaNoFimDaLinhaEReabreNaSeguinte) {
    struct Caso {
        const char* nome;
        QStringList linhas;
        QStringList esperadas;
    };
    const QString LRI(QChar(0x2066)), RLI(QChar(0x2067)), F(FSI), P(PDI);
    const Caso casos[] = {
        {"SemIsolamento", {"ab", "cd"}, {"ab", "cd"}},
        {"NumaLinhaSo", {"a" + F + "b" + P + "c"}, {"a" + F + "b" + P + "c"}},
        {"PorDuasLinhas",
         {"'" + F + "ab", "cd" + P + "'"},
         {"'" + F + "ab" + P, F + "cd" + P + "'"}},
        {"PorTresLinhas", {F + "a", "b", "c" + P}, {F + "a" + P, F + "b" + P, F + "c" + P}},
        {"Aninhados",
         {F + "a" + RLI + "b", "c" + P + "d", P},
         {F + "a" + RLI + "b" + P + P, F + RLI + "c" + P + "d" + P, F + P}},
        {"FimSemAbertura", {"a" + P, LRI + "b"}, {"a" + P, LRI + "b" + P}},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(IsolamentosPorLinha(caso.linhas), caso.esperadas) << caso.nome;
}

} // namespace
