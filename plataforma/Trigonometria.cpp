#include "plataforma/Trigonometria.h"
#include <cstdint>
#include <mpfr.h>
TSenoCosseno SenoECosseno(double r) {
    mpfr_t x, s, c;
    mpfr_inits2(53, x, s, c, (mpfr_ptr)0);
    mpfr_set_d(x, r, MPFR_RNDN);
    mpfr_sin_cos(s, c, x, MPFR_RNDN);
    TSenoCosseno t{mpfr_get_d(s, MPFR_RNDN), mpfr_get_d(c, MPFR_RNDN)};
    mpfr_clears(x, s, c, (mpfr_ptr)0);
    return t;
}
TPartesExtendido CossenoExtendido(double r) {
    mpfr_t x, c;
    mpfr_init2(x, 53);
    mpfr_init2(c, 64);
    mpfr_set_d(x, r, MPFR_RNDN);
    mpfr_cos(c, x, MPFR_RNDN);
    TPartesExtendido p{mpfr_signbit(c) != 0, 0, 0};
    if (!mpfr_zero_p(c)) {
        mpfr_exp_t e = mpfr_get_exp(c);
        mpfr_abs(c, c, MPFR_RNDN);
        mpfr_set_exp(c, 64);
        p.significando = mpfr_get_uj(c, MPFR_RNDN);
        p.expoente = static_cast<int32_t>(e - 64);
    }
    mpfr_clears(x, c, (mpfr_ptr)0);
    return p;
}
