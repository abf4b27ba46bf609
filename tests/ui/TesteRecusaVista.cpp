// A refused key, typed at a student's pace, is still seen when the launch that follows is drawn:
// the balloon keeps its full time whatever is typed next, and the field that refused the key
// keeps a mark, in the window's own pixels, until the student has come back to it and edited it,
// or it is emptied.
#include <map>

#include "Locales.h"
#include "ui/Balao.h"

namespace {

// An ordinary typing speed: 150 ms from one key to the next.
constexpr int Ritmo = 150;

// The colour that fills most of the field's inside, as the window shows it.
QRgb FundoDoCampo(TFormPrincipal& janela, QWidget* campo) {
    const QImage tela = janela.grab().toImage();
    const QRect lugar(campo->mapTo(&janela, QPoint(0, 0)), campo->size());
    std::map<QRgb, int> contagem;
    const QRect dentro = lugar.adjusted(3, 3, -3, -3);
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x)
            ++contagem[tela.pixel(x, y)];
    QRgb fundo = 0;
    int maior = 0;
    for (const auto& [cor, n] : contagem)
        if (n > maior) {
            fundo = cor;
            maior = n;
        }
    return fundo;
}

const QRgb CorDasEntradas = qRgb(207, 207, 231);

struct CasoDeRitmo {
    const char* nome;
    const char* digitado; // into the angle field, then Tab, "20", Enter
    const char* texto;    // the angle field's text afterwards
    const char* balao;
};

void PrintTo(const CasoDeRitmo& caso, std::ostream* saida) {
    *saida << caso.nome;
}

const CasoDeRitmo casosDeRitmo[] = {
    {"Ponto", "4.5", "45", "Use a vírgula para frações: 4,5"},
    {"Letras", "abc45", "45", "Digite só algarismos, e a vírgula para frações: 4,5"},
    {"SegundaVirgula", "4,5,6", "4,56", "Só uma vírgula por número: 4,5"},
};

class RecusaVista : public JanelaNoLocaleTeste,
                    public ::testing::WithParamInterface<CasoDeRitmo> {};

TEST_P(RecusaVista, AindaNaTelaQuandoOLancamentoEDesenhado) {
    const CasoDeRitmo& caso = GetParam();
    DefineLocale(LocaleDeVirgula);
    controles.EditAngulo->setFocus();
    QTest::keyClicks(controles.EditAngulo, QString::fromUtf8(caso.digitado), Qt::NoModifier, Ritmo);
    QTest::keyClick(controles.EditAngulo, Qt::Key_Tab, Qt::NoModifier, Ritmo);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("20"), Qt::NoModifier, Ritmo);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::NoModifier, Ritmo);

    // The launch is drawn from what the field kept...
    ASSERT_TRUE(Bloqueada());
    ASSERT_GT(PixelsPintados(), 0);
    EXPECT_EQ(controles.EditAngulo->text(), QString::fromUtf8(caso.texto));
    // ...and the refusal is on screen with it: the balloon under the angle field, and the field
    // marked, while the speed field, which refused nothing, is not.
    ASSERT_TRUE(controles.Balao->isVisible());
    EXPECT_EQ(controles.Balao->text(), QString::fromUtf8(caso.balao));
    const QRect campo(controles.EditAngulo->mapToGlobal(QPoint(0, 0)),
                      controles.EditAngulo->size());
    EXPECT_GE(controles.Balao->geometry().top(), campo.bottom());
    EXPECT_EQ(FundoDoCampo(*janela, controles.EditAngulo), TMarcaDeRecusa::Cor.rgb());
    EXPECT_EQ(FundoDoCampo(*janela, controles.EditVelocidade), CorDasEntradas);

    // The balloon goes after its time; the mark stays on the drawn launch.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !controles.Balao->isVisible(); }, TBalao::Duracao + 2000));
    EXPECT_EQ(FundoDoCampo(*janela, controles.EditAngulo), TMarcaDeRecusa::Cor.rgb());

    // Clear empties the field, and takes the mark off it.
    QTest::mouseClick(controles.BLimpar, Qt::LeftButton);
    ASSERT_TRUE(Aberta());
    EXPECT_EQ(FundoDoCampo(*janela, controles.EditAngulo), CorDasEntradas);
}

INSTANTIATE_TEST_SUITE_P(Ritmo, RecusaVista, ::testing::ValuesIn(casosDeRitmo),
                         [](const auto& info) { return std::string(info.param.nome); });

// Editing on in the same visit keeps the mark: it is what hides the refusal. Coming back to the
// field and editing it, or emptying it, takes the mark away.
TEST_F(JanelaTeste, AMarcaSaiQuandoOAlunoVoltaAoCampoEOEdita) {
    QLineEdit* angulo = controles.EditAngulo;
    Digita(angulo, QStringLiteral("4.5"));
    ASSERT_EQ(angulo->text(), QStringLiteral("45"));
    QTest::keyClick(angulo, Qt::Key_Backspace);
    QTest::keyClicks(angulo, QStringLiteral("5"));
    EXPECT_TRUE(TMarcaDeRecusa::De(angulo)->Marcada());
    EXPECT_EQ(FundoDoCampo(*janela, angulo), TMarcaDeRecusa::Cor.rgb());

    // Away and back (Tab, Shift+Tab): the first edit ends the mark.
    QTest::keyClick(angulo, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), angulo);
    EXPECT_TRUE(TMarcaDeRecusa::De(angulo)->Marcada());
    QTest::keyClick(angulo, Qt::Key_End);
    QTest::keyClick(angulo, Qt::Key_Backspace);
    EXPECT_FALSE(TMarcaDeRecusa::De(angulo)->Marcada());
    EXPECT_EQ(FundoDoCampo(*janela, angulo), CorDasEntradas);

    // Emptied in the same visit.
    Digita(controles.EditVelocidade, QStringLiteral("2a"));
    ASSERT_TRUE(TMarcaDeRecusa::De(controles.EditVelocidade)->Marcada());
    QTest::keyClick(controles.EditVelocidade, Qt::Key_Backspace);
    EXPECT_FALSE(TMarcaDeRecusa::De(controles.EditVelocidade)->Marcada());

    // The gravity field is marked the same way, and Clear unmarks it though it keeps its text.
    controles.EditGravidade->setFocus();
    controles.EditGravidade->selectAll();
    QTest::keyClicks(controles.EditGravidade, QStringLiteral("-"));
    EXPECT_EQ(controles.EditGravidade->text(), QStringLiteral("98"));
    EXPECT_EQ(FundoDoCampo(*janela, controles.EditGravidade->Editor()), TMarcaDeRecusa::Cor.rgb());
    Lanca(QStringLiteral("45"), QStringLiteral("20"), QStringLiteral("98"));
    ASSERT_TRUE(Bloqueada());
    EXPECT_TRUE(TMarcaDeRecusa::De(controles.EditGravidade)->Marcada());
    QTest::mouseClick(controles.BLimpar, Qt::LeftButton);
    EXPECT_FALSE(TMarcaDeRecusa::De(controles.EditGravidade)->Marcada());
    EXPECT_EQ(FundoDoCampo(*janela, controles.EditGravidade->Editor()), CorDasEntradas);
}

} // namespace
