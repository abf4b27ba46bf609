// The correctly rounded sine and cosine against MPFR called directly: random arguments, the
// radians of float angles, edge cases; the fast evaluation's error bound; how rarely MPFR has to
// answer, and that it answers alike when made to.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "ReferenciaMpfr.h"
#include "aritmetica/Bits.h"
#include "aritmetica/Trigonometria.h"
#include "aritmetica/TrigonometriaRapida.h"

namespace {

uint64_t Bits(double x) {
    return BitsComo<uint64_t>(x);
}

double Proximo(double x, int passos) {
    for (; passos > 0; --passos)
        x = std::nextafter(x, INFINITY);
    for (; passos < 0; ++passos)
        x = std::nextafter(x, -INFINITY);
    return x;
}

// Compares the three results for x with MPFR's; false (and a failure) on the first difference.
bool Confere(double x) {
    const TSenoCosseno sc = SenoECosseno(x);
    const auto [s, c] = ReferenciaDouble(x);
    const TExtendidoRef e = ReferenciaCosseno64(x);
    const TPartesExtendido p = CossenoExtendido(x);
    bool igual = true;
    if (Bits(sc.seno) != Bits(s) && !(std::isnan(sc.seno) && std::isnan(s))) {
        ADD_FAILURE() << "sin(" << Hex(x) << ") = " << Hex(sc.seno) << ", MPFR " << Hex(s);
        igual = false;
    }
    if (Bits(sc.cosseno) != Bits(c) && !(std::isnan(sc.cosseno) && std::isnan(c))) {
        ADD_FAILURE() << "cos(" << Hex(x) << ") = " << Hex(sc.cosseno) << ", MPFR " << Hex(c);
        igual = false;
    }
    const bool igualExt = e.nan ? p.expoente == ExpoenteNaN
                                : p.expoente != ExpoenteNaN && p.negativo == e.negativo &&
                                      p.significando == e.significando && p.expoente == e.expoente;
    if (!igualExt) {
        ADD_FAILURE() << "64-bit cos(" << Hex(x) << ") = " << (p.negativo ? "-" : "") << std::hex
                      << p.significando << std::dec << "×2^" << p.expoente << ", MPFR "
                      << (e.negativo ? "-" : "") << std::hex << e.significando << std::dec << "×2^"
                      << e.expoente;
        igual = false;
    }
    return igual;
}

// Checks every argument, stopping after a few failures; returns how many of the sine-and-cosine
// and 64-bit cosine calls the fast evaluation left to MPFR.
uint64_t ConfereTodos(const std::vector<double>& xs) {
    uint64_t mpfr = 0;
    int falhas = 0;
    for (double x : xs) {
        mpfr += !SenoECossenoRapido(x).has_value();
        mpfr += !CossenoExtendidoRapido(x).has_value();
        if (!Confere(x) && ++falhas == 10) {
            ADD_FAILURE() << "stopped after 10 differing arguments";
            break;
        }
    }
    return mpfr;
}

// Uniform in [0, 1.6], from the generator's bits alone: the same arguments with any library.
std::vector<double> Uniformes(std::size_t n, uint64_t semente) {
    std::mt19937_64 gerador(semente);
    std::vector<double> xs(n);
    for (double& x : xs)
        x = static_cast<double>(gerador() >> 11) * 0x1p-53 * 1.6;
    return xs;
}

// Any sign, the binade drawn uniformly from 2^-44 to 2^1, so small arguments count as much as
// large ones; some fall below the fast range and some beyond it.
std::vector<double> Espalhados(std::size_t n, uint64_t semente) {
    std::mt19937_64 gerador(semente);
    std::vector<double> xs(n);
    for (double& x : xs) {
        const uint64_t r = gerador();
        const uint64_t expoente = 1023 - 44 + (r >> 58) % 46;
        x = BitsComo<double>((r & 1) << 63 | expoente << 52 | (r >> 6 & ((1ull << 52) - 1)));
    }
    return xs;
}

TEST(Trigonometria, UmMilhaoDeArgumentosIguaisAoMpfr) {
    const std::vector<double> xs = Uniformes(1000000, 20261216);
    const uint64_t mpfr = ConfereTodos(xs);
    std::cout << "[ info ] " << xs.size() << " arguments in [0, 1.6], " << mpfr
              << " calls answered by MPFR\n";
    // About one in 10^9 is expected.
    EXPECT_LE(mpfr, 2u);
}

TEST(Trigonometria, ArgumentosDeTodasAsEscalasIguaisAoMpfr) {
    const std::vector<double> xs = Espalhados(200000, 7);
    ConfereTodos(xs);
}

TEST(Trigonometria, RadianosDosAngulosFloatIguaisAoMpfr) {
    std::vector<double> xs;
    // Float patterns from the smallest angle to 90 in a stride that varies the low bits.
    for (uint32_t b = 1; b <= BitsComo<uint32_t>(90.0f); b += 4099)
        xs.push_back(RadianosReferencia(BitsComo<float>(b)));
    // Every float next to 90, 60, 45 and 30, where the results cross a binade or nearly vanish.
    for (float centro : {90.0f, 60.0f, 45.0f, 30.0f}) {
        const uint32_t b = BitsComo<uint32_t>(centro);
        for (uint32_t d = 0; d <= 2000; ++d) {
            xs.push_back(RadianosReferencia(BitsComo<float>(b - d)));
            if (centro != 90.0f) xs.push_back(RadianosReferencia(BitsComo<float>(b + d)));
        }
    }
    // Every angle typed with two decimals.
    for (int centesimos = 1; centesimos <= 9000; ++centesimos)
        xs.push_back(RadianosReferencia(static_cast<float>(centesimos / 100.0)));
    const uint64_t mpfr = ConfereTodos(xs);
    std::cout << "[ info ] " << xs.size() << " radians of float angles, " << mpfr
              << " calls answered by MPFR\n";
}

TEST(Trigonometria, RadianosDeReferenciaComoOExtendidoDoX87) {
#if LDBL_MANT_DIG == 64
    for (float angulo : {0.01f, 1.0f, 2.0940639972686767578125f, 4.142325878143310546875f, 30.0f,
                         45.0f, 60.0f, 89.99f, 90.0f}) {
        const double x87 =
            static_cast<double>((static_cast<long double>(angulo) * (1.0L / 180.0L)) *
                                static_cast<long double>(3.141592653589793));
        EXPECT_EQ(Bits(x87), Bits(RadianosReferencia(angulo))) << angulo;
    }
#else
    GTEST_SKIP() << "long double is not the x87 format here";
#endif
}

struct TBorda {
    const char* nome;
    double x;
};

std::vector<TBorda> Bordas() {
    const double meioPi = 1.5707963267948966; // the double nearest π/2
    const double quartoPi = meioPi / 2;
    const double sextoPi = 0.52359877559829882; // sin of it is just below 0.5
    std::vector<TBorda> b{{"0", 0.0},
                          {"-0", -0.0},
                          {"smallest subnormal", std::numeric_limits<double>::denorm_min()},
                          {"largest subnormal", Proximo(DBL_MIN, -1)},
                          {"smallest normal", DBL_MIN},
                          {"1e-300", 1e-300},
                          {"2^-27, cos 1 - 2^-55 and less", 0x1p-27},
                          {"2^-26", 0x1p-26},
                          {"1.6", 1.6},
                          {"1", 1.0},
                          {"2", 2.0},
                          {"3", 3.0},
                          {"π", 3.141592653589793},
                          {"710", 710.0},
                          {"1e22", 1e22},
                          {"2^1023", 0x1p1023},
                          {"largest double", DBL_MAX},
                          {"infinity", INFINITY},
                          {"NaN", std::numeric_limits<double>::quiet_NaN()}};
    // Where a rule or a tabled point changes, and where a result crosses a binade (cos near 1
    // with 64 bits: 1 − x²/2 against 1 − 2^-65 near x = 2^-32.5) or nearly vanishes.
    const struct {
        const char* nome;
        double centro;
        int passos;
    } vizinhancas[] = {{"2^-40", MenorRapido, 3},
                       {"2^-33", 0x1p-33, 3},
                       {"2^-32.5", 0x1.6a09e667f3bcdp-33, 3},
                       {"2^-8", 0x1p-8, 2},
                       {"3/256", 3.0 / 256, 2},
                       {"1/128", 1.0 / 128, 2},
                       {"π/6", sextoPi, 4},
                       {"π/4", quartoPi, 4},
                       {"101/128", 101.0 / 128, 2},
                       {"π/2", meioPi, 8},
                       {"the fast range's end", MaiorRapido, 2},
                       {"π/2 + 101/128", meioPi + 101.0 / 128, 2}};
    for (const auto& v : vizinhancas)
        for (int d = -v.passos; d <= v.passos; ++d)
            b.push_back({v.nome, Proximo(v.centro, d)});
    const std::size_t positivos = b.size();
    for (std::size_t i = 0; i < positivos; ++i)
        b.push_back({b[i].nome, -b[i].x});
    return b;
}

TEST(Trigonometria, BordasIguaisAoMpfr) {
    for (const TBorda& b : Bordas()) {
        SCOPED_TRACE(std::string(b.nome) + ": " + Hex(b.x));
        Confere(b.x);
    }
}

TEST(Trigonometria, SoMpfrIgualAoCaminhoRapido) {
    std::vector<double> xs = Uniformes(20000, 99);
    for (const TBorda& b : Bordas())
        xs.push_back(b.x);
    std::vector<TSenoCosseno> rapidos;
    std::vector<TPartesExtendido> extendidos;
    for (double x : xs) {
        rapidos.push_back(SenoECosseno(x));
        extendidos.push_back(CossenoExtendido(x));
    }
    for (std::size_t i = 0; i < xs.size(); ++i) {
        SCOPED_TRACE(Hex(xs[i]));
        const TSenoCosseno sc = SenoECossenoMpfr(xs[i]);
        const TPartesExtendido e = CossenoExtendidoMpfr(xs[i]);
        EXPECT_EQ(Bits(rapidos[i].seno), Bits(sc.seno));
        EXPECT_EQ(Bits(rapidos[i].cosseno), Bits(sc.cosseno));
        EXPECT_EQ(extendidos[i].negativo, e.negativo);
        EXPECT_EQ(extendidos[i].significando, e.significando);
        EXPECT_EQ(extendidos[i].expoente, e.expoente);
    }
}

// The largest error of the double-word approximation, in log2 of the relative error.
class TErroMaximo {
public:
    void Mede(TDuplo y, double x, bool seno) {
        TMpfr a(53), exato(300), aprox(300);
        mpfr_set_d(*a, x, MPFR_RNDN);
        if (seno)
            mpfr_sin(*exato, *a, MPFR_RNDN);
        else
            mpfr_cos(*exato, *a, MPFR_RNDN);
        mpfr_set_d(*aprox, y.alto, MPFR_RNDN);
        mpfr_add_d(*aprox, *aprox, y.baixo, MPFR_RNDN); // exact at 300 bits
        mpfr_sub(*aprox, *aprox, *exato, MPFR_RNDN);
        mpfr_div(*aprox, *aprox, *exato, MPFR_RNDN);
        const double erro = std::abs(mpfr_get_d(*aprox, MPFR_RNDU));
        if (erro > maior_) {
            maior_ = erro;
            onde_ = x;
        }
    }
    double Log2() const { return maior_ == 0.0 ? -INFINITY : std::log2(maior_); }
    double Onde() const { return onde_; }

private:
    double maior_ = 0.0;
    double onde_ = 0.0;
};

TEST(Trigonometria, CaminhoRapidoDentroDoSeuLimiteDeErro) {
    std::vector<double> xs = Espalhados(100000, 11);
    for (double x : Uniformes(100000, 12))
        xs.push_back(x / 1.6 * MaiorRapido);
    for (const TBorda& b : Bordas())
        xs.push_back(b.x);
    TErroMaximo seno, cosseno;
    for (double x : xs) {
        if (!(std::abs(x) >= MenorRapido && std::abs(x) <= MaiorRapido)) continue;
        const TSenoCossenoDuplo y = SenoCossenoDuplo(x);
        seno.Mede(y.seno, x, true);
        cosseno.Mede(y.cosseno, x, false);
    }
    std::cout << "[ info ] largest relative error: sine 2^" << seno.Log2() << " at "
              << Hex(seno.Onde()) << ", cosine 2^" << cosseno.Log2() << " at "
              << Hex(cosseno.Onde()) << "; bound 2^" << ErroRapidoLog2 << "\n";
    EXPECT_LE(seno.Log2(), ErroRapidoLog2);
    EXPECT_LE(cosseno.Log2(), ErroRapidoLog2);
}

// Values known without MPFR: the radians of 30° have a sine just below 1/2, those of 60° a
// cosine just above it, those of 90° a sine of 1 and a cosine of about 6.1e-17 (π/2 less the
// double nearest it).
TEST(Trigonometria, ValoresConhecidos) {
    const struct {
        float angulo;
        double seno, cosseno; // NAN: not checked
    } casos[] = {{30.0f, std::nextafter(0.5, 0.0), NAN},
                 {60.0f, NAN, std::nextafter(0.5, 1.0)},
                 {90.0f, 1.0, 6.123233995736766e-17}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.angulo);
        const TSenoCosseno sc = SenoECosseno(RadianosReferencia(c.angulo));
        if (!std::isnan(c.seno)) {
            EXPECT_EQ(Bits(c.seno), Bits(sc.seno));
        }
        if (!std::isnan(c.cosseno)) {
            EXPECT_EQ(Bits(c.cosseno), Bits(sc.cosseno));
        }
    }
}

