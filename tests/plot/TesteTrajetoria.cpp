#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <string>

#include "Apoio.h"
#include "plot/Trajetoria.h"

namespace {

// Column i of the 45°, 20 m/s parabola at 7 : 1, every rounding point.
struct TCasoColuna {
    int32_t i;
    float x, t, y;
    int32_t d;
};

// Readable case names in test listings.
void PrintTo(const TCasoColuna& c, std::ostream* os) {
    *os << "i = " << c.i;
}

class Coluna45 : public ::testing::TestWithParam<TCasoColuna> {};

TEST_P(Coluna45, ArredondaComoOTraco) {
    const TCasoColuna& c = GetParam();
    const TColunaParabola r = ColunaDaParabola(L45_20, c.i);
    EXPECT_EQ(r.x, c.x);
    EXPECT_EQ(r.t, c.t);
    EXPECT_EQ(r.y, c.y);
    EXPECT_EQ(r.d, c.d);
}

INSTANTIATE_TEST_SUITE_P(
    Parabola, Coluna45,
    ::testing::Values(TCasoColuna{1, 0.142857149f, 0.010101526f, 0.142357156f, 0},
                      TCasoColuna{2, 0.285714298f, 0.0202030521f, 0.283714294f, 1},
                      TCasoColuna{3, 0.428571433f, 0.0303045772f, 0.424071431f, 2},
                      TCasoColuna{4, 0.571428597f, 0.0404061042f, 0.563428581f, 3},
                      TCasoColuna{5, 0.714285731f, 0.0505076274f, 0.701785743f, 4},
                      TCasoColuna{284, 40.5714302f, 2.8688333f, 0.243426695f, 1},
                      TCasoColuna{285, 40.7142868f, 2.87893486f, 0.101783387f, 0},
                      // Past the range: a negative height is drawn on the ground.
                      TCasoColuna{286, 40.8571434f, 2.88903642f, -0.0408599265f, 0}));

// What a trace leaves on an empty surface: the column count it reports, how many pixels, the
// exact lit rows of some columns (an empty range for none), and the row of its highest pixel
// with the columns that reach it.
struct TColunaEsperada {
    int32_t x, de, ate;
};
struct TCasoTraco {
    std::string nome;
    TLancamento lanc;
    bool parabola;
    int32_t n;
    size_t pixels;
    std::vector<TColunaEsperada> colunas;
    int32_t linhaDoTopo, primeiraNoTopo, ultimaNoTopo;
};

// Readable case names in test listings.
void PrintTo(const TCasoTraco& c, std::ostream* os) {
    *os << c.nome;
}

class Traco : public ::testing::TestWithParam<TCasoTraco> {};

TEST_P(Traco, PintaOsPixelsCalculados) {
    const TCasoTraco& c = GetParam();
    auto g = NovoGrafico();
    if (c.parabola)
        EXPECT_EQ(DesenhaParabola(*g, c.lanc, Desenhar), c.n);
    else
        DesenhaMovimentoUniforme(*g, c.lanc, Desenhar);

    const auto acesos = Acesos(g->Superficie);
    EXPECT_EQ(acesos.size(), c.pixels);
    for (const auto& [x, y] : acesos)
        EXPECT_EQ(g->Superficie.Cor(x, y), clYellow) << x << "," << y;
    for (const TColunaEsperada& col : c.colunas)
        EXPECT_EQ(LinhasDaColuna(g->Superficie, col.x), Intervalo(col.de, col.ate))
            << "column " << col.x;

    int32_t topo = AlturaPlot;
    for (const auto& p : acesos)
        topo = std::min(topo, p.second);
    EXPECT_EQ(topo, c.linhaDoTopo);
    std::vector<int32_t> noTopo;
    for (const auto& [x, y] : acesos)
        if (y == topo) noTopo.push_back(x);
    EXPECT_EQ(noTopo, Intervalo(c.primeiraNoTopo, c.ultimaNoTopo));
}

std::string Nome(const ::testing::TestParamInfo<TCasoTraco>& info) {
    return info.param.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Formas, Traco,
    ::testing::Values(
        // One pixel per column, columns 31 to 316; the apex at height 71 over i = 132 to 153.
        TCasoTraco{"Obliquo45",
                   L45_20,
                   true,
                   285,
                   286,
                   {{30, 1, 0},
                    {31, 380, 380},
                    {32, 379, 379},
                    {33, 378, 378},
                    {34, 377, 377},
                    {35, 376, 376},
                    {314, 379, 379},
                    {315, 380, 380},
                    {316, 380, 380},
                    {317, 1, 0}},
                   309,
                   162,
                   183},
        // Rising columns carry their run in their own column, falling ones in the one before.
        TCasoTraco{"Obliquo70",
                   L70_20,
                   true,
                   236,
                   367,
                   {{31, 378, 379},
                    {32, 375, 377},
                    {33, 372, 374},
                    {34, 370, 371},
                    {35, 367, 369},
                    {264, 375, 376},
                    {265, 377, 379},
                    {266, 380, 380},
                    {267, 380, 380},
                    {268, 1, 0}},
                   218,
                   145,
                   152},
        TCasoTraco{"Vertical", L90_20, true, 0, 164, {{30, 217, 380}, {31, 1, 0}}, 217, 30, 30},
        // n = 1: the apex falls between the samples.
        TCasoTraco{"Quase90", L899_20, true, 1, 71, {{31, 310, 379}, {32, 380, 380}}, 310, 31, 31},
        TCasoTraco{"Uniforme90", SemGravidade(90.0f), false, 0, 361, {{30, 20, 380}}, 20, 30, 30},
        // A tangent of 350 or more stops the line before its first step.
        TCasoTraco{
            "UniformeTangente573", SemGravidade(89.9f), false, 0, 1, {{30, 380, 380}}, 380, 30, 30},
        TCasoTraco{"UniformeAbaixoDe90",
                   SemGravidade(std::nextafter(90.0f, 0.0f)),
                   false,
                   0,
                   1,
                   {{30, 380, 380}},
                   380,
                   30,
                   30}),
    Nome);

// The straight line of uniform motion, one pixel per column, at the heights the rounded
// tangent gives.
struct TCasoReta {
    float angulo;
    std::vector<int32_t> alturas; // of the first columns
    int32_t colunas;              // columns painted, from column 30 on
    TPixel ultimo;
};

// Readable case names in test listings.
void PrintTo(const TCasoReta& c, std::ostream* os) {
    *os << c.angulo << " graus";
}

class Reta : public ::testing::TestWithParam<TCasoReta> {};

TEST_P(Reta, UmPixelPorColuna) {
    const TCasoReta& c = GetParam();
    auto g = NovoGrafico();
    DesenhaMovimentoUniforme(*g, SemGravidade(c.angulo), Desenhar);
    const auto acesos = Acesos(g->Superficie);
    EXPECT_EQ(acesos.size(), static_cast<size_t>(c.colunas));
    for (int32_t i = 0; i < c.colunas; ++i)
        EXPECT_EQ(LinhasDaColuna(g->Superficie, 30 + i).size(), 1u) << "column " << 30 + i;
    EXPECT_TRUE(LinhasDaColuna(g->Superficie, 30 + c.colunas).empty());
    for (size_t i = 0; i < c.alturas.size(); ++i)
        EXPECT_EQ(LinhasDaColuna(g->Superficie, 30 + static_cast<int32_t>(i)),
                  std::vector<int32_t>{380 - c.alturas[i]})
            << "i = " << i;
    EXPECT_TRUE(acesos.count(c.ultimo));
}

INSTANTIATE_TEST_SUITE_P(Inclinacoes, Reta,
                         ::testing::Values(
                             // The tangent comes out just below 1: one pixel under the diagonal.
                             TCasoReta{45.0f, {0, 0, 1, 2, 3, 4, 5}, 351, {380, 31}},
                             TCasoReta{30.0f, {0, 0, 1, 1, 2, 2, 3, 4}, 600, {629, 35}}));

TEST(Reta, Diagonal45AbaixoDaDiagonal) {
    auto g = NovoGrafico();
    DesenhaMovimentoUniforme(*g, SemGravidade(45.0f), Desenhar);
    for (int32_t i = 1; i <= 350; ++i)
        EXPECT_EQ(LinhasDaColuna(g->Superficie, 30 + i), std::vector<int32_t>{380 - (i - 1)});
}

// A scaled length a hair below a whole pixel rounds up to it in float32 before the truncation:
// 3 × 33.3333321 m is 99.9999962 px, which counts as 100.
TEST(Arredondamento, Float32AntesDeTruncar) {
    TLancamento l = L45_20;
    l.EscalaPixels = 3;
    l.Alcance = 0x1.0aaaaap+5f;
    EXPECT_EQ(ColunasDaParabola(l), 100);

    l.Vx = 0.0f;
    l.AlturaMaxima = 0x1.0aaaaap+5f;
    auto g = NovoGrafico();
    EXPECT_EQ(DesenhaParabola(*g, l, Desenhar), 0);
    EXPECT_EQ(LinhasDaColuna(g->Superficie, 30), Intervalo(280, 380));
}

struct TCasoTangente {
    float angulo;
    double q;
};

// Readable case names in test listings.
void PrintTo(const TCasoTangente& c, std::ostream* os) {
    *os << c.angulo << " graus";
}

class Tangente : public ::testing::TestWithParam<TCasoTangente> {};

TEST_P(Tangente, SenoSobreCossenoEstendido) {
    EXPECT_EQ(TangenteUniforme(GetParam().angulo), GetParam().q);
}

INSTANTIATE_TEST_SUITE_P(
    Angulos, Tangente,
    ::testing::Values(TCasoTangente{45.0f, 0.9999999999999999},
                      // A double cosine would give 0.5773502691896256.
                      TCasoTangente{30.0f, 0.5773502691896257},
                      // π as a double, not as the nearer extended value (1.7320508075688776).
                      TCasoTangente{60.0f, 1.7320508075688767}));

struct TCasoLiga {
    int32_t i, d, p;
    int32_t coluna, de, ate; // lit rows of the run; none when de > ate
};

// Readable case names in test listings.
void PrintTo(const TCasoLiga& c, std::ostream* os) {
    *os << "i = " << c.i << ", d = " << c.d << ", p = " << c.p;
}

class Liga : public ::testing::TestWithParam<TCasoLiga> {};

TEST_P(Liga, CorridaNaColunaDoPontoMaisAlto) {
    const TCasoLiga& c = GetParam();
    auto g = NovoGrafico();
    LigaPontos(g->Superficie, c.i, c.d, c.p, Desenhar);
    std::set<TPixel> esperado;
    for (int32_t y = c.de; y <= c.ate; ++y)
        esperado.insert({c.coluna, y});
    EXPECT_EQ(Acesos(g->Superficie), esperado);
}

INSTANTIATE_TEST_SUITE_P(Corridas, Liga,
                         ::testing::Values(TCasoLiga{5, 3, 7, 34, 373, 376}, // descends
                                           TCasoLiga{5, 7, 3, 35, 373, 376}, // rises
                                           TCasoLiga{5, 4, 3, 35, 376, 376}, // one up: the point
                                           TCasoLiga{5, 4, 4, 35, 1, 0},     // level: nothing
                                           TCasoLiga{0, 0, 0, 30, 1, 0},
                                           // The run stops at the first height below 0.
                                           TCasoLiga{5, -3, 2, 34, 378, 380},
                                           TCasoLiga{5, 2, -3, 35, 378, 380}));

} // namespace

