// A refused key or paste in a number field shows a balloon under the field that says what to type
// instead; a key that is let through shows nothing. The balloon keeps its full time whatever comes
// next.
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodEvent>

#include "Espera.h"
#include "Locales.h"
#include "ui/Balao.h"

namespace {

enum class Via { Teclas, Colagem, MetodoDeEntrada };

struct CasoDeBalao {
    const char* nome;
    const Locale* locale;
    int campo; // 0 the angle, 1 the speed, 2 the gravity
    const char* inicial;
    Via via;
    const char* entrada;
    const char* texto; // the field's text afterwards
    const char* balao; // empty: no balloon
};

void PrintTo(const CasoDeBalao& caso, std::ostream* saida) {
    *saida << caso.nome;
}

const CasoDeBalao casos[] = {
    {"PontoSobVirgula", &LocaleDeVirgula, 0, "4", Via::Teclas, ".", "4",
     "Use a vírgula para frações: 4,5"},
    {"VirgulaSobPonto", &LocaleDePonto, 1, "4", Via::Teclas, ",", "4",
     "Use o ponto para frações: 4.5"},
    {"SegundaVirgula", &LocaleDeVirgula, 1, "4,5", Via::Teclas, ",", "4,5",
     "Só uma vírgula por número: 4,5"},
    {"SegundoPonto", &LocaleDePonto, 0, "4.5", Via::Teclas, ".", "4.5",
     "Só um ponto por número: 4.5"},
    {"Letra", &LocaleDeVirgula, 0, "4", Via::Teclas, "a", "4",
     "Digite só algarismos, e a vírgula para frações: 4,5"},
    {"Sinal", &LocaleDePonto, 1, "", Via::Teclas, "-", "",
     "Digite só algarismos, e o ponto para frações: 4.5"},
    {"PontoPeloMetodoDeEntrada", &LocaleDeVirgula, 0, "", Via::MetodoDeEntrada, "4.5", "45",
     "Use a vírgula para frações: 4,5"},
    {"DigitoPassa", &LocaleDeVirgula, 0, "4", Via::Teclas, "5", "45", ""},
    {"VirgulaPassa", &LocaleDeVirgula, 1, "4", Via::Teclas, ",", "4,", ""},
    {"VirgulaNaGravidade", &LocaleDeVirgula, 2, "9", Via::Teclas, ",", "9",
     "Digite a gravidade vezes 10, sem frações: para 9,8 m/s² digite 98"},
    {"PontoNaGravidade", &LocaleDePonto, 2, "9", Via::Teclas, ".", "9",
     "Digite a gravidade vezes 10, sem frações: para 9.8 m/s² digite 98"},
    {"LetraNaGravidade", &LocaleDeVirgula, 2, "9", Via::Teclas, "x", "9",
     "Digite só algarismos (gravidade vezes 10): para 9,8 m/s² digite 98"},
    {"GravidadeForaDaFaixa", &LocaleDeVirgula, 2, "2147483647", Via::Teclas, "0", "2147483647",
     "A gravidade (vezes 10) vai de 0 a 2147483647"},
    {"MenosNaGravidade", &LocaleDeVirgula, 2, "", Via::Teclas, "-", "98",
     "A gravidade não pode ser negativa: para 9,8 m/s² digite 98"},
    {"GravidadeColadaLongaDemais", &LocaleDeVirgula, 2, "", Via::Colagem, "21474836470", "98",
     "A gravidade (vezes 10) vai de 0 a 2147483647"},
    {"GravidadeColadaComVirgula", &LocaleDeVirgula, 2, "", Via::Colagem, "9,8", "98",
     "Digite a gravidade vezes 10, sem frações: para 9,8 m/s² digite 98"},
    {"GravidadeColadaNegativa", &LocaleDeVirgula, 2, "", Via::Colagem, "-2147483649", "98",
     "A gravidade não pode ser negativa: para 9,8 m/s² digite 98"},
    {"DigitoNaGravidadePassa", &LocaleDeVirgula, 2, "9", Via::Teclas, "8", "98", ""},
    {"GravidadeColadaPassa", &LocaleDeVirgula, 2, "", Via::Colagem, "12", "12", ""},
};

class Balao : public JanelaNoLocaleTeste, public ::testing::WithParamInterface<CasoDeBalao> {
protected:
    QWidget* Campo(int indice) const {
        if (indice == 0) return controles.EditAngulo;
        if (indice == 1) return controles.EditVelocidade;
        return controles.EditGravidade;
    }
    QLineEdit* Editor(int indice) const {
        if (indice == 2) return controles.EditGravidade->Editor();
        return static_cast<QLineEdit*>(Campo(indice));
    }
};

TEST_P(Balao, DizOQueDigitarQuandoRecusa) {
    const CasoDeBalao& caso = GetParam();
    DefineLocale(*caso.locale);
    QWidget* campo = Campo(caso.campo);
    campo->setFocus();
    Editor(caso.campo)->setText(QString::fromUtf8(caso.inicial));
    if (caso.campo == 2) {
        // The field as the user left it: "98" at start, selected, when the case starts empty.
        if (*caso.inicial == '\0') controles.EditGravidade->setValue(98);
        controles.EditGravidade->selectAll();
        if (*caso.inicial != '\0') Editor(2)->end(false);
    }
    const QString entrada = QString::fromUtf8(caso.entrada);
    switch (caso.via) {
    case Via::Teclas:
        QTest::keyClicks(campo, entrada);
        break;
    case Via::Colagem:
        QGuiApplication::clipboard()->setText(entrada);
        QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
        break;
    case Via::MetodoDeEntrada: {
        QInputMethodEvent evento;
        evento.setCommitString(entrada);
        QCoreApplication::sendEvent(campo, &evento);
        break;
    }
    }
    EXPECT_EQ(Editor(caso.campo)->text(), QString::fromUtf8(caso.texto));
    const QString esperado = QString::fromUtf8(caso.balao);
    if (esperado.isEmpty()) {
        EXPECT_FALSE(controles.Balao->isVisible()) << controles.Balao->text().toStdString();
        return;
    }
    ASSERT_TRUE(controles.Balao->isVisible());
    EXPECT_EQ(controles.Balao->text(), esperado);
    // A screen reader finds the same words.
    EXPECT_EQ(controles.Balao->accessibleName(), esperado);
    // Under the field, and the field keeps the focus.
    const QRect noCampo(campo->mapToGlobal(QPoint(0, 0)), campo->size());
    EXPECT_GE(controles.Balao->geometry().top(), noCampo.bottom());
    EXPECT_LE(controles.Balao->geometry().top(), noCampo.bottom() + 8);
    EXPECT_EQ(QApplication::focusWidget(), campo->focusProxy() ? campo->focusProxy() : campo);
    // The next key that passes leaves it there.
    QTest::keyClick(campo, Qt::Key_Right);
    EXPECT_TRUE(controles.Balao->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Recusas, Balao, ::testing::ValuesIn(casos),
                         [](const auto& info) { return std::string(info.param.nome); });

// Gone after its time, and only then: typing on, leaving the field and a launch that locks it do
// not take it away before.
TEST_F(JanelaTeste, OBalaoSoSomeDepoisDoSeuTempo) {
    QElapsedTimer relogio;
    Digita(controles.EditAngulo, QStringLiteral("a"));
    relogio.start();
    ASSERT_TRUE(controles.Balao->isVisible());
    QTest::keyClicks(controles.EditAngulo, QStringLiteral("45"));
    QTest::keyClick(controles.EditAngulo, Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("20"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(Bloqueada());
    EXPECT_TRUE(controles.Balao->isVisible());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !controles.Balao->isVisible(); }, TBalao::Duracao + 2000));
    EXPECT_GE(relogio.elapsed(), TBalao::Duracao - 100);
}

} // namespace
