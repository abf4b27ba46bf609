#include "aritmetica/Trigonometria.h"

#include <cstdint>
#define MPFR_USE_INTMAX_T
#include <mpfr.h>

#include "aritmetica/ArredondaDuplo.h"
#include "aritmetica/TrigonometriaRapida.h"

// Ziv's strategy: an approximation in double-word arithmetic with a proven error bound
// (TrigonometriaRapida.h) settles the rounding for all but about one argument in a billion;
// MPFR settles the rest, and the arguments beyond the fast range.
//
// Below MenorRapido (2^-40) the results are x and 1: 0 ≤ x − sin x < x³/6 < 2^-82·x, less than
// half the gap to the next double below x; 0 < 1 − cos x < x²/2 < 2^-81, less than half the gap
// below 1 with 53 bits (2^-54) and with 64 (2^-65). That keeps the sign of −0.

namespace {

// The variables of the MPFR path, for one call: the path is rare (about one argument in a
// billion within the fast range), and no state outlives it.
struct TMpfr {
    mpfr_t x, seno, cosseno, extendido;
    TMpfr() {
        mpfr_init2(x, 53); // a double exactly
        mpfr_init2(seno, 53);
        mpfr_init2(cosseno, 53);
        mpfr_init2(extendido, 64);
    }
    TMpfr(const TMpfr&) = delete;
    TMpfr& operator=(const TMpfr&) = delete;
    ~TMpfr() { mpfr_clears(x, seno, cosseno, extendido, static_cast<mpfr_ptr>(nullptr)); }
};

double Modulo(double x) {
    return x < 0.0 ? -x : x;
}

} // namespace

// The sine and cosine of a double are never ties and are subnormal only as the sine of a
// subnormal x, which is x itself at 53 bits; so rounding with MPFR's own exponent range gives
// the double directly.
TSenoCosseno SenoECossenoMpfr(double radianos) {
    TMpfr m;
    mpfr_set_d(m.x, radianos, MPFR_RNDN);
    mpfr_sin_cos(m.seno, m.cosseno, m.x, MPFR_RNDN);
    return {mpfr_get_d(m.seno, MPFR_RNDN), mpfr_get_d(m.cosseno, MPFR_RNDN)};
}

TPartesExtendido CossenoExtendidoMpfr(double radianos) {
    TMpfr m;
    mpfr_set_d(m.x, radianos, MPFR_RNDN);
    mpfr_cos(m.extendido, m.x, MPFR_RNDN);
    if (!mpfr_number_p(m.extendido)) return {false, uint64_t{3} << 62, ExpoenteNaN};
    // |cos| = m × 2^e with 1/2 ≤ m < 1: the significand is m × 2^64, exactly.
    const bool negativo = mpfr_signbit(m.extendido) != 0;
    const int32_t e = static_cast<int32_t>(mpfr_get_exp(m.extendido));
    mpfr_abs(m.extendido, m.extendido, MPFR_RNDN);
    mpfr_mul_2si(m.extendido, m.extendido, 64 - e, MPFR_RNDN);
    return {negativo, static_cast<uint64_t>(mpfr_get_uj(m.extendido, MPFR_RNDN)), e - 64};
}

std::optional<TSenoCosseno> SenoECossenoRapido(double radianos) {
    const double a = Modulo(radianos);
    if (a < MenorRapido) return TSenoCosseno{radianos, 1.0};
    if (a <= MaiorRapido) {
        const TSenoCossenoDuplo y = SenoCossenoDuplo(radianos);
        TSenoCosseno r;
        if (ArredondaParaDouble(y.seno, ErroRapidoLog2, r.seno) &&
            ArredondaParaDouble(y.cosseno, ErroRapidoLog2, r.cosseno))
            return r;
    }
    return std::nullopt;
}

std::optional<TPartesExtendido> CossenoExtendidoRapido(double radianos) {
    const double a = Modulo(radianos);
    if (a < MenorRapido) return TPartesExtendido{false, uint64_t{1} << 63, -63};
    if (a <= MaiorRapido) {
        TArredondado r;
        if (ArredondaComCerteza(SenoCossenoDuplo(radianos).cosseno, 64, ErroRapidoLog2, r))
            return TPartesExtendido{r.negativo, r.significando, r.expoente};
    }
    return std::nullopt;
}

TSenoCosseno SenoECosseno(double radianos) {
    if (const std::optional<TSenoCosseno> r = SenoECossenoRapido(radianos)) return *r;
    return SenoECossenoMpfr(radianos);
}

TPartesExtendido CossenoExtendido(double radianos) {
    if (const std::optional<TPartesExtendido> r = CossenoExtendidoRapido(radianos)) return *r;
    return CossenoExtendidoMpfr(radianos);
}
