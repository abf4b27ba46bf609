#pragma once
// The result number format: at most 10 significant digits and exactly 3 decimals, grouped
// with the thousands separator; the scientific form with "E" from 10^10 on.
#include <string>

// The separators a number is written with (the program's own, those of the user's regional
// settings, are plataforma/Separadores.h).
struct TSeparadores {
    std::string decimal = ","; // UTF-8, usually one character
    std::string milhar = ".";
};

// valor is the float32 value of the launch record, widened exactly.
std::string FormataResultado(float valor, const TSeparadores& separadores);
