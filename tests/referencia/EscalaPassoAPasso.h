#pragma once
// The scale fit exactly as the one-unit-at-a-time procedure works, pass by pass. It is the
// reference that the fast fit must agree with. Header-only, plain C++.
#include <cstdint>
#include <limits>

#include "aritmetica/Extendido.h"

struct TExtensoesPasso {
    float alcance;
    float altura;
};

struct TEscalaPassoAPasso {
    int64_t EscalaPixels = 1;
    int64_t EscalaMetros = 1;
    int64_t passes = 0;
    bool terminou = false;      // false: maxPasses passes went by without an end
    TExtensoesPasso decisivo{}; // scaled range and height of the pass that ended the fit
    bool temAnterior = false;
    TExtensoesPasso anterior{}; // those of the pass before it
};

// Start at 1 : 1. Each pass: the ratio pixels / metres in extended precision, formed afresh;
// the scaled range and height rounded to float32; past 570 across or 290 up, one metre more;
// else at 285 across or 145 up, the end; else one pixel more. The counters are 64-bit, so a
// run towards the int32 limits does not wrap; maxPasses bounds the work.
inline TEscalaPassoAPasso
EscalaPassoAPasso(float Alcance, float AlturaMaxima,
                  int64_t maxPasses = std::numeric_limits<int64_t>::max()) {
    TEscalaPassoAPasso r;
    while (r.passes < maxPasses) {
        ++r.passes;
        const TExtendido razao = TExtendido(r.EscalaPixels) / TExtendido(r.EscalaMetros);
        const float alcance = (razao * TExtendido(Alcance)).ParaFloat();
        const float altura = (razao * TExtendido(AlturaMaxima)).ParaFloat();
        if (alcance > 570.0f || altura > 290.0f) {
            r.EscalaMetros += 1;
        } else if (alcance >= 285.0f || altura >= 145.0f) {
            r.terminou = true;
            r.decisivo = {alcance, altura};
            return r;
        } else {
            r.EscalaPixels += 1;
        }
        r.temAnterior = true;
        r.anterior = {alcance, altura};
    }
    return r;
}
