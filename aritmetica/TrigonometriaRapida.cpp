#include "aritmetica/TrigonometriaRapida.h"

#include <mpfr.h>

// The method. x = ±a; u = a when a ≤ π/4, otherwise u = π/2 − a (then sin a = cos u and
// cos a = sin u), so that |u| ≤ 0.786 and no result is a difference of nearly equal values,
// not even the cosine next to π/2. With a_i = i/128 the nearest multiple of 1/128 to |u| and
// t = |u| − a_i (|t| ≤ 2^-8):
//   sin u = S + (S·(cos t − 1) + C·sin t),   cos u = C + (C·(cos t − 1) − S·sin t),
// S and C being sin a_i and cos a_i, tabled as double-words from MPFR, and sin t, cos t − 1
// their Taylor series in double-word arithmetic, the small last terms in double.
//
// The error bound, relative to the result, with ε = 2^-53 (bounds of DuploDuplo.h):
// - the reduced argument: exact when a ≤ π/4; otherwise π/2 is held as three doubles
//   (error < 2^-160) and the one rounded operation, on the low part, errs by < 2^-105·|u|
//   (|u| ≥ 2^-54: no double is nearer π/2); since |u| ≤ 1.12·|sin u| and ≤ 1.12·|cos u|
//   here, that is < 2^-104 of either result;
//   t = |u| − a_i is exact: when i ≥ 1, |u| ≥ 2^-8, so both are multiples of 2^-60 and the
//   difference is at most 2^-8;
// - the table and the constants 1/6, 1/120, 1/24: ≤ ε² each, from MPFR at 160 bits;
// - the series stop after t^11 and t^10: the first terms left out are below 2^-128·|t| and
//   2^-124;
// - the parts in double: in 1/120 + s·g (s = t², g = −1/5040 + …) the term s·g is below
//   2^-21 of the sum and is good to 2^-50, and the sum is multiplied by s (≤ 2^-16) against
//   1/6; likewise for the cosine. They add below 2^-90 to sin t − t and to cos t − 1, which are
//   below 2^-18.5·|t| and 2^-17: under 2^-106 of the results;
// - the double-word operations: each within 7ε² (×) or 3ε² (+) of its exact result. The sums
//   never cancel by more than a factor 3: when i ≥ 1, |t| ≤ 2^-8 ≤ |u| ≤ a_i + 2^-8 ≤ 2|u|,
//   so S ≤ 2·|sin u| and |C·sin t| ≤ |sin u|; when i = 0, S = 0 and C = 1; cos u ≥ 0.7.
//   Following every operation through: under 60ε² < 2^-100.
// Total under 2^-99: ErroRapidoLog2 = -96 leaves a factor 8 to spare. The tests measure the
// largest error against MPFR (about 2^-104.7).

