// The key filters of the angle and speed fields, the comma flags, and the gravity field, driven
// with real key events (with the key texts of Qt Test and of X11), input-method commits and paste.
#include <QClipboard>
#include <QInputMethodEvent>
#include <QStyle>
#include <QWheelEvent>

#include "Janela.h"

namespace {

// Puts a field into a known state, sends events to it and compares the text it then shows with
// what the session holds, mainly the comma flag or the gravity text. Angle and speed share one
// table of cases, which a parameterised fixture crosses with both fields. The other tests each use
// one window and mostly loop over local tables, so a loop empties or resets the field before its
// next case. The order of the checks matters too: for gravity, reading the number can change the
// text that a later check sees.
struct Tecla {
    Qt::Key codigo;
    Qt::KeyboardModifiers modificadores;
    QString texto;
};

// Decodes the text as UTF-8, so that "ç" or "°" arrives as one character of the QString and not as
// two bytes. The modifiers come last here, though second in Tecla, so that plain keys can leave
// them out.
Tecla T(Qt::Key codigo, const char* texto, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    return {codigo, mod, QString::fromUtf8(texto)};
}

// One row of the table: the state before, the keys in order, and the text and flag after. Its char
// pointers refer to string literals, so copies of a row stay valid for the whole run.
struct CasoDeFiltro {
    const char* nome;
    const char* inicial; // the field's text before, caret at its end
    // Also selects how the text is put in: nonzero goes through PoeComVirgula, zero through
    // setText. It must agree with the flag the session then reports, or the test stops before its
    // first key.
    uint8_t virgulaInicial;
    std::vector<Tecla> teclas;
    const char* esperado;
    uint8_t virgulaEsperada;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of CasoDeFiltro. Without it a failure would show the row as raw bytes.
void PrintTo(const CasoDeFiltro& caso, std::ostream* saida) {
    *saida << caso.nome;
}

const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;

// Rows named QtTest and X11 give the same key with different texts: Ctrl+A carries "a" in one and
// "\x01" in the other, and both must work as the shortcut. Ctrl with Alt is no shortcut but a way
// to type: from "4", the "€" and the "/" are refused and the "5" enters, giving "45". A single
// event carrying "55" enters nothing, although each of its characters is a digit.
const CasoDeFiltro casosDeFiltro[] = {
    {"Digitos",
     "",
     0,
     {T(Qt::Key_0, "0"), T(Qt::Key_1, "1"), T(Qt::Key_2, "2"), T(Qt::Key_3, "3"), T(Qt::Key_4, "4"),
      T(Qt::Key_5, "5"), T(Qt::Key_6, "6"), T(Qt::Key_7, "7"), T(Qt::Key_8, "8"),
      T(Qt::Key_9, "9")},
     "0123456789",
     0},
    {"PrimeiraVirgula", "4", 0, {T(Qt::Key_Comma, ","), T(Qt::Key_5, "5")}, "4,5", 1},
    {"SegundaVirgula", "4,5", 1, {T(Qt::Key_Comma, ",")}, "4,5", 1},
    {"VirgulaNoCampoVazio", "", 0, {T(Qt::Key_Comma, ",")}, ",", 1},
    {"Ponto", "4", 0, {T(Qt::Key_Period, ".")}, "4", 0},
    {"Menos", "4", 0, {T(Qt::Key_Minus, "-")}, "4", 0},
    {"Mais", "4", 0, {T(Qt::Key_Plus, "+", Qt::ShiftModifier)}, "4", 0},
    {"Espaco", "4", 0, {T(Qt::Key_Space, " ")}, "4", 0},
    {"Letra", "4", 0, {T(Qt::Key_A, "a"), T(Qt::Key_E, "E", Qt::ShiftModifier)}, "4", 0},
    {"Cedilha", "4", 0, {T(Qt::Key_Ccedilla, "ç")}, "4", 0},
    {"Grau", "4", 0, {T(Qt::Key_degree, "°")}, "4", 0},
    {"ForaDaPaginaDeCodigo", "4", 0, {T(Qt::Key_unknown, "€")}, "4", 0},
    {"VariosCaracteresDeUmaVez", "4", 0, {T(Qt::Key_5, "55")}, "4", 0},
    {"Backspace", "45", 0, {T(Qt::Key_Backspace, "\b")}, "4", 0},
    {"DeleteQtTest", "45", 0, {T(Qt::Key_Home, ""), T(Qt::Key_Delete, "")}, "5", 0},
    {"DeleteX11", "45", 0, {T(Qt::Key_Home, ""), T(Qt::Key_Delete, "\x7f")}, "5", 0},
    {"SetaEsquerda", "45", 0, {T(Qt::Key_Left, ""), T(Qt::Key_1, "1")}, "415", 0},
    {"HomeEEnd",
     "45",
     0,
     {T(Qt::Key_Home, ""), T(Qt::Key_1, "1"), T(Qt::Key_End, ""), T(Qt::Key_2, "2")},
     "1452",
     0},
    {"CopiaEColaQtTest",
     "45",
     0,
     {T(Qt::Key_A, "a", Ctrl), T(Qt::Key_C, "c", Ctrl), T(Qt::Key_End, ""),
      T(Qt::Key_V, "v", Ctrl)},
     "4545",
     0},
    {"CopiaEColaX11",
     "45",
     0,
     {T(Qt::Key_A, "\x01", Ctrl), T(Qt::Key_C, "\x03", Ctrl), T(Qt::Key_End, ""),
      T(Qt::Key_V, "\x16", Ctrl)},
     "4545",
     0},
    {"RecortaEDesfazQtTest",
     "45",
     0,
     {T(Qt::Key_A, "a", Ctrl), T(Qt::Key_X, "x", Ctrl), T(Qt::Key_Z, "z", Ctrl)},
     "45",
     0},
    {"RecortaEDesfazX11",
     "45",
     0,
     {T(Qt::Key_A, "\x01", Ctrl), T(Qt::Key_X, "\x18", Ctrl), T(Qt::Key_Z, "\x1a", Ctrl)},
     "45",
     0},
    {"AltGrComoCtrlAlt",
     "4",
     0,
     {T(Qt::Key_E, "€", Ctrl | Qt::AltModifier), T(Qt::Key_Q, "/", Ctrl | Qt::AltModifier),
      T(Qt::Key_5, "5", Ctrl | Qt::AltModifier)},
     "45",
     0},
    {"Escape", "45", 0, {T(Qt::Key_Escape, "\x1b")}, "45", 0},
    // The flag follows the text: with the comma deleted, a comma can be typed again.
    {"VirgulaApagadaVolta", "4,", 1, {T(Qt::Key_Backspace, "\b"), T(Qt::Key_Comma, ",")}, "4,", 1},
    {"VirgulaApagadaLimpaABandeira", "4,", 1, {T(Qt::Key_Backspace, "\b")}, "4", 0},
    {"VirgulaRecortada",
     "4,5",
     1,
     {T(Qt::Key_A, "a", Ctrl), T(Qt::Key_X, "x", Ctrl), T(Qt::Key_Comma, ",")},
     ",",
     1},
};

// The int picks the field, 0 for angle and 1 for speed; the row says what to do in it. GoogleTest
// builds a new fixture object for each pair.
class FiltroDeTeclas : public JanelaTeste,
                       public ::testing::WithParamInterface<std::tuple<int, CasoDeFiltro>> {};

// Keys act at the caret, which the initial text leaves at its end. In SetaEsquerda, "45" with Left
// puts the caret between the digits, and "1" then gives "415".
TEST_P(FiltroDeTeclas, SoDigitosEUmaVirgulaEntram) {
    const auto& [indiceDoCampo, caso] = GetParam();
    QLineEdit* campo = indiceDoCampo == 0 ? controles.EditAngulo : controles.EditVelocidade;
    const TCampo qual = indiceDoCampo == 0 ? TCampo::Angulo : TCampo::Velocidade;
    const TCampo outro = indiceDoCampo == 0 ? TCampo::Velocidade : TCampo::Angulo;
    campo->setFocus();
    // A row that starts with a comma needs the session's flag set along with the text, which is
    // what PoeComVirgula is used for here.
    if (caso.virgulaInicial)
        PoeComVirgula(campo, QString::fromUtf8(caso.inicial));
    else
        campo->setText(QString::fromUtf8(caso.inicial));
    // Fatal on purpose: with another starting flag, the results of the keys below would mean
    // nothing.
    ASSERT_EQ(janela->Sessao().Virgula(qual), caso.virgulaInicial);
    // Unlike keyClick, which derives the text from the key code, sendKeyEvent takes the text from
    // the row. That is how the control characters and the empty texts of the table reach the
    // field.
    for (const Tecla& tecla : caso.teclas)
        QTest::sendKeyEvent(QTest::Click, campo, tecla.codigo, tecla.texto, tecla.modificadores);
    EXPECT_EQ(campo->text(), QString::fromUtf8(caso.esperado));
    EXPECT_EQ(janela->Sessao().Virgula(qual), caso.virgulaEsperada);
    // Keys in one field must leave the other's flag alone; a flag shared by both would show here.
    EXPECT_EQ(janela->Sessao().Virgula(outro), 0);
    EXPECT_TRUE(caixas.empty());
}

// Combine runs each row once per field, so a new row in the table adds two tests.
INSTANTIATE_TEST_SUITE_P(Campos, FiltroDeTeclas,
                         ::testing::Combine(::testing::Values(0, 1),
                                            ::testing::ValuesIn(casosDeFiltro)),
                         [](const auto& info) {
                             // GoogleTest accepts just ASCII letters, digits and underscores here
                             // and wants each name unique, as in "Angulo_PrimeiraVirgula". The
                             // nome of a new row must therefore have no spaces or accents and
                             // repeat no other.
                             return std::string(std::get<0>(info.param) == 0 ? "Angulo_"
                                                                             : "Velocidade_") +
                                    std::get<1>(info.param).nome;
                         });

// The angle's flag is already 1 when the speed gets its first comma. With a common flag that comma
// would be refused and the speed would read "2" instead of ",2".
TEST_F(JanelaTeste, CadaCampoTemASuaVirgula) {
    Digita(controles.EditAngulo, QStringLiteral("4,5,"));
    Digita(controles.EditVelocidade, QStringLiteral(",2,"));
    EXPECT_EQ(controles.EditAngulo->text(), QStringLiteral("4,5"));
    EXPECT_EQ(controles.EditVelocidade->text(), QStringLiteral(",2"));
    EXPECT_EQ(janela->Sessao().Virgula(TCampo::Angulo), 1);
    EXPECT_EQ(janela->Sessao().Virgula(TCampo::Velocidade), 1);
}

// A paste enters whole, with its point, space and letters. The flag can thus be 0 while the text
// holds a comma, so a typed comma has to be judged by the text as well.
TEST_F(JanelaTeste, OTextoColadoEntraSemFiltroENaoMarcaAVirgula) {
    QGuiApplication::clipboard()->setText(QStringLiteral("4.5 x,y"));
    controles.EditAngulo->setFocus();
    QTest::keyClick(controles.EditAngulo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(controles.EditAngulo->text(), QStringLiteral("4.5 x,y"));
    EXPECT_EQ(janela->Sessao().Virgula(TCampo::Angulo), 0);
    // The pasted comma did not set the flag; yet a typed one would make a second comma.
    QTest::keyClicks(controles.EditAngulo, QStringLiteral(","));
    EXPECT_EQ(controles.EditAngulo->text(), QStringLiteral("4.5 x,y"));
    EXPECT_EQ(janela->Sessao().Virgula(TCampo::Angulo), 0);
    // With the pasted comma deleted, one can be typed.
    QTest::keyClick(controles.EditAngulo, Qt::Key_Backspace);
    // The Backspace before took the "y"; this one takes the comma and leaves "4.5 x".
    QTest::keyClick(controles.EditAngulo, Qt::Key_Backspace);
    QTest::keyClicks(controles.EditAngulo, QStringLiteral(","));
    EXPECT_EQ(controles.EditAngulo->text(), QStringLiteral("4.5 x,"));
    EXPECT_EQ(janela->Sessao().Virgula(TCampo::Angulo), 1);
}

// Committed text comes in an input-method event, not a key event, so it needs its own way through
// the filter. It is judged character by character: "4,á5" loses the "á" and enters as "4,5",
// whereas a key event with several characters is refused whole.
TEST_F(JanelaTeste, OMetodoDeEntradaPassaPeloFiltro) {
    struct Caso {
        const char* inicial;
        const char* confirmado; // the commit string of a dead key or an input method
        const char* esperado;
        uint8_t virgula;
    };
    const Caso casos[] = {
        {"4", "á", "4", 0},     {"4", "5", "45", 0},  {"4", ",", "4,", 1},
        {"", "4,á5", "4,5", 1}, {"4,", ",", "4,", 1}, {"4", "ç°", "4", 0},
    };
    for (QLineEdit* campo : {controles.EditAngulo, controles.EditVelocidade}) {
        const TCampo qual = campo == controles.EditAngulo ? TCampo::Angulo : TCampo::Velocidade;
        campo->setFocus();
        for (const Caso& caso : casos) {
            // Removes what the case before left, such as "4,5" with its flag set, before the new
            // text goes in.
            campo->clear();
            PoeComVirgula(campo, QString::fromUtf8(caso.inicial));
            QInputMethodEvent evento;
            evento.setCommitString(QString::fromUtf8(caso.confirmado));
            // sendEvent delivers at once and takes no ownership, so the event can live on the
            // stack and the checks can follow directly.
            QCoreApplication::sendEvent(campo, &evento);
            EXPECT_EQ(campo->text(), QString::fromUtf8(caso.esperado)) << caso.confirmado;
            EXPECT_EQ(janela->Sessao().Virgula(qual), caso.virgula) << caso.confirmado;
        }
    }
}

// A refused character drops out alone and the digits around it stay, so "9,8" becomes "98" and
// "7.5" becomes "75". The minus is refused at the start and at the end alike.
TEST_F(JanelaTeste, AGravidadeSoAceitaNumerosInteirosDigitados) {
    struct Caso {
        const char* digitado;
        const char* esperado;
    };
    const Caso casos[] = {
        {"9,8", "98"}, {"-12", "12"}, {"12-", "12"}, {"a1", "1"},
        {"+5", "5"},   {" 7", "7"},   {"7.5", "75"}, {"--3", "3"},
    };
    controles.EditGravidade->setFocus();
    for (const Caso& caso : casos) {
        DefineGravidade(QString::fromUtf8(caso.digitado));
        EXPECT_EQ(controles.EditGravidade->text(), QString::fromUtf8(caso.esperado))
            << caso.digitado;
    }
}

// A paste is taken whole or not at all, unlike typing. The rows "-12" and "12a" show it: dropping
// the bad character would give 12, but the old 98 stays.
TEST_F(JanelaTeste, AGravidadeRecusaOTextoColadoQueNaoEInteiro) {
    struct Caso {
        const char* colado;
        const char* esperado;
        int32_t valor;
    };
    const Caso casos[] = {
        {"9,8", "98", 98}, {"-12", "98", 98},   {"1 2", "98", 98}, {"12a", "98", 98},
        {"+3", "98", 98},  {"250", "250", 250}, {"9.8", "98", 98},
    };
    controles.EditGravidade->setFocus();
    for (const Caso& caso : casos) {
        // Each row starts from 98, so a refused paste is recognisable; otherwise "9.8" would find
        // the 250 of the row before.
        controles.EditGravidade->setValue(98);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(caso.colado));
        // With everything selected, an accepted paste replaces the 98 instead of joining it, and a
        // refused one must leave the selected text in place.
        controles.EditGravidade->selectAll();
        QTest::keyClick(controles.EditGravidade, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(controles.EditGravidade->text(), QString::fromUtf8(caso.esperado)) << caso.colado;
        EXPECT_EQ(controles.EditGravidade->Value(), caso.valor) << caso.colado;
    }
}

// Digits are accepted while the number fits int32. "2147483648" gets as far as 214748364; its last
// 8 would pass 2147483647 by one and is refused, which leaves the shorter number.
TEST_F(JanelaTeste, OValorDaGravidadeEZeroQuandoOTextoNaoEUmNumero) {
    struct Caso {
        const char* digitado; // after the field was emptied
        int32_t valor;
        const char* texto;
    };
    const Caso casos[] = {
        {"", 0, "0"},
        {"-", 0, "0"},
        // The key that would take the number past int32 is refused.
        {"99999999999", 999999999, "999999999"},
        {"2147483648", 214748364, "214748364"},
        {"2147483647", 2147483647, "2147483647"},
        // No minus: no negative gravity is drawn.
        {"-2147483648", 214748364, "214748364"},
        {"0", 0, "0"},
        {"16", 16, "16"},
    };
    controles.EditGravidade->setFocus();
    for (const Caso& caso : casos) {
        // Emptied by keys, as a user would. After the row that ends at 2147483647, no further
        // digit would fit if the text stayed.
        controles.EditGravidade->selectAll();
        QTest::keyClick(controles.EditGravidade, Qt::Key_Backspace);
        QTest::keyClicks(controles.EditGravidade, QString::fromUtf8(caso.digitado));
        // Value() must come before text() here. After the same Backspace the last test of the file
        // reads an empty text; the "0" expected below appears once Value() has been called.
        EXPECT_EQ(controles.EditGravidade->Value(), caso.valor) << caso.digitado;
        EXPECT_EQ(controles.EditGravidade->text(), QString::fromUtf8(caso.texto)) << caso.digitado;
    }
}

TEST_F(JanelaTeste, AGravidadeSemNumeroViraZeroAoPerderOFoco) {
    struct Caso {
        const char* digitado;
        const char* texto; // after the focus left
        int valor;
    };
    // The field never holds a number beyond int32: its last digit was refused.
    const Caso casos[] = {{"", "0", 0}, {"-", "0", 0}, {"99999999999", "999999999", 999999999}};
    for (const Caso& caso : casos) {
        // Inside the loop, because the Tab of the row before moved the focus to BGrafico.
        controles.EditGravidade->setFocus();
        controles.EditGravidade->selectAll();
        QTest::keyClick(controles.EditGravidade, Qt::Key_Backspace);
        QTest::keyClicks(controles.EditGravidade, QString::fromUtf8(caso.digitado));
        QTest::keyClick(controles.EditGravidade, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), controles.BGrafico);
        // Read with no call of Value() before it, so the "0" must come from the focus leaving.
        EXPECT_EQ(controles.EditGravidade->text(), QString::fromUtf8(caso.texto)) << caso.digitado;
        EXPECT_EQ(controles.EditGravidade->value(), caso.valor) << caso.digitado;
    }
}

TEST_F(JanelaTeste, AGravidadeNaoAgrupaOsAlgarismosEAndaDeUmEmUm) {
    // Brazilian Portuguese groups digits with points, so a grouping field would show "1.234.567".
    // A widget's locale passes on to children that have none of their own.
    janela->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    controles.EditGravidade->setFocus();
    DefineGravidade(QStringLiteral("1234567"));
    EXPECT_EQ(controles.EditGravidade->text(), QStringLiteral("1234567"));
    // One step up must add exactly 1 even to a number this large; the two steps down then lead
    // from 1234568 to 1234566.
    QTest::keyClick(controles.EditGravidade, Qt::Key_Up);
    EXPECT_EQ(controles.EditGravidade->text(), QStringLiteral("1234568"));
    QTest::keyClick(controles.EditGravidade, Qt::Key_Down);
    QTest::keyClick(controles.EditGravidade, Qt::Key_Down);
    EXPECT_EQ(controles.EditGravidade->Value(), 1234566);
}

// The event goes straight to the gravity field in each row; what changes is which widget has the
// focus.
TEST_F(JanelaTeste, ARodaDoMouseSoMudaAGravidadeComOFocoNela) {
    struct Caso {
        QWidget* foco;
        int valor; // after one notch down over the gravity field
    };
    const Caso casos[] = {
        {controles.EditAngulo, 98}, {controles.EditVelocidade, 98}, {controles.EditGravidade, 97}};
    for (const Caso& caso : casos) {
        controles.EditGravidade->setValue(98);
        caso.foco->setFocus();
        // The local and the global position handed to the event must name the same point, hence
        // one centre mapped to the screen.
        const QPointF meio = QRectF(controles.EditGravidade->rect()).center();
        QWheelEvent roda(meio, controles.EditGravidade->mapToGlobal(meio), QPoint(),
                         QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(controles.EditGravidade, &roda);
        EXPECT_EQ(controles.EditGravidade->value(), caso.valor)
            << caso.foco->objectName().toStdString();
        // Scrolling over the field must not draw the focus to it either.
        EXPECT_EQ(QApplication::focusWidget(), caso.foco);
    }
}

// Asks the style for the two times instead of holding an arrow down, so the test does not depend
// on a clock. With them a held arrow steps at once, then after 400 ms, 500 ms, 600 ms and so on.
TEST_F(JanelaTeste, UmaSetaSeguraRepeteAposOs400msEDepoisACada100ms) {
    const QStyle* estilo = controles.EditGravidade->style();
    EXPECT_EQ(estilo->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr,
                                controles.EditGravidade),
              400);
    EXPECT_EQ(
        estilo->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, controles.EditGravidade),
        100);
    // The rest of the look is the application's.
    EXPECT_EQ(
        estilo->styleHint(QStyle::SH_Widget_ShareActivation, nullptr, controles.EditGravidade),
        QApplication::style()->styleHint(QStyle::SH_Widget_ShareActivation, nullptr,
                                         controles.EditGravidade));
}

} // namespace

