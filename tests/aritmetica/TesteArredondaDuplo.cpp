// The rounding test of Ziv's strategy: a double-word approximation close to a midpoint of the
// target grid must be refused, and a rounding it accepts must be MPFR's rounding of every value
// within the error bound. Checked on approximations placed at and around midpoints, at binade
// ends, with both signs, to 53 and to 64 bits.
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "ReferenciaMpfr.h"
#include "aritmetica/ArredondaDuplo.h"
#include "aritmetica/Bits.h"

namespace {

struct TVeredito {
    bool certo;       // the function's answer
    bool perto;       // a midpoint lies within the bound of y
    bool longe;       // no midpoint within 8 times the bound
    bool igualAoMpfr; // when certo: the result is y rounded by MPFR
};

// Decides (bits, erroLog2) for y and judges the answer exactly, with MPFR at 400 bits.
TVeredito Julga(TDuplo y, int bits, int erroLog2) {
    TArredondado r{};
    const bool certo = ArredondaComCerteza(y, bits, erroLog2, r);

    TMpfr v(400), z(400), d(400), bound(400), t(400);
    mpfr_set_d(*v, y.alto, MPFR_RNDN);
    mpfr_add_d(*v, *v, y.baixo, MPFR_RNDN); // exact
    mpfr_abs(*v, *v, MPFR_RNDN);
    const mpfr_exp_t e = mpfr_get_exp(*v) - 1; // |y| in [2^e, 2^(e+1))
    // Distance to the nearest midpoint of the grid of step 2^(e − bits + 1), in grid steps...
    mpfr_mul_2si(*z, *v, bits - 1 - e, MPFR_RNDN);
    mpfr_floor(*d, *z);
    mpfr_sub(*d, *z, *d, MPFR_RNDN);
    mpfr_sub_d(*d, *d, 0.5, MPFR_RNDN);
    mpfr_abs(*d, *d, MPFR_RNDN);
    // ...or to the one below 2^e, a quarter step under it.
    mpfr_set_ui_2exp(*t, 1, bits - 1, MPFR_RNDN);
    mpfr_sub(*t, *z, *t, MPFR_RNDN);
    mpfr_add_d(*t, *t, 0.25, MPFR_RNDN);
    mpfr_min(*d, *d, *t, MPFR_RNDN);
    mpfr_mul_2si(*d, *d, e - bits + 1, MPFR_RNDN);
    // The bound: |F − y| ≤ 2^erroLog2·|F| means |F − y| ≤ 2^erroLog2·|y| / (1 − 2^erroLog2).
    mpfr_set_ui_2exp(*t, 1, erroLog2, MPFR_RNDN);
    mpfr_ui_sub(*t, 1, *t, MPFR_RNDN);
    mpfr_mul_2si(*bound, *v, erroLog2, MPFR_RNDN);
    mpfr_div(*bound, *bound, *t, MPFR_RNDU);
    const bool perto = mpfr_lessequal_p(*d, *bound);
    mpfr_mul_ui(*bound, *bound, 8, MPFR_RNDN);
    const bool longe = mpfr_greater_p(*d, *bound);

    bool igual = false;
    if (certo) {
        TMpfr arredondado(bits);
        mpfr_set_d(*v, y.alto, MPFR_RNDN);
        mpfr_add_d(*v, *v, y.baixo, MPFR_RNDN);
        mpfr_set(*arredondado, *v, MPFR_RNDN);
        mpz_t m;
        mpz_init(m);
        const mpfr_exp_t expoente = mpfr_get_z_2exp(m, *arredondado);
        const bool negativo = mpz_sgn(m) < 0;
        mpz_abs(m, m);
        uint64_t significando = 0;
        mpz_export(&significando, nullptr, -1, sizeof significando, 0, 0, m);
        mpz_clear(m);
        igual = r.negativo == negativo && r.significando == significando && r.expoente == expoente;
        if (bits == 53) {
            double x = 0.0;
            EXPECT_TRUE(ArredondaParaDouble(y, erroLog2, x));
            EXPECT_EQ(BitsComo<uint64_t>(x),
                      BitsComo<uint64_t>(mpfr_get_d(*arredondado, MPFR_RNDN)));
        }
    }
    return {certo, perto, longe, igual};
}

void Confere(TDuplo y, int bits, int erroLog2) {
    const TVeredito v = Julga(y, bits, erroLog2);
    SCOPED_TRACE(Hex(y.alto) + " + " + Hex(y.baixo) + " to " + std::to_string(bits) +
                 " bits, error 2^" + std::to_string(erroLog2));
    if (v.certo) {
        EXPECT_FALSE(v.perto) << "accepted with a midpoint within the bound";
        EXPECT_TRUE(v.igualAoMpfr) << "not MPFR's rounding";
    } else {
        EXPECT_FALSE(v.longe) << "refused with no midpoint within 8 times the bound";
    }
}

struct TConfiguracao {
    int bits, erroLog2;
};
const TConfiguracao Configuracoes[] = {{53, -96}, {64, -96}, {53, -60}, {64, -70}, {64, -130}};

TEST(ArredondaDuplo, TabelaDeMeiosEBordas) {
    const struct {
        const char* nome;
        TDuplo y;
        int bits;
        bool certo;
    } casos[] = {
        {"1 + half an ulp: a tie", {1.0, 0x1p-53}, 53, false},
        {"1 − a quarter ulp: the midpoint below 1", {1.0, -0x1p-54}, 53, false},
        {"1 − an eighth ulp", {1.0, -0x1p-55}, 53, true},
        {"1 + 2^-64: the 64-bit midpoint above 1", {1.0, 0x1p-64}, 64, false},
        {"1 − 2^-65: the 64-bit midpoint below 1", {1.0, -0x1p-65}, 64, false},
        {"1 − 2^-66: rounds up to 1", {1.0, -0x1p-66}, 64, true},
        {"1 − 3·2^-66: rounds to 1 − 2^-64", {1.0, -0x3p-66}, 64, true},
        {"0.5 − 2^-67 (the 64-bit step below 0.5 is 2^-65)", {0.5, -0x1p-67}, 64, true},
        {"1.5 + 2^-64 + 2^-100: within the bound of a midpoint",
         {1.5, 0x1.0000000000001p-64},
         64,
         false},
        {"1.5 + 2^-64 − 2^-100: within it on the other side",
         {1.5, 0x1.fffffffffffffp-65},
         64,
         false},
        {"1.5 + 2^-64 + 2^-90: beyond the bound", {1.5, 0x1.0000004p-64}, 64, true},
        {"1.5 + 2^-64 − 2^-90: beyond it on the other side", {1.5, 0x1.ffffff8p-65}, 64, true},
        {"the largest value below 2: 64 bits keep it", {0x1.fffffffffffffp0, 0x1.ffp-54}, 64, true},
        {"a negative tie", {-3.0, -0x1p-52}, 53, false},
        {"a value exactly on the 64-bit grid", {0.75, 0x1p-64}, 64, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.certo, Julga(c.y, c.bits, -96).certo);
        Confere(c.y, c.bits, -96);
        Confere(duplo::Negativo(c.y), c.bits, -96);
    }
}

// Approximations at and around midpoints: baixo a whole number of grid steps plus a half, give
// or take a few multiples of the bound; alto sometimes a power of two.
TEST(ArredondaDuplo, PertoDosMeiosIgualAoMpfr) {
    std::mt19937_64 gerador(2026);
    for (const TConfiguracao& c : Configuracoes)
        for (int n = 0; n < 40000; ++n) {
            const uint64_t r = gerador();
            const int ea = static_cast<int>((r >> 60) % 16) - 12;
            const uint64_t fracao = (r & 7) == 0 ? 0 : gerador() >> 12;
            const double alto = BitsComo<double>(static_cast<uint64_t>(ea + 1023) << 52 | fracao) *
                                ((r >> 3 & 1) ? -1.0 : 1.0);
            // The grid of alto's binade, or of the one below when baixo is negative.
            const int passosPorUlp = 1 << (c.bits - 53);
            const int64_t passos =
                static_cast<int64_t>(gerador() % (2 * passosPorUlp + 1)) - passosPorUlp;
            const double q = std::ldexp(1.0, ea - c.bits + 1 - (fracao == 0 ? 1 : 0));
            const double meio = (static_cast<double>(passos) + 0.5) * q;
            const int j = static_cast<int>(gerador() % 33) - 16;
            const double desvio = std::ldexp(static_cast<double>(j), ea + c.erroLog2) *
                                  (1.0 + static_cast<double>(gerador() >> 40) * 0x1p-24);
            TDuplo y = duplo::SomaExata(alto, meio + desvio);
            if (std::abs(y.alto) < 0x1p-20 || std::abs(y.alto) > 0x1p20) continue;
            Confere(y, c.bits, c.erroLog2);
        }
}

// Approximations anywhere: mostly certain, and then MPFR's rounding.
TEST(ArredondaDuplo, QuaisquerIgualAoMpfr) {
    std::mt19937_64 gerador(17);
    for (const TConfiguracao& c : Configuracoes) {
        int certos = 0;
        const int n = 40000;
        for (int i = 0; i < n; ++i) {
            const double a = std::ldexp(static_cast<double>(gerador() >> 11),
                                        -53 - 30 + static_cast<int>(gerador() % 40));
            const double b =
                std::ldexp(static_cast<double>(gerador() >> 11) - 0x1p52, std::ilogb(a) - 53 - 53);
            const TDuplo y = duplo::SomaExata(gerador() & 1 ? -a : a, b);
            Confere(y, c.bits, c.erroLog2);
            certos += Julga(y, c.bits, c.erroLog2).certo;
        }
        // A coarse bound leaves a wide band around each midpoint; the one of the sine and
        // cosine must leave almost nothing to MPFR.
        if (c.erroLog2 == -96) {
            EXPECT_GE(certos, n * 99 / 100) << c.bits << " bits";
        }
    }
}

} // namespace
