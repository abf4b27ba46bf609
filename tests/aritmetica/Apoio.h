#pragma once
// Helpers of the extended-type tests: printing, bit images, and a seeded source of operands
// whose exponents crowd where the roundings are hard (ties, every denormal range, the edges of
// overflow) instead of spreading evenly over 32 767 binades.
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "aritmetica/Bits.h"
#include "aritmetica/Extendido.h"

// The implementations a typed test runs on: the software one everywhere, the x87 one where the
// target has it.
#ifdef KOPLA_TEM_X87
using TiposExtendidos = testing::Types<TExtendidoSoft, TExtendidoX87>;
#else
using TiposExtendidos = testing::Types<TExtendidoSoft>;
#endif

// The 80-bit image as sign-and-exponent:significand in hex.
template <class T> std::string Imagem(T x) {
    char b[40];
    std::snprintf(b, sizeof b, "%04x:%016llx", x.SinalEExpoente(),
                  static_cast<unsigned long long>(x.Significando()));
    return b;
}

inline void PrintTo(const TExtendidoSoft& x, std::ostream* os) {
    *os << Imagem(x) << " (" << x.ParaDouble() << ")";
}
#ifdef KOPLA_TEM_X87
inline void PrintTo(const TExtendidoX87& x, std::ostream* os) {
    *os << Imagem(x) << " (" << x.ParaDouble() << ")";
}
#endif

// Bit images, so that -0 differs from +0; every NaN is the same, its payload is not compared.
template <class T> std::string Marca(T x) {
    return x.EhNaN() ? "NaN" : Imagem(x);
}
inline std::string Marca(float f) {
    char b[16];
    if (f != f) return "NaN";
    std::snprintf(b, sizeof b, "%08x", BitsComo<uint32_t>(f));
    return b;
}
inline std::string Marca(double d) {
    char b[24];
    if (d != d) return "NaN";
    std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(BitsComo<uint64_t>(d)));
    return b;
}

// The same as a number, cheap enough for millions of comparisons.
inline unsigned __int128 Chave(float f) {
    return f != f ? ~static_cast<unsigned __int128>(0) : BitsComo<uint32_t>(f);
}
inline unsigned __int128 Chave(double d) {
    return d != d ? ~static_cast<unsigned __int128>(0) : BitsComo<uint64_t>(d);
}
template <class T> unsigned __int128 Chave(T x) {
    return x.EhNaN() ? ~static_cast<unsigned __int128>(0)
                     : static_cast<unsigned __int128>(x.SinalEExpoente()) << 64 | x.Significando();
}

// The same bits, or both NaN; the images are printed only when they differ.
#define EXPECT_MESMOS_BITS(esperado, obtido)                                                       \
    if (Chave(esperado) != Chave(obtido))                                                          \
    ADD_FAILURE() << #obtido << ": " << Marca(obtido) << ", expected " << Marca(esperado)

// (-1)^negativo × sig × 2^(e-63) for a sig with its top bit set, put together from the memory
// image, never through the rounding under test: denormal below the range (the bits shifted out
// are dropped), infinity above it.
template <class T> T Monta(bool negativo, uint64_t sig, int32_t e) {
    const uint16_t sinal = negativo ? 0x8000 : 0;
    const int32_t b = e + 16383;
    if (b >= 0x7FFF) return T::DosBits(sinal | 0x7FFF, uint64_t{1} << 63);
    if (b >= 1) return T::DosBits(static_cast<uint16_t>(sinal | b), sig);
    const int32_t s = 1 - b;
    return T::DosBits(sinal, s >= 64 ? 0 : sig >> s);
}

// splitmix64: the same sequence from the same seed with every compiler and library.
class TSorteio {
public:
    explicit TSorteio(uint64_t semente) : s_(semente) {}

    uint64_t Bits() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    // Uniform enough in [de, ate] for a test.
    int32_t Entre(int32_t de, int32_t ate) {
        return de + static_cast<int32_t>(Bits() % (static_cast<uint64_t>(ate - de) + 1));
    }
    bool Moeda() { return Bits() & 1; }

    // A significand of `bits` bits, its top bit set: now and then with a long run of zeros or
    // ones at its foot, which makes products and sums land on or next to a tie, or with only
    // its lowest bits besides the top one, which puts a far smaller addend's last bit (the
    // sticky bit) right under a tie.
    uint64_t Significando(int bits) {
        const uint64_t topo = uint64_t{1} << (bits - 1);
        uint64_t m = Bits();
        switch (Bits() % 8) {
        case 0:
            m &= ~uint64_t{0} << Entre(0, 63);
            break;
        case 1:
            m |= ~(~uint64_t{0} << Entre(0, 63));
            break;
        case 2:
            m = Moeda() ? 0 : ~uint64_t{0};
            break;
        case 3:
            m &= ~uint64_t{0} << Entre(32, 63);
            break;
        case 4:
            m &= 3;
            break;
        default:
            break;
        }
        return (bits == 64 ? m : m & (topo * 2 - 1)) | topo;
    }

    // An unbiased binary exponent (of the leading bit) near one of the hard places, or anywhere.
    int32_t Expoente() {
        static constexpr int32_t centros[] = {0,    -126,   -149,   128,   -1022, -1074,
                                              1024, -16382, -16445, 16384, 32,    -32};
        if (Bits() % 4 == 0) return Entre(-16460, 16390);
        return centros[Bits() % std::size(centros)] + Entre(-40, 40);
    }

    // An extended value whose leading bit is 2^e (denormal or zero below the range, infinity
    // above it), of either sign.
    template <class T> T Extendido(int32_t e) { return Monta<T>(Moeda(), Significando(64), e); }
    template <class T> T Extendido() { return Extendido<T>(Expoente()); }

    // A float (or double) near 2^e, denormals included; zero and infinity at the ends.
    float Float(int32_t e) {
        e = e < -150 ? -150 : e > 128 ? 128 : e;
        const uint32_t sinal = Moeda() ? 0x80000000u : 0;
        if (e == 128) return BitsComo<float>(sinal | 0x7F800000u);
        if (e == -150) return BitsComo<float>(sinal);
        const uint32_t m = static_cast<uint32_t>(Significando(24));
        if (e >= -126) return BitsComo<float>(sinal | uint32_t(e + 127) << 23 | (m & 0x7FFFFFu));
        return BitsComo<float>(sinal | m >> (-126 - e));
    }
    double Double(int32_t e) {
        e = e < -1075 ? -1075 : e > 1024 ? 1024 : e;
        const uint64_t sinal = Moeda() ? uint64_t{1} << 63 : 0;
        if (e == 1024) return BitsComo<double>(sinal | uint64_t{0x7FF} << 52);
        if (e == -1075) return BitsComo<double>(sinal);
        const uint64_t m = Significando(53);
        if (e >= -1022)
            return BitsComo<double>(sinal | uint64_t(e + 1023) << 52 |
                                    (m & ((uint64_t{1} << 52) - 1)));
        return BitsComo<double>(sinal | m >> (-1022 - e));
    }
    int32_t Inteiro() {
        const int bits = Entre(0, 31);
        const int32_t v = static_cast<int32_t>(Bits() >> (64 - bits - 1) >> 1);
        return Moeda() ? -v : v;
    }

private:
    uint64_t s_;
};