namespace {

// The session reads the gravity's text as the field shows it, however the field changed it: typed,
// stepped, set by the program, or put in plain digits when the user leaves it.
TEST_F(JanelaTeste, ASessaoTemOTextoDaGravidadeQueOCampoMostra) {
    TCSpinEdit* gravidade = controles.EditGravidade;
    // Compares the field and the session with the same text. It leaves Value() out, since that
    // call could turn an empty text into "0" and hide the state under test.
    const auto confere = [&](const char* esperado) {
        EXPECT_EQ(gravidade->text(), QString::fromLatin1(esperado));
        EXPECT_EQ(janela->Sessao().Texto(TCampo::Gravidade), esperado);
    };
    gravidade->setFocus();
    gravidade->selectAll();
    QTest::keyClicks(gravidade, QStringLiteral("0098"));
    confere("0098");
    // Leading zeros stay while the user types; leaving the field rewrites "0098" as "98", and the
    // session must follow.
    QTest::keyClick(gravidade, Qt::Key_Tab);
    confere("98");
    gravidade->setFocus();
    QTest::keyClick(gravidade, Qt::Key_Up);
    confere("99");
    // A change by the program, with no key event, must reach the session too.
    gravidade->setValue(372);
    confere("372");
    gravidade->setFocus();
    gravidade->selectAll();
    QTest::keyClick(gravidade, Qt::Key_Backspace);
    // While the field keeps the focus, the session sees the empty text as it is; the "0" comes
    // with the Tab below.
    confere("");
    QTest::keyClick(gravidade, Qt::Key_Tab);
    confere("0");
}

} // namespace
