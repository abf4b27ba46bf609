// The launch in one line for the clipboard: the inputs as shown, then the texts that the
// annotations of the run put in the status bar and the labels.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

#include "Apoio.h"
#include "plot/Anotacoes.h"
#include "plot/Resumo.h"

namespace {

struct TCasoResumo {
    const char* nome;
    TEntradasMostradas entradas;
    TLancamento lanc;
    int32_t count; // the drawn width that the trace hands to MostraResultados
    const TSeparadores* separadores;
    const char* linha;
};

void PrintTo(const TCasoResumo& caso, std::ostream* os) {
    *os << caso.nome;
}

const TLancamento L45_1000 =
    ComGravidade(707.106781f, 707.106781f, 144.30751f, 25510.205f, 102040.82f, 1, 180, 45.0f);

const TCasoResumo casosDeResumo[] = {
    {"Obliquo",
     {"45", "20", 98},
     L45_20,
     285,
     &Virgula,
     "Ângulo 45; Velocidade Inicial 20 m/s; Gravidade 9,8 m/s²; Tempo no ar 2,886 segundos; "
     "Altura máxima = 10,204 metros; Alcance = 40,816 metros; Escala (metro/pixel) 1 : 7"},
    {"ObliquoPonto",
     {"45", "20", 98},
     L45_20,
     285,
     &Ponto,
     "Ângulo 45; Velocidade Inicial 20 m/s; Gravidade 9.8 m/s²; Tempo no ar 2.886 segundos; "
     "Altura máxima = 10.204 metros; Alcance = 40.816 metros; Escala (metro/pixel) 1 : 7"},
    {"Vertical",
     {"90", "20", 98},
     L90_20,
     0,
     &Virgula,
     "Ângulo 90; Velocidade Inicial 20 m/s; Gravidade 9,8 m/s²; Tempo no ar 4,082 segundos; "
     "Altura máxima = 20,408 metros; Alcance = 0,000 metros; Escala (metro/pixel) 1 : 8"},
    // Metres first, as under the caption "Escala (metro/pixel)".
    {"MetrosPorPixel",
     {"45", "1000", 98},
     L45_1000,
     566,
     &Virgula,
     "Ângulo 45; Velocidade Inicial 1000 m/s; Gravidade 9,8 m/s²; Tempo no ar 2,405 minutos; "
     "Altura máxima = 25.510,205 metros; Alcance = 102.040,820 metros; "
     "Escala (metro/pixel) 180 : 1"},
    // Uniform motion says so, as the window does: only the labels it shows.
    {"Uniforme",
     {"30", "20", 0},
     SemGravidade(30.0f),
     0,
     &Virgula,
     "Ângulo 30; Velocidade Inicial 20 m/s; Gravidade 0 m/s²; Tempo no ar M.U.; "
     "Movimento Uniforme; Escala (metro/pixel) 1 : 1"},
    {"UniformeVertical",
     {"90", "20", 0},
     SemGravidade(90.0f),
     0,
     &Virgula,
     "Ângulo 90; Velocidade Inicial 20 m/s; Gravidade 0 m/s²; Tempo no ar M.U.; "
     "Movimento Uniforme; Alcance = 0; Escala (metro/pixel) 1 : 1"},
    // The inputs as the fields show them, not re-formatted; pasted blanks around them dropped.
    {"ComoDigitado",
     {" 45,0 ", "2E1  ", 98},
     L45_20,
     285,
     &Virgula,
     "Ângulo 45,0; Velocidade Inicial 2E1 m/s; Gravidade 9,8 m/s²; Tempo no ar 2,886 segundos; "
     "Altura máxima = 10,204 metros; Alcance = 40,816 metros; Escala (metro/pixel) 1 : 7"},
};

class Resumo : public ::testing::TestWithParam<TCasoResumo> {};

TEST_P(Resumo, UmaLinhaComAsEntradasEOsTextosDaJanela) {
    const TCasoResumo& caso = GetParam();
    TTextos textos;
    MostraTempoEEscala(textos, caso.lanc, *caso.separadores);
    MostraResultados(textos, caso.lanc, caso.count, *caso.separadores);
    EXPECT_EQ(ResumeLancamento(caso.entradas, textos, *caso.separadores), caso.linha);
}

INSTANTIATE_TEST_SUITE_P(Lancamentos, Resumo, ::testing::ValuesIn(casosDeResumo),
                         [](const auto& info) { return std::string(info.param.nome); });

// A label that a Clear hid keeps its caption: it must not reach the line.
TEST(Resumo, RotuloEscondidoFicaDeFora) {
    TTextos textos;
    MostraTempoEEscala(textos, L45_20, Virgula);
    MostraResultados(textos, L45_20, 285, Virgula);
    textos.LAltura.Visible = false;
    const std::string linha = ResumeLancamento({"45", "20", 98}, textos, Virgula);
    EXPECT_EQ(linha.find("Altura"), std::string::npos) << linha;
    EXPECT_NE(linha.find("; Alcance = 40,816 metros; "), std::string::npos) << linha;
}

TEST(Resumo, DecimosDaGravidade) {
    struct Caso {
        int32_t decimos;
        const TSeparadores* separadores;
        const char* texto;
    };
    const Caso casos[] = {
        {98, &Virgula, "9,8"},
        {98, &Ponto, "9.8"},
        {100, &Virgula, "10"},
        {5, &Virgula, "0,5"},
        {0, &Virgula, "0"},
        {10000, &Virgula, "1000"}, // no thousands separator, as in the field
        {-5, &Virgula, "-0,5"},
        {-120, &Virgula, "-12"},
        {INT32_MAX, &Virgula, "214748364,7"},
        {INT32_MIN, &Virgula, "-214748364,8"},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(FormataDecimos(caso.decimos, *caso.separadores), caso.texto) << caso.decimos;
}

} // namespace
