#pragma once
// The result number format: at most 10 significant digits and exactly 3 decimals, grouped
// with the thousands separator; the scientific form with "E" from 10^10 on.
#include <string>

#include "plataforma/Separadores.h"

// valor is the float32 value of the launch record, widened exactly.
std::string FormataResultado(float valor, const TSeparadores& separadores);
