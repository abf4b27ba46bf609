// Text to number: the decimal grammar under a comma and a point separator, the store into
// float32, whole numbers, and the cost of very long texts.
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Numeros.h"
#include "aritmetica/Conversao.h"
#include "aritmetica/Erros.h"

namespace {

struct Leitura {
    std::string texto;
    std::optional<TExtendido> valor; // empty: the text is no number
};

// googletest finds this overload by argument-dependent lookup and shows a parameter as its quoted
// text, so a failing row can be recognised.
void PrintTo(const Leitura& l, std::ostream* os) {
    *os << "\"" << l.texto << "\"";
}

void Confere(const Leitura& l, const std::string& separador) {
    SCOPED_TRACE("\"" + l.texto + "\" with separator \"" + separador + "\"");
    if (l.valor) {
        EXPECT_EXT_BITS(*l.valor, StrToFloat(l.texto, separador));
    } else {
        // A bare EXPECT_THROW would check only the type; catching by hand lets the message be
        // compared too, with the whole input quoted in it. Another exception type escapes and
        // fails the test.
        try {
            StrToFloat(l.texto, separador);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_EQ("'" + l.texto + "' is not a valid floating point value",
                      std::string(e.what()));
        }
    }
}

const std::optional<TExtendido> Erro;

// Fit only for values a double holds exactly, such as 4.5 or -0.0. X(0.1) would carry the double's
// own rounding, so those rows give the extended bits through Ext.
TExtendido X(double exato) {
    return TExtendido(exato);
}

// 1 + 2^-64 is halfway between 1 and the next extended value; ties go to the even one, 1.
const std::string Meio = "1,0000000000000000000542101086242752217003726400434970855712890625";

class GramaticaComVirgula : public testing::TestWithParam<Leitura> {};
TEST_P(GramaticaComVirgula, Le) {
    Confere(GetParam(), ",");
}
// The smallest denormal is 2^-16445, about 3.645e-4951, and half of it about 1.823e-4951: so
// 1,9e-4951 rounds up to it and 1,8e-4951 down to zero. Too large a value is an error, while too
// small a one gives a zero that keeps its sign. The row with 13000 zeros and a final 1 lies just
// above the tie, so no digit may be dropped unseen. An exponent mark may lack digits, but a
// mantissa needs a digit or a separator: ",e5" is 0 and "e5" an error.
INSTANTIATE_TEST_SUITE_P(
    Conversao, GramaticaComVirgula,
    testing::Values(
        Leitura{"4,5", X(4.5)}, Leitura{"5,", X(5)}, Leitura{",5", X(0.5)}, Leitura{",", X(0)},
        Leitura{"-4,5", X(-4.5)}, Leitura{"-,", X(-0.0)}, Leitura{"  45  ", X(45)},
        Leitura{"+45", X(45)}, Leitura{"1e1", X(10)}, Leitura{"1E2", X(100)},
        Leitura{"2,5e-1", X(0.25)}, Leitura{"1e", X(1)}, Leitura{"1e+", X(1)}, Leitura{",e5", X(0)},
        Leitura{"0,1", Ext(0x3FFB, 0xCCCCCCCCCCCCCCCD)},
        Leitura{",0001", Ext(0x3FF1, 0xD1B71758E219652C)},
        Leitura{"3,14159265358979323846264338327950288", Ext(0x4000, 0xC90FDAA22168C235)},
        Leitura{"90,000001", Ext(0x4005, 0xB40000218DEF416C)}, Leitura{"007", X(7)},
        Leitura{"1e4932", Ext(0x7FFE, 0xD72CB2A95C7EF6CD)},
        Leitura{"1e-4931", Ext(0x0002, 0xBE5B66ECBCE0B7B1)},
        Leitura{"3,3e-4932", Ext(0x0000, 0x7DA2B9B0BA196EFF)},
        Leitura{"1e-4940", Ext(0x0000, 0x0000000663278E62)},
        Leitura{"1,9e-4951", Ext(0x0000, 0x0000000000000001)}, Leitura{"1,8e-4951", X(0)},
        Leitura{"1e99999999999999999999999999", Erro},
        Leitura{"1e-99999999999999999999999999", X(0)},
        Leitura{"0e99999999999999999999999999", X(0)}, Leitura{"1e5000", Erro},
        Leitura{"-1e5000", Erro}, Leitura{"1e-5000", X(0)}, Leitura{"-1e-5000", X(-0.0)},
        Leitura{Meio, X(1)},
        Leitura{Meio + std::string(13000, '0') + "1", Ext(0x3FFF, 0x8000000000000001)},
        Leitura{"4.5", Erro}, Leitura{"", Erro}, Leitura{" ", Erro}, Leitura{"-", Erro},
        Leitura{"+", Erro}, Leitura{"e5", Erro}, Leitura{"4,5,", Erro}, Leitura{",,", Erro},
        Leitura{"4 5", Erro}, Leitura{"\t45", Erro}, Leitura{"45\n", Erro}, Leitura{"--4", Erro},
        Leitura{"1e1,5", Erro}, Leitura{"1e--1", Erro}, Leitura{"45°", Erro}, Leitura{"0x10", Erro},
        Leitura{"inf", Erro}, Leitura{"nan", Erro}));

class GramaticaComPonto : public testing::TestWithParam<Leitura> {};
TEST_P(GramaticaComPonto, Le) {
    Confere(GetParam(), ".");
}
// The same rules with the separator exchanged: the comma now has no meaning and is refused even
// alone.
INSTANTIATE_TEST_SUITE_P(Conversao, GramaticaComPonto,
                         testing::Values(Leitura{"4,5", Erro}, Leitura{",", Erro},
                                         Leitura{"5,", Erro}, Leitura{"45", X(45)},
                                         Leitura{"4.5", X(4.5)}, Leitura{".5", X(0.5)},
                                         Leitura{"5.", X(5)}, Leitura{".", X(0)},
                                         Leitura{" +1.5e1 ", X(15)}));

TEST(Conversao, MensagemDoErroTemOTextoInteiro) {
    try {
        StrToFloat("4,5", ".");
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string("'4,5' is not a valid floating point value"), e.what());
    }
}

