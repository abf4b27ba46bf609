#pragma once
// The x87 80-bit extended format computed with integers, for targets whose long double is some
// other format: sign, 15-bit exponent (bias 16383), 64-bit significand with an explicit integer
// bit, round to nearest even, gradual underflow, overflow to infinity. Every result has the bits
// the x87 gives in its default environment (extended precision, round to nearest); of a NaN only
// its being a NaN is promised. Unnormals and pseudo-denormals are read by their value and never
// produced.
#include <bit>
#include <cstdint>
#include <utility>

#include "aritmetica/Bits.h"

class TExtendidoSoft {
public:
    TExtendidoSoft() = default; // +0
    explicit TExtendidoSoft(float v);
    explicit TExtendidoSoft(double v);
    explicit TExtendidoSoft(int32_t v) : TExtendidoSoft(static_cast<int64_t>(v)) {}
    explicit TExtendidoSoft(int64_t v);

    // (-1)^negativo × significando × 2^expoente, rounded once to nearest even into the format.
    static TExtendidoSoft DasPartes(bool negativo, uint64_t significando, int32_t expoente);
    // The 80-bit memory image: sign and biased exponent, then the significand.
    static TExtendidoSoft DosBits(uint16_t sinalEExpoente, uint64_t significando) {
        return TExtendidoSoft(sinalEExpoente, significando);
    }
    uint16_t SinalEExpoente() const { return se_; }
    uint64_t Significando() const { return sig_; }

    TExtendidoSoft operator-() const { return TExtendidoSoft(se_ ^ 0x8000u, sig_); }
    TExtendidoSoft Abs() const { return TExtendidoSoft(se_ & 0x7FFFu, sig_); }

    friend TExtendidoSoft operator+(TExtendidoSoft a, TExtendidoSoft b) { return Soma(a, b, 0); }
    friend TExtendidoSoft operator-(TExtendidoSoft a, TExtendidoSoft b) {
        return Soma(a, b, 0x8000u);
    }
    friend TExtendidoSoft operator*(TExtendidoSoft a, TExtendidoSoft b);
    friend TExtendidoSoft operator/(TExtendidoSoft a, TExtendidoSoft b);

    friend bool operator==(TExtendidoSoft a, TExtendidoSoft b) {
        if (a.EhNaN() || b.EhNaN()) return false;
        return (a.sig_ == 0 && b.sig_ == 0) || (a.se_ == b.se_ && a.sig_ == b.sig_);
    }
    friend bool operator!=(TExtendidoSoft a, TExtendidoSoft b) { return !(a == b); }
    friend bool operator<(TExtendidoSoft a, TExtendidoSoft b) {
        return !a.EhNaN() && !b.EhNaN() && Menor(a, b);
    }
    friend bool operator>(TExtendidoSoft a, TExtendidoSoft b) { return b < a; }
    friend bool operator<=(TExtendidoSoft a, TExtendidoSoft b) {
        return !a.EhNaN() && !b.EhNaN() && !Menor(b, a);
    }
    friend bool operator>=(TExtendidoSoft a, TExtendidoSoft b) { return b <= a; }

    // Each a single rounding to nearest even: overflow gives ±infinity, tiny values the
    // narrower format's denormals or a signed zero.
    float ParaFloat() const { return BitsComo<float>(static_cast<uint32_t>(Estreita<24, 8>())); }
    double ParaDouble() const { return BitsComo<double>(Estreita<53, 11>()); }

    bool EhNaN() const { return (se_ & 0x7FFFu) == 0x7FFFu && sig_ != Inteiro; }
    bool EhInfinito() const { return (se_ & 0x7FFFu) == 0x7FFFu && sig_ == Inteiro; }
    bool EhFinito() const { return (se_ & 0x7FFFu) != 0x7FFFu; }
    bool Negativo() const { return (se_ & 0x8000u) != 0; }

private:
    using U128 = unsigned __int128;
    static constexpr uint64_t Inteiro = uint64_t{1} << 63; // the explicit integer bit
    static constexpr uint32_t Maximo = 0x7FFF;             // the exponent of infinity and NaN
    // A finite encoding's value is sig × 2^(max(biased exponent, 1) - Deslocamento).
    static constexpr int32_t Deslocamento = 16383 + 63;

    TExtendidoSoft(uint32_t se, uint64_t sig) : sig_(sig), se_(static_cast<uint16_t>(se)) {}

