// Input acceptance: the key filter and its comma flag, the gravity field's texts, the validity
// test, and the input step: what it stores, and that it shows no box.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Comum.h"
#include "aritmetica/Erros.h"
#include "core/Entrada.h"

namespace {

// Every character but the separator, judged alike under both separators and whatever the text.
TEST(FiltroDeTeclas, TabelaDeCodigos) {
    const struct {
        const char* tecla;
        char32_t codigo;
        bool passa;
    } casos[] = {
        {"0", U'0', true},
        {"9", U'9', true},
        {"minus", U'-', false},
        {"plus", U'+', false},
        {"blank", U' ', false},
        {"a", U'a', false},
        {"E", U'E', false},
        {"ç", 231, false},
        {"°", 176, false},
        {"ÿ", 255, false},
        {"backspace", 8, true},
        {"line feed", 10, true},
        {"carriage return", 13, true},
        {"Ctrl+V", 22, true},
        {"Ctrl+C", 3, true},
        {"Ctrl+Z", 26, true},
        {"NUL", 0, true},
        {"delete", 127, false},
        {"beyond the code page", 300, false},
        {"beyond, a comma's low byte", 0x12C, false},
        {"beyond, a point's low byte", 0x12E, false},
    };
    for (const char* separador : {",", "."}) {
        for (const auto& c : casos) {
            for (const uint8_t virgula : {0, 1}) {
                uint8_t depois = virgula;
                EXPECT_EQ(c.passa, TeclaAceita(c.codigo, separador, "4,5.", depois))
                    << c.tecla << " under '" << separador << "'";
                EXPECT_EQ(virgula, depois) << c.tecla << " under '" << separador << "'";
            }
        }
    }
}

// The separator passes while the text the key makes holds at most one; the other mark never.
TEST(FiltroDeTeclas, OSeparadorDoLocaleUmaVezNoTextoProduzido) {
    const struct {
        const char* caso;
        const char* separador;
        char32_t codigo;
        const char* produzido;
        uint8_t virgulaAntes;
        bool passa;
        uint8_t virgulaDepois;
    } casos[] = {
        {"comma locale, first comma", ",", U',', "4,", 0, true, 1},
        {"comma locale, comma into an empty field", ",", U',', ",", 0, true, 1},
        {"comma locale, second comma", ",", U',', "4,5,", 1, false, 1},
        {"comma locale, second comma, flag clear", ",", U',', ",4,5", 0, false, 0},
        {"comma locale, point", ",", U'.', "4.", 0, false, 0},
        {"comma locale, comma over a selected comma", ",", U',', ",", 1, true, 1},
        {"comma locale, comma over a pasted point", ",", U',', "4.5,", 0, true, 1},
        {"point locale, first point", ".", U'.', "4.", 0, true, 1},
        {"point locale, second point", ".", U'.', "4.5.", 1, false, 1},
        {"point locale, comma", ".", U',', "4,", 0, false, 0},
        {"point locale, comma with no point", ".", U',', ",", 0, false, 0},
        {"point locale, point beside a pasted comma", ".", U'.', "4,5.", 0, true, 1},
        {"point locale, point over a selected point", ".", U'.', "2.", 1, true, 1},
        {"a separator beyond the code page", "\u066B", 0x066B, "4\u066B", 0, true, 1},
        {"a second separator beyond the code page", "\u066B", 0x066B, "4\u066B5\u066B", 1, false,
         1},
        {"its low byte is no separator", "\u066B", 0x6B, "4k", 0, false, 0},
        {"no separator known", "", U',', "4,", 0, false, 0},
    };
    for (const auto& c : casos) {
        uint8_t virgula = c.virgulaAntes;
        EXPECT_EQ(c.passa, TeclaAceita(c.codigo, c.separador, c.produzido, virgula)) << c.caso;
        EXPECT_EQ(c.virgulaDepois, virgula) << c.caso;
    }
}

TEST(FiltroDeTeclas, ABandeiraCaiQuandoOTextoNaoTemOSeparador) {
    const struct {
        const char* texto;
        const char* separador;
        uint8_t depois; // with the flag set before
    } casos[] = {
        {"4,5", ",", 1}, {"45", ",", 0},  {"", ",", 0},   {"4.5", ",", 0},
        {"4.5", ".", 1}, {"4,5", ".", 0}, {"45", ".", 0}, {"4,5", "", 0},
    };
    for (const auto& c : casos) {
        uint8_t virgula = 1;
        AtualizaVirgula(c.texto, c.separador, virgula);
        EXPECT_EQ(c.depois, virgula) << c.texto << " under '" << c.separador << "'";
        // A separator in the text, pasted, does not set a clear flag.
        virgula = 0;
        AtualizaVirgula(c.texto, c.separador, virgula);
        EXPECT_EQ(0, virgula) << c.texto << " under '" << c.separador << "'";
    }
}

TEST(CampoGravidade, SoNumerosInteiros) {
    const struct {
        const char* texto;
        bool aceito;
    } casos[] = {
        {"", true},
        {"-", true},
        {"98", true},
        {"-1", true},
        {"0", true},
        {"-0", true},
        {"2147483647", true},
        {"-2147483648", true},
        {"00000000000000000000002147483647", true},
        // A number the field could not read: never its text.
        {"2147483648", false},
        {"-2147483649", false},
        {"99999999999", false},
        {"21474836470", false},
        {"9,8", false},
        {"9.8", false},
        {"+5", false},
        {"+", false},
        {" 5", false},
        {"5 ", false},
        {"5-", false},
        {"--5", false},
        {"-a", false},
        {"1e2", false},
        {"٣", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.aceito, TextoGravidadeAceito(c.texto)) << c.texto;
}

TEST(DadosValidos, QuatroCondicoes) {
    const float menor = std::numeric_limits<float>::denorm_min();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float a, v, g;
        bool valido;
    } casos[] = {
        {45, 20, 9.8f, true},      {0, 20, 9.8f, false},
        {-0.0f, 20, 9.8f, false},  {menor, 20, 9.8f, true},
        {90, 20, 9.8f, true},      {std::nextafter(90.0f, 100.0f), 20, 9.8f, false},
        {100, 20, 9.8f, false},    {45, 0, 9.8f, false},
        {45, -1, 9.8f, false},     {45, menor, 9.8f, true},
        {45, FLT_MAX, 9.8f, true}, {45, 20, 0, true},
        {45, 20, -0.0f, true},     {45, 20, -0.1f, false},
        {nan, 20, 9.8f, false},    {45, nan, 9.8f, false},
        {45, 20, nan, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.valido, DadosValidos(c.a, c.v, c.g)) << c.a << " " << c.v << " " << c.g;
}

// What was in the record before the step.
TLancamento Anterior() {
    TLancamento r;
    r.Vx = 1;
    r.Vy = 2;
    r.Alcance = 3;
    r.AlturaMaxima = 4;
    r.TempoNoAr = 5;
    r.Gravidade = -11;
    r.Angulo = -12;
    r.Velocidade = -13;
    r.EscalaPixels = 7;
    r.EscalaMetros = 1;
    return r;
}

struct Passo {
    const char* angulo;
    const char* velocidade;
    int32_t gravidade;
    const char* separador;
    TEntrada resultado;
    double anguloGuardado, velocidadeGuardada, gravidadeGuardada;
};

// The step only reads and stores: the warnings' boxes are the session's (tests/sessao).
TEST(LeDadosDeEntrada, ResultadoEOQueFicaGuardadoSemCaixa) {
    const TLancamento antes = Anterior();
    const double a0 = antes.Angulo, v0 = antes.Velocidade, g0 = antes.Gravidade;
    const Passo casos[] = {
        {"", "20", 98, ",", TEntrada::Vazia, a0, v0, g0},
        {"45", "", 98, ",", TEntrada::Vazia, a0, v0, g0},
        {"", "", -1, ",", TEntrada::Vazia, a0, v0, g0},
        {"45", "20", 98, ",", TEntrada::Aceita, 45, 20, 9.800000190734863},
        {"4,5", "2,5", 16, ",", TEntrada::Aceita, 4.5, 2.5, 1.600000023841858},
        {"45", "20", 98, ".", TEntrada::Aceita, 45, 20, 9.800000190734863},
        {" 45 ", "+20", 1, ",", TEntrada::Aceita, 45, 20, 0.10000000149011612},
        {"45", "20", 0, ",", TEntrada::Aceita, 45, 20, 0},
        {"90", "20", 98, ",", TEntrada::Aceita, 90, 20, 9.800000190734863},
        {"90,000001", "20", 98, ",", TEntrada::Aceita, 90, 20, 9.800000190734863},
        {",0001", "20", 98, ",", TEntrada::Aceita, 9.999999747378752e-05, 20, 9.800000190734863},
        {"90,00001", "20", 98, ",", TEntrada::Invalida, 90.00000762939453, 20, 9.800000190734863},
        {"45", "0", 98, ",", TEntrada::Invalida, 45, 0, 9.800000190734863},
        {"45", ",", 98, ",", TEntrada::Invalida, 45, 0, 9.800000190734863},
        {"45", "1e-50", 98, ",", TEntrada::Invalida, 45, 0, 9.800000190734863},
        {"0", "20", 98, ",", TEntrada::Invalida, 0, 20, 9.800000190734863},
        {",", "20", 98, ",", TEntrada::Invalida, 0, 20, 9.800000190734863},
        {"100", "20", 98, ",", TEntrada::Invalida, 100, 20, 9.800000190734863},
        {"45", "20", -1, ",", TEntrada::Invalida, 45, 20, -0.10000000149011612},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "\"" << c.angulo << "\" \"" << c.velocidade << "\" ["
                                        << c.gravidade << "] separator " << c.separador);
        TLancamento lanc = antes;
        EXPECT_EQ(c.resultado,
                  LeDadosDeEntrada(c.angulo, c.velocidade, c.gravidade, {c.separador, "."}, lanc));
        EXPECT_FLOAT_BITS(F32(c.anguloGuardado), lanc.Angulo);
        EXPECT_FLOAT_BITS(F32(c.velocidadeGuardada), lanc.Velocidade);
        EXPECT_FLOAT_BITS(F32(c.gravidadeGuardada), lanc.Gravidade);
        // The step never touches the results of the last run.
        EXPECT_EQ(0, std::memcmp(&antes, &lanc, offsetof(TLancamento, Gravidade)));
        EXPECT_EQ(antes.EscalaPixels, lanc.EscalaPixels);
        EXPECT_EQ(antes.EscalaMetros, lanc.EscalaMetros);
    }
}

struct Falha {
    const char* angulo;
    const char* velocidade;
    const char* separador;
    const char* mensagem;
    bool overflow;
    std::optional<double> anguloGuardado; // empty: as before
};

TEST(LeDadosDeEntrada, TextoQueNaoENumeroInterrompeOPasso) {
    const std::string quarentaDigitos(40, '9');
    const Falha casos[] = {
        {"4,5", "20", ".", "'4,5' is not a valid floating point value", false, {}},
        {"4.5", "20", ",", "'4.5' is not a valid floating point value", false, {}},
        {" ", "20", ",", "' ' is not a valid floating point value", false, {}},
        {"-", "20", ",", "'-' is not a valid floating point value", false, {}},
        {"1e5000", "20", ",", "'1e5000' is not a valid floating point value", false, {}},
        {quarentaDigitos.c_str(), "20", ",", "Floating point overflow", true, {}},
        // A failure in the speed keeps the angle just stored.
        {"45", "2x", ",", "'2x' is not a valid floating point value", false, 45},
        {"30", quarentaDigitos.c_str(), ",", "Floating point overflow", true, 30},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "\"" << c.angulo << "\" \"" << c.velocidade << "\"");
        const TLancamento antes = Anterior();
        TLancamento lanc = antes;
        try {
            LeDadosDeEntrada(c.angulo, c.velocidade, 98, {c.separador, "."}, lanc);
            ADD_FAILURE() << "no error";
        } catch (const EOverflow& e) {
            EXPECT_TRUE(c.overflow);
            EXPECT_EQ(std::string(c.mensagem), e.what());
        } catch (const EConvertError& e) {
            EXPECT_FALSE(c.overflow);
            EXPECT_EQ(std::string(c.mensagem), e.what());
        }
        EXPECT_FLOAT_BITS(c.anguloGuardado ? F32(*c.anguloGuardado) : antes.Angulo, lanc.Angulo);
        EXPECT_FLOAT_BITS(antes.Velocidade, lanc.Velocidade);
        EXPECT_FLOAT_BITS(antes.Gravidade, lanc.Gravidade);
    }
}

} // namespace