// In UTF-8 this separator takes two bytes, so it has to be matched as a string and not as a single
// char.
TEST(Conversao, SeparadorDeMaisDeUmByte) {
    EXPECT_EXT_BITS(X(4.5), StrToFloat("4٫5", "٫"));
    EXPECT_THROW(StrToFloat("4,5", "٫"), EConvertError);
}

TEST(Conversao, TextoColadoDeUmMegabyteELidoDepressa) {
    const std::string zeros(1'000'000, '0');
    const auto inicio = std::chrono::steady_clock::now();
    // The million zeros and the exponent cancel: 10^1000000 × 10^-1000000 is 1. In the next call
    // the 1 stands at place 1000001 after the comma, so the value is 10^-1 exactly. Neither digits
    // nor exponent may be judged out of range alone.
    EXPECT_EXT_BITS(X(1), StrToFloat("1" + zeros + ",e-1000000", ","));
    EXPECT_EXT_BITS(Ext(0x3FFB, 0xCCCCCCCCCCCCCCCD), StrToFloat("," + zeros + "1e1000000", ","));
    // 0,111... is 1/9 less far than any extended step, and 1/9 is no halfway point.
    EXPECT_EXT_BITS(Ext(0x3FFB, 0xE38E38E38E38E38E),
                    StrToFloat("," + std::string(1'000'000, '1'), ","));
    EXPECT_THROW(StrToFloat("1" + zeros, ","), EConvertError);
    EXPECT_THROW(StrToFloat(zeros + "x", ","), EConvertError);
    EXPECT_EXT_BITS(X(0), StrToFloat(zeros + "e" + std::string(1'000'000, '9'), ","));
    // One limit covers all six calls above, so a single one with quadratic cost is enough to break
    // it.
    EXPECT_LT(std::chrono::steady_clock::now() - inicio,
              LimiteDeTempo(std::chrono::milliseconds(500)));
}

