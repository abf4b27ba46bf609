#pragma once
// Reference values straight from MPFR, computed here without the code under test: the sine and
// cosine rounded to double (subnormals included) and to a 64-bit significand, the radians of a
// float angle as the launch forms them, and the float32 store of speed × cosine.
#include <cstdint>
#include <cstdio>
#include <string>

#include <gmp.h>
#include <mpfr.h>

// Owns an mpfr_t of the given precision.
class TMpfr {
public:
    explicit TMpfr(mpfr_prec_t bits) { mpfr_init2(v_, bits); }
    ~TMpfr() { mpfr_clear(v_); }
    TMpfr(const TMpfr&) = delete;
    TMpfr& operator=(const TMpfr&) = delete;
    mpfr_ptr operator*() { return v_; }

private:
    mpfr_t v_;
};

// Sets the exponent range of IEEE double for as long as it lives, so that mpfr_subnormalize
// rounds as a double does.
class TFaixaDouble {
public:
    TFaixaDouble() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
        mpfr_set_emin(-1073);
        mpfr_set_emax(1024);
    }
    ~TFaixaDouble() {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
    }

private:
    mpfr_exp_t emin_, emax_;
};

struct TSenoCossenoRef {
    double seno, cosseno;
};

inline TSenoCossenoRef ReferenciaDouble(double x) {
    TFaixaDouble faixa;
    TMpfr a(53), s(53), c(53);
    mpfr_set_d(*a, x, MPFR_RNDN);
    // mpfr_sin_cos returns both ternary values in one int: sine's in bits 0-1, cosine's in 2-3.
    const int t = mpfr_sin_cos(*s, *c, *a, MPFR_RNDN);
    const auto Ternario = [](int bits) { return bits == 0 ? 0 : bits == 1 ? 1 : -1; };
    const int ts = mpfr_check_range(*s, Ternario(t & 3), MPFR_RNDN);
    mpfr_subnormalize(*s, ts, MPFR_RNDN);
    const int tc = mpfr_check_range(*c, Ternario(t >> 2 & 3), MPFR_RNDN);
    mpfr_subnormalize(*c, tc, MPFR_RNDN);
    return {mpfr_get_d(*s, MPFR_RNDN), mpfr_get_d(*c, MPFR_RNDN)};
}

struct TExtendidoRef {
    bool nan;
    bool negativo;
    uint64_t significando;
    int64_t expoente;
};

// The cosine with a 64-bit significand, taken apart through GMP's integer.
inline TExtendidoRef ReferenciaCosseno64(double x) {
    TMpfr a(53), r(64);
    mpfr_set_d(*a, x, MPFR_RNDN);
    mpfr_cos(*r, *a, MPFR_RNDN);
    if (mpfr_nan_p(*r)) return {true, false, 0, 0};
    mpz_t z;
    mpz_init(z);
    const mpfr_exp_t e = mpfr_get_z_2exp(z, *r);
    const bool negativo = mpz_sgn(z) < 0;
    mpz_abs(z, z);
    uint64_t m = 0;
    std::size_t palavras = 0;
    mpz_export(&m, &palavras, -1, sizeof m, 0, 0, z);
    mpz_clear(z);
    return {false, negativo, m, static_cast<int64_t>(e)};
}

// The radians of a float angle as the launch forms them: (angle × 1/180) × 3.141592653589793,
// each step and 1/180 rounded to a 64-bit significand, then the result to double.
inline double RadianosReferencia(float angulo) {
    TMpfr a(64), c(64), pi(64);
    mpfr_set_flt(*a, angulo, MPFR_RNDN);
    mpfr_set_ui(*c, 1, MPFR_RNDN);
    mpfr_div_ui(*c, *c, 180, MPFR_RNDN);
    mpfr_mul(*a, *a, *c, MPFR_RNDN);
    mpfr_set_d(*pi, 3.141592653589793, MPFR_RNDN);
    mpfr_mul(*a, *a, *pi, MPFR_RNDN);
    return mpfr_get_d(*a, MPFR_RNDN);
}

// float32(speed × cosine), the product rounded to a 64-bit significand first.
inline float ComponenteReferencia(float velocidade, double cosseno) {
    TMpfr v(24), c(53), p(64);
    mpfr_set_flt(*v, velocidade, MPFR_RNDN);
    mpfr_set_d(*c, cosseno, MPFR_RNDN);
    mpfr_mul(*p, *v, *c, MPFR_RNDN);
    return mpfr_get_flt(*p, MPFR_RNDN);
}

inline std::string Hex(double x) {
    char b[40];
    std::snprintf(b, sizeof b, "%a", x);
    return b;
}
