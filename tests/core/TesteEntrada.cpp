// Input acceptance: the key filter and its comma flag, the gravity field's texts, the validity
// test, and the input step with its boxes and what it stores.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Comum.h"
#include "core/Entrada.h"
#include "plataforma/Erros.h"

namespace {

TEST(FiltroDeTeclas, TabelaDeCodigos) {
    const struct {
        const char* tecla;
        char32_t codigo;
        uint8_t virgulaAntes;
        bool passa;
        uint8_t virgulaDepois;
    } casos[] = {
        {"0", U'0', 0, true, 0},
        {"9", U'9', 1, true, 1},
        {"first comma", U',', 0, true, 1},
        {"second comma", U',', 1, false, 1},
        {"point", U'.', 0, false, 0},
        {"minus", U'-', 0, false, 0},
        {"plus", U'+', 0, false, 0},
        {"blank", U' ', 0, false, 0},
        {"a", U'a', 0, false, 0},
        {"E", U'E', 0, false, 0},
        {"ç", 231, 0, false, 0},
        {"°", 176, 0, false, 0},
        {"ÿ", 255, 0, false, 0},
        {"backspace", 8, 0, true, 0},
        {"line feed", 10, 0, true, 0},
        {"carriage return", 13, 1, true, 1},
        {"Ctrl+V", 22, 0, true, 0},
        {"Ctrl+C", 3, 0, true, 0},
        {"Ctrl+Z", 26, 0, true, 0},
        {"NUL", 0, 0, true, 0},
        {"delete", 127, 0, false, 0},
        {"beyond the code page", 300, 0, false, 0},
        {"beyond, a comma's low byte", 0x12C, 0, false, 0},
    };
    for (const auto& c : casos) {
        uint8_t virgula = c.virgulaAntes;
        EXPECT_EQ(c.passa, TeclaAceita(c.codigo, virgula)) << c.tecla;
        EXPECT_EQ(c.virgulaDepois, virgula) << c.tecla;
    }
}

TEST(FiltroDeTeclas, UmaVirgulaPorCampoAteElaSumirDoTexto) {
    uint8_t angulo = 0, velocidade = 0;
    EXPECT_TRUE(TeclaAceita(U'4', angulo));
    EXPECT_TRUE(TeclaAceita(U',', angulo));
    EXPECT_TRUE(TeclaAceita(U'5', angulo));
    AtualizaVirgula("4,5", angulo);
    EXPECT_FALSE(TeclaAceita(U',', angulo));
    // The other field keeps its own flag.
    EXPECT_TRUE(TeclaAceita(U',', velocidade));
    // Deleting the comma (or Clear emptying the field) gives the comma back.
    AtualizaVirgula("45", angulo);
    EXPECT_EQ(0, angulo);
    EXPECT_TRUE(TeclaAceita(U',', angulo));
    AtualizaVirgula("", velocidade);
    EXPECT_EQ(0, velocidade);
    // A pasted comma does not set the flag; the flag is only ever cleared by the text.
    uint8_t colado = 0;
    AtualizaVirgula("4,5", colado);
    EXPECT_EQ(0, colado);
}

TEST(CampoGravidade, SoNumerosInteiros) {
    const struct {
        const char* texto;
        bool aceito;
    } casos[] = {
        {"", true},           {"-", true},    {"98", true},  {"-1", true},   {"0", true},
        {"2147483648", true}, // out of range reads as 0, like an empty field
        {"9,8", false},       {"9.8", false}, {"+5", false}, {" 5", false},  {"5 ", false},
        {"5-", false},        {"--5", false}, {"-a", false}, {"1e2", false}, {"٣", false},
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

const char* const Falta = "Você esqueceu de informar algum dado!";
const char* const Invalidos = "Digite os dados corretamente: \n\n0 < angulo <= 90 \n"
                              "Velocidade Inicial > 0 \nGravidade >= 0";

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
    const char* caixa; // nullptr: no box
    double anguloGuardado, velocidadeGuardada, gravidadeGuardada;
};

TEST(LeDadosDeEntrada, ResultadoCaixaEOQueFicaGuardado) {
    const TLancamento antes = Anterior();
    const double a0 = antes.Angulo, v0 = antes.Velocidade, g0 = antes.Gravidade;
    const Passo casos[] = {
        {"", "20", 98, ",", TEntrada::Vazia, Falta, a0, v0, g0},
        {"45", "", 98, ",", TEntrada::Vazia, Falta, a0, v0, g0},
        {"", "", -1, ",", TEntrada::Vazia, Falta, a0, v0, g0},
        {"45", "20", 98, ",", TEntrada::Aceita, nullptr, 45, 20, 9.800000190734863},
        {"4,5", "2,5", 16, ",", TEntrada::Aceita, nullptr, 4.5, 2.5, 1.600000023841858},
        {"45", "20", 98, ".", TEntrada::Aceita, nullptr, 45, 20, 9.800000190734863},
        {" 45 ", "+20", 1, ",", TEntrada::Aceita, nullptr, 45, 20, 0.10000000149011612},
        {"45", "20", 0, ",", TEntrada::Aceita, nullptr, 45, 20, 0},
        {"90", "20", 98, ",", TEntrada::Aceita, nullptr, 90, 20, 9.800000190734863},
        {"90,000001", "20", 98, ",", TEntrada::Aceita, nullptr, 90, 20, 9.800000190734863},
        {",0001", "20", 98, ",", TEntrada::Aceita, nullptr, 9.999999747378752e-05, 20,
         9.800000190734863},
        {"90,00001", "20", 98, ",", TEntrada::Invalida, Invalidos, 90.00000762939453, 20,
         9.800000190734863},
        {"45", "0", 98, ",", TEntrada::Invalida, Invalidos, 45, 0, 9.800000190734863},
        {"45", ",", 98, ",", TEntrada::Invalida, Invalidos, 45, 0, 9.800000190734863},
        {"45", "1e-50", 98, ",", TEntrada::Invalida, Invalidos, 45, 0, 9.800000190734863},
        {"0", "20", 98, ",", TEntrada::Invalida, Invalidos, 0, 20, 9.800000190734863},
        {",", "20", 98, ",", TEntrada::Invalida, Invalidos, 0, 20, 9.800000190734863},
        {"100", "20", 98, ",", TEntrada::Invalida, Invalidos, 100, 20, 9.800000190734863},
        {"45", "20", -1, ",", TEntrada::Invalida, Invalidos, 45, 20, -0.10000000149011612},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "\"" << c.angulo << "\" \"" << c.velocidade << "\" ["
                                        << c.gravidade << "] separator " << c.separador);
        TLancamento lanc = antes;
        CapturaCaixas captura;
        EXPECT_EQ(c.resultado,
                  LeDadosDeEntrada(c.angulo, c.velocidade, c.gravidade, {c.separador, "."}, lanc));
        if (c.caixa) {
            ASSERT_EQ(1u, captura.caixas.size());
            EXPECT_EQ("Erro na Entrada de Dados", captura.caixas[0].titulo);
            EXPECT_EQ(c.caixa, captura.caixas[0].texto);
            EXPECT_EQ(TIcone::Aviso, captura.caixas[0].icone);
        } else {
            EXPECT_TRUE(captura.caixas.empty());
        }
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
        CapturaCaixas captura;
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
        EXPECT_TRUE(captura.caixas.empty());
        EXPECT_FLOAT_BITS(c.anguloGuardado ? F32(*c.anguloGuardado) : antes.Angulo, lanc.Angulo);
        EXPECT_FLOAT_BITS(antes.Velocidade, lanc.Velocidade);
        EXPECT_FLOAT_BITS(antes.Gravidade, lanc.Gravidade);
    }
}

} // namespace
