#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "Apoio.h"
#include "core/Entrada.h"
#include "core/Simulacao.h"
#include "plot/Passos.h"

namespace {

// Whole launches from the typed inputs: input step, run and picture steps, then Clear's erase.
struct TCasoCorrida {
    std::string nome;
    const char *angulo, *velocidade;
    int32_t gravidade;
    std::string painel1, painel4, painel5;
    std::string altura; // empty: LAltura stays hidden
    int32_t alturaLeft, alturaTop;
    std::string alcance;
    int32_t alcanceLeft;
    int32_t amarelos; // yellow pixels of the trace; -1 when not checked
    std::vector<TPixel> pontos;
};

// Readable case names in test listings.
void PrintTo(const TCasoCorrida& c, std::ostream* os) {
    *os << c.nome;
}

class Corrida : public ::testing::TestWithParam<TCasoCorrida> {};

TEST_P(Corrida, DesenhaAnotaEApaga) {
    const TCasoCorrida& c = GetParam();
    TLancamento lanc;
    ASSERT_EQ(LeDadosDeEntrada(c.angulo, c.velocidade, c.gravidade, Virgula, lanc),
              TEntrada::Aceita);
    ASSERT_TRUE(LancamentoExibivel(lanc.Angulo, lanc.Velocidade, lanc.Gravidade));
    auto g = NovoGrafico();
    g->Separadores = Virgula;
    TPassosGrafico passos(*g, lanc);
    SimulaLancamento(lanc, lanc.Angulo, lanc.Velocidade, passos);

    const TTextos& t = g->Textos;
    EXPECT_EQ(t.Paineis[1], c.painel1);
    EXPECT_EQ(t.Paineis[4], c.painel4);
    EXPECT_EQ(t.Paineis[5], c.painel5);
    EXPECT_EQ(t.LAltura.Visible, !c.altura.empty());
    if (!c.altura.empty()) {
        EXPECT_EQ(t.LAltura.Caption, c.altura);
        EXPECT_EQ(t.LAltura.Left, c.alturaLeft);
        EXPECT_EQ(t.LAltura.Top, c.alturaTop);
    }
    EXPECT_TRUE(t.LAlcance.Visible);
    EXPECT_EQ(t.LAlcance.Caption, c.alcance);
    EXPECT_EQ(t.LAlcance.Left, c.alcanceLeft);
    EXPECT_EQ(t.LAlcance.Top, 385);

    const TSuperficie& s = g->Superficie;
    int32_t amarelos = 0;
    for (const auto& [x, y] : Acesos(s))
        if (s.Cor(x, y) == clYellow) ++amarelos;
    if (c.amarelos >= 0) {
        EXPECT_EQ(amarelos, c.amarelos);
    }
    for (const auto& [x, y] : c.pontos)
        EXPECT_EQ(s.Cor(x, y), clYellow) << x << "," << y;
    EXPECT_EQ(s.Cor(614, 380), clWhite); // the axes are there too, under the trace

    ApagaGrafico(*g, lanc);
    EXPECT_TRUE(Acesos(s).empty());
    EXPECT_FALSE(t.LAltura.Visible);
    EXPECT_FALSE(t.LAlcance.Visible);
    EXPECT_EQ(t.LAltura.Caption + t.LAlcance.Caption + t.Paineis[1] + t.Paineis[4] + t.Paineis[5],
              "");
}

std::string Nome(const ::testing::TestParamInfo<TCasoCorrida>& info) {
    return info.param.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Lancamentos, Corrida,
    ::testing::Values(TCasoCorrida{"Obliquo45",
                                   "45",
                                   "20",
                                   98,
                                   "2,886 segundos",
                                   "1",
                                   "7",
                                   "Altura máxima = 10,204 metros",
                                   172,
                                   288,
                                   "Alcance = 40,816 metros",
                                   157,
                                   286,
                                   {{31, 380}, {162, 309}, {183, 309}, {316, 380}}},
                      TCasoCorrida{"Obliquo70",
                                   "70",
                                   "20",
                                   98,
                                   "3,835 segundos",
                                   "1",
                                   "9",
                                   "Altura máxima = 18,021 metros",
                                   148,
                                   197,
                                   "Alcance = 26,236 metros",
                                   133,
                                   367,
                                   {{31, 378}, {145, 218}, {152, 218}, {267, 380}}},
                      TCasoCorrida{"Vertical",
                                   "90",
                                   "20",
                                   98,
                                   "4,082 segundos",
                                   "1",
                                   "8",
                                   "Altura máxima = 20,408 metros",
                                   30,
                                   196,
                                   "Alcance = 0,000 metros",
                                   15,
                                   164,
                                   {{30, 217}, {30, 380}}},
                      // The float32 of 89,999999 is 90: a vertical launch in every respect.
                      TCasoCorrida{"Vertical89_999999",
                                   "89,999999",
                                   "20",
                                   98,
                                   "4,082 segundos",
                                   "1",
                                   "8",
                                   "Altura máxima = 20,408 metros",
                                   30,
                                   196,
                                   "Alcance = 0,000 metros",
                                   15,
                                   164,
                                   {{30, 217}}},
                      TCasoCorrida{"Angulo89_99",
                                   "89,99",
                                   "20",
                                   98,
                                   "4,082 segundos",
                                   "1",
                                   "8",
                                   "Altura máxima = 20,408 metros",
                                   30,
                                   196,
                                   "Alcance = 0,014 metros",
                                   15,
                                   1,
                                   {{31, 380}}},
                      TCasoCorrida{"Angulo89_9",
                                   "89,9",
                                   "20",
                                   98,
                                   "4,082 segundos",
                                   "1",
                                   "8",
                                   "Altura máxima = 20,408 metros",
                                   30,
                                   196,
                                   "Alcance = 0,142 metros",
                                   15,
                                   71,
                                   {{31, 310}, {31, 379}, {32, 380}}},
                      TCasoCorrida{"Minutos",
                                   "45",
                                   "1000",
                                   98,
                                   "2,405 minutos",
                                   "180",
                                   "1",
                                   "Altura máxima = 25.510,205 metros",
                                   313,
                                   218,
                                   "Alcance = 102.040,820 metros",
                                   298,
                                   -1,
                                   {}},
                      TCasoCorrida{"Horas",
                                   "45",
                                   "50000",
                                   98,
                                   "2,004 horas",
                                   "447548",
                                   "1",
                                   "Altura máxima = 63.775.512,000 metros",
                                   314,
                                   217,
                                   "Alcance = 255.102.048,000 metros",
                                   299,
                                   -1,
                                   {}},
                      TCasoCorrida{"Dias",
                                   "90",
                                   "500000",
                                   98,
                                   "1,181 dias",
                                   "43983107",
                                   "1",
                                   "Altura máxima = 1,27551017E10 metros",
                                   30,
                                   69,
                                   "Alcance = 0,000 metros",
                                   15,
                                   291,
                                   {{30, 90}}},
                      TCasoCorrida{"Uniforme45",
                                   "45",
                                   "20",
                                   0,
                                   "M.U.",
                                   "1",
                                   "1",
                                   "",
                                   0,
                                   0,
                                   "Movimento Uniforme",
                                   100,
                                   351,
                                   {{30, 380}, {380, 31}}},
                      TCasoCorrida{"Uniforme30",
                                   "30",
                                   "20",
                                   0,
                                   "M.U.",
                                   "1",
                                   "1",
                                   "",
                                   0,
                                   0,
                                   "Movimento Uniforme",
                                   100,
                                   600,
                                   {{629, 35}}},
                      TCasoCorrida{"Uniforme90",
                                   "90",
                                   "20",
                                   0,
                                   "M.U.",
                                   "1",
                                   "1",
                                   "Movimento Uniforme",
                                   300,
                                   110,
                                   "Alcance = 0",
                                   100,
                                   361,
                                   {{30, 20}}},
                      TCasoCorrida{"UniformeQuase90",
                                   "89,9",
                                   "20",
                                   0,
                                   "M.U.",
                                   "1",
                                   "1",
                                   "",
                                   0,
                                   0,
                                   "Movimento Uniforme",
                                   100,
                                   1,
                                   {{30, 380}}}),
    Nome);

} // namespace
