#pragma once
// The trajectory: the parabola under gravity (or the vertical run of a vertical launch), and the
// unscaled straight line of uniform motion. Drawn from the launch record; erased by the same
// call in Apagar mode.
#include <cstdint>

#include "core/Lancamento.h"
#include "core/Simulacao.h" // Apagar, Desenhar
#include "plot/Grafico.h"

// Draws or erases the trajectory under gravity; in Desenhar mode it ends with
// MostraResultados(n) (n the column count, 0 for a vertical launch). Returns n.
int32_t DesenhaParabola(TGrafico& grafico, const TLancamento& lanc, uint8_t modo);

// Column i of an oblique parabola: its distance from the origin (m), the time the body is over
// it (s), its height (m) and its pixel height (0 for a negative height).
struct TColunaParabola {
    float x;
    float t;
    float y;
    int32_t d;
};
TColunaParabola ColunaDaParabola(const TLancamento& lanc, int32_t i);

// The column count n of an oblique parabola: the scaled range in whole pixels.
int32_t ColunasDaParabola(const TLancamento& lanc);

// Joins the point of column i (height d) to that of column i − 1 (height p) by a vertical run.
void LigaPontos(TSuperficie& superficie, int32_t i, int32_t d, int32_t p, uint8_t modo);

// The slope of the zero-gravity line, pixels up per column: the tangent of the angle as the line
// uses it (sine over an extended-precision cosine, rounded to double).
double TangenteUniforme(float Angulo);

// Draws or erases the zero-gravity line; ends with MostraResultados(0) in either mode.
void DesenhaMovimentoUniforme(TGrafico& grafico, const TLancamento& lanc, uint8_t modo);