// Two launches whose stored Vx the C library's sine and cosine make depend on the processor:
// its routine with FMA and its routine without give different cosines, and one of them is not
// the correctly rounded one.
TEST(Trigonometria, LancamentosQueDependiamDoProcessador) {
    const struct {
        float angulo, velocidade;
        uint32_t vx; // float32(speed × cosine) from the correctly rounded cosine
    } casos[] = {{2.0940639972686767578125f, 29.790576934814453125f, 0x41ee2a5b},
                 {4.142325878143310546875f, 31.07073211669921875f, 0x41f7eaa1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.angulo);
        const double r = RadianosReferencia(c.angulo);
        const TSenoCosseno sc = SenoECosseno(r);
        EXPECT_EQ(Bits(ReferenciaDouble(r).seno), Bits(sc.seno));
        EXPECT_EQ(Bits(ReferenciaDouble(r).cosseno), Bits(sc.cosseno));
        EXPECT_EQ(c.vx, BitsComo<uint32_t>(ComponenteReferencia(c.velocidade, sc.cosseno)));
        // The C library's, for the record: which of its routines agrees depends on the case.
        const volatile double rv = r;
        const double s = std::sin(rv), co = std::cos(rv);
        std::cout << "[ info ] angle " << c.angulo << ": radians " << Hex(r) << "; sin "
                  << Hex(sc.seno) << ", C library " << Hex(s)
                  << (Bits(s) == Bits(sc.seno) ? " (same)" : " (differs)") << "; cos "
                  << Hex(sc.cosseno) << ", C library " << Hex(co)
                  << (Bits(co) == Bits(sc.cosseno) ? " (same)" : " (differs)") << "; Vx "
                  << std::hex << BitsComo<uint32_t>(ComponenteReferencia(c.velocidade, co))
                  << " from the C library's" << std::dec << "\n";
    }
}

} // namespace