    // Zero, infinity or NaN: the operands that the products and quotients treat apart.
    bool ZeroOuEspecial() const { return (se_ & Maximo) == Maximo || sig_ == 0; }
    static int32_t Expoente(uint32_t se) {
        const int32_t e = static_cast<int32_t>(se & Maximo);
        return (e == 0 ? 1 : e) - Deslocamento;
    }
    static TExtendidoSoft Infinito(uint32_t sinal) { return {sinal | Maximo, Inteiro}; }
    // What the x87 gives for 0/0, ∞-∞, 0×∞ and ∞/∞: the negative quiet NaN "indefinite".
    static TExtendidoSoft Indefinido() { return {0xFFFFu, Inteiro | Inteiro >> 1}; }
    // A NaN operand comes back quiet; of two, the one with the larger significand.
    static TExtendidoSoft NaNDe(TExtendidoSoft a, TExtendidoSoft b) {
        const uint64_t quieto = Inteiro | Inteiro >> 1;
        if (!a.EhNaN() || (b.EhNaN() && (b.sig_ | quieto) > (a.sig_ | quieto))) a = b;
        return {a.se_, a.sig_ | quieto};
    }

    // (-1)^sinal × m × 2^e (m ≠ 0, the lowest bit possibly a sticky bit standing for anything
    // below it) rounded to nearest even: the one rounding point of every operation.
    static TExtendidoSoft Arredonda(uint32_t sinal, int32_t e, U128 m) {
        const uint64_t alto = static_cast<uint64_t>(m >> 64);
        const int zeros =
            alto ? std::countl_zero(alto) : 64 + std::countl_zero(static_cast<uint64_t>(m));
        m <<= zeros;
        // The biased exponent of the leading bit, now bit 127.
        int32_t b = e - zeros + 127 + 16383;
        if (b >= 1) [[likely]] {
            uint64_t sig = static_cast<uint64_t>(m >> 64);
            const uint64_t resto = static_cast<uint64_t>(m);
            sig += resto > Inteiro || (resto == Inteiro && (sig & 1));
            if (sig == 0) { // rounded up into the next binade
                sig = Inteiro;
                ++b;
            }
            if (b >= static_cast<int32_t>(Maximo)) return Infinito(sinal);
            return {sinal | static_cast<uint32_t>(b), sig};
        }
        // Denormal: the significand counts units of 2^(1 - Deslocamento).
        const int32_t s = 65 - b; // ≥ 65
        uint64_t sig;
        if (s >= 128) {
            const U128 meio = U128{1} << 127;
            sig = s == 128 && m > meio; // m × 2^e against half the smallest denormal
        } else {
            sig = static_cast<uint64_t>(m >> s);
            const U128 resto = m << (128 - s), meio = U128{1} << 127;
            sig += resto > meio || (resto == meio && (sig & 1));
        }
        // A carry into the integer bit is the smallest normal, exponent 1.
        return {sinal | static_cast<uint32_t>(sig >> 63), sig};
    }

    static TExtendidoSoft Soma(TExtendidoSoft a, TExtendidoSoft b, uint32_t trocaSinalDeB);
    static TExtendidoSoft EspecialDaSoma(TExtendidoSoft a, TExtendidoSoft b, uint32_t sinalB);

    static bool Menor(TExtendidoSoft a, TExtendidoSoft b) {
        const auto magnitude = [](TExtendidoSoft x) {
            return x.sig_ == 0 ? U128{0} : U128{x.se_ & Maximo} << 64 | x.sig_;
        };
        if (a.sig_ == 0 && b.sig_ == 0) return false; // +0 == -0
        if (a.Negativo() != b.Negativo()) return a.Negativo();
        return a.Negativo() ? magnitude(b) < magnitude(a) : magnitude(a) < magnitude(b);
    }

    template <int P, int W> uint64_t Estreita() const;

    uint64_t sig_ = 0;
    uint16_t se_ = 0;
};

inline TExtendidoSoft TExtendidoSoft::DasPartes(bool negativo, uint64_t significando,
                                                int32_t expoente) {
    const uint32_t sinal = negativo ? 0x8000u : 0;
    if (significando == 0) return {sinal, 0};
    // Far enough out that the result is ±infinity or ±0 either way, and no int overflow.
    expoente = expoente < -40000 ? -40000 : expoente > 40000 ? 40000 : expoente;
    return Arredonda(sinal, expoente, significando);
}

inline TExtendidoSoft::TExtendidoSoft(int64_t v) {
    if (v == 0) return;
    const uint64_t u = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    const int zeros = std::countl_zero(u);
    sig_ = u << zeros;
    se_ = static_cast<uint16_t>((v < 0 ? 0x8000u : 0) | static_cast<uint32_t>(16383 + 63 - zeros));
}

