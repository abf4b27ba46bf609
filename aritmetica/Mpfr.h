#pragma once
// What the MPFR readings share: an exponent range in force for a while (the x87 one, others)
// and the way back to TExtendido.
#include <cstdint>
// mpfr_get_uj is declared only when <cstdint> comes first.
#include <mpfr.h>

#include "aritmetica/Extendido.h"

// While it lives, MPFR's exponent range is the given one (that of a significand in [1/2, 1)).
class TFaixaMpfr {
public:
    TFaixaMpfr(mpfr_exp_t emin, mpfr_exp_t emax) : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
        mpfr_set_emin(emin);
        mpfr_set_emax(emax);
    }
    ~TFaixaMpfr() {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
    }
    TFaixaMpfr(const TFaixaMpfr&) = delete;
    TFaixaMpfr& operator=(const TFaixaMpfr&) = delete;

private:
    mpfr_exp_t emin_;
    mpfr_exp_t emax_;
};

// While it lives, MPFR's exponent range is the x87 extended one, so that with mpfr_subnormalize
// a 64-bit result rounds as the extended format does, denormals included. (MPFR's exponent is
// that of a significand in [1/2, 1): the least denormal 2^-16445 has exponent -16444.)
class TFaixaExtendida : public TFaixaMpfr {
public:
    TFaixaExtendida() : TFaixaMpfr(-16444, 16384) {}
};

// An MPFR value of at most 64 bits of precision, exactly.
inline TExtendido MpfrParaExtendido(const mpfr_t x) {
    const bool negativo = mpfr_signbit(x) != 0;
    if (mpfr_nan_p(x)) return TExtendido(0.0) / TExtendido(0.0);
    if (mpfr_inf_p(x))
        return negativo ? -(TExtendido(1.0) / TExtendido(0.0)) : TExtendido(1.0) / TExtendido(0.0);
    if (mpfr_zero_p(x)) return negativo ? -TExtendido() : TExtendido();
    // x = 0.1b…b × 2^e with at most 64 bits: x × 2^(64 − e) is a whole number below 2^64.
    const mpfr_exp_t e = mpfr_get_exp(x);
    mpfr_t inteiro;
    mpfr_init2(inteiro, 64);
    mpfr_abs(inteiro, x, MPFR_RNDN);
    mpfr_set_exp(inteiro, 64);
    const uint64_t significando = mpfr_get_uj(inteiro, MPFR_RNDN);
    mpfr_clear(inteiro);
    return TExtendido::DasPartes(negativo, significando, static_cast<int32_t>(e - 64));
}
