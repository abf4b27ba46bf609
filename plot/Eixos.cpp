#include "plot/Eixos.h"

void PlotaPonto(TSuperficie& superficie, uint8_t modo, int32_t x, int32_t y, uint8_t traco) {
    // The mode decides first: erasing is navy whatever the stroke.
    uint32_t cor = clNavy;
    if (modo == Desenhar) cor = (traco == Eixo) ? clWhite : clYellow;
    superficie.Pinta(x, y, cor);
}

void DesenhaEixos(TSuperficie& superficie, uint8_t modo) {
    for (int32_t y = 380; y >= 80; --y)
        PlotaPonto(superficie, modo, 30, y, Eixo);
    for (int32_t x = 30; x <= 600; ++x)
        PlotaPonto(superficie, modo, x, 380, Eixo);

    // The arrowheads narrow by one after every even offset, so each half-height but the first
    // serves two neighbouring columns (rows), ending in a two-pixel tip.
    int32_t h = 8;
    for (int32_t j = 0; j <= 19; ++j) {
        for (int32_t k = 0; k < h; ++k) {
            PlotaPonto(superficie, modo, 600 + j, 380 + k, Eixo);
            PlotaPonto(superficie, modo, 600 + j, 380 - k, Eixo);
        }
        if (j % 2 == 0) --h;
    }
    int32_t w = 8;
    for (int32_t k = 0; k <= 19; ++k) {
        for (int32_t l = 0; l < w; ++l) {
            PlotaPonto(superficie, modo, 30 - l, 90 - k, Eixo);
            PlotaPonto(superficie, modo, 30 + l, 90 - k, Eixo);
        }
        if (k % 2 == 0) --w;
    }
}
