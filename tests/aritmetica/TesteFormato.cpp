#include <gtest/gtest.h>

#include <ostream>

#include <limits>
#include <string>

#include "Numeros.h"
#include "aritmetica/Formato.h"

namespace {

struct TCasoFormato {
    float valor;
    const char* virgula; // decimal ",", thousands "."
    const char* ponto;   // decimal ".", thousands ","
};

// Readable case names in test listings.
void PrintTo(const TCasoFormato& c, std::ostream* os) {
    *os << c.valor;
}

class Formato : public ::testing::TestWithParam<TCasoFormato> {};

TEST_P(Formato, EmAmbosOsLocais) {
    const TCasoFormato& c = GetParam();
    EXPECT_EQ(FormataResultado(c.valor, Virgula), c.virgula);
    EXPECT_EQ(FormataResultado(c.valor, Ponto), c.ponto);
}

INSTANTIATE_TEST_SUITE_P(
    ValoresTrabalhados, Formato,
    ::testing::Values(TCasoFormato{0.0f, "0,000", "0.000"}, TCasoFormato{0.0004f, "0,000", "0.000"},
                      TCasoFormato{0.0005f, "0,001", "0.001"},
                      TCasoFormato{2.8861501216888428f, "2,886", "2.886"},
                      TCasoFormato{1234.5f, "1.234,500", "1,234.500"},
                      // The carry adds a digit in front.
                      TCasoFormato{999.9996f, "1.000,000", "1,000.000"},
                      TCasoFormato{63775512.0f, "63.775.512,000", "63,775,512.000"},
                      TCasoFormato{12755101696.0f, "1,27551017E10", "1.27551017E10"},
                      TCasoFormato{102040.8203125f, "102.040,820", "102,040.820"}));

INSTANTIATE_TEST_SUITE_P(
    Bordas, Formato,
    ::testing::Values(
        // Exact halves at the third decimal round up, not to even.
        TCasoFormato{0.0625f, "0,063", "0.063"}, TCasoFormato{0.3125f, "0,313", "0.313"},
        // Below one ten-thousandth nothing is left to round.
        TCasoFormato{0.00004f, "0,000", "0.000"},
        TCasoFormato{std::numeric_limits<float>::denorm_min(), "0,000", "0.000"},
        TCasoFormato{999.0f, "999,000", "999.000"}, TCasoFormato{1000.0f, "1.000,000", "1,000.000"},
        TCasoFormato{123456.789f, "123.456,789", "123,456.789"},
        // The largest float32 below 10^10 stays grouped; 10^10 itself is scientific.
        TCasoFormato{9999998976.0f, "9.999.998.976,000", "9,999,998,976.000"},
        TCasoFormato{1e10f, "1E10", "1E10"},
        TCasoFormato{std::numeric_limits<float>::max(), "3,402823466E38", "3.402823466E38"},
        TCasoFormato{-1234.5f, "-1.234,500", "-1,234.500"}));

TEST(FormatoSeparadores, SaoTextosUtf8Inteiros) {
    const TSeparadores espaco{",", "\u00a0"};
    EXPECT_EQ(FormataResultado(1234567.0f, espaco), "1\u00a0234\u00a0567,000");
    const TSeparadores arabe{"\u066b", "\u066c"};
    EXPECT_EQ(FormataResultado(1234.5f, arabe), "1\u066c234\u066b500");
    EXPECT_EQ(FormataResultado(12755101696.0f, arabe), "1\u066b27551017E10");
}

} // namespace
