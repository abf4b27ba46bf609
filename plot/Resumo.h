#pragma once
// The launch in one line of text, for the clipboard: the inputs as the window shows them, then
// the results as the status bar and the labels show them.
#include <cstdint>
#include <string>

#include "aritmetica/Formato.h"
#include "plot/Textos.h"

// The inputs as the window shows them after a launch.
struct TEntradasMostradas {
    std::string Angulo;     // the angle field's text, UTF-8
    std::string Velocidade; // the speed field's text, UTF-8
    int32_t Gravidade;      // the gravity field's value, in tenths of m/s²
};

// Tenths as a decimal: 98 is "9,8", 100 is "10"; no thousands separator, as in the field.
std::string FormataDecimos(int32_t decimos, const TSeparadores& separadores);

// "Ângulo 45; Velocidade Inicial 20 m/s; Gravidade 9,8 m/s²; Tempo no ar 2,886 segundos;
// Altura máxima = 10,204 metros; Alcance = 40,816 metros; Escala (metro/pixel) 1 : 7".
// The labels appear as the window shows them: only the visible ones, LAltura first.
std::string ResumeLancamento(const TEntradasMostradas& entradas, const TTextos& textos,
                             const TSeparadores& separadores);
