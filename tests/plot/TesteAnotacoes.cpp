#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <string>

#include "Apoio.h"
#include "plot/Anotacoes.h"
#include "plot/Trajetoria.h"

namespace {

TLancamento ComTempo(float tempo) {
    TLancamento l = L45_20;
    l.TempoNoAr = tempo;
    return l;
}

struct TCasoTempo {
    float tempo;
    const char* painel;
};

// Readable case names in test listings.
void PrintTo(const TCasoTempo& c, std::ostream* os) {
    *os << c.tempo << " s";
}

class Tempo : public ::testing::TestWithParam<TCasoTempo> {};

TEST_P(Tempo, EscolheAUnidadeAntesDeCortar) {
    TTextos textos;
    MostraTempoEEscala(textos, ComTempo(GetParam().tempo), Virgula);
    EXPECT_EQ(textos.Paineis[1], GetParam().painel);
}

INSTANTIATE_TEST_SUITE_P(
    Escada, Tempo,
    ::testing::Values(TCasoTempo{60.0f, "1,000 minutos"}, TCasoTempo{3600.0f, "1,000 horas"},
                      TCasoTempo{86400.0f, "1,000 dias"},
                      // The float32 just below 60 stays in seconds, then rounds up.
                      TCasoTempo{59.9999962f, "60,000 segundos"},
                      TCasoTempo{119.99f, "2,000 minutos"}, TCasoTempo{30.0f * 3600, "1,250 dias"},
                      TCasoTempo{23.9f * 3600, "23,900 horas"},
                      // Days only follow hours: a day's worth of minutes stays in hours.
                      TCasoTempo{3599.0f, "59,983 minutos"}));

// The annotation table: the record of the run, its trace, then both texts.
struct TCasoAnotacao {
    std::string nome;
    TLancamento lanc;
    const TSeparadores* separadores;
    int32_t n;
    std::string painel1, painel4, painel5;
    bool alturaVisivel;
    std::string altura;
    int32_t alturaLeft, alturaTop;
    std::string alcance;
    int32_t alcanceLeft;
};

// Readable case names in test listings.
void PrintTo(const TCasoAnotacao& c, std::ostream* os) {
    *os << c.nome;
}

class Anotacao : public ::testing::TestWithParam<TCasoAnotacao> {};

TEST_P(Anotacao, TextosELugares) {
    const TCasoAnotacao& c = GetParam();
    auto g = NovoGrafico();
    g->Separadores = *c.separadores;
    const TTextos antes;
    // In the run's order for each branch.
    if (c.lanc.Gravidade > 0) {
        MostraTempoEEscala(g->Textos, c.lanc, *c.separadores);
        EXPECT_EQ(DesenhaParabola(*g, c.lanc, Desenhar), c.n);
    } else {
        DesenhaMovimentoUniforme(*g, c.lanc, Desenhar);
        MostraTempoEEscala(g->Textos, c.lanc, *c.separadores);
    }
    const TTextos& t = g->Textos;
    EXPECT_EQ(t.Paineis[1], c.painel1);
    EXPECT_EQ(t.Paineis[4], c.painel4);
    EXPECT_EQ(t.Paineis[5], c.painel5);
    for (int k : {0, 2, 3, 6, 7})
        EXPECT_EQ(t.Paineis[k], antes.Paineis[k]) << "panel " << k;

    EXPECT_EQ(t.LAltura.Visible, c.alturaVisivel);
    if (c.alturaVisivel) {
        EXPECT_EQ(t.LAltura.Caption, c.altura);
        EXPECT_EQ(t.LAltura.Left, c.alturaLeft);
        EXPECT_EQ(t.LAltura.Top, c.alturaTop);
    } else {
        EXPECT_EQ(t.LAltura.Caption, antes.LAltura.Caption);
        EXPECT_EQ(t.LAltura.Left, antes.LAltura.Left);
        EXPECT_EQ(t.LAltura.Top, antes.LAltura.Top);
    }
    EXPECT_TRUE(t.LAlcance.Visible);
    EXPECT_EQ(t.LAlcance.Caption, c.alcance);
    EXPECT_EQ(t.LAlcance.Left, c.alcanceLeft);
    EXPECT_EQ(t.LAlcance.Top, 385);
}

std::string Nome(const ::testing::TestParamInfo<TCasoAnotacao>& info) {
    return info.param.nome;
}

TLancamento SemGravidadeDepoisDeUmaCorrida(float angulo) {
    // The fields of an earlier run with gravity stay in the record and are not shown.
    TLancamento l = L45_20;
    l.Gravidade = 0.0f;
    l.Angulo = angulo;
    return l;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Anotacao,
    ::testing::Values(
        TCasoAnotacao{"Obliquo45", L45_20, &Virgula, 285, "2,886 segundos", "1", "7", true,
                      "Altura máxima = 10,204 metros", 172, 288, "Alcance = 40,816 metros", 157},
        TCasoAnotacao{"Vertical", L90_20, &Virgula, 0, "4,082 segundos", "1", "8", true,
                      "Altura máxima = 20,408 metros", 30, 196, "Alcance = 0,000 metros", 15},
        TCasoAnotacao{"Minutos",
                      ComGravidade(707.106781f, 707.106781f, 144.30751f, 25510.205f, 102040.82f, 1,
                                   180, 45.0f),
                      &Virgula, 566, "2,405 minutos", "180", "1", true,
                      "Altura máxima = 25.510,205 metros", 313, 218, "Alcance = 102.040,820 metros",
                      298},
        TCasoAnotacao{"Horas",
                      ComGravidade(35355.3398f, 35355.3398f, 7215.3755f, 63775512.0f, 255102048.0f,
                                   1, 447548, 45.0f),
                      &Virgula, 569, "2,004 horas", "447548", "1", true,
                      "Altura máxima = 63.775.512,000 metros", 314, 217,
                      "Alcance = 255.102.048,000 metros", 299},
        // The scaled height a hair above 290 puts the top at 69.
        TCasoAnotacao{
            "Dias",
            ComGravidade(0.0f, 500000.0f, 102040.81f, 12755101696.0f, 0.0f, 1, 43983107, 90.0f),
            &Virgula, 0, "1,181 dias", "43983107", "1", true,
            "Altura máxima = 1,27551017E10 metros", 30, 69, "Alcance = 0,000 metros", 15},
        TCasoAnotacao{"Uniforme45", SemGravidadeDepoisDeUmaCorrida(45.0f), &Virgula, 0, "M.U.", "1",
                      "1", false, "", 0, 0, "Movimento Uniforme", 100},
        TCasoAnotacao{"Uniforme90", SemGravidadeDepoisDeUmaCorrida(90.0f), &Virgula, 0, "M.U.", "1",
                      "1", true, "Movimento Uniforme", 300, 110, "Alcance = 0", 100},
        TCasoAnotacao{"Obliquo45Ponto", L45_20, &Ponto, 285, "2.886 segundos", "1", "7", true,
                      "Altura máxima = 10.204 metros", 172, 288, "Alcance = 40.816 metros", 157},
        TCasoAnotacao{"MinutosPonto",
                      ComGravidade(707.106781f, 707.106781f, 144.30751f, 25510.205f, 102040.82f, 1,
                                   180, 45.0f),
                      &Ponto, 566, "2.405 minutos", "180", "1", true,
                      "Altura máxima = 25,510.205 metros", 313, 218, "Alcance = 102,040.820 metros",
                      298}),
    Nome);

// The top edge is rounded to float32 before the truncation: 290 − 2^-17 becomes 290.
TEST(Topo, Float32AntesDeTruncar) {
    TLancamento l = L45_20;
    l.EscalaPixels = 1;
    l.AlturaMaxima = std::nextafter(70.0f, 71.0f);
    TTextos textos;
    MostraResultados(textos, l, 0, Virgula);
    EXPECT_EQ(textos.LAltura.Top, 290);
}

struct TCasoLargura {
    int32_t count, alturaLeft, alcanceLeft;
};

// Readable case names in test listings.
void PrintTo(const TCasoLargura& c, std::ostream* os) {
    *os << "count " << c.count;
}

class Largura : public ::testing::TestWithParam<TCasoLargura> {};

TEST_P(Largura, RotulosPelaLarguraDoTraco) {
    const TCasoLargura& c = GetParam();
    TTextos textos;
    MostraResultados(textos, L45_20, c.count, Virgula);
    EXPECT_EQ(textos.LAltura.Left, c.alturaLeft);
    EXPECT_EQ(textos.LAlcance.Left, c.alcanceLeft);
    EXPECT_EQ(textos.LAltura.Top, 288);
    EXPECT_EQ(textos.LAlcance.Top, 385);
}

INSTANTIATE_TEST_SUITE_P(Contagens, Largura,
                         ::testing::Values(TCasoLargura{0, 30, 15}, TCasoLargura{285, 172, 157},
                                           TCasoLargura{570, 315, 300}, TCasoLargura{1, 30, 15}));

} // namespace
