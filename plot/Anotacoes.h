#pragma once
// The result texts: time of flight and scale in the status bar, height and range in the two
// labels set beside the curve. Numbers in the separators the graphic is written in.
#include <cstdint>

#include "aritmetica/Formato.h"
#include "core/Lancamento.h"
#include "plot/Textos.h"

// Panels 1, 4 and 5: the time of flight in seconds, minutes, hours or days, and the scale.
void MostraTempoEEscala(TTextos& textos, const TLancamento& lanc, const TSeparadores& separadores);

// Captions, places and visibility of LAltura and LAlcance; count is the drawn width in columns.
void MostraResultados(TTextos& textos, const TLancamento& lanc, int32_t count,
                      const TSeparadores& separadores);
