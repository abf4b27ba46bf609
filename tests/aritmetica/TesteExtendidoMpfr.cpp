// The extended types against GNU MPFR set up as the x87 format (64-bit precision, its exponent
// range, subnormals): an oracle that exists on every machine, arm64 included. On x86-64 the
// hardware type passes it too, which vouches for the oracle.
#include <cstdint>
#include <string>

#include <gmp.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include "Apoio.h"

namespace {

constexpr uint64_t Topo = uint64_t{1} << 63;

// The x87 exponent range while it lives: the smallest denormal 2^-16445 is 0.5 × 2^-16444 in
// MPFR's terms, the largest value below 2^16384.
class TFaixaX87 {
public:
    TFaixaX87() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
        mpfr_set_emin(-16444);
        mpfr_set_emax(16384);
    }
    ~TFaixaX87() {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
    }
    TFaixaX87(const TFaixaX87&) = delete;
    TFaixaX87& operator=(const TFaixaX87&) = delete;

private:
    mpfr_exp_t emin_, emax_;
};

class TNumero {
public:
    TNumero() { mpfr_init2(v, 64); }
    ~TNumero() { mpfr_clear(v); }
    TNumero(const TNumero&) = delete;
    TNumero& operator=(const TNumero&) = delete;
    mpfr_t v;
};

// The exact value of an encoding: sig × 2^(max(biased exponent, 1) - 16446).
template <class T> void ParaMpfr(mpfr_t r, T x) {
    const bool negativo = x.Negativo();
    const int32_t b = x.SinalEExpoente() & 0x7FFF;
    if (x.EhNaN())
        mpfr_set_nan(r);
    else if (x.EhInfinito())
        mpfr_set_inf(r, negativo ? -1 : 1);
    else if (x.Significando() == 0)
        mpfr_set_zero(r, negativo ? -1 : 1);
    else {
        mpfr_set_uj_2exp(r, x.Significando(), (b == 0 ? 1 : b) - 16446, MPFR_RNDN);
        if (negativo) mpfr_neg(r, r, MPFR_RNDN);
    }
}

// Rounds MPFR's result into the format's range, as the hardware does, and gives the encoding.
template <class T> T DoMpfr(mpfr_t r, int ternario) {
    ternario = mpfr_check_range(r, ternario, MPFR_RNDN);
    mpfr_subnormalize(r, ternario, MPFR_RNDN);
    const uint16_t sinal = mpfr_signbit(r) ? 0x8000 : 0;
    if (mpfr_nan_p(r)) return T::DosBits(0xFFFF, Topo | Topo >> 1);
    if (mpfr_inf_p(r)) return T::DosBits(sinal | 0x7FFF, Topo);
    if (mpfr_zero_p(r)) return T::DosBits(sinal, 0);
    mpz_t z;
    mpz_init(z);
    const mpfr_exp_t e = mpfr_get_z_2exp(z, r); // r = z × 2^e, z of 64 bits
    // The magnitude as one 64-bit word, whatever GMP's limb (32 bits in WebAssembly).
    uint64_t sig = 0;
    mpz_export(&sig, nullptr, -1, sizeof sig, 0, 0, z);
    mpz_clear(z);
    const int64_t b = e + 63 + 16383;
    if (b >= 1) return T::DosBits(static_cast<uint16_t>(sinal | b), sig);
    return T::DosBits(sinal, sig >> (1 - b)); // subnormalize left those bits zero
}

template <class T> class ExtendidoContraMpfr : public testing::Test {};
TYPED_TEST_SUITE(ExtendidoContraMpfr, TiposExtendidos);

TYPED_TEST(ExtendidoContraMpfr, OperacoesSorteadas) {
    using T = TypeParam;
    const TFaixaX87 faixa;
    TNumero ma, mb, mr;
    TSorteio r(42);
    int falhas = 0;
    for (int i = 0; i < 100000 && falhas < 10; ++i) {
        // The second operand where the product, the quotient or the sum is hard.
        const int32_t ea = r.Expoente(), alvo = r.Expoente();
        int32_t eb;
        switch (r.Bits() % 3) {
        case 0:
            eb = alvo - ea;
            break;
        case 1:
            eb = ea - alvo;
            break;
        default:
            eb = ea - r.Entre(-130, 130);
            break;
        }
        const T a = r.template Extendido<T>(ea), b = r.template Extendido<T>(eb);
        ParaMpfr(ma.v, a);
        ParaMpfr(mb.v, b);
        const auto confere = [&](const char* op, T obtido, int ternario) {
            const T esperado = DoMpfr<T>(mr.v, ternario);
            if (Chave(esperado) != Chave(obtido) ||
                Chave(mpfr_get_flt(mr.v, MPFR_RNDN)) != Chave(obtido.ParaFloat()) ||
                Chave(mpfr_get_d(mr.v, MPFR_RNDN)) != Chave(obtido.ParaDouble())) {
                ++falhas;
                ADD_FAILURE() << Imagem(a) << " " << op << " " << Imagem(b) << " = "
                              << Marca(obtido) << ", MPFR " << Marca(esperado);
            }
        };
        confere("+", a + b, mpfr_add(mr.v, ma.v, mb.v, MPFR_RNDN));
        confere("-", a - b, mpfr_sub(mr.v, ma.v, mb.v, MPFR_RNDN));
        confere("*", a * b, mpfr_mul(mr.v, ma.v, mb.v, MPFR_RNDN));
        confere("/", a / b, mpfr_div(mr.v, ma.v, mb.v, MPFR_RNDN));
        // The narrowing of the operands themselves, exact in MPFR.
        confere("(a)", a, mpfr_set(mr.v, ma.v, MPFR_RNDN));
    }
    EXPECT_EQ(0, falhas);
}

TYPED_TEST(ExtendidoContraMpfr, DasPartesSorteadas) {
    using T = TypeParam;
    const TFaixaX87 faixa;
    TNumero m;
    TSorteio r(43);
    for (int i = 0; i < 100000; ++i) {
        const bool negativo = r.Moeda();
        const uint64_t sig = r.Significando(64) >> r.Entre(0, 63);
        const int32_t e = r.Expoente() - 63;
        int ternario = mpfr_set_uj_2exp(m.v, sig, e, MPFR_RNDN);
        if (negativo) {
            mpfr_neg(m.v, m.v, MPFR_RNDN);
            ternario = -ternario;
        }
        const T esperado = DoMpfr<T>(m.v, ternario);
        const T obtido = T::DasPartes(negativo, sig, e);
        ASSERT_EQ(Chave(esperado), Chave(obtido))
            << (negativo ? "-" : "") << sig << " × 2^" << e << ": " << Marca(obtido) << ", MPFR "
            << Marca(esperado);
    }
}

} // namespace
