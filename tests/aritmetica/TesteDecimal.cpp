// The decimal texts of aritmetica/Decimal.h against the standard library's own, where it has
// them (floating-point std::to_chars: libstdc++ 11 on; emscripten's libc++ 13 lacks it), over
// random bit patterns and the values where a conversion goes wrong first; and a table of those
// values' texts, which every build checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>
#include <version>

#if defined(__cpp_lib_to_chars)
#include <charconv>
#endif

#include "aritmetica/Bits.h"
#include "aritmetica/Decimal.h"

namespace {

// Values where a shortest or rounded text is hard: the least and greatest denormals and normals,
// powers of two (their interval below is half the one above) and of ten, whole numbers beyond
// the significand's exact integers, and halves.
template <class Real> std::vector<Real> Bordas() {
    using L = std::numeric_limits<Real>;
    std::vector<Real> v = {L::denorm_min(), L::min(),     L::max(),   L::epsilon(),
                           Real(0.1),       Real(0.2),    Real(0.3),  Real(1) / Real(3),
                           Real(0.5),       Real(1.5),    Real(2.5),  Real(1e-5),
                           Real(123456.75), Real(1e7),    Real(1e8),  Real(16777217),
                           Real(9.999999),  Real(99.995), Real(0.05), Real(5e-5)};
    v.push_back(std::nextafter(L::min(), Real(0))); // the greatest denormal
    v.push_back(std::nextafter(L::max(), Real(0)));
    for (int e = L::min_exponent - L::digits; e <= L::max_exponent; e += 7) {
        const Real p = std::ldexp(Real(1), e - 1);
        v.push_back(p);
        v.push_back(std::nextafter(p, Real(0)));
        v.push_back(std::nextafter(p, L::infinity()));
    }
    for (int e = L::min_exponent10 - 1; e <= L::max_exponent10; ++e) {
        const Real p = static_cast<Real>(std::pow(10.0L, e));
        v.push_back(p);
        v.push_back(std::nextafter(p, Real(0)));
        v.push_back(std::nextafter(p, L::infinity()));
    }
    return v;
}

// Uniform over the bit patterns, so over every exponent; NaNs and infinities left out.
template <class Real, class Bits> std::vector<Real> Sorteados(int n, uint32_t semente) {
    std::mt19937_64 gerador(semente);
    std::vector<Real> v;
    while (static_cast<int>(v.size()) < n) {
        const Real x = BitsComo<Real>(static_cast<Bits>(gerador()));
        if (std::isfinite(x)) v.push_back(x);
    }
    return v;
}

// The exact halves between two 18-digit decimals that a float has: 2^-k with 19 significant
// digits, and odd multiples of such powers. Ties go to the even digit.
std::vector<double> EmpatesA18Digitos() {
    std::vector<double> v;
    for (int k = 1; k <= 149; ++k) {
        for (uint32_t m = 1; m < (1u << 24); m = m * 3 + 2) {
            const double x = std::ldexp(static_cast<double>(m), -k);
            const TDigitosDecimais d = DigitosDecimais(x, 40);
            std::string s = d.digitos;
            while (!s.empty() && s.back() == '0')
                s.pop_back();
            if (s.size() == 19 && s.back() == '5') v.push_back(x);
        }
    }
    return v;
}

#if defined(__cpp_lib_to_chars)
std::string Fixo(double x) {
    char b[400];
    return std::string(b, std::to_chars(b, b + sizeof b, x, std::chars_format::fixed).ptr);
}
std::string Fixo(float x) {
    char b[400];
    return std::string(b, std::to_chars(b, b + sizeof b, x, std::chars_format::fixed).ptr);
}
// std::to_chars' scientific text with n digits, as digits and exponent.
TDigitosDecimais Cientifico(double x, int n) {
    char b[1100];
    const char* fim =
        std::to_chars(b, b + sizeof b, std::fabs(x), std::chars_format::scientific, n - 1).ptr;
    TDigitosDecimais d;
    const char* p = b;
    for (; p != fim && *p != 'e'; ++p)
        if (*p != '.') d.digitos += *p;
    std::from_chars(p + 1 + (p[1] == '+'), fim, d.expoente);
    return d;
}

template <class Real> void ConfereFixo(const std::vector<Real>& valores) {
    int falhas = 0;
    for (const Real x : valores) {
        for (const Real y : {x, -x}) {
            const std::string esperado = Fixo(y), obtido = TextoFixoMaisCurto(y);
            if (esperado != obtido && ++falhas <= 10)
                ADD_FAILURE() << std::hexfloat << y << ": to_chars " << esperado << ", ours "
                              << obtido;
        }
    }
    EXPECT_EQ(falhas, 0);
}

void ConfereDigitos(const std::vector<double>& valores, int n) {
    int falhas = 0;
    for (const double x : valores) {
        const TDigitosDecimais esperado = Cientifico(x, n), obtido = DigitosDecimais(x, n);
        if ((esperado.digitos != obtido.digitos || esperado.expoente != obtido.expoente) &&
            ++falhas <= 10)
            ADD_FAILURE() << std::hexfloat << x << " at " << n << " digits: to_chars "
                          << esperado.digitos << "e" << esperado.expoente << ", ours "
                          << obtido.digitos << "e" << obtido.expoente;
    }
    EXPECT_EQ(falhas, 0);
}
#define KOPLA_SEM_TO_CHARS_REAL()
#else
#define KOPLA_SEM_TO_CHARS_REAL()                                                                  \
    GTEST_SKIP() << "this standard library has no floating-point std::to_chars to compare with"
#endif

TEST(DecimalContraToChars, FixoMaisCurtoDeFloat) {
    KOPLA_SEM_TO_CHARS_REAL();
#if defined(__cpp_lib_to_chars)
    ConfereFixo(Bordas<float>());
    ConfereFixo(Sorteados<float, uint32_t>(20000, 1));
#endif
}

TEST(DecimalContraToChars, FixoMaisCurtoDeDouble) {
    KOPLA_SEM_TO_CHARS_REAL();
#if defined(__cpp_lib_to_chars)
    ConfereFixo(Bordas<double>());
    ConfereFixo(Sorteados<double, uint64_t>(5000, 2));
#endif
}

TEST(DecimalContraToChars, DigitosDeFloatsEDoubles) {
    KOPLA_SEM_TO_CHARS_REAL();
#if defined(__cpp_lib_to_chars)
    std::vector<double> floats;
    for (const float f : Bordas<float>())
        floats.push_back(f);
    for (const float f : Sorteados<float, uint32_t>(20000, 3))
        floats.push_back(f);
    for (const int n : {2, 9, 18, 30})
        ConfereDigitos(floats, n);
    ConfereDigitos(Bordas<double>(), 18);
    ConfereDigitos(Sorteados<double, uint64_t>(20000, 4), 18);
    ConfereDigitos(Sorteados<double, uint64_t>(2000, 5), 800);
#endif
}

TEST(DecimalContraToChars, EmpatesA18DigitosVaoAoPar) {
    const std::vector<double> empates = EmpatesA18Digitos();
    ASSERT_GT(empates.size(), 20u);
    for (const double x : empates) {
        const std::string d = DigitosDecimais(x, 18).digitos;
        const std::string longo = DigitosDecimais(x, 19).digitos;
        ASSERT_EQ(longo.back(), '5');
        // The 18th digit of the result is the even one of the two the tie lies between.
        EXPECT_EQ((d.back() - '0') % 2, 0) << std::hexfloat << x << ": " << longo << " -> " << d;
    }
    KOPLA_SEM_TO_CHARS_REAL();
#if defined(__cpp_lib_to_chars)
    ConfereDigitos(empates, 18);
#endif
}

// The texts std::to_chars (libstdc++ 12) gives for these values; they hold on every build.
struct TCasoFixo {
    float valor;
    const char* texto;
};

TEST(Decimal, FixoMaisCurtoDeValoresConhecidos) {
    const TCasoFixo casos[] = {
        {0.0f, "0"},
        {-0.0f, "-0"},
        {0.1f, "0.1"},
        {-2.5f, "-2.5"},
        {20.0f, "20"},
        {45.3f, "45.3"},
        {1.0f / 3.0f, "0.33333334"},
        {16777216.0f, "16777216"},
        {1e10f, "10000000000"},
        // Whole values with every digit, not the shortest digits padded with zeros.
        {1e30f, "1000000015047466219876688855040"},
        {std::numeric_limits<float>::max(), "340282346638528859811704183484516925440"},
        {std::numeric_limits<float>::denorm_min(),
         "0.000000000000000000000000000000000000000000001"},
        {std::numeric_limits<float>::min(), "0.000000000000000000000000000000000000011754944"},
        {std::numeric_limits<float>::infinity(), "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf"},
        {std::numeric_limits<float>::quiet_NaN(), "nan"},
    };
    for (const TCasoFixo& c : casos)
        EXPECT_EQ(TextoFixoMaisCurto(c.valor), c.texto) << std::hexfloat << c.valor;
    EXPECT_EQ(TextoFixoMaisCurto(5e-324), "0." + std::string(323, '0') + "5");
    EXPECT_EQ(TextoFixoMaisCurto(0.1), "0.1");
    EXPECT_EQ(TextoFixoMaisCurto(1e23), "99999999999999991611392");
}

struct TCasoDigitos {
    double valor;
    int n;
    const char* digitos;
    int expoente;
};

TEST(Decimal, DigitosDeValoresConhecidos) {
    const TCasoDigitos casos[] = {
        {0.0, 18, "000000000000000000", 0},
        {0.1f, 18, "100000001490116119", -1},
        {-0.1f, 18, "100000001490116119", -1},
        {2.8861501216888428f, 18, "288615012168884277", 0},
        // 2^-27 = 7.450580596923828125e-9: a tie at the 18th digit, kept at the even 2.
        {0x1p-27, 18, "745058059692382812", -9},
        {0x1p-27, 2, "75", -9},
        // Rounding up carries into a new first digit.
        {9.9999999999999999e22, 2, "10", 23},
        {999.9996f, 4, "1000", 3},
        {std::numeric_limits<float>::max(), 18, "340282346638528860", 38},
        {std::numeric_limits<float>::denorm_min(), 18, "140129846432481707", -45},
        {std::numeric_limits<double>::denorm_min(), 18, "494065645841246544", -324},
    };
    for (const TCasoDigitos& c : casos) {
        const TDigitosDecimais d = DigitosDecimais(c.valor, c.n);
        EXPECT_EQ(d.digitos, c.digitos) << std::hexfloat << c.valor;
        EXPECT_EQ(d.expoente, c.expoente) << std::hexfloat << c.valor;
    }
}

// The last decimal digit incremented, carrying leftwards ("0.19" -> "0.20", "9.9" -> "10.0").
std::string UmAMais(std::string s) {
    int k = static_cast<int>(s.size()) - 1;
    for (; k >= 0; --k) {
        if (s[k] == '.') continue;
        if (s[k] != '9') {
            ++s[k];
            return s;
        }
        s[k] = '0';
    }
    return "1" + s;
}

// Where no standard text is at hand to compare with: the text reads back as the value, and with
// one decimal fewer neither neighbour does.
TEST(Decimal, FixoMaisCurtoLeDeVoltaENaoSobraDecimal) {
    int comDecimais = 0;
    for (const float x : Sorteados<float, uint32_t>(3000, 6)) {
        const float v = std::fabs(x);
        const std::string s = TextoFixoMaisCurto(v);
        EXPECT_EQ(std::strtof(s.c_str(), nullptr), v) << s;
        if (s.find('.') == std::string::npos) continue;
        ++comDecimais;
        std::string abaixo = s.substr(0, s.size() - 1);
        if (abaixo.back() == '.') abaixo.pop_back();
        EXPECT_NE(std::strtof(abaixo.c_str(), nullptr), v) << s;
        EXPECT_NE(std::strtof(UmAMais(abaixo).c_str(), nullptr), v) << s;
    }
    EXPECT_GT(comDecimais, 1000);
}

} // namespace
