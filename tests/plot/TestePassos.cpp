#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "Apoio.h"
#include "plot/Passos.h"

namespace {

struct TCasoApagar {
    std::string nome;
    TLancamento lanc;
};

// Readable case names in test listings.
void PrintTo(const TCasoApagar& c, std::ostream* os) {
    *os << c.nome;
}

class Apaga : public ::testing::TestWithParam<TCasoApagar> {};

// The run's picture steps through TPassosGrafico, then Clear's erase: the erase writes the same
// pixels in the same order, all navy, and leaves the texts of a window before any run.
TEST_P(Apaga, MesmosPixelsEmNavy) {
    const TLancamento& lanc = GetParam().lanc;
    auto g = NovoGrafico();
    g->Separadores = Virgula;
    const TTextos inicio;
    int bloqueios = 0;
    TPassosGrafico passos(*g, lanc, [&] { ++bloqueios; });

    std::vector<TEscrita> desenho;
    {
        TGravador gravador(g->Superficie);
        passos.DesenhaEixos(Desenhar);
        if (lanc.Gravidade > 0) {
            passos.MostraTempoEEscala();
            passos.DesenhaParabola(Desenhar);
        } else {
            passos.DesenhaMovimentoUniforme(Desenhar);
            passos.MostraTempoEEscala();
        }
        passos.BloqueiaEntradas();
        desenho = gravador.escritas;
    }
    EXPECT_EQ(bloqueios, 1);
    EXPECT_FALSE(Acesos(g->Superficie).empty());
    EXPECT_TRUE(g->Textos.LAlcance.Visible);
    EXPECT_FALSE(g->Textos.Paineis[1].empty());

    TGravador gravador(g->Superficie);
    ApagaGrafico(*g, lanc);
    ASSERT_EQ(gravador.escritas.size(), desenho.size());
    for (size_t k = 0; k < desenho.size(); ++k) {
        EXPECT_EQ(gravador.escritas[k].x, desenho[k].x) << k;
        EXPECT_EQ(gravador.escritas[k].y, desenho[k].y) << k;
        EXPECT_EQ(gravador.escritas[k].cor, clNavy) << k;
    }
    EXPECT_TRUE(Acesos(g->Superficie).empty());

    const TTextos& t = g->Textos;
    EXPECT_FALSE(t.LAltura.Visible);
    EXPECT_FALSE(t.LAlcance.Visible);
    EXPECT_EQ(t.LAltura.Caption, "");
    EXPECT_EQ(t.LAlcance.Caption, "");
    EXPECT_EQ(t.LAlcance.Top, 385);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(t.Paineis[k], inicio.Paineis[k]) << "panel " << k;
}

std::string Nome(const ::testing::TestParamInfo<TCasoApagar>& info) {
    return info.param.nome;
}

INSTANTIATE_TEST_SUITE_P(Formas, Apaga,
                         ::testing::Values(TCasoApagar{"Obliquo45", L45_20},
                                           TCasoApagar{"Obliquo70", L70_20},
                                           TCasoApagar{"Vertical", L90_20},
                                           TCasoApagar{"Quase90", L899_20},
                                           TCasoApagar{"Uniforme45", SemGravidade(45.0f)},
                                           TCasoApagar{"Uniforme30", SemGravidade(30.0f)},
                                           TCasoApagar{"Uniforme90", SemGravidade(90.0f)},
                                           TCasoApagar{"UniformeTangente573", SemGravidade(89.9f)}),
                         Nome);

// Only drawing the parabola annotates; the uniform trace annotates while erasing too.
TEST(ApagaModos, SoODesenhoDaParabolaAnota) {
    auto g = NovoGrafico();
    TPassosGrafico passos(*g, L45_20);
    passos.DesenhaParabola(Apagar);
    EXPECT_FALSE(g->Textos.LAltura.Visible);
    EXPECT_FALSE(g->Textos.LAlcance.Visible);
    EXPECT_EQ(g->Textos.LAlcance.Caption, "");

    const TLancamento uniforme = SemGravidade(30.0f);
    TPassosGrafico passosU(*g, uniforme);
    passosU.DesenhaMovimentoUniforme(Apagar);
    EXPECT_TRUE(g->Textos.LAlcance.Visible);
    EXPECT_EQ(g->Textos.LAlcance.Caption, "Movimento Uniforme");
    EXPECT_FALSE(g->Textos.LAltura.Visible);
}

} // namespace
