#include "aritmetica/Decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
// mpfr_get_z is declared only when gmp.h comes first.
#include <gmp.h>

#include "aritmetica/Mpfr.h"

namespace {

class TMpfr {
public:
    explicit TMpfr(mpfr_prec_t precisao) { mpfr_init2(x, precisao); }
    ~TMpfr() { mpfr_clear(x); }
    TMpfr(const TMpfr&) = delete;
    TMpfr& operator=(const TMpfr&) = delete;
    mpfr_t x;
};

class TMpz {
public:
    TMpz() { mpz_init(z); }
    ~TMpz() { mpz_clear(z); }
    TMpz(const TMpz&) = delete;
    TMpz& operator=(const TMpz&) = delete;
    mpz_t z;
};

// A binary format: its significand's bits and MPFR's exponent range for it, whose least
// exponent is that of the least denormal.
template <class Real> struct TFormato;
template <> struct TFormato<float> {
    static constexpr mpfr_prec_t Bits = 24;
    static constexpr mpfr_exp_t Emin = -148, Emax = 128;
    static void Poe(mpfr_t x, float v) { mpfr_set_flt(x, v, MPFR_RNDN); }
    static float Tira(const mpfr_t x) { return mpfr_get_flt(x, MPFR_RNDN); }
};
template <> struct TFormato<double> {
    static constexpr mpfr_prec_t Bits = 53;
    static constexpr mpfr_exp_t Emin = -1073, Emax = 1024;
    static void Poe(mpfr_t x, double v) { mpfr_set_d(x, v, MPFR_RNDN); }
    static double Tira(const mpfr_t x) { return mpfr_get_d(x, MPFR_RNDN); }
};

// The non-negative text read back into the format, correctly rounded as from_chars reads it,
// denormals included.
template <class Real> Real LeDeVolta(const std::string& texto) {
    using F = TFormato<Real>;
    TFaixaMpfr faixa(F::Emin, F::Emax);
    TMpfr x(F::Bits);
    const int inexato = mpfr_strtofr(x.x, texto.c_str(), nullptr, 10, MPFR_RNDN);
    mpfr_subnormalize(x.x, inexato, MPFR_RNDN);
    return F::Tira(x.x);
}

// The whole number n / 10^decimais written with that many decimals.
std::string ComDecimais(const mpz_t n, long decimais) {
    // mpz_sizeinbase may count one digit more; the sign and the end take two more.
    std::string s(mpz_sizeinbase(n, 10) + 2, '\0');
    mpz_get_str(s.data(), 10, n);
    s.resize(s.find('\0'));
    if (decimais == 0) return s;
    const std::size_t casas = static_cast<std::size_t>(decimais);
    if (s.size() <= casas) s.insert(0, casas + 1 - s.size(), '0');
    s.insert(s.size() - casas, 1, '.');
    return s;
}

template <class Real> std::string FixoMaisCurto(Real valor) {
    if (std::isnan(valor)) return std::signbit(valor) ? "-nan" : "nan";
    const std::string sinal = std::signbit(valor) ? "-" : "";
    if (std::isinf(valor)) return sinal + "inf";
    if (valor == 0) return sinal + "0";
    const Real v = std::fabs(valor);

    using F = TFormato<Real>;
    TMpfr exato(F::Bits);
    F::Poe(exato.x, v);
    // With fewer decimals than these, 10^-decimais exceeds 2|v| (|v| < 2^e): no text reads back.
    int e = 0;
    std::frexp(v, &e);
    long decimais = std::max(0L, static_cast<long>(std::floor(-(e + 1) * 0.30103)) - 1);
    TMpz abaixo, acima, perto;
    for (;; ++decimais) {
        // |v| × 10^decimais exactly: 5^decimais has fewer than 2,33 bits a decimal.
        const mpfr_prec_t bits5 = 3 * decimais + 2;
        TMpfr cinco(bits5), y(F::Bits + bits5);
        mpfr_ui_pow_ui(cinco.x, 5, static_cast<unsigned long>(decimais), MPFR_RNDN);
        mpfr_mul(y.x, exato.x, cinco.x, MPFR_RNDN);
        mpfr_mul_2si(y.x, y.x, decimais, MPFR_RNDN);
        mpfr_get_z(abaixo.z, y.x, MPFR_RNDD);
        mpfr_get_z(acima.z, y.x, MPFR_RNDU);
        mpfr_get_z(perto.z, y.x, MPFR_RNDN); // ties to even
        // Of the two neighbours with this many decimals, the nearer first: the one chosen when
        // both read back.
        const std::string primeiro = ComDecimais(perto.z, decimais);
        if (LeDeVolta<Real>(primeiro) == v) return sinal + primeiro;
        const std::string outro =
            ComDecimais(mpz_cmp(perto.z, abaixo.z) == 0 ? acima.z : abaixo.z, decimais);
        if (outro != primeiro && LeDeVolta<Real>(outro) == v) return sinal + outro;
    }
}

} // namespace

TDigitosDecimais DigitosDecimais(double valor, int n) {
    TMpfr x(53);
    mpfr_set_d(x.x, std::fabs(valor), MPFR_RNDN);
    if (mpfr_zero_p(x.x)) return {std::string(static_cast<std::size_t>(n), '0'), 0};
    mpfr_exp_t e = 0;
    char* c = mpfr_get_str(nullptr, &e, 10, static_cast<std::size_t>(n), x.x, MPFR_RNDN);
    TDigitosDecimais d{c, static_cast<int>(e) - 1};
    mpfr_free_str(c);
    return d;
}

std::string TextoFixoMaisCurto(float valor) {
    return FixoMaisCurto(valor);
}

std::string TextoFixoMaisCurto(double valor) {
    return FixoMaisCurto(valor);
}
