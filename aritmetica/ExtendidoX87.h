#pragma once
// The extended type where long double is the x87 80-bit format itself: the hardware does the
// arithmetic, this only gives it the interface of TExtendidoSoft. Everything is inline, so that
// it costs what a plain long double costs.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define KOPLA_TEM_X87 1

class TExtendidoX87 {
public:
    TExtendidoX87() = default; // +0
    explicit TExtendidoX87(float v) : v_(v) {}
    explicit TExtendidoX87(double v) : v_(v) {}
    explicit TExtendidoX87(int32_t v) : v_(v) {}
    explicit TExtendidoX87(int64_t v) : v_(static_cast<long double>(v)) {}
    explicit TExtendidoX87(long double v) : v_(v) {}
    long double Nativo() const { return v_; }

    // (-1)^negativo × significando × 2^expoente, rounded once to nearest even into the format:
    // the significand fits exactly, the scaling rounds only in the denormal range.
    static TExtendidoX87 DasPartes(bool negativo, uint64_t significando, int32_t expoente) {
        const long double v = std::ldexp(static_cast<long double>(significando), expoente);
        return TExtendidoX87(negativo ? -v : v);
    }
    // The 80-bit memory image: sign and biased exponent, then the significand (little-endian).
    static TExtendidoX87 DosBits(uint16_t sinalEExpoente, uint64_t significando) {
        unsigned char b[sizeof(long double)] = {};
        std::memcpy(b, &significando, 8);
        std::memcpy(b + 8, &sinalEExpoente, 2);
        long double v;
        std::memcpy(&v, b, sizeof v);
        return TExtendidoX87(v);
    }
    uint16_t SinalEExpoente() const {
        uint16_t se;
        std::memcpy(&se, reinterpret_cast<const unsigned char*>(&v_) + 8, 2);
        return se;
    }
    uint64_t Significando() const {
        uint64_t sig;
        std::memcpy(&sig, &v_, 8);
        return sig;
    }

    TExtendidoX87 operator-() const { return TExtendidoX87(-v_); }
    TExtendidoX87 Abs() const { return TExtendidoX87(std::fabs(v_)); }

    friend TExtendidoX87 operator+(TExtendidoX87 a, TExtendidoX87 b) {
        return TExtendidoX87(a.v_ + b.v_);
    }
    friend TExtendidoX87 operator-(TExtendidoX87 a, TExtendidoX87 b) {
        return TExtendidoX87(a.v_ - b.v_);
    }
    friend TExtendidoX87 operator*(TExtendidoX87 a, TExtendidoX87 b) {
        return TExtendidoX87(a.v_ * b.v_);
    }
    friend TExtendidoX87 operator/(TExtendidoX87 a, TExtendidoX87 b) {
        return TExtendidoX87(a.v_ / b.v_);
    }
    friend bool operator==(TExtendidoX87 a, TExtendidoX87 b) { return a.v_ == b.v_; }
    friend bool operator!=(TExtendidoX87 a, TExtendidoX87 b) { return a.v_ != b.v_; }
    friend bool operator<(TExtendidoX87 a, TExtendidoX87 b) { return a.v_ < b.v_; }
    friend bool operator<=(TExtendidoX87 a, TExtendidoX87 b) { return a.v_ <= b.v_; }
    friend bool operator>(TExtendidoX87 a, TExtendidoX87 b) { return a.v_ > b.v_; }
    friend bool operator>=(TExtendidoX87 a, TExtendidoX87 b) { return a.v_ >= b.v_; }

    // The x87 store to a 32- or 64-bit memory operand: one rounding, denormals included.
    float ParaFloat() const { return static_cast<float>(v_); }
    double ParaDouble() const { return static_cast<double>(v_); }

    bool EhNaN() const { return std::isnan(v_); }
    bool EhInfinito() const { return std::isinf(v_); }
    bool EhFinito() const { return std::isfinite(v_); }
    bool Negativo() const { return std::signbit(v_); }

private:
    long double v_ = 0.0L;
};

#endif
