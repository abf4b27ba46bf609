#pragma once
// What the window shows of a run: the plot image and the result texts, and the separators the
// texts' numbers are written in.
#include "aritmetica/Formato.h"
#include "plot/Superficie.h"
#include "plot/Textos.h"

struct TGrafico {
    TSuperficie Superficie;
    TTextos Textos;
    TSeparadores Separadores;
};
