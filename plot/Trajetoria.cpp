#include "plot/Trajetoria.h"

#include <cmath>

#include "core/Simulacao.h"
#include "plot/Anotacoes.h"
#include "plot/Eixos.h"

namespace {

// Metres to whole pixels at the scale: the product before the quotient, in extended precision,
// rounded to float32, then truncated.
int32_t EmPixels(const TLancamento& lanc, long double metros) {
    const long double pixels =
        (static_cast<long double>(lanc.EscalaPixels) * metros) / lanc.EscalaMetros;
    return static_cast<int32_t>(static_cast<float>(pixels));
}

} // namespace

TColunaParabola ColunaDaParabola(const TLancamento& lanc, int32_t i) {
    TColunaParabola c;
    c.x = static_cast<float>((static_cast<long double>(i) * lanc.EscalaMetros) /
                             static_cast<long double>(lanc.EscalaPixels));
    c.t = static_cast<float>(static_cast<long double>(c.x) / lanc.Vx);
    const long double t = c.t;
    const long double queda = ((static_cast<long double>(lanc.Gravidade) * t) * t) * 0.5L;
    c.y = static_cast<float>(static_cast<long double>(lanc.Vy) * t - queda);
    c.d = EmPixels(lanc, c.y);
    if (c.d < 0) c.d = 0;
    return c;
}

int32_t ColunasDaParabola(const TLancamento& lanc) {
    return EmPixels(lanc, lanc.Alcance);
}

int32_t DesenhaParabola(TGrafico& grafico, const TLancamento& lanc, uint8_t modo) {
    TSuperficie& sup = grafico.Superficie;
    int32_t n = 0;
    if (lanc.Vx == 0.0f) {
        const int32_t h = EmPixels(lanc, lanc.AlturaMaxima);
        for (int32_t k = 0; k <= h; ++k)
            PlotaPonto(sup, modo, 30, 380 - k, Curva);
    } else if (lanc.Vx > 0.0f) {
        n = ColunasDaParabola(lanc);
        int32_t p = 0;
        // Column n + 1 lies at or past the range, so the curve ends joined down to the ground.
        for (int32_t i = 1; i <= n + 1; ++i) {
            const int32_t d = ColunaDaParabola(lanc, i).d;
            PlotaPonto(sup, modo, 30 + i, 380 - d, Curva);
            LigaPontos(sup, i, d, p, modo);
            p = d;
        }
    }
    if (modo == Desenhar) MostraResultados(grafico.Textos, lanc, n);
    return n;
}

void LigaPontos(TSuperficie& superficie, int32_t i, int32_t d, int32_t p, uint8_t modo) {
    // The run stands in the column of the higher point and stops just above the lower one.
    const int32_t coluna = (d < p) ? 30 + i - 1 : 30 + i;
    const int32_t topo = (d < p) ? p : d;
    const int32_t base = (d < p) ? d : p;
    for (int32_t k = topo; k > base; --k) {
        if (k < 0) break;
        PlotaPonto(superficie, modo, coluna, 380 - k, Curva);
    }
}

double TangenteUniforme(float Angulo) {
    const double r = Radianos(Angulo);
    const double s = std::sin(r);
    // The cosine stays extended: only the quotient is rounded to double.
    return static_cast<double>(static_cast<long double>(s) / std::cos(static_cast<long double>(r)));
}

void DesenhaMovimentoUniforme(TGrafico& grafico, const TLancamento& lanc, uint8_t modo) {
    TSuperficie& sup = grafico.Superficie;
    if (lanc.Angulo == 90.0f) {
        for (int32_t y = 380; y >= 20; --y)
            PlotaPonto(sup, modo, 30, y, Curva);
    } else if (lanc.Angulo > 0.0f && lanc.Angulo < 90.0f) {
        const double q = TangenteUniforme(lanc.Angulo);
        int32_t p = 0;
        for (int32_t i = 0; i < 600; ++i) {
            const int32_t g =
                static_cast<int32_t>(static_cast<double>(static_cast<long double>(i) * q));
            // The line stops short of height 350, 30 rows under the top of the window.
            if (450 - g <= 100) break;
            PlotaPonto(sup, modo, 30 + i, 380 - g, Curva);
            LigaPontos(sup, i, g, p, modo);
            p = g;
        }
    }
    MostraResultados(grafico.Textos, lanc, 0);
}