inline TExtendidoSoft::TExtendidoSoft(float v) {
    const uint32_t u = BitsComo<uint32_t>(v);
    const uint32_t sinal = (u >> 16) & 0x8000u, e = (u >> 23) & 0xFFu;
    const uint64_t f = u & 0x7FFFFFu;
    if (e == 0xFF) { // infinity, or a NaN made quiet as loading it does
        *this = {sinal | Maximo, Inteiro | f << 40 | (f ? Inteiro >> 1 : 0)};
    } else if (e != 0) {
        *this = {sinal | (e - 127 + 16383), Inteiro | f << 40};
    } else if (f != 0) { // float denormal: f × 2^-149, a normal number here
        const int zeros = std::countl_zero(f);
        *this = {sinal | static_cast<uint32_t>(16383 - 149 + 63 - zeros), f << zeros};
    } else {
        se_ = static_cast<uint16_t>(sinal);
    }
}

inline TExtendidoSoft::TExtendidoSoft(double v) {
    const uint64_t u = BitsComo<uint64_t>(v);
    const uint32_t sinal = static_cast<uint32_t>(u >> 48) & 0x8000u;
    const uint32_t e = static_cast<uint32_t>(u >> 52) & 0x7FFu;
    const uint64_t f = u & ((uint64_t{1} << 52) - 1);
    if (e == 0x7FF) {
        *this = {sinal | Maximo, Inteiro | f << 11 | (f ? Inteiro >> 1 : 0)};
    } else if (e != 0) {
        *this = {sinal | (e - 1023 + 16383), Inteiro | f << 11};
    } else if (f != 0) { // double denormal: f × 2^-1074
        const int zeros = std::countl_zero(f);
        *this = {sinal | static_cast<uint32_t>(16383 - 1074 + 63 - zeros), f << zeros};
    } else {
        se_ = static_cast<uint16_t>(sinal);
    }
}

inline TExtendidoSoft TExtendidoSoft::Soma(TExtendidoSoft a, TExtendidoSoft b,
                                           uint32_t trocaSinalDeB) {
    const uint32_t sinalB = (b.se_ ^ trocaSinalDeB) & 0x8000u;
    if ((a.se_ & Maximo) == Maximo || (b.se_ & Maximo) == Maximo || a.sig_ == 0 || b.sig_ == 0)
        [[unlikely]]
        return EspecialDaSoma(a, b, sinalB);
    uint32_t sa = a.se_ & 0x8000u, sb = sinalB;
    uint64_t ma = a.sig_, mb = b.sig_;
    // Normalised, so that the alignment below keeps every bit of a denormal operand.
    const int za = std::countl_zero(ma), zb = std::countl_zero(mb);
    ma <<= za;
    mb <<= zb;
    int32_t ea = Expoente(a.se_) - za, eb = Expoente(b.se_) - zb;
    if (ea < eb || (ea == eb && ma < mb)) {
        std::swap(ma, mb);
        std::swap(ea, eb);
        std::swap(sa, sb);
    }
    // a at bits 126..63; b shifted right by the exponent difference. Up to 63 places the shift
    // is exact; beyond that, the bits it drops leave a sticky bit in bit 0, which keeps the
    // difference odd and so off every rounding boundary.
    const uint32_t d = static_cast<uint32_t>(ea - eb);
    const U128 x = U128{ma} << 63;
    U128 y;
    if (d <= 63)
        y = (U128{mb} << 63) >> d;
    else if (d < 127)
        y = (mb >> (d - 63)) | ((mb << (127 - d)) != 0);
    else
        y = 1;
    if (sa == sb) return Arredonda(sa, ea - 63, x + y);
    const U128 r = x - y;
    if (r == 0) return {}; // x - x = +0 when rounding to nearest
    return Arredonda(sa, ea - 63, r);
}

inline TExtendidoSoft operator*(TExtendidoSoft a, TExtendidoSoft b) {
    using T = TExtendidoSoft;
    const uint32_t sinal = (a.se_ ^ b.se_) & 0x8000u;
    if (a.ZeroOuEspecial() || b.ZeroOuEspecial()) [[unlikely]] {
        if (a.EhNaN() || b.EhNaN()) return T::NaNDe(a, b);
        if (a.EhInfinito() || b.EhInfinito())
            return a.sig_ == 0 || b.sig_ == 0 ? T::Indefinido() : T::Infinito(sinal);
        return {sinal, 0};
    }
    return T::Arredonda(sinal, T::Expoente(a.se_) + T::Expoente(b.se_), T::U128{a.sig_} * b.sig_);
}

