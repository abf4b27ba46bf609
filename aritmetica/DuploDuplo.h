#pragma once
// Double-word arithmetic: a value held as the unevaluated sum of two doubles, about 106 bits,
// from plain IEEE-754 double operations only (no fused multiply-add, no wider type). The same
// operations give the same bits on every IEEE-754 machine, as long as the compiler neither
// contracts a × b + c into one operation nor reorders (the build has -ffp-contract=off and no
// fast math).
//
// The algorithms and their relative error bounds, with ε = 2^-53, are those of Joldes, Muller
// and Popescu, "Tight and rigorous error bounds for basic building blocks of double-word
// arithmetic" (ACM TOMS 44, 2017): Soma ≤ 3ε² + 13ε³ (AccurateDWPlusDW), SomaDouble ≤ 2ε²
// (DWPlusFP), Multiplica ≤ 7ε² (DWTimesDW1). They hold for normalised operands (baixo at most
// half an ulp of alto) as long as nothing overflows or underflows; the callers keep far from
// both.
#include <cfloat>

#if FLT_EVAL_METHOD != 0
#error "double-word arithmetic needs every double operation rounded to double"
#endif

struct TDuplo {
    double alto;  // the value rounded to double
    double baixo; // the rest, at most half an ulp of alto
};

namespace duplo {

// a + b = s + e exactly, whatever their sizes.
inline TDuplo SomaExata(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// The same when |a| ≥ |b| (or a is 0).
inline TDuplo SomaExataRapida(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// Veltkamp's split: a = alto + baixo with 26 significant bits in each half.
inline TDuplo Divide(double a) {
    const double c = 134217729.0 * a; // 2^27 + 1
    const double alto = c - (c - a);
    return {alto, a - alto};
}

// a × b = p + e exactly (Dekker), without a fused multiply-add.
inline TDuplo ProdutoExato(double a, double b) {
    const double p = a * b;
    const TDuplo x = Divide(a);
    const TDuplo y = Divide(b);
    const double e =
        (((x.alto * y.alto - p) + x.alto * y.baixo) + x.baixo * y.alto) + x.baixo * y.baixo;
    return {p, e};
}

inline TDuplo Negativo(TDuplo x) {
    return {-x.alto, -x.baixo};
}

inline TDuplo Soma(TDuplo x, TDuplo y) {
    const TDuplo s = SomaExata(x.alto, y.alto);
    const TDuplo t = SomaExata(x.baixo, y.baixo);
    const TDuplo v = SomaExataRapida(s.alto, s.baixo + t.alto);
    return SomaExataRapida(v.alto, t.baixo + v.baixo);
}

inline TDuplo SomaDouble(TDuplo x, double y) {
    const TDuplo s = SomaExata(x.alto, y);
    return SomaExataRapida(s.alto, x.baixo + s.baixo);
}

inline TDuplo Multiplica(TDuplo x, TDuplo y) {
    const TDuplo c = ProdutoExato(x.alto, y.alto);
    const double cruzados = x.alto * y.baixo + x.baixo * y.alto;
    return SomaExataRapida(c.alto, c.baixo + cruzados);
}

} // namespace duplo
