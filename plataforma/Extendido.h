#pragma once
// TEMPORARY stand-in (x87 only) until the real type lands.
#include <cmath>
#include <cstdint>
#include <cstring>
class TExtendidoX87 {
public:
    TExtendidoX87() = default;
    explicit TExtendidoX87(float v) : v_(v) {}
    explicit TExtendidoX87(double v) : v_(v) {}
    explicit TExtendidoX87(int32_t v) : v_(v) {}
    explicit TExtendidoX87(int64_t v) : v_(static_cast<long double>(v)) {}
    explicit TExtendidoX87(long double v) : v_(v) {}
    static TExtendidoX87 DasPartes(bool n, uint64_t s, int32_t e) {
        long double x = std::ldexp(static_cast<long double>(s), e);
        return TExtendidoX87(n ? -x : x);
    }
    long double Nativo() const { return v_; }
    static TExtendidoX87 DosBits(uint16_t se, uint64_t s) {
        unsigned char b[sizeof(long double)] = {};
        std::memcpy(b, &s, 8);
        std::memcpy(b + 8, &se, 2);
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
        uint64_t s;
        std::memcpy(&s, &v_, 8);
        return s;
    }
    TExtendidoX87 operator-() const { return TExtendidoX87(-v_); }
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
    friend bool operator<(TExtendidoX87 a, TExtendidoX87 b) { return a.v_ < b.v_; }
    friend bool operator<=(TExtendidoX87 a, TExtendidoX87 b) { return a.v_ <= b.v_; }
    friend bool operator>(TExtendidoX87 a, TExtendidoX87 b) { return a.v_ > b.v_; }
    friend bool operator>=(TExtendidoX87 a, TExtendidoX87 b) { return a.v_ >= b.v_; }
    float ParaFloat() const { return static_cast<float>(v_); }
    double ParaDouble() const { return static_cast<double>(v_); }
    bool EhNaN() const { return std::isnan(v_); }
    bool EhInfinito() const { return std::isinf(v_); }
    bool EhFinito() const { return std::isfinite(v_); }
    bool Negativo() const { return std::signbit(v_); }

private:
    long double v_ = 0.0L;
};
using TExtendido = TExtendidoX87;
