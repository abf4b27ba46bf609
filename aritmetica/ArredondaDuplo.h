#pragma once
// Rounding an approximation held as a double-word to the nearest value of a binary format, when
// the approximation's error bound makes that rounding certain (Ziv's test).
#include <cstdint>

#include "aritmetica/DuploDuplo.h"

// value = (−1)^negativo × significando × 2^expoente; significando has `bits` bits, the top one
// set.
struct TArredondado {
    bool negativo;
    uint64_t significando;
    int32_t expoente;
};

// y: a normalised double-word (alto = y rounded to double) with 2^-800 < |alto| < 2^800, an
// approximation of some value F within 2^erroLog2·|F|. Rounds F to nearest, ties to even, with
// a significand of `bits` bits (53 ≤ bits ≤ 64, erroLog2 ≤ −bits − 4) and returns true when
// every value within that bound of y rounds alike; returns false, leaving r alone, otherwise.
bool ArredondaComCerteza(TDuplo y, int bits, int erroLog2, TArredondado& r);

// The same to a double (53 bits).
bool ArredondaParaDouble(TDuplo y, int erroLog2, double& r);
