#include "core/Escala.h"

#include <limits>

#include "aritmetica/Extendido.h"

namespace {

constexpr int32_t MaiorInteiro = std::numeric_limits<int32_t>::max();

// Passes the box: one metre more per pixel is needed.
bool Fora(TExtensoes e) {
    return e.alcance > LarguraCaixa || e.altura > AlturaCaixa;
}

// Fills at least half of the width or of the height.
bool Preenche(TExtensoes e) {
    return e.alcance >= MeiaLargura || e.altura >= MeiaAltura;
}

// The smallest k in [de, ate] for which vale(k) holds, given that vale holds at ate and, once
// it holds, holds for every greater k.
template <class Predicado> int32_t Menor(int32_t de, int32_t ate, Predicado vale) {
    while (de < ate) {
        const int32_t meio = de + (ate - de) / 2;
        if (vale(meio))
            ate = meio;
        else
            de = meio + 1;
    }
    return de;
}

// How far the one-step rule may still go when the bisection's result does not end the fit.
// Within the box's geometry it always ends it; this only keeps the fit finite.
constexpr int MaxPassosRestantes = 1'000'000;

} // namespace

TExtensoes ExtensoesNaEscala(int32_t pixels, int32_t metros, float Alcance, float AlturaMaxima) {
    const TExtendido razao = TExtendido(pixels) / TExtendido(metros);
    return {(razao * TExtendido(Alcance)).ParaFloat(),
            (razao * TExtendido(AlturaMaxima)).ParaFloat()};
}

TEscala AjustaEscala(float Alcance, float AlturaMaxima) {
    auto extensoes = [&](int32_t pixels, int32_t metros) {
        return ExtensoesNaEscala(pixels, metros, Alcance, AlturaMaxima);
    };

    // The one-step rule grows only the metres while the trajectory passes the box, and only the
    // pixels while it fills less than half of it. Both tests are monotone in the growing member
    // (the ratio and the rounded products never go the other way), so the first member at which
    // the rule stops growing it is found by bisection.
    int32_t pixels = 1;
    int32_t metros = 1;
    if (Fora(extensoes(1, 1))) {
        if (Fora(extensoes(1, MaiorInteiro))) return {1, MaiorInteiro, false};
        metros = Menor(2, MaiorInteiro, [&](int32_t m) { return !Fora(extensoes(1, m)); });
    } else if (!Preenche(extensoes(1, 1))) {
        // Passing the box implies filling half of it, so this is where the rule first stops.
        if (!Preenche(extensoes(MaiorInteiro, 1))) return {MaiorInteiro, 1, false};
        pixels = Menor(2, MaiorInteiro, [&](int32_t p) { return Preenche(extensoes(p, 1)); });
    }

    // From there, the one-step rule itself.
    for (int passo = 0; passo < MaxPassosRestantes; ++passo) {
        const TExtensoes e = extensoes(pixels, metros);
        if (Fora(e)) {
            if (metros == MaiorInteiro) return {pixels, metros, false};
            ++metros;
        } else if (Preenche(e)) {
            return {pixels, metros, true};
        } else {
            if (pixels == MaiorInteiro) return {pixels, metros, false};
            ++pixels;
        }
    }
    return {pixels, metros, false};
}
