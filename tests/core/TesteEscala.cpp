// The scale fit: the pair of the one-unit-at-a-time procedure, found without stepping, on the
// worked rows, on a sweep across magnitudes, and at the ends of the int32 range.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "Comum.h"
#include "aritmetica/Bits.h"
#include "core/Escala.h"
#include "core/Simulacao.h"
#include "referencia/EscalaPassoAPasso.h"

namespace {

constexpr int32_t MaiorInteiro = std::numeric_limits<int32_t>::max();

// The tests of one pass, written out here as the procedure states them.
float Escalado(int64_t pixels, int64_t metros, float x) {
    const TExtendido razao = TExtendido(pixels) / TExtendido(metros);
    return (razao * TExtendido(x)).ParaFloat();
}
bool Fora(float alcance, float altura, int64_t pixels, int64_t metros) {
    return Escalado(pixels, metros, alcance) > 570.0f || Escalado(pixels, metros, altura) > 290.0f;
}
bool Preenche(float alcance, float altura, int64_t pixels, int64_t metros) {
    return Escalado(pixels, metros, alcance) >= 285.0f ||
           Escalado(pixels, metros, altura) >= 145.0f;
}

// Whether (pixels, metros) is where the stepwise fit ends, without stepping to it: the pair
// ends the fit, and its predecessor on the only road that leads there did not. Both tests are
// monotone along that road, so this settles pairs too far out for the reference to step to.
bool EncerraOPassoAPasso(float alcance, float altura, int64_t pixels, int64_t metros) {
    if (Fora(alcance, altura, pixels, metros) || !Preenche(alcance, altura, pixels, metros))
        return false;
    if (pixels == 1 && metros == 1) return true;
    if (pixels == 1) return Fora(alcance, altura, 1, metros - 1);
    if (metros == 1) return !Preenche(alcance, altura, pixels - 1, 1);
    return false;
}

// No pair within int32: too small even at INT32_MAX pixels per metre, or still too large at
// one pixel per INT32_MAX metres.
bool SemParEmInt32(float alcance, float altura) {
    return !Preenche(alcance, altura, MaiorInteiro, 1) || Fora(alcance, altura, 1, MaiorInteiro);
}

struct Linha {
    const char* angulo;
    float velocidade;
    int32_t campoGravidade;
    double alcance, altura;
    int32_t pixels, metros;
    int64_t passes;
    double decisivoAlcance, decisivoAltura;
    bool temAnterior;
    double anteriorAlcance, anteriorAltura;
};

void PrintTo(const Linha& l, std::ostream* os) {
    *os << l.angulo << "° " << l.velocidade << " m/s [" << l.campoGravidade << "]";
}

class LinhasDaTabela : public testing::TestWithParam<Linha> {};

TEST_P(LinhasDaTabela, ParPassesEPassosDecisivos) {
    const Linha& l = GetParam();
    TLancamento lanc;
    lanc.Gravidade = (TExtendido(l.campoGravidade) * (TExtendido(1) / TExtendido(10))).ParaFloat();
    ASSERT_TRUE(CalculaLancamento(lanc, std::stof(l.angulo), l.velocidade));
    EXPECT_FLOAT_BITS(F32(l.alcance), lanc.Alcance);
    EXPECT_FLOAT_BITS(F32(l.altura), lanc.AlturaMaxima);

    const TEscala escala = AjustaEscala(lanc.Alcance, lanc.AlturaMaxima);
    EXPECT_TRUE(escala.valida);
    EXPECT_EQ(l.pixels, escala.EscalaPixels);
    EXPECT_EQ(l.metros, escala.EscalaMetros);

    const TEscalaPassoAPasso ref = EscalaPassoAPasso(lanc.Alcance, lanc.AlturaMaxima);
    ASSERT_TRUE(ref.terminou);
    EXPECT_EQ(l.pixels, ref.EscalaPixels);
    EXPECT_EQ(l.metros, ref.EscalaMetros);
    EXPECT_EQ(l.passes, ref.passes);
    EXPECT_FLOAT_BITS(F32(l.decisivoAlcance), ref.decisivo.alcance);
    EXPECT_FLOAT_BITS(F32(l.decisivoAltura), ref.decisivo.altura);
    ASSERT_EQ(l.temAnterior, ref.temAnterior);
    if (l.temAnterior) {
        EXPECT_FLOAT_BITS(F32(l.anteriorAlcance), ref.anterior.alcance);
        EXPECT_FLOAT_BITS(F32(l.anteriorAltura), ref.anterior.altura);
    }
    // The extents of the deciding pass, as the fit forms them.
    const TExtensoes e = ExtensoesNaEscala(escala.EscalaPixels, escala.EscalaMetros, lanc.Alcance,
                                           lanc.AlturaMaxima);
    EXPECT_FLOAT_BITS(ref.decisivo.alcance, e.alcance);
    EXPECT_FLOAT_BITS(ref.decisivo.altura, e.altura);
}

INSTANTIATE_TEST_SUITE_P(
    Escala, LinhasDaTabela,
    testing::Values(
        Linha{"45", 20, 98, 40.81632614135742, 10.204081535339355, 7, 1, 7, 285.71429443359375,
              71.42857360839844, true, 244.89794921875, 61.2244873046875},
        Linha{"90", 20, 98, 0.0, 20.40816307067871, 8, 1, 8, 0.0, 163.2653045654297, true, 0.0,
              142.85714721679688},
        Linha{"80", 20, 98, 13.960004806518555, 19.792781829833984, 8, 1, 8, 111.68003845214844,
              158.34225463867188, true, 97.72003173828125, 138.54946899414062},
        Linha{"75", 30, 98, 45.918365478515625, 42.84242248535156, 4, 1, 4, 183.6734619140625,
              171.36968994140625, true, 137.75509643554688, 128.5272674560547},
        Linha{"30", 50, 98, 220.92483520507812, 31.887754440307617, 2, 1, 2, 441.84967041015625,
              63.775508880615234, true, 220.92483520507812, 31.887754440307617},
        Linha{"30", 80, 98, 565.567626953125, 81.63265228271484, 1, 1, 1, 565.567626953125,
              81.63265228271484, false, 0, 0},
        Linha{"30", 81, 98, 579.7951049804688, 83.68622589111328, 1, 2, 2, 289.8975524902344,
              41.84311294555664, true, 579.7951049804688, 83.68622589111328},
        Linha{"90", 100, 98, 0.0, 510.2040710449219, 1, 2, 2, 0.0, 255.10203552246094, true, 0.0,
              510.2040710449219},
        Linha{"45", 20, 1, 4000.0, 1000.0, 1, 8, 8, 500.0, 125.0, true, 571.4285888671875,
              142.85714721679688},
        Linha{"45", 300, 98, 9183.673828125, 2295.918212890625, 1, 17, 17, 540.2161254882812,
              135.05401611328125, true, 573.9796142578125, 143.49488830566406},
        Linha{"45", 1000, 98, 102040.8203125, 25510.205078125, 1, 180, 180, 566.8934326171875,
              141.72335815429688, true, 570.0604248046875, 142.51510620117188},
        Linha{"45", 1, 98, 0.10204080492258072, 0.02551020309329033, 2794, 1, 2794,
              285.1020202636719, 71.27550506591797, true, 284.9999694824219, 71.25},
        Linha{"90", 1, 98, 0.0, 0.05102040618658066, 2842, 1, 2842, 0.0, 145.0, true, 0.0,
              144.948974609375},
        Linha{"90", 2, 20, 0.0, 1.0, 145, 1, 145, 0.0, 145.0, true, 0.0, 144.0},
        Linha{"90", 580, 20, 0.0, 84100.0, 1, 290, 290, 0.0, 290.0, true, 0.0, 291.0034484863281}));

// Launches across magnitudes: every pair the reference can step to within its bound equals the
// fast fit's; beyond the bound, the fast fit's pair must still be where the stepping would end.
TEST(EscalaVarredura, IgualAoPassoAPassoEmTodasAsMagnitudes) {
    constexpr int64_t LimiteDaReferencia = 1'000'000;
    std::mt19937_64 gerador(20240611);
    std::uniform_real_distribution<double> expoente(-3.0, 6.0);
    std::uniform_real_distribution<float> angulo(0.0f, 90.0f);
    std::uniform_int_distribution<int32_t> campo(1, 500);

    int comparados = 0, alemDoLimite = 0;
    for (int i = 0; i < 3000; ++i) {
        const float velocidade = static_cast<float>(std::pow(10.0, expoente(gerador)));
        float a = angulo(gerador);
        if (a == 0.0f) a = 90.0f;   // the angle is in (0, 90]
        if (i % 10 == 0) a = 90.0f; // vertical launches often: only the height decides
        TLancamento lanc;
        lanc.Gravidade =
            (TExtendido(campo(gerador)) * (TExtendido(1) / TExtendido(10))).ParaFloat();
        CalculaLancamento(lanc, a, velocidade);
        const TEscala escala = AjustaEscala(lanc.Alcance, lanc.AlturaMaxima);
        SCOPED_TRACE(testing::Message()
                     << a << "° " << velocidade << " m/s g=" << lanc.Gravidade
                     << " alcance=" << lanc.Alcance << " altura=" << lanc.AlturaMaxima);

        // The reference steps wherever the fast pair lies within its bound, one pass further,
        // so that a fast pair too small would show as well as one too large.
        const bool aoAlcance = escala.valida && escala.EscalaPixels <= LimiteDaReferencia &&
                               escala.EscalaMetros <= LimiteDaReferencia;
        if (aoAlcance) {
            ++comparados;
            const TEscalaPassoAPasso ref =
                EscalaPassoAPasso(lanc.Alcance, lanc.AlturaMaxima, LimiteDaReferencia + 1);
            ASSERT_TRUE(ref.terminou);
            ASSERT_EQ(ref.EscalaPixels, escala.EscalaPixels);
            ASSERT_EQ(ref.EscalaMetros, escala.EscalaMetros);
        } else if (escala.valida) {
            ++alemDoLimite;
            ASSERT_TRUE(EncerraOPassoAPasso(lanc.Alcance, lanc.AlturaMaxima, escala.EscalaPixels,
                                            escala.EscalaMetros))
                << escala.EscalaPixels << " : " << escala.EscalaMetros;
        } else {
            ASSERT_TRUE(SemParEmInt32(lanc.Alcance, lanc.AlturaMaxima));
        }
    }
    // The sweep must mostly be decided by the reference itself.
    EXPECT_GT(comparados, 2000);
    EXPECT_GT(alemDoLimite, 0);
}

TEST(EscalaLimites, PequenoOuGrandeDemaisNaoTemPar) {
    const float minimo = std::numeric_limits<float>::denorm_min();
    const float infinito = std::numeric_limits<float>::infinity();
    const struct {
        const char* caso;
        float alcance, altura;
    } casos[] = {
        {"both zero", 0.0f, 0.0f},
        {"tiny", 1e-12f, 1e-12f},
        {"smallest float32", minimo, minimo},
        {"range past int32 metres", 1e13f, 0.0f},
        {"height past int32 metres", 0.0f, 1e12f},
        {"largest float32", std::numeric_limits<float>::max(), 1.0f},
        {"infinite", infinito, infinito},
    };
    const auto inicio = std::chrono::steady_clock::now();
    for (const auto& c : casos) {
        EXPECT_TRUE(SemParEmInt32(c.alcance, c.altura)) << c.caso;
        EXPECT_FALSE(AjustaEscala(c.alcance, c.altura).valida) << c.caso;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - inicio,
              LimiteDeTempo(std::chrono::milliseconds(100)));
}

// The smallest positive float32 x for which acima(x) holds, given that it is monotone.
template <class Predicado> float MenorFloat(Predicado acima) {
    uint32_t de = 1, ate = BitsComo<uint32_t>(std::numeric_limits<float>::max());
    while (de < ate) {
        const uint32_t meio = de + (ate - de) / 2;
        if (acima(BitsComo<float>(meio)))
            ate = meio;
        else
            de = meio + 1;
    }
    return BitsComo<float>(de);
}

TEST(EscalaLimites, ParesJuntoAoMaiorInteiro) {
    // The smallest height that INT32_MAX pixels per metre bring to half the box: its pair lies
    // among the largest pixel counts, and the float32 just below has none.
    const float alturaMinima = MenorFloat(
        [](float h) { return (TExtendido(MaiorInteiro) * TExtendido(h)).ParaFloat() >= 145.0f; });
    const TEscala pequena = AjustaEscala(0.0f, alturaMinima);
    ASSERT_TRUE(pequena.valida);
    EXPECT_EQ(1, pequena.EscalaMetros);
    EXPECT_GT(pequena.EscalaPixels, MaiorInteiro - MaiorInteiro / 1000);
    EXPECT_TRUE(EncerraOPassoAPasso(0.0f, alturaMinima, pequena.EscalaPixels, 1));
    EXPECT_FALSE(AjustaEscala(0.0f, std::nextafter(alturaMinima, 0.0f)).valida);

    // The largest range that 1 : INT32_MAX still keeps inside the box: its pair lies among the
    // largest metre counts, and the float32 just above has none.
    const float alcanceMaximo =
        std::nextafter(MenorFloat([](float a) {
                           return (TExtendido(a) / TExtendido(MaiorInteiro)).ParaFloat() > 570.0f;
                       }),
                       0.0f);
    const TEscala grande = AjustaEscala(alcanceMaximo, 0.0f);
    ASSERT_TRUE(grande.valida);
    EXPECT_EQ(1, grande.EscalaPixels);
    EXPECT_GT(grande.EscalaMetros, MaiorInteiro - MaiorInteiro / 1000);
    EXPECT_TRUE(EncerraOPassoAPasso(alcanceMaximo, 0.0f, 1, grande.EscalaMetros));
    EXPECT_FALSE(AjustaEscala(std::nextafter(alcanceMaximo, INFINITY), 0.0f).valida);
}

} // namespace
