#include "aritmetica/ArredondaDuplo.h"

#include <cassert>

#include "aritmetica/Bits.h"

namespace {

constexpr uint64_t Fracao = (uint64_t{1} << 52) - 1;

// 2^n for a normal double exponent n.
double Potencia2(int n) {
    return BitsComo<double>(static_cast<uint64_t>(n + 1023) << 52);
}

} // namespace

// With y > 0 in [2^e, 2^(e+1)), the grid of the format there has step q = 2^(e − bits + 1).
// alto is on that grid, so F rounds to alto + k·q, k the integer nearest baixo/q, and the
// rounding is certain when F lies within q/2 of that point. |F − y| ≤ 2^erroLog2·|F| < 2^(e +
// erroLog2 + 2) = B, so it is certain when |baixo − k·q| < q/2 − B. Every value here is exact:
// baixo/q is a power-of-two scaling below 2^12; baixo − k·q is a multiple of baixo's ulp no
// larger than baixo; q/2 − B keeps −bits − erroLog2 − 1 ≤ 53 bits. At the binade's ends: 2^e
// and 2^(e+1) are on the grid, the finer grid below 2^e has midpoints q/4 away (beyond B), the
// coarser one above 2^(e+1) has them q away.
bool ArredondaComCerteza(TDuplo y, int bits, int erroLog2, TArredondado& r) {
    assert(bits >= 53 && bits <= 64 && erroLog2 <= -bits - 4);
    // A tighter bound than 2^(−bits − 54) buys nothing; a looser one stays true.
    if (erroLog2 < -bits - 54) erroLog2 = -bits - 54;
    const bool negativo = y.alto < 0.0;
    if (negativo) y = duplo::Negativo(y);
    const uint64_t b = BitsComo<uint64_t>(y.alto);
    const int ea = static_cast<int>(b >> 52) - 1023;
    // Just below a power of two the value lies in the binade under alto's.
    const bool abaixo = (b & Fracao) == 0 && y.baixo < 0.0;
    const int e = abaixo ? ea - 1 : ea;

    const double q = Potencia2(e - bits + 1);
    const double v = y.baixo * Potencia2(bits - 1 - e);
    const double k = (v + 0x1.8p52) - 0x1.8p52; // nearest integer, ties to even
    const double resto = y.baixo - k * q;
    const double folga = Potencia2(e - bits) - Potencia2(e + erroLog2 + 2);
    if (!(resto < folga && -resto < folga)) return false;

    const uint64_t m = (b & Fracao) | (uint64_t{1} << 52);
    const int64_t passos = static_cast<int64_t>(k);
    if (abaixo && passos == 0) {
        // alto itself, the power of two above the binade.
        r = {negativo, uint64_t{1} << (bits - 1), ea - bits + 1};
        return true;
    }
    // Modulo 2^64: alto's own significand may be 2^64 when abaixo, but the sum is not.
    r = {negativo, (m << (ea - e + bits - 53)) + static_cast<uint64_t>(passos), e - bits + 1};
    return true;
}

bool ArredondaParaDouble(TDuplo y, int erroLog2, double& r) {
    TArredondado a;
    if (!ArredondaComCerteza(y, 53, erroLog2, a)) return false;
    // The significand has 53 bits: exact.
    const double m = static_cast<double>(a.significando) * Potencia2(a.expoente);
    r = a.negativo ? -m : m;
    return true;
}
