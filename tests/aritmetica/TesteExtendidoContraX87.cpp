// The software extended type against the x87 itself, bit for bit: a table of the hard cases,
// then a million seeded random evaluations of the expression shapes the program computes.
#include "aritmetica/Extendido.h"

#ifdef KOPLA_TEM_X87

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "Apoio.h"

namespace {

using S = TExtendidoSoft;
using X = TExtendidoX87;

// An operand as its memory image, so that both types start from the very same bits.
struct TImagem {
    // Bit 15 is the sign and the low 15 bits are the exponent with a bias of 16383.
    uint16_t se;
    // Unlike in float and double, the leading bit is stored, as bit 63: set in normal values,
    // clear in denormals.
    uint64_t sig;
    template <class T> T Como() const { return T::DosBits(se, sig); }
};

constexpr uint64_t Topo = uint64_t{1} << 63;
constexpr uint64_t Uns = ~uint64_t{0};

// sig × 2^(e-63): a normal value whose leading bit is 2^e.
constexpr TImagem N(int32_t e, uint64_t sig = Topo) {
    // Holds for e from -16382 to 16383, which gives stored exponents 1 to 0x7FFE; N(0) gives
    // 0x3FFF. Nothing checks the range or that sig has bit 63 set, so callers must keep to both.
    return {static_cast<uint16_t>(e + 16383), sig};
}
// A denormal: sig × 2^-16445.
constexpr TImagem D(uint64_t sig) {
    // sig must stay below Topo. D(1) is the smallest positive value, and D(Topo - 1) lies one step
    // below MenorNormal.
    return {0, sig};
}
// Flipping only bit 15 turns the sign of zeros, infinities and NaN as well, with no arithmetic
// that could round or change the operand.
constexpr TImagem Neg(TImagem v) {
    return {static_cast<uint16_t>(v.se ^ 0x8000), v.sig};
}
// Both have the exponent field full; the infinity has only the leading significand bit, and the
// NaN also the one below it, which makes it quiet.
constexpr TImagem Zero{0, 0}, Inf{0x7FFF, Topo}, NaN{0xFFFF, Topo | Topo >> 1};
constexpr TImagem Um = N(0), Maior = N(16383, Uns), MenorNormal = N(-16382);
// Float and double edges, as extended values.
constexpr uint64_t MeioUlpFloat = Topo >> 24, MeioUlpDouble = Topo >> 53;

struct TCasoBorda {
    const char* nome;
    TImagem a, b;
};

// Each pair goes through + − × ÷ in both orders, the comparisons, and the rounding of the
// operands and of every result to float and to double; each names what it aims at.
const TCasoBorda Bordas[] = {
    {"1 + 2^-64: a tie, to the even 1", Um, N(-64)},
    {"(1 + 2^-63) + 2^-64: a tie, up to the even", N(0, Topo | 1), N(-64)},
    {"1 + 2^-64 × (1 + 2^-63): just above the tie", Um, N(-64, Topo | 1)},
    {"1 - 2^-65: the borrow, below 1", Um, Neg(N(-65))},
    {"1 - 2^-64 × (1 + 2^-63): sticky below the borrow", Um, Neg(N(-64, Topo | 1))},
    {"exponents 63 apart", N(0, Uns), N(-63, Uns)},
    {"exponents 64 apart", N(0, Topo | 1), N(-64, Uns)},
    {"exponents 65 apart", N(0, Topo | 1), N(-65, Uns)},
    {"exponents 66 apart", N(0, Uns), N(-66, Topo | 1)},
    {"exponents 100 apart", N(5, Topo | 1), N(-95, Topo | 1)},
    {"exponents 126 apart", N(0), N(-126, Uns)},
    {"exponents 127 apart", N(0), N(-127, Topo | 1)},
    {"exponents 128 apart", N(0, Topo | 1), N(-128)},
    {"exponents 129 apart", N(0), N(-129, Uns)},
    {"exponents 1000 apart", N(0, Uns), N(-1000, Uns)},
    {"exponents 16000 apart", N(8000, Topo | 1), N(-8000, Uns)},
    {"largest and smallest", Maior, D(1)},
    {"1 and the smallest denormal", Um, D(1)},
    {"all ones + 1 ulp: up into the next binade", N(0, Uns), N(-63)},
    {"all ones + half an ulp: tie, up into the next binade", N(3, Uns), N(-61)},
    {"largest + half an ulp: tie up to infinity", Maior, N(16383 - 64)},
    {"largest + less than half an ulp: stays", Maior, N(16383 - 65, Uns)},
    {"largest × 2 and largest + largest: overflow", Maior, N(1)},
    {"2^8000 and 2^9000: products overflow, quotients near", N(8000, Uns), N(9000, Topo | 3)},
    {"2^-8000 and 2^-9000: products underflow to zero", N(-8000, Uns), N(-9000, Uns)},
    {"x and x: difference +0, quotient 1", N(7, 0xDEADBEEFCAFEF00Du), N(7, 0xDEADBEEFCAFEF00Du)},
    {"x and -x: sum +0", N(-7, Uns), Neg(N(-7, Uns))},
    {"x and a neighbour: cancellation to one bit", N(0, Topo | 1), N(0)},
    {"-0 and -0", Neg(Zero), Neg(Zero)},
    {"+0 and -0", Zero, Neg(Zero)},
    {"0 and a denormal", Zero, D(12345)},
    {"-0 and 5", Neg(Zero), N(2, Topo | Topo >> 2)},
    {"two denormals: their sum carries into the smallest normal", D(Topo - 1), D(1)},
    {"two denormals, sum stays denormal", D(3), D(Topo >> 1)},
    {"smallest normal and smallest denormal", MenorNormal, Neg(D(1))},
    {"smallest normal and 1 - 2^-64: product ties up to the smallest normal", MenorNormal,
     N(-1, Uns)},
    {"smallest normal and 1/2: exact denormal", MenorNormal, N(-1)},
    {"smallest normal and 2^-64: half the smallest denormal, a tie to 0", MenorNormal, N(-64)},
    {"smallest denormal and 3/4: product rounds up to it", D(1), N(-1, Topo | Topo >> 1)},
    {"three smallest denormals and 1/2: a tie, to the even 2", D(3), N(-1)},
    {"five smallest denormals and 2: a quotient tie, to the even 2", D(5), N(1)},
    {"seven smallest denormals and 2: a quotient tie, up to the even 4", D(7), N(1)},
    {"a denormal and 2^63: product normal again", D(0x0123456789ABCDEFu), N(63)},
    {"denormal and denormal: quotient, product to zero", D(0x7FFFFFFFFFFFFFFFu), D(3)},
    {"1 and 3: 1/3 and 3", Um, N(1, Topo | Topo >> 1)},
    {"2 and 3: 2/3", N(1), N(1, Topo | Topo >> 1)},
    {"1 and 10: 1/10", Um, N(3, Topo | Topo >> 2)},
    {"1 and 180: 1/180", Um, N(7, 0xB400000000000000u)},
    {"1 and the largest: quotient denormal", Um, Maior},
    {"1 and the smallest denormal: quotient overflows", Um, D(1)},
    {"(1 + 2^-32) squared: a product tie, to even", N(0, Topo | 1u << 31), N(0, Topo | 1u << 31)},
    {"(1 + 2^-32)(1 + 3 × 2^-32): a product tie, odd: up", N(0, Topo | 1u << 31),
     N(0, Topo | 3u << 31)},
    {"all ones squared", N(0, Uns), N(0, Uns)},
    {"x and infinity", N(10, Uns), Inf},
    {"0 and infinity", Zero, Inf},
    {"infinity and -infinity", Inf, Neg(Inf)},
    {"infinity and infinity", Inf, Inf},
    {"NaN and 1", NaN, Um},
    {"0 and 0", Zero, Zero},
    {"float: 1 + 2^-24 ties to 1; double: 1 + 2^-53 ties to 1", N(0, Topo | MeioUlpFloat),
     N(0, Topo | MeioUlpDouble)},
    {"float and double ties, odd: up", N(0, Topo | 3 * MeioUlpFloat),
     N(0, Topo | 3 * MeioUlpDouble)},
    {"float and double: just above the tie", N(0, Topo | MeioUlpFloat | 1),
     N(0, Topo | MeioUlpDouble | 1)},
    {"float and double: all ones, up into the next binade", N(-3, Uns), N(900, Uns)},
    {"float max + half an ulp: tie up to infinity; below it", N(127, Uns << 39),
     N(127, Uns << 40 | ((uint64_t{1} << 39) - 1))},
    {"double max + half an ulp: tie up to infinity; below it", N(1023, Uns << 10),
     N(1023, Uns << 11 | ((uint64_t{1} << 10) - 1))},
    {"float: 2^-150 ties to 0; 1.5 × 2^-149 ties to 2^-148", N(-150), N(-149, Topo | Topo >> 1)},
    {"float: just above 2^-150; just below the smallest normal", N(-150, Topo | 1), N(-127, Uns)},
    {"double: 2^-1075 ties to 0; 1.5 × 2^-1074 ties to 2^-1073", N(-1075),
     N(-1074, Topo | Topo >> 1)},
    {"double: just above 2^-1075; just below the smallest normal", N(-1075, Topo | 1),
     N(-1023, Uns)},
    {"float: 2^-151, 3 × 2^-151 in the denormals", N(-151, Uns), N(-150, Topo | Topo >> 1)},
    {"double and float overflow", N(1024), N(128, Uns)},
};

// Same results for the same bits, or the NaN-ness of both.
template <class A> std::string Img(A x) {
    return Marca(x);
}

void Confere(const TCasoBorda& c) {
    SCOPED_TRACE(c.nome);
    // Both types load the same image, so a difference found below comes from the operations or
    // conversions and not from how the operands were made.
    const S sa = c.a.Como<S>(), sb = c.b.Como<S>();
    const X xa = c.a.Como<X>(), xb = c.b.Como<X>();
    // One generic lambda runs the identical expressions in both types. The bare a and b close the
    // list so that the conversions to float and double are also tried on the unrounded operands,
    // which is where the float and double rows of the table aim.
    const auto resultados = [](auto a, auto b) {
        return std::array{a + b, a - b, a * b, a / b,   b + a, b - a,
                          b * a, b / a, -a,    a.Abs(), a,     b};
    };
    const auto rs = resultados(sa, sb);
    const auto rx = resultados(xa, xb);
    // Must follow the order of the array above, since the index i joins each result to its name.
    const char* nomes[] = {"a+b", "a-b", "a*b", "a/b", "b+a", "b-a",
                           "b*a", "b/a", "-a",  "|a|", "a",   "b"};
    for (size_t i = 0; i < rs.size(); ++i) {
        SCOPED_TRACE(nomes[i]);
        EXPECT_EQ(Img(rx[i]), Img(rs[i]));
        EXPECT_EQ(Marca(rx[i].ParaFloat()), Marca(rs[i].ParaFloat()));
        EXPECT_EQ(Marca(rx[i].ParaDouble()), Marca(rs[i].ParaDouble()));
        EXPECT_EQ(rx[i].EhNaN(), rs[i].EhNaN());
        EXPECT_EQ(rx[i].EhInfinito(), rs[i].EhInfinito());
        EXPECT_EQ(rx[i].EhFinito(), rs[i].EhFinito());
        // Compared on every result, so the signs of zeros, infinities and NaNs have to agree as
        // well.
        EXPECT_EQ(rx[i].Negativo(), rs[i].Negativo());
    }
    // Swapped operands are compared below too, because < and > may take different paths. A pair
    // with a NaN must answer true to != alone, and +0 must equal -0.
    const auto comparacoes = [](auto a, auto b) {
        return std::array{a == b, a != b, a<b, a <= b, a> b, a >= b};
    };
    EXPECT_EQ(comparacoes(xa, xb), comparacoes(sa, sb));
    EXPECT_EQ(comparacoes(xb, xa), comparacoes(sb, sa));
}

TEST(ExtendidoContraX87, CasosDeBorda) {
    for (const TCasoBorda& c : Bordas) {
        // Turning one sign makes an addition row exercise subtraction: 1 + 2^-64 is a tie, while 1
        // - 2^-64 borrows and is exact, all ones with exponent -1.
        Confere(c);
        // And with the signs turned, since rounding to nearest is symmetric and the code is not.
        Confere({c.nome, Neg(c.a), c.b});
        Confere({c.nome, c.a, Neg(c.b)});
    }
}

TEST(ExtendidoContraX87, ConstrucaoExata) {
    // The significand has 64 bits, so every int64_t converts without rounding. -(2^53) - 1 needs
    // 54 bits and would show a detour through double; the int64_t minimum has a magnitude of 2^63,
    // which its own type cannot hold.
    const int64_t inteiros[] = {0,
                                1,
                                -1,
                                std::numeric_limits<int32_t>::min(),
                                std::numeric_limits<int32_t>::max(),
                                std::numeric_limits<int64_t>::min(),
                                std::numeric_limits<int64_t>::max(),
                                std::numeric_limits<int64_t>::max() - 1,
                                -(int64_t{1} << 53) - 1};
    for (int64_t v : inteiros) {
        EXPECT_EQ(Imagem(X(v)), Imagem(S(v))) << v;
        // Values that fit are converted a second time as int32_t, so that construction from the
        // narrower type is checked as well.
        if (v == static_cast<int32_t>(v)) {
            const int32_t w = static_cast<int32_t>(v);
            EXPECT_EQ(Imagem(X(w)), Imagem(S(w))) << w;
        }
    }
    // Denormal floats such as 1e-45f and 5.9e-39f have to become normal extended values, since the
    // wider exponent reaches much lower. The same goes for the double denormals 5e-324 and
    // 1.1e-308 further down.
    const float floats[] = {0.0f,
                            -0.0f,
                            1.0f,
                            0.1f,
                            -3.0e38f,
                            1e-45f,
                            -1.2e-38f,
                            5.9e-39f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    for (float f : floats)
        EXPECT_EQ(Img(X(f)), Img(S(f))) << f;
    const double doubles[] = {0.0,
                              -0.0,
                              1.0,
                              0.1,
                              3.141592653589793,
                              5e-324,
                              -2.2e-308,
                              1.1e-308,
                              std::numeric_limits<double>::max(),
                              -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    for (double d : doubles)
        EXPECT_EQ(Img(X(d)), Img(S(d))) << d;
}

TEST(ExtendidoContraX87, DasPartes) {
    struct TPartes {
        bool negativo;
        uint64_t sig;
        int32_t expoente;
    };
    // The value is sig × 2^expoente, with sig not necessarily normalised. In units of the smallest
    // denormal, 2^-16445: 1 at -16446 is 0.5, a tie to 0; 3 at -16446 is 1.5, a tie to 2; 3 at
    // -16447 is 0.75 and rounds to 1. Uns at -16446 is 2^63 - 0.5, a tie that goes up into the
    // smallest normal. Uns at 16320 is the largest finite value, and at 16321 it overflows. The
    // int32_t limits show whether adjusting the exponent can wrap around.
    const TPartes partes[] = {
        {false, 0, 0},
        {true, 0, 5},
        {false, 1, 0},
        {true, 3, -16446},
        {false, 1, -16446},
        {false, 3, -16447},
        {false, Uns, -16446},
        {false, Uns, -16509},
        {false, Uns, -16510},
        {true, Topo, -16510},
        {false, Topo | 1, -16510},
        {false, Uns, 16320},
        {false, Uns, 16321},
        {true, Topo, 16320},
        {false, 12345, -16445},
        {false, Topo + 1, -16446 - 63},
        {false, 7, 100000000},
        {false, 7, -100000000},
        {true, Uns, std::numeric_limits<int32_t>::min()},
        {false, Uns, std::numeric_limits<int32_t>::max()},
    };
    for (const TPartes& p : partes)
        EXPECT_EQ(Img(X::DasPartes(p.negativo, p.sig, p.expoente)),
                  Img(S::DasPartes(p.negativo, p.sig, p.expoente)))
            << p.sig << " × 2^" << p.expoente;
    TSorteio sorteio(8);
    for (int i = 0; i < 100000; ++i) {
        const bool negativo = sorteio.Moeda();
        // The random right shift leaves leading zeros, so that normalisation has something to do;
        // a shift of 63 leaves one bit at most.
        const uint64_t sig = sorteio.Significando(64) >> sorteio.Entre(0, 63);
        // Subtracting 63 turns the exponent of bit 63 into that of bit 0, which is what DasPartes
        // takes.
        const int32_t e = sorteio.Expoente() - 63;
        // ASSERT ends the test at the first difference, where EXPECT could print up to 100000 of
        // them.
        ASSERT_EQ(Img(X::DasPartes(negativo, sig, e)), Img(S::DasPartes(negativo, sig, e)))
            << sig << " × 2^" << e;
    }
}

// The bit images of everything one random evaluation stores or compares.
struct TBits {
    // Slots a shape does not fill stay zero in both types and so compare equal. 128 bits leave
    // room for the 80 of an extended image.
    std::array<unsigned __int128, 3> v{};
    // The defaulted == also gives the != that the random test uses.
    friend bool operator==(const TBits&, const TBits&) = default;
};

// The inputs of one random case: floats, doubles, integers and extended images.
struct TEntradas {
    int forma;
    float f[2];
    double d[2];
    int32_t i[2];
    TImagem e[3];
};

// The shapes of the program's arithmetic, each evaluated in type T.
enum Forma {
    FloatVezesFloat,   // float × float → float
    FloatVezesExt,     // (float × ext) → float
    Queda,             // ((a × b) × c) × 0.5, kept extended and stored
    ProdutoMenos,      // a × b − c, c near a × b
    IntVezesExtPorInt, // (int × ext) / int → float
    ExtPorExt,         // ext / ext → double
    DoubleVezesDouble, // double × double in extended → double
    IntVezesDouble,    // int32 × double in extended → double
    ExtParaFloat,      // ext → float
    ExtParaDouble,     // ext → double
    // Neither switch names this shape: it is what their default branches handle. Formas after it
    // is the count, so a new shape belongs before Formas and needs a case in both Avalia and
    // Sorteia, or it would run as a sum and difference.
    SomaEDiferenca,    // a + b, a − b, exponents anywhere from equal to far apart
    Formas
};

template <class T> TBits Avalia(const TEntradas& n) {
    // All three images are loaded for every shape; those a shape does not use are zeros from
    // Sorteia.
    const T a = n.e[0].Como<T>(), b = n.e[1].Como<T>(), c = n.e[2].Como<T>();
    switch (n.forma) {
    case FloatVezesFloat: {
        // Two 24-bit significands multiply to at most 48 bits, so the product is exact in extended
        // and only the store to float can round.
        const T p = T(n.f[0]) * T(n.f[1]);
        return {{Chave(p), Chave(p.ParaFloat())}};
    }
    case FloatVezesExt:
        // Here the product can need 88 bits: it is rounded to 64 and then again to 24, and the
        // second rounding must start from the first result.
        return {{Chave((T(n.f[0]) * a).ParaFloat())}};
    case Queda: {
        const T q = ((T(n.f[0]) * a) * b) * T(0.5);
        return {{Chave(q), Chave(q.ParaFloat())}};
    }
    case ProdutoMenos: {
        // The product is rounded before c is subtracted. A fused operation would keep its lower
        // bits, and these would show as soon as c cancels the upper ones.
        const T r = a * b - c;
        return {{Chave(r), Chave(r.ParaFloat()), Chave(r.ParaDouble())}};
    }
    case IntVezesExtPorInt: {
        const T r = (T(n.i[0]) * a) / T(n.i[1]);
        return {{Chave(r), Chave(r.ParaFloat())}};
    }
    case ExtPorExt:
        return {{Chave((a / b).ParaDouble()), Chave(a / b)}};
    case DoubleVezesDouble:
        // 53 by 53 bits can need 106, so this too rounds twice. Multiplying directly in double
        // would round once and could differ in the last bit.
        return {{Chave((T(n.d[0]) * T(n.d[1])).ParaDouble())}};
    case IntVezesDouble:
        return {{Chave((T(n.i[0]) * T(n.d[0])).ParaDouble())}};
    case ExtParaFloat:
        return {{Chave(a.ParaFloat())}};
    case ExtParaDouble:
        return {{Chave(a.ParaDouble())}};
    default: {
        const T s = a + b, d = a - b;
        return {{Chave(s), Chave(d)}};
    }
    }
}

// A result exponent where the rounding the shape ends in is hard, and operands that reach it.
TEntradas Sorteia(TSorteio& r, int forma) {
    // Fields the shape does not use stay zero, so every evaluation reads defined values. The order
    // of the draws below is part of the seeded sequence: changing it changes all later cases.
    TEntradas n{};
    n.forma = forma;
    const auto alvoFloat = [&] {
        // Half the smallest float denormal is 2^-150, the smallest normal 2^-126, and 2^128 is the
        // first power past the range. The offset spreads targets to both sides of each edge.
        static constexpr int32_t c[] = {-150, -126, 0, 128};
        return c[r.Bits() % 4] + r.Entre(-30, 30);
    };
    const auto alvoDouble = [&] {
        // The first four are the same edges for double. The last two are float edges, needed
        // because ProdutoMenos stores its result as float as well.
        static constexpr int32_t c[] = {-1075, -1022, 0, 1024, -150, 128};
        return c[r.Bits() % 6] + r.Entre(-60, 60);
    };
    const auto ext = [&](int32_t e) {
        // Drawn once in the software type and kept as an image, so both evaluations get the same
        // bits.
        const S v = r.Extendido<S>(e);
        return TImagem{v.SinalEExpoente(), v.Significando()};
    };
    // The binary exponent of an integer's leading bit.
    const auto expoenteDe = [](int32_t i) {
        // Widening before the negation matters for the int32_t minimum, whose magnitude 2147483648
        // does not fit 32 signed bits.
        const uint64_t u = i < 0 ? uint64_t(-int64_t(i)) : uint64_t(i);
        // For 180, eight bits long, 56 leading zeros give 63 - 56 = 7. Zero has 64 of them and
        // would give -1, so it is set to 0 apart.
        return u == 0 ? 0 : 63 - std::countl_zero(u);
    };
    switch (forma) {
    case FloatVezesFloat: {
        const int32_t alvo = alvoFloat(), e0 = r.Entre(-150, 128);
        n.f[0] = r.Float(e0);
        // Exponents add in a product, so the second factor gets what e0 leaves of the target: with
        // alvo -126 and e0 -20 it gets -106. Significands from 1 up to 2 can carry the product one
        // binade higher.
        n.f[1] = r.Float(alvo - e0);
        break;
    }
    case FloatVezesExt: {
        const int32_t alvo = alvoFloat(), e0 = r.Entre(-150, 128);
        n.f[0] = r.Float(e0);
        n.e[0] = ext(alvo - e0);
        break;
    }
    case Queda: {
        const int32_t alvo = r.Bits() % 2 ? alvoFloat() : r.Expoente();
        const int32_t e0 = r.Entre(-150, 128), e1 = r.Entre(-200, 200);
        n.f[0] = r.Float(e0);
        n.e[0] = ext(e1);
        // The + 1 makes up for the final multiplication by 0.5, which lowers the exponent by one.
        n.e[1] = ext(alvo + 1 - e0 - e1);
        break;
    }
    case ProdutoMenos: {
        const int32_t alvo = r.Bits() % 2 ? alvoDouble() : r.Expoente(), e0 = r.Entre(-300, 300);
        n.e[0] = ext(e0);
        n.e[1] = ext(alvo - e0);
        // c is a × b itself, or one of its neighbours, or anywhere up to 130 binades away.
        const S p = n.e[0].Como<S>() * n.e[1].Como<S>();
        switch (r.Bits() % 3) {
        case 0:
            // Changing at most the two lowest bits puts c within three units of the last place of
            // the product, so the subtraction cancels nearly everything.
            n.e[2] = {p.SinalEExpoente(), p.Significando() ^ (r.Bits() % 4)};
            break;
        case 1:
            n.e[2] = {p.SinalEExpoente(), p.Significando()};
            // With c equal to the rounded product, a finite result has to be exactly +0.
            break;
        default:
            n.e[2] = ext(alvo + r.Entre(-130, 130));
            break;
        }
        break;
    }
    case IntVezesExtPorInt: {
        const int32_t alvo = alvoFloat();
        n.i[0] = r.Inteiro();
        n.i[1] = r.Inteiro();
        // Solves e(i0) + e(a) - e(i1) = alvo for the extended operand. With alvo 0 and the
        // integers 180 and 3, whose exponents are 7 and 1, it gets 0 - 7 + 1 = -6.
        n.e[0] = ext(alvo - expoenteDe(n.i[0]) + expoenteDe(n.i[1]));
        break;
    }
    case ExtPorExt: {
        const int32_t alvo = r.Moeda() ? alvoDouble() : r.Expoente(), e1 = r.Expoente();
        // Exponents subtract in a quotient, so the dividend lies alvo above the divisor.
        n.e[0] = ext(alvo + e1);
        n.e[1] = ext(e1);
        break;
    }
    case DoubleVezesDouble: {
        const int32_t alvo = alvoDouble(), e0 = r.Entre(-1075, 1024);
        n.d[0] = r.Double(e0);
        n.d[1] = r.Double(alvo - e0);
        break;
    }
    case IntVezesDouble: {
        const int32_t alvo = alvoDouble();
        n.i[0] = r.Inteiro();
        n.d[0] = r.Double(alvo - expoenteDe(n.i[0]));
        break;
    }
    case ExtParaFloat:
        n.e[0] = ext(alvoFloat());
        break;
    case ExtParaDouble:
        n.e[0] = ext(alvoDouble());
        break;
    default: {
        const int32_t e0 = r.Expoente();
        const uint32_t faixa = r.Bits() % 3;
        // Close exponents bring cancellation and carries; 60 to 70 apart, the smaller operand
        // slides past the 64 bits of the larger and survives only in the rounding; the wide band
        // covers what lies between and beyond.
        const int32_t d = faixa == 0   ? r.Entre(0, 3)
                          : faixa == 1 ? r.Entre(60, 70)
                                       : r.Entre(0, 200);
        n.e[0] = ext(e0);
        // The coin decides which operand is the larger, so the alignment is tried on both sides.
        n.e[1] = ext(r.Moeda() ? e0 - d : e0 + d);
        break;
    }
    }
    return n;
}

std::string Descreve(const TEntradas& n) {
    char b[300];
    // %a writes floats and doubles in hexadecimal without rounding, so a failing case can be
    // rebuilt exactly from the message.
    std::snprintf(b, sizeof b, "shape %d; f %a %a; d %a %a; i %d %d; e %s %s %s", n.forma,
                  double(n.f[0]), double(n.f[1]), n.d[0], n.d[1], n.i[0], n.i[1],
                  Imagem(n.e[0].Como<S>()).c_str(), Imagem(n.e[1].Como<S>()).c_str(),
                  Imagem(n.e[2].Como<S>()).c_str());
    return b;
}

TEST(ExtendidoContraX87, UmMilhaoDeCasosSorteados) {
    constexpr int Casos = 1000000;
    TSorteio sorteio(20260101);
    const auto inicio = std::chrono::steady_clock::now();
    int falhas = 0;
    for (int k = 0; k < Casos; ++k) {
        // The remainder deals the eleven shapes out in turn, about 90909 cases to each.
        const TEntradas n = Sorteia(sorteio, k % Formas);
        // The && counts a case only when the results differ, and describes just the first ten. The
        // total is still checked after the loop.
        if (Avalia<S>(n) != Avalia<X>(n) && ++falhas <= 10) ADD_FAILURE() << Descreve(n);
    }
    // The time is only printed; no limit depends on it.
    const double s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    EXPECT_EQ(0, falhas) << "of " << Casos;
    std::cout << Casos << " random cases, drawn and evaluated in both types, in " << s << " s\n";
}

// Dividing by a power of two only moves the exponent, until the quotient falls into the
// denormals (rounding there) or passes the largest value: every exponent pair, random significands.
TEST(ExtendidoContraX87, QuocientePorPotenciaDeDois) {
    TSorteio sorteio(20261216);
    int falhas = 0;
    for (int32_t ea = -16445; ea <= 16383; ea += 97) {
        for (int32_t eb = -16445; eb <= 16383; eb += 211) {
            // Setting the top bit makes the significand normal, so ea is the true exponent of the
            // leading bit.
            const uint64_t sig = sorteio.Bits() | Topo;
            // Below -16382 the exponent field can go no lower, so the significand is shifted
            // instead. At ea = -16445 the shift is 63 and leaves D(1). A lower start would reach a
            // shift of 64, which is undefined for a 64-bit value.
            const TImagem a = ea < -16382 ? D(sig >> (-16382 - ea)) : N(ea, sig);
            // The divisor stays an exact power of two even as a denormal, since its single bit is
            // only moved: at eb = -16445 it is D(1).
            const TImagem b = eb < -16382 ? D(Topo >> (-16382 - eb)) : N(eb);
            for (const TImagem& x : {a, Neg(a)}) {
                // The images can be compared directly, because a finite value divided by a finite
                // nonzero one gives no NaN.
                const std::string s = Imagem(x.Como<S>() / b.Como<S>());
                const std::string e = Imagem(x.Como<X>() / b.Como<X>());
                if (s != e && ++falhas <= 10)
                    ADD_FAILURE() << Imagem(x.Como<S>()) << " / 2^" << eb << ": " << s << " vs "
                                  << e;
            }
        }
    }
    EXPECT_EQ(0, falhas);
}

} // namespace

#endif