inline TExtendidoSoft operator/(TExtendidoSoft a, TExtendidoSoft b) {
    using T = TExtendidoSoft;
    const uint32_t sinal = (a.se_ ^ b.se_) & 0x8000u;
    if (a.ZeroOuEspecial() || b.ZeroOuEspecial()) [[unlikely]] {
        if (a.EhNaN() || b.EhNaN()) return T::NaNDe(a, b);
        if (a.EhInfinito()) return b.EhInfinito() ? T::Indefinido() : T::Infinito(sinal);
        if (b.EhInfinito()) return {sinal, 0};
        if (b.sig_ == 0) return a.sig_ == 0 ? T::Indefinido() : T::Infinito(sinal);
        return {sinal, 0};
    }
    // By a power of two (the scale's 1 among them): only the exponent moves, rounded as any
    // result for the denormals and overflow it may reach.
    if (b.sig_ == T::Inteiro)
        return T::Arredonda(sinal, T::Expoente(a.se_) - T::Expoente(b.se_) - 63, T::U128{a.sig_});
    const int za = std::countl_zero(a.sig_), zb = std::countl_zero(b.sig_);
    const uint64_t ma = a.sig_ << za, mb = b.sig_ << zb;
    // ma × 2^63 / mb lies in [2^62, 2^64): one 128-by-64 division, then two more quotient
    // bits and the remainder's sticky bit, enough to round 64 bits.
    const T::U128 n = T::U128{ma} << 63;
    // The quotient fits 64 bits (ma / 2 < mb), the fast case of the run-time library's
    // 128-bit division: one hardware division where the processor has one.
    const uint64_t q = static_cast<uint64_t>(n / mb);
    uint64_t r = static_cast<uint64_t>(n - T::U128{q} * mb);
    T::U128 m = q;
    for (int i = 0; i < 2; ++i) { // r < mb: 2r ≥ mb without overflow is r ≥ mb - r
        const bool bit = r >= mb - r;
        r = bit ? r - (mb - r) : r << 1;
        m = m << 1 | bit;
    }
    m = m << 1 | (r != 0);
    return T::Arredonda(sinal, T::Expoente(a.se_) - za - T::Expoente(b.se_) + zb - 66, m);
}

// Rounds to the IEEE binary format of P significand bits (the hidden one included) and W
// exponent bits; gives its bits.
template <int P, int W> inline uint64_t TExtendidoSoft::Estreita() const {
    constexpr int32_t maximo = (1 << W) - 1, vies = maximo >> 1;
    constexpr uint64_t infinito = uint64_t{maximo} << (P - 1);
    const uint64_t sinal = static_cast<uint64_t>(se_ >> 15) << (P - 1 + W);
    if ((se_ & Maximo) == Maximo) [[unlikely]] {
        if (sig_ == Inteiro) return sinal | infinito;
        // A NaN keeps the top of its fraction and is quiet.
        return sinal | infinito | uint64_t{1} << (P - 2) | (sig_ << 1) >> (65 - P);
    }
    if (sig_ == 0) return sinal;
    const int zeros = std::countl_zero(sig_);
    const uint64_t m = sig_ << zeros;
    // The biased exponent of the leading bit in the narrow format.
    const int32_t b = Expoente(se_) + 63 - zeros + vies;
    if (b >= maximo) return sinal | infinito;
    // Bits to drop: those below the narrow significand, more below its denormals.
    const int32_t s = 64 - P + (b >= 1 ? 0 : 1 - b);
    uint64_t mantido;
    if (s >= 64) {
        mantido = s == 64 && m > Inteiro; // against half the smallest denormal
    } else {
        mantido = m >> s;
        const uint64_t resto = m << (64 - s);
        mantido += resto > Inteiro || (resto == Inteiro && (mantido & 1));
    }
    // A carry out of the significand moves into the exponent field, up to infinity.
    return b >= 1 ? sinal | ((uint64_t(b - 1) << (P - 1)) + mantido) : sinal | mantido;
}

inline TExtendidoSoft TExtendidoSoft::EspecialDaSoma(TExtendidoSoft a, TExtendidoSoft b,
                                                     uint32_t sinalB) {
    if (a.EhNaN() || b.EhNaN()) return NaNDe(a, b);
    if (a.EhInfinito()) {
        if (b.EhInfinito() && (a.se_ & 0x8000u) != sinalB) return Indefinido();
        return a;
    }
    if (b.EhInfinito()) return Infinito(sinalB);
    if (b.sig_ == 0) {
        // -0 + -0 = -0; a zero sum of opposite signs is +0.
        if (a.sig_ == 0) return {(a.se_ & 0x8000u & sinalB), 0};
        return a;
    }
    return {sinalB | (b.se_ & Maximo), b.sig_}; // 0 ± b
}
