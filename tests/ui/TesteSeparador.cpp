// The decimal separator in the angle and speed fields under a comma and a point locale: the key
// of the locale's separator passes once per text, the other mark never, the keypad's decimal key
// types the locale's separator, and a typed separator is judged by the text the key makes.
#include <QInputMethodEvent>

#include "Locales.h"

namespace {

struct Tecla {
    Qt::Key codigo;
    QString texto;
    Qt::KeyboardModifiers modificadores = Qt::NoModifier;
};

const Qt::KeyboardModifiers Numerico = Qt::KeypadModifier;

// The case's texts name the locale's separator "#" and the other mark "~".
QString NoLocale(const char* texto, const Locale& l) {
    return QString::fromUtf8(texto).replace(u'#', l.separador).replace(u'~', l.outra);
}

// The main keyboard's key of a mark.
Tecla TeclaDe(QChar marca) {
    return {marca == u',' ? Qt::Key_Comma : Qt::Key_Period, QString(marca)};
}

class SeparadorTeste : public JanelaNoLocaleTeste {
protected:
    static void Envia(QLineEdit* campo, const Tecla& tecla) {
        QTest::sendKeyEvent(QTest::Click, campo, tecla.codigo, tecla.texto, tecla.modificadores);
    }

    QLineEdit* Campo(int indice) const {
        return indice == 0 ? controles.EditAngulo : controles.EditVelocidade;
    }
    uint8_t Bandeira(int indice) const {
        return janela->Sessao().Virgula(indice == 0 ? TCampo::Angulo : TCampo::Velocidade);
    }
};

// ---- mend 1: the locale's separator, from the main keyboard and from the keypad ----------

struct CasoDeTecla {
    const char* nome;
    const char* inicial; // caret at its end
    std::vector<Tecla> teclas;
    const char* soVirgula; // the text under the comma locale
    const char* soPonto;   // under the point locale
};

void PrintTo(const CasoDeTecla& caso, std::ostream* saida) {
    *saida << caso.nome;
}

const CasoDeTecla casosDeTecla[] = {
    {"VirgulaDoTeclado", "4", {{Qt::Key_Comma, ","}}, "4,", "4"},
    {"PontoDoTeclado", "4", {{Qt::Key_Period, "."}}, "4", "4."},
    {"VirgulaEPonto", "4", {{Qt::Key_Comma, ","}, {Qt::Key_Period, "."}}, "4,", "4."},
    {"PontoEVirgula", "4", {{Qt::Key_Period, "."}, {Qt::Key_Comma, ","}}, "4,", "4."},
    // X11's KP_Decimal: the keypad's decimal key with a point on it.
    {"DecimalDoNumericoComPonto", "4", {{Qt::Key_Period, ".", Numerico}}, "4,", "4."},
    // KP_Separator, or KP_Decimal under a layout that puts a comma on it.
    {"DecimalDoNumericoComVirgula", "4", {{Qt::Key_Comma, ",", Numerico}}, "4,", "4."},
    {"FracaoPeloNumerico",
     "",
     {{Qt::Key_4, "4", Numerico}, {Qt::Key_Period, ".", Numerico}, {Qt::Key_5, "5", Numerico}},
     "4,5",
     "4.5"},
    {"SegundoDecimalDoNumerico",
     "4",
     {{Qt::Key_Period, ".", Numerico}, {Qt::Key_5, "5", Numerico}, {Qt::Key_Period, ".", Numerico}},
     "4,5",
     "4.5"},
    {"NumericoDepoisDaVirgulaDoTeclado",
     "4",
     {{Qt::Key_Comma, ","}, {Qt::Key_Period, ".", Numerico}},
     "4,",
     "4."},
    // Without Num Lock the key is Delete, X11 giving it the code 127.
    {"DeleteDoNumerico", "45", {{Qt::Key_Home, ""}, {Qt::Key_Delete, "\x7f", Numerico}}, "5", "5"},
    {"DeleteDoNumericoQtTest",
     "45",
     {{Qt::Key_Home, ""}, {Qt::Key_Delete, "", Numerico}},
     "5",
     "5"},
    {"OutrasTeclasDoNumerico",
     "4",
     {{Qt::Key_Plus, "+", Numerico},
      {Qt::Key_Minus, "-", Numerico},
      {Qt::Key_Asterisk, "*", Numerico},
      {Qt::Key_Slash, "/", Numerico}},
     "4",
     "4"},
};

class TeclaDoSeparador
    : public SeparadorTeste,
      public ::testing::WithParamInterface<std::tuple<Locale, int, CasoDeTecla>> {};

TEST_P(TeclaDoSeparador, SoOSeparadorDoLocaleEntra) {
    const auto& [l, indice, caso] = GetParam();
    DefineLocale(l);
    QLineEdit* campo = Campo(indice);
    campo->setFocus();
    campo->setText(QString::fromUtf8(caso.inicial));
    for (const Tecla& tecla : caso.teclas)
        Envia(campo, tecla);
    const QString esperado = QString::fromUtf8(l.separador == u',' ? caso.soVirgula : caso.soPonto);
    EXPECT_EQ(campo->text(), esperado);
    EXPECT_EQ(Bandeira(indice), esperado.contains(l.separador) ? 1 : 0);
    EXPECT_EQ(Bandeira(1 - indice), 0);
    EXPECT_TRUE(caixas.empty());
}

INSTANTIATE_TEST_SUITE_P(Locales, TeclaDoSeparador,
                         ::testing::Combine(::testing::Values(LocaleDeVirgula, LocaleDePonto),
                                            ::testing::Values(0, 1),
                                            ::testing::ValuesIn(casosDeTecla)),
                         NomeDosParametros());

// What is typed reaches the record: a fraction under either locale, by either key.
TEST_F(SeparadorTeste, AFracaoDigitadaChegaAoRegistro) {
    for (const Locale& l : {LocaleDeVirgula, LocaleDePonto}) {
        DefineLocale(l);
        for (const Tecla& separador : {TeclaDe(l.separador), Tecla{Qt::Key_Period, ".", Numerico},
                                       Tecla{Qt::Key_Comma, ",", Numerico}}) {
            SCOPED_TRACE(std::string(l.nome) + " with " + separador.texto.toStdString());
            controles.EditAngulo->setFocus();
            for (const Tecla& tecla :
                 {Tecla{Qt::Key_4, "4"}, Tecla{Qt::Key_4, "4"}, separador, Tecla{Qt::Key_5, "5"}})
                Envia(controles.EditAngulo, tecla);
            controles.EditVelocidade->setFocus();
            for (const Tecla& tecla : {Tecla{Qt::Key_2, "2"}, Tecla{Qt::Key_0, "0"}, separador,
                                       Tecla{Qt::Key_2, "2"}, Tecla{Qt::Key_5, "5"}})
                Envia(controles.EditVelocidade, tecla);
            QTest::mouseClick(controles.BGrafico, Qt::LeftButton);
            EXPECT_TRUE(caixas.empty());
            EXPECT_TRUE(Bloqueada());
            EXPECT_EQ(janela->Sessao().Lancamento().Angulo, 44.5f);
            EXPECT_EQ(janela->Sessao().Lancamento().Velocidade, 20.25f);
            QTest::mouseClick(controles.BLimpar, Qt::LeftButton);
            ASSERT_TRUE(Aberta());
        }
    }
}

// Under a point locale a comma can still arrive by paste, and the conversion refuses it.
TEST_F(SeparadorTeste, AVirgulaColadaNoLocaleDePontoDaErroDeConversao) {
    DefineLocale(LocaleDePonto);
    controles.EditAngulo->setText(QStringLiteral("4,5"));
    controles.EditVelocidade->setText(QStringLiteral("20"));
    QTest::mouseClick(controles.BGrafico, Qt::LeftButton);
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_EQ(caixas[0].texto, "'4,5' is not a valid floating point value.");
    EXPECT_EQ(caixas[0].icone, TIcone::Erro);
    EXPECT_TRUE(Aberta());
}

// A change of locale while a field holds the old separator: the flag follows the new one.
TEST_F(SeparadorTeste, ATrocaDeLocaleReavaliaABandeira) {
    DefineLocale(LocaleDeVirgula);
    controles.EditAngulo->setFocus();
    QTest::keyClicks(controles.EditAngulo, QStringLiteral("4,5"));
    ASSERT_EQ(janela->Sessao().Virgula(TCampo::Angulo), 1);
    DefineLocale(LocaleDePonto);
    EXPECT_EQ(janela->Sessao().Virgula(TCampo::Angulo), 0);
    QTest::keyClicks(controles.EditAngulo, QStringLiteral("."));
    EXPECT_EQ(controles.EditAngulo->text(), QStringLiteral("4,5."));
    EXPECT_EQ(janela->Sessao().Virgula(TCampo::Angulo), 1);
    QTest::keyClicks(controles.EditAngulo, QStringLiteral("."));
    EXPECT_EQ(controles.EditAngulo->text(), QStringLiteral("4,5."));
}

// ---- mend 2: the one-separator rule on the text the key makes ------------------------------

struct CasoDeSelecao {
    const char* nome;
    const char* inicial;
    uint8_t virgulaInicial; // 1: its separator was typed; 0: none, or pasted
    int inicio;             // selection start, or the caret when tamanho is 0
    int tamanho;
    const char* digitado; // "#" the separator's key
    const char* esperado;
    uint8_t virgulaEsperada;
};

void PrintTo(const CasoDeSelecao& caso, std::ostream* saida) {
    *saida << caso.nome;
}

const CasoDeSelecao casosDeSelecao[] = {
    // "2,5" selected whole: the comma replaces it, and ",8" is typed as it reads.
    {"TextoInteiroSelecionado", "2#5", 1, 0, 3, "#8", "#8", 1},
    {"SelecaoComOSeparador", "2#5", 1, 1, 2, "#", "2#", 1},
    {"SoOSeparadorSelecionado", "2#5", 1, 1, 1, "#", "2#5", 1},
    {"SelecaoSemOSeparador", "2#5", 1, 2, 1, "#", "2#5", 1},
    {"CursorAntesDoSeparador", "2#5", 1, 0, 0, "#", "2#5", 1},
    {"CursorNoMeio", "25", 0, 1, 0, "#", "2#5", 1},
    {"SeparadorColadoImpedeOutro", "4#5", 0, 3, 0, "#", "4#5", 0},
    {"SeparadorColadoSubstituido", "4#5", 0, 1, 1, "#", "4#5", 1},
    {"OutraMarcaColadaNaoImpede", "4~5", 0, 3, 0, "#", "4~5#", 1},
    {"DoisColadosSelecionados", "4#5#6", 0, 1, 3, "#", "4#6", 1},
    {"DoisColadosUmSelecionado", "4#5#6", 0, 0, 2, "#", "4#5#6", 0},
    {"SegundoSeparadorRecusadoDigitoAceito", "2#5", 1, 3, 0, "#0", "2#50", 1},
    {"DigitoSobreOSeparadorLimpaABandeira", "2#5", 1, 1, 1, "0", "205", 0},
};

class SelecaoESeparador
    : public SeparadorTeste,
      public ::testing::WithParamInterface<std::tuple<Locale, int, CasoDeSelecao>> {};

TEST_P(SelecaoESeparador, UmSoSeparadorNoTextoQueATeclaFaz) {
    const auto& [l, indice, caso] = GetParam();
    DefineLocale(l);
    QLineEdit* campo = Campo(indice);
    campo->setFocus();
    if (caso.virgulaInicial)
        PoeComVirgula(campo, NoLocale(caso.inicial, l));
    else
        campo->setText(NoLocale(caso.inicial, l));
    ASSERT_EQ(Bandeira(indice), caso.virgulaInicial);
    if (caso.tamanho > 0)
        campo->setSelection(caso.inicio, caso.tamanho);
    else
        campo->setCursorPosition(caso.inicio);
    for (const QChar c : NoLocale(caso.digitado, l))
        Envia(campo,
              c.isDigit() ? Tecla{Qt::Key(Qt::Key_0 + c.digitValue()), QString(c)} : TeclaDe(c));
    EXPECT_EQ(campo->text(), NoLocale(caso.esperado, l));
    EXPECT_EQ(Bandeira(indice), caso.virgulaEsperada);
    EXPECT_EQ(Bandeira(1 - indice), 0);
}

INSTANTIATE_TEST_SUITE_P(Locales, SelecaoESeparador,
                         ::testing::Combine(::testing::Values(LocaleDeVirgula, LocaleDePonto),
                                            ::testing::Values(0, 1),
                                            ::testing::ValuesIn(casosDeSelecao)),
                         NomeDosParametros());

// An input method's commit is judged character by character on the text it makes.
TEST_F(SeparadorTeste, OMetodoDeEntradaSegueOSeparadorDoLocale) {
    struct Caso {
        const char* inicial;
        int inicio, tamanho; // selection, or the caret when tamanho is 0
        const char* confirmado;
        const char* esperado;
    };
    const Caso casos[] = {
        {"", 0, 0, "##", "#"},     {"", 0, 0, "4~5", "45"},   {"4#", 2, 0, "#5", "4#5"},
        {"2#5", 0, 3, "#8", "#8"}, {"2#5", 2, 1, "#", "2#5"}, {"25", 1, 0, "#", "2#5"},
        {"4", 1, 0, "#á5", "4#5"},
    };
    for (const Locale& l : {LocaleDeVirgula, LocaleDePonto}) {
        DefineLocale(l);
        for (const Caso& caso : casos) {
            controles.EditVelocidade->setFocus();
            controles.EditVelocidade->setText(NoLocale(caso.inicial, l));
            if (caso.tamanho > 0)
                controles.EditVelocidade->setSelection(caso.inicio, caso.tamanho);
            else
                controles.EditVelocidade->setCursorPosition(caso.inicio);
            QInputMethodEvent evento;
            evento.setCommitString(NoLocale(caso.confirmado, l));
            QCoreApplication::sendEvent(controles.EditVelocidade, &evento);
            EXPECT_EQ(controles.EditVelocidade->text(), NoLocale(caso.esperado, l))
                << l.nome << ": " << caso.inicial << " + " << caso.confirmado;
        }
    }
}

} // namespace
