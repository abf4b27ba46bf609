#include <gtest/gtest.h>

#include <ostream>

#include <map>

#include "Apoio.h"
#include "plot/Eixos.h"

namespace {

struct TCasoCor {
    uint8_t modo, traco;
    uint32_t cor;
};

// Readable case names in test listings.
void PrintTo(const TCasoCor& c, std::ostream* os) {
    *os << "modo " << int(c.modo) << ", traco " << int(c.traco);
}

class CorDoPonto : public ::testing::TestWithParam<TCasoCor> {};

TEST_P(CorDoPonto, SegueModoDepoisTraco) {
    const TCasoCor& c = GetParam();
    auto g = NovoGrafico();
    g->Superficie.Pinta(10, 100, 0xFF123456);
    PlotaPonto(g->Superficie, c.modo, 10, 100, c.traco);
    EXPECT_EQ(g->Superficie.Cor(10, 100), c.cor);
    // One pixel and no other.
    const std::set<TPixel> esperado =
        c.cor == clNavy ? std::set<TPixel>{} : std::set<TPixel>{{10, 100}};
    EXPECT_EQ(Acesos(g->Superficie), esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Regra, CorDoPonto,
    ::testing::Values(TCasoCor{Desenhar, Eixo, clWhite}, TCasoCor{Desenhar, Curva, clYellow},
                      TCasoCor{Desenhar, 7, clYellow}, TCasoCor{Apagar, Eixo, clNavy},
                      TCasoCor{Apagar, Curva, clNavy}, TCasoCor{2, Eixo, clNavy},
                      TCasoCor{255, Curva, clNavy}));

// The pixels the axes cover, from the frame's description: the two axes and the arrowhead table
// (for each offset, the half-extent in force).
std::set<TPixel> PixelsDosEixos() {
    std::set<TPixel> r;
    for (int32_t y = 80; y <= 380; ++y)
        r.insert({30, y});
    for (int32_t x = 30; x <= 600; ++x)
        r.insert({x, 380});
    const int32_t meia[] = {8, 7, 7, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1};
    for (int32_t j = 0; j < 15; ++j)
        for (int32_t k = -(meia[j] - 1); k <= meia[j] - 1; ++k) {
            r.insert({600 + j, 380 + k});
            r.insert({30 + k, 90 - j});
        }
    return r;
}

TEST(Eixos, CobremOsPixelsDoQuadro) {
    auto g = NovoGrafico();
    DesenhaEixos(g->Superficie, Desenhar);
    const auto acesos = Acesos(g->Superficie);
    EXPECT_EQ(acesos, PixelsDosEixos());
    EXPECT_EQ(acesos.size(), 1085u);
    for (const auto& [x, y] : acesos) {
        EXPECT_EQ(g->Superficie.Cor(x, y), clWhite) << x << "," << y;
        EXPECT_TRUE(x >= 23 && x <= 614 && y >= 76 && y <= 387) << x << "," << y;
    }
}

TEST(Eixos, PontasDasSetas) {
    struct TCaso {
        int32_t x, y;
        bool aceso;
    };
    const TCaso casos[] = {{600, 373, true}, {600, 387, true},  {601, 373, false},
                           {614, 380, true}, {615, 380, false}, {613, 379, false},
                           {23, 90, true},   {37, 90, true},    {30, 76, true},
                           {30, 75, false},  {29, 76, false},   {22, 90, false}};
    auto g = NovoGrafico();
    DesenhaEixos(g->Superficie, Desenhar);
    for (const TCaso& c : casos)
        EXPECT_EQ(g->Superficie.Cor(c.x, c.y), c.aceso ? clWhite : clNavy) << c.x << "," << c.y;
}

TEST(Eixos, QuatroPassagensEmOrdem) {
    auto g = NovoGrafico();
    TGravador gravador(g->Superficie);
    DesenhaEixos(g->Superficie, Desenhar);
    const auto& e = gravador.escritas;
    ASSERT_EQ(e.size(), 1128u);
    // The y axis upward, then the x axis rightward.
    for (int32_t k = 0; k < 301; ++k)
        EXPECT_EQ(e[k], (TEscrita{30, 380 - k, clWhite}));
    for (int32_t k = 0; k < 571; ++k)
        EXPECT_EQ(e[301 + k], (TEscrita{30 + k, 380, clWhite}));
    // The right arrowhead, column by column, each half from row 380 outward alternately.
    EXPECT_EQ(e[872], (TEscrita{600, 380, clWhite}));
    EXPECT_EQ(e[873], (TEscrita{600, 380, clWhite}));
    EXPECT_EQ(e[874], (TEscrita{600, 381, clWhite}));
    EXPECT_EQ(e[875], (TEscrita{600, 379, clWhite}));
    EXPECT_EQ(e[999], (TEscrita{614, 380, clWhite}));
    // The top arrowhead, row by row, each half from column 30 outward alternately.
    EXPECT_EQ(e[1000], (TEscrita{30, 90, clWhite}));
    EXPECT_EQ(e[1003], (TEscrita{31, 90, clWhite}));
    EXPECT_EQ(e[1127], (TEscrita{30, 76, clWhite}));
    for (size_t k = 872; k < 1000; ++k)
        EXPECT_TRUE(e[k].x >= 600 && e[k].x <= 614) << k;
    for (size_t k = 1000; k < 1128; ++k)
        EXPECT_TRUE(e[k].y >= 76 && e[k].y <= 90) << k;

    // The pixels written more than once.
    std::map<TPixel, int> vezes;
    for (const TEscrita& w : e)
        ++vezes[{w.x, w.y}];
    EXPECT_EQ(vezes[TPixel(600, 380)], 3); // x axis, then both halves of column 600
    EXPECT_EQ(vezes[TPixel(605, 380)], 2);
    EXPECT_EQ(vezes[TPixel(30, 85)], 3); // y axis, then both halves of row 85
    EXPECT_EQ(vezes[TPixel(30, 78)], 2);
    EXPECT_EQ(vezes[TPixel(30, 380)], 2); // the origin, by both axes
}

TEST(Eixos, ApagarDeixaTudoNavy) {
    auto g = NovoGrafico();
    DesenhaEixos(g->Superficie, Desenhar);
    TGravador gravador(g->Superficie);
    DesenhaEixos(g->Superficie, Apagar);
    EXPECT_TRUE(Acesos(g->Superficie).empty());
    EXPECT_EQ(gravador.escritas.size(), 1128u);
    for (const TEscrita& w : gravador.escritas)
        EXPECT_EQ(w.cor, clNavy);
}

} // namespace