// Near 90 floats are 2^-17 apart, about 0.00000763. An excess of 0.000001 is under half a step and
// falls back to 90; 0.00001 is about 1.31 steps and goes to the first neighbour. The value with
// exponent 0x3F58 is near 2^-167, far below half the smallest float denormal, 2^-150, so it
// becomes +0.
TEST(ArmazenaFloat, ArredondaAoFloatMaisProximo) {
    EXPECT_EQ(90.0f, ArmazenaFloat(StrToFloat("90,000001", ",")));
    EXPECT_FLOAT_BITS(F32(90.00000762939453), ArmazenaFloat(StrToFloat("90,00001", ",")));
    EXPECT_FLOAT_BITS(F32(9.800000190734863), ArmazenaFloat(Ext(0x4002, 0x9CCCCCCCCCCCCCCD)));
    EXPECT_EQ(0u, Bits(ArmazenaFloat(Ext(0x3F58, 0xEF73D256A5C0F77D))));
    EXPECT_EQ(FLT_MAX, ArmazenaFloat(Ext(0x407E, 0xFFFFFF7FFFFFFFFF))); // just below the tie
    EXPECT_EQ(-FLT_MAX, ArmazenaFloat(-Ext(0x407E, 0xFFFFFF7FFFFFFFFF)));
}

TEST(ArmazenaFloat, AcimaDoFloatEstouro) {
    // 0x1ffffff × 2^103 is 2^128 - 2^103, midway between FLT_MAX, 2^128 - 2^104, and 2^128. The
    // two texts fit the extended range, so it is the store that must raise the error, not the
    // reading.
    const TExtendido alem[] = {
        TExtendido::DasPartes(false, 0x1ffffff, 103), // the tie above FLT_MAX rounds to infinity
        TExtendido::DasPartes(true, 0x1ffffff, 103),
        StrToFloat(std::string(40, '9'), ","), // a speed of 40 digits
        StrToFloat("1e4000", ","),
    };
    for (TExtendido v : alem) {
        try {
            ArmazenaFloat(v);
            ADD_FAILURE() << "no error for " << v.ParaDouble();
        } catch (const EOverflow& e) {
            EXPECT_EQ(std::string("Floating point overflow"), e.what());
        }
    }
}

TEST(LeInteiro, NumerosInteirosDentroDeInt32) {
    const struct {
        std::string texto;
        std::optional<int32_t> valor;
    } casos[] = {
        {"0", 0},
        {"98", 98},
        {"-1", -1},
        {"+5", 5},
        {"-0", 0},
        {"0000000000000000000007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {std::string(1'000'000, '9'), std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"9,8", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"1e2", std::nullopt},
        {"--5", std::nullopt},
    };
    for (const auto& c : casos) {
        // The sentinel shows that a refused text leaves the output untouched; it must stay a value
        // that no row expects.
        int32_t valor = 12345;
        const bool lido = LeInteiro(c.texto, valor);
        // Cutting the text at 30 characters keeps the row of a million nines out of the failure
        // message.
        EXPECT_EQ(c.valor.has_value(), lido) << '"' << c.texto.substr(0, 30) << '"';
        EXPECT_EQ(c.valor.value_or(12345), valor) << '"' << c.texto.substr(0, 30) << '"';
    }
}

TEST(IntToStr, DecimalSimples) {
    EXPECT_EQ("0", IntToStr(0));
    EXPECT_EQ("98", IntToStr(98));
    EXPECT_EQ("-2147483648", IntToStr(std::numeric_limits<int32_t>::min()));
    // The magnitude 2^63 does not fit int64_t, so negating the value before taking its digits
    // would overflow.
    EXPECT_EQ("-9223372036854775808", IntToStr(std::numeric_limits<int64_t>::min()));
}

} // namespace
