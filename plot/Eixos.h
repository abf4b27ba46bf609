#pragma once
// The single-pixel primitive and the axes with their arrowheads.
#include <cstdint>

#include "core/Simulacao.h" // Apagar, Desenhar
#include "plot/Superficie.h"

inline constexpr uint8_t Curva = 0;
inline constexpr uint8_t Eixo = 1;

// Mode other than 1 (Desenhar): navy. Otherwise stroke 1 (Eixo): white; any other: yellow.
void PlotaPonto(TSuperficie& superficie, uint8_t modo, int32_t x, int32_t y, uint8_t traco);

// The y axis (column 30, rows 380 up to 80), the x axis (row 380, columns 30 to 600) and the
// right and top arrowheads: 1128 writes over 1085 pixels.
void DesenhaEixos(TSuperficie& superficie, uint8_t modo);
