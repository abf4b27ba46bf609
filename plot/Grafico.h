#pragma once
// What the window shows of a run: the plot image and the result texts.
#include "plot/Superficie.h"
#include "plot/Textos.h"

struct TGrafico {
    TSuperficie Superficie;
    TTextos Textos;
};
