#pragma once
// Scale fitting: the whole-number scale that makes the trajectory fit the 570 × 290 px box and
// fill at least half of its width or of its height.
#include <cstdint>

inline constexpr float LarguraCaixa = 570.0f;
inline constexpr float AlturaCaixa = 290.0f;
inline constexpr float MeiaLargura = 285.0f;
inline constexpr float MeiaAltura = 145.0f;

struct TEscala {
    int32_t EscalaPixels = 1;
    int32_t EscalaMetros = 1;
    // False when no pair within int32 fits: the trajectory is too small or too large to show.
    // The pair is then no fit, only where the search stopped (at an end of int32).
    bool valida = true;
};

// Yields exactly the pair of the one-unit-at-a-time procedure (start at 1 : 1; while the
// scaled range passes 570 or the scaled height passes 290, one metre more; else stop when
// either reaches half the box; else one pixel more), without stepping: the pair is found by
// bisection on the same float32 comparisons.
TEscala AjustaEscala(float Alcance, float AlturaMaxima);

// The two float32 extents at the scale pixels : metros, formed as the fitting forms them:
// the ratio in extended precision first, then each product rounded to float32.
struct TExtensoes {
    float alcance;
    float altura;
};
TExtensoes ExtensoesNaEscala(int32_t pixels, int32_t metros, float Alcance, float AlturaMaxima);