namespace {

// Just short of 90° the run's last column lies far beyond the tiny range: the body is there
// thousands of seconds after landing, billions of pixels below the ground, or at a time that
// passes float32 (a height of NaN). Every such column counts as the ground, on every processor.
TEST(QuaseVertical, ColunaMuitoAbaixoDoSoloFicaNoSolo) {
    TLancamento l;
    l.Gravidade = 0x1.399999ap+3f; // 9.8
    ASSERT_TRUE(CalculaLancamento(l, 89.99999f, 20.0f));
    ASSERT_GT(l.Vx, 0.0f);
    ASSERT_EQ(ColunasDaParabola(l), 0);
    const TColunaParabola c = ColunaDaParabola(l, 1);
    EXPECT_LT(static_cast<double>(c.y) * l.EscalaPixels, -2147483648.0); // beyond int32
    EXPECT_EQ(c.d, 0);

    TLancamento denormal = l;
    denormal.Vx = 0x1p-149f; // x / Vx passes float32: t is infinite and y is NaN
    const TColunaParabola n = ColunaDaParabola(denormal, 1);
    EXPECT_TRUE(std::isnan(n.y));
    EXPECT_EQ(n.d, 0);

    auto g = NovoGrafico();
    EXPECT_EQ(DesenhaParabola(*g, l, Desenhar), 0);
    EXPECT_EQ(LinhasDaColuna(g->Superficie, 31), std::vector<int32_t>{380});
}

// The steepest line of uniform motion, at the float32 angle just below 90°, still stops at 350
// pixels after its first column: i × q never nears int32.
TEST(QuaseVertical, RetaMaisIngremeParaNaAltura) {
    const float angulo = std::nextafter(90.0f, 0.0f);
    EXPECT_LT(TangenteUniforme(angulo), 1e7);
    EXPECT_GT(TangenteUniforme(angulo), 350.0);
    auto g = NovoGrafico();
    DesenhaMovimentoUniforme(*g, SemGravidade(angulo), Desenhar);
    EXPECT_EQ(LinhasDaColuna(g->Superficie, 31), std::vector<int32_t>{});
    EXPECT_EQ(LinhasDaColuna(g->Superficie, 30), Intervalo(380, 380));
}

} // namespace
