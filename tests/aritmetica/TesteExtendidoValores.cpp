// The extended types on every machine: known quotients, DasPartes' one rounding, exact
// construction and its round trips through float and double, the denormals of the narrowing,
// and IEEE ordering. Each test runs on the software type, and on the x87 one where it exists.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Apoio.h"
#include "aritmetica/Bits.h"

namespace {

template <class T> class ExtendidoValores : public testing::Test {};
TYPED_TEST_SUITE(ExtendidoValores, TiposExtendidos);

constexpr uint64_t Topo = uint64_t{1} << 63;
constexpr uint64_t Uns = ~uint64_t{0};

struct TImagem {
    uint16_t se;
    uint64_t sig;
    friend bool operator==(const TImagem&, const TImagem&) = default;
};
template <class T> TImagem Img(T x) {
    return {x.SinalEExpoente(), x.Significando()};
}
void PrintTo(const TImagem& i, std::ostream* os) {
    *os << Imagem(TExtendidoSoft::DosBits(i.se, i.sig));
}

// p/q rounded to 64 bits by long division with integers: p·2^k/q in [2^63, 2^64), the
// remainder deciding the last bit (q odd or a power of two: never a tie).
TImagem QuocienteExato(uint32_t p, uint32_t q) {
    using U128 = unsigned __int128;
    int k = 0;
    while ((U128{p} << k) / q < Topo)
        ++k;
    const U128 n = U128{p} << k;
    uint64_t sig = static_cast<uint64_t>(n / q);
    const U128 resto = n % q;
    if (2 * resto > q) ++sig;
    if (sig == 0) return {static_cast<uint16_t>(16383 + 64 - k), Topo}; // 2^64 after rounding
    return {static_cast<uint16_t>(16383 + 63 - k), sig};
}

TYPED_TEST(ExtendidoValores, QuocientesConhecidos) {
    using T = TypeParam;
    // The classic images: 0.1 and 2/3 round up, their last digit D and B.
    EXPECT_EQ((TImagem{0x3FFB, 0xCCCCCCCCCCCCCCCDu}), Img(T(1) / T(10)));
    EXPECT_EQ((TImagem{0x3FFE, 0xAAAAAAAAAAAAAAABu}), Img(T(2) / T(3)));
    EXPECT_EQ((TImagem{0x3FFD, 0xAAAAAAAAAAAAAAABu}), Img(T(1) / T(3)));
    const std::pair<uint32_t, uint32_t> fracoes[] = {
        {1, 180},   {1, 10}, {2, 3}, {1, 60},      {1, 24},         {1, 7},          {22, 7},
        {355, 113}, {1, 3},  {5, 9}, {1000000, 3}, {2147483647, 3}, {3, 2147483647}, {1, 1u << 31}};
    for (const auto& [p, q] : fracoes) {
        const T quociente = T(static_cast<int64_t>(p)) / T(static_cast<int64_t>(q));
        EXPECT_EQ(QuocienteExato(p, q), Img(quociente)) << p << "/" << q;
    }
}

TYPED_TEST(ExtendidoValores, DasPartesArredondaUmaVez) {
    using T = TypeParam;
    struct TCaso {
        bool negativo;
        uint64_t sig;
        int32_t expoente;
        TImagem esperado;
    };
    const TCaso casos[] = {
        {false, 1, 0, {0x3FFF, Topo}},
        {false, 6, 10, {0x400B, Topo | Topo >> 1}}, // 1.5 × 2^12
        {false, Uns, 0, {0x403E, Uns}},             // 2^64 - 1, exactly
        {true, 0, 77, {0x8000, 0}},                 // -0
        {false, 1, -16445, {0x0000, 1}},            // the smallest denormal
        {false, 3, -16446, {0x0000, 2}},            // 1.5 units: tie, to the even 2
        {false, 5, -16446, {0x0000, 2}},            // 2.5: to 2
        {false, 7, -16446, {0x0000, 4}},            // 3.5: to 4
        {true, 1, -16446, {0x8000, 0}},             // half a unit: tie, to -0
        {false, 3, -16447, {0x0000, 1}},            // 0.75: up
        {false, Uns, -16508, {0x0000, 2}},          // 2 - 2^-63 units: 2
        {false, Uns, -16446, {0x0001, Topo}},       // 2^63 - 1/2 units: up to the smallest normal
        {false, Topo - 1, -16446, {0x0000, Topo >> 1}}, // 2^62 - 1/2: to the even 2^62
        {false, Uns, 16320, {0x7FFE, Uns}},             // the largest
        {false, Uns, 16321, {0x7FFF, Topo}},            // overflow
        {true, Topo, 16321, {0xFFFF, Topo}},            // -2^16384: -infinity
        {false, 1, 100000000, {0x7FFF, Topo}},
        {false, Uns, -100000000, {0x0000, 0}},
        {true, Uns, std::numeric_limits<int32_t>::min(), {0x8000, 0}},
    };
    for (const TCaso& c : casos)
        EXPECT_EQ(c.esperado, Img(T::DasPartes(c.negativo, c.sig, c.expoente)))
            << (c.negativo ? "-" : "") << c.sig << " × 2^" << c.expoente;
}

TYPED_TEST(ExtendidoValores, InteirosExatos) {
    using T = TypeParam;
    EXPECT_EQ((TImagem{0xC01E, Topo}), Img(T(std::numeric_limits<int32_t>::min())));
    EXPECT_EQ((TImagem{0xC03E, Topo}), Img(T(std::numeric_limits<int64_t>::min())));
    EXPECT_EQ((TImagem{0x403D, Uns - 1}), Img(T(std::numeric_limits<int64_t>::max())));
    EXPECT_EQ((TImagem{0x0000, 0}), Img(T(0)));
    EXPECT_EQ((TImagem{0x0000, 0}), Img(T()));
    // The hardware's own int → double and int → float conversions round once, as ours must.
    TSorteio r(3);
    for (int i = 0; i < 20000; ++i) {
        const int64_t v = static_cast<int64_t>(r.Bits()) >> r.Entre(0, 63);
        EXPECT_MESMOS_BITS(static_cast<double>(v), T(v).ParaDouble()) << v;
        EXPECT_MESMOS_BITS(static_cast<float>(v), T(v).ParaFloat()) << v;
        const int32_t w = static_cast<int32_t>(v);
        EXPECT_MESMOS_BITS(static_cast<double>(w), T(w).ParaDouble()) << w;
    }
}

// Every float pattern class: zeros, denormals, normals, infinities, NaNs.
TYPED_TEST(ExtendidoValores, IdaEVoltaDeFloatEDouble) {
    using T = TypeParam;
    TSorteio r(11);
    for (int i = 0; i < 200000; ++i) {
        const float f = r.Float(r.Entre(-151, 129));
        const float g = BitsComo<float>(static_cast<uint32_t>(r.Bits()));
        for (float x : {f, g}) {
            EXPECT_MESMOS_BITS(x, T(x).ParaFloat());
            EXPECT_MESMOS_BITS(static_cast<double>(x), T(x).ParaDouble());
        }
        const double d = r.Double(r.Entre(-1076, 1025));
        const double e = BitsComo<double>(r.Bits());
        for (double x : {d, e}) {
            EXPECT_MESMOS_BITS(x, T(x).ParaDouble());
            // double → float in hardware is one correct rounding, denormals included.
            EXPECT_MESMOS_BITS(static_cast<float>(x), T(x).ParaFloat()) << x;
        }
        if (testing::Test::HasFailure()) break;
    }
}

// Values with bits beyond a double's reach, where a detour through double would round twice.
TYPED_TEST(ExtendidoValores, EstreitamentoComUmSoArredondamento) {
    using T = TypeParam;
    struct TCaso {
        TImagem x;
        uint32_t paraFloat;
        uint64_t paraDouble;
    };
    const TCaso casos[] = {
        // 2^-150 (1 + 2^-63): above half the smallest float denormal, so that denormal.
        {{16383 - 150, Topo | 1}, 0x00000001, 0x3690000000000000u},
        // Exactly half of it: a tie, to +0.
        {{16383 - 150, Topo}, 0x00000000, 0x3690000000000000u},
        // 1 + 2^-24 + 2^-63: just above the float tie; via double it would be the tie itself.
        {{0x3FFF, Topo | Topo >> 24 | 1}, 0x3F800001, 0x3FF0000010000000u},
        // 1 + 2^-53 + 2^-63: just above the double tie.
        {{0x3FFF, Topo | Topo >> 53 | 1}, 0x3F800000, 0x3FF0000000000001u},
        // Just below 2^-126: up to the smallest normal float.
        {{16383 - 127, Uns}, 0x00800000, 0x3810000000000000u},
        // Just below 2^128: float overflow.
        {{16383 + 127, Uns}, 0x7F800000, 0x47F0000000000000u},
        // 2^-1075 (1 + 2^-63) and its tie: the smallest double denormal, and +0.
        {{16383 - 1075, Topo | 1}, 0x00000000, 0x0000000000000001u},
        {{16383 - 1075, Topo}, 0x00000000, 0x0000000000000000u},
        // 3 × 2^-1075: a tie between 1 and 2 units, to the even 2.
        {{16383 - 1074, Topo | Topo >> 1}, 0x00000000, 0x0000000000000002u},
        // An extended denormal, both signs.
        {{0x0000, 1}, 0x00000000, 0x0000000000000000u},
        {{0x8000, 1}, 0x80000000, 0x8000000000000000u},
        // -(2^1024 - 2^960): beyond the largest double and half its ulp; the sign is kept.
        {{0x8000 | (16383 + 1023), Uns}, 0xFF800000, 0xFFF0000000000000u},
    };
    for (const TCaso& c : casos) {
        const T x = T::DosBits(c.x.se, c.x.sig);
        EXPECT_EQ(c.paraFloat, BitsComo<uint32_t>(x.ParaFloat())) << Imagem(x);
        EXPECT_EQ(c.paraDouble, BitsComo<uint64_t>(x.ParaDouble())) << Imagem(x);
    }
}

// An ascending ladder: every pair must compare by its places, whatever the encodings.
TYPED_TEST(ExtendidoValores, OrdemIEEE) {
    using T = TypeParam;
    const auto d = [](uint16_t se, uint64_t sig) { return T::DosBits(se, sig); };
    const std::vector<std::vector<T>> degraus = {
        {d(0xFFFF, Topo)},
        {d(0xFFFE, Uns)},
        {T(-1.5)},
        {T(-1)},
        {d(0x8001, Topo)},
        {d(0x8000, Topo - 1)},
        {d(0x8000, 1)},
        {T(), -T(), T(0.0f), T(-0.0)},
        {d(0x0000, 1)},
        {d(0x0000, 2)},
        {d(0x0001, Topo)},
        {T(1)},
        {d(0x3FFF, Topo | 1)},
        {T(2)},
        {d(0x7FFE, Uns)},
        {d(0x7FFF, Topo)},
    };
    for (size_t i = 0; i < degraus.size(); ++i)
        for (size_t j = 0; j < degraus.size(); ++j)
            for (const T& a : degraus[i])
                for (const T& b : degraus[j]) {
                    SCOPED_TRACE(Imagem(a) + " against " + Imagem(b));
                    EXPECT_EQ(i == j, a == b);
                    EXPECT_EQ(i != j, a != b);
                    EXPECT_EQ(i < j, a < b);
                    EXPECT_EQ(i <= j, a <= b);
                    EXPECT_EQ(i > j, a > b);
                    EXPECT_EQ(i >= j, a >= b);
                }
    const T nan = T(0) / T(0);
    EXPECT_TRUE(nan.EhNaN());
    for (const auto& degrau : degraus)
        for (const T& a : degrau)
            for (const auto& [x, y] : {std::pair{nan, a}, std::pair{a, nan}, std::pair{nan, nan}}) {
                EXPECT_FALSE(x == y);
                EXPECT_TRUE(x != y);
                EXPECT_FALSE(x < y);
                EXPECT_FALSE(x <= y);
                EXPECT_FALSE(x > y);
                EXPECT_FALSE(x >= y);
            }
}

// Signed zeros and the invalid operations, as IEEE-754 rounding to nearest has them.
TYPED_TEST(ExtendidoValores, ZerosInfinitosENaN) {
    using T = TypeParam;
    const T zero, um(1), inf = T(1) / zero, x(0.1f);
    const auto sinal = [](T v) { return std::string(v.Negativo() ? "-" : "+"); };
    EXPECT_EQ("+", sinal(x - x));
    EXPECT_EQ("+", sinal(-x + x));
    EXPECT_EQ("-", sinal(-zero + -zero));
    EXPECT_EQ("+", sinal(zero + -zero));
    EXPECT_EQ("-", sinal(-zero - zero));
    EXPECT_EQ("-", sinal(-zero * um));
    EXPECT_EQ("-", sinal(zero / -um));
    EXPECT_EQ("-", sinal(-um / inf));
    EXPECT_EQ("-", sinal(um / -zero));
    EXPECT_TRUE((um / -zero).EhInfinito());
    EXPECT_TRUE(inf.EhInfinito() && !inf.EhFinito() && !inf.EhNaN());
    for (const T& nan : {zero / zero, inf - inf, -inf + inf, zero * inf, inf * -zero, inf / inf}) {
        EXPECT_TRUE(nan.EhNaN()) << Imagem(nan);
        EXPECT_FALSE(nan.EhFinito());
        EXPECT_FALSE(nan.EhInfinito());
        EXPECT_TRUE((nan + um).EhNaN() && (um * nan).EhNaN() && (nan / nan).EhNaN());
        EXPECT_TRUE(nan.ParaFloat() != nan.ParaFloat());
        EXPECT_TRUE(nan.ParaDouble() != nan.ParaDouble());
    }
    EXPECT_EQ((TImagem{0x7FFF, Topo}), Img(inf + inf));
    EXPECT_EQ((TImagem{0xFFFF, Topo}), Img(-inf * um));
    EXPECT_EQ((TImagem{0x3FFF, Topo}), Img((-um).Abs()));
    EXPECT_EQ((TImagem{0x0000, 0}), Img((-zero).Abs()));
}

} // namespace
