#pragma once
// Sine and cosine of a double as double-words, from plain double arithmetic: the fast first step
// of the correctly rounded sine and cosine (Trigonometria.h), the same bits on every IEEE-754
// machine.
#include "aritmetica/DuploDuplo.h"

// The arguments it takes: MenorRapido ≤ |x| ≤ MaiorRapido.
inline constexpr double MenorRapido = 0x1p-40;
inline constexpr double MaiorRapido = 2.35;

// Each result differs from the exact sine or cosine by at most 2^ErroRapidoLog2 of the exact
// value. TrigonometriaRapida.cpp gives the reasons.
inline constexpr int ErroRapidoLog2 = -96;

struct TSenoCossenoDuplo {
    TDuplo seno;
    TDuplo cosseno;
};

TSenoCossenoDuplo SenoCossenoDuplo(double x);