namespace {

using namespace duplo;

constexpr int PorUnidade = 128; // table step 1/128
constexpr int Linhas = 102;     // 101/128 > π/4 + 1/256

struct TTabela {
    TDuplo seno[Linhas];
    TDuplo cosseno[Linhas];
    TDuplo umSexto, umCentoEVinteAvos, umVinteEQuatroAvos;
    double meioPi[3]; // π/2 = meioPi[0] + meioPi[1] + meioPi[2], each the rest of the last
};

// Splits v (held with 160 bits) into a double-word, using r.
TDuplo Separa(mpfr_t v, mpfr_t r) {
    const double alto = mpfr_get_d(v, MPFR_RNDN);
    mpfr_sub_d(r, v, alto, MPFR_RNDN); // exact: the rest needs at most 108 bits
    return {alto, mpfr_get_d(r, MPFR_RNDN)};
}

TDuplo Inverso(unsigned long n, mpfr_t v, mpfr_t r) {
    mpfr_set_ui(v, 1, MPFR_RNDN);
    mpfr_div_ui(v, v, n, MPFR_RNDN);
    return Separa(v, r);
}

TTabela Monta() {
    TTabela t;
    mpfr_t a, s, c, r;
    mpfr_inits2(160, a, s, c, r, static_cast<mpfr_ptr>(nullptr));
    for (int i = 0; i < Linhas; ++i) {
        mpfr_set_ui(a, static_cast<unsigned long>(i), MPFR_RNDN);
        mpfr_div_ui(a, a, PorUnidade, MPFR_RNDN); // exact
        mpfr_sin_cos(s, c, a, MPFR_RNDN);
        t.seno[i] = Separa(s, r);
        t.cosseno[i] = Separa(c, r);
    }
    t.umSexto = Inverso(6, a, r);
    t.umCentoEVinteAvos = Inverso(120, a, r);
    t.umVinteEQuatroAvos = Inverso(24, a, r);
    mpfr_clears(a, s, c, r, static_cast<mpfr_ptr>(nullptr));
    // π/2 to 250 bits: its three doubles then err by less than 2^-160.
    mpfr_t p;
    mpfr_init2(p, 250);
    mpfr_const_pi(p, MPFR_RNDN);
    mpfr_div_2ui(p, p, 1, MPFR_RNDN);
    for (double& parte : t.meioPi) {
        parte = mpfr_get_d(p, MPFR_RNDN);
        mpfr_sub_d(p, p, parte, MPFR_RNDN); // exact
    }
    mpfr_clear(p);
    return t;
}

const TTabela& Tabela() {
    static const TTabela tabela = Monta();
    return tabela;
}

// The last Taylor coefficients, in double.
constexpr double C6 = -1.0 / 720.0;
constexpr double C7 = -1.0 / 5040.0;
constexpr double C8 = 1.0 / 40320.0;
constexpr double C9 = 1.0 / 362880.0;
constexpr double C10 = -1.0 / 3628800.0;
constexpr double C11 = -1.0 / 39916800.0;

} // namespace

TSenoCossenoDuplo SenoCossenoDuplo(double x) {
    const TTabela& tab = Tabela();
    const double a = x < 0.0 ? -x : x;
    const bool complemento = a > 0.5 * tab.meioPi[0];
    TDuplo u{a, 0.0};
    if (complemento) {
        // meioPi[0] − a is exact (Sterbenz: a lies within a factor 2 of it).
        const TDuplo d = SomaExata(tab.meioPi[0] - a, tab.meioPi[1]);
        u = SomaExataRapida(d.alto, d.baixo + tab.meioPi[2]);
    }
    const bool senoNegativo = u.alto < 0.0;
    if (senoNegativo) u = Negativo(u);

    // Rounded with exact operations only: an i too large would leave t inexact.
    const double escalado = u.alto * PorUnidade;
    int i = static_cast<int>(escalado);
    if (escalado - i >= 0.5) ++i;
    const TDuplo t = SomaExata(u.alto - i * (1.0 / PorUnidade), u.baixo);
    const TDuplo s = Multiplica(t, t);

    // sin t = t + t³·(−1/6 + s·(1/120 + s·g))
    const double gs = (C11 * s.alto + C9) * s.alto + C7;
    const TDuplo hs = SomaDouble(tab.umCentoEVinteAvos, s.alto * gs);
    const TDuplo ps = Soma(Negativo(tab.umSexto), Multiplica(s, hs));
    const TDuplo senoT = Soma(t, Multiplica(Multiplica(t, s), ps));
    // cos t − 1 = s·(−1/2 + s·(1/24 + s·g))
    const double gc = (C10 * s.alto + C8) * s.alto + C6;
    const TDuplo hc = SomaDouble(tab.umVinteEQuatroAvos, s.alto * gc);
    const TDuplo cossenoT1 = Multiplica(s, SomaDouble(Multiplica(s, hc), -0.5));

    const TDuplo S = tab.seno[i];
    const TDuplo C = tab.cosseno[i];
    TDuplo senoU = Soma(S, Soma(Multiplica(S, cossenoT1), Multiplica(C, senoT)));
    const TDuplo cossenoU = Soma(C, Soma(Multiplica(C, cossenoT1), Negativo(Multiplica(S, senoT))));
    if (senoNegativo) senoU = Negativo(senoU);

    TSenoCossenoDuplo r =
        complemento ? TSenoCossenoDuplo{cossenoU, senoU} : TSenoCossenoDuplo{senoU, cossenoU};
    if (x < 0.0) r.seno = Negativo(r.seno);
    return r;
}
