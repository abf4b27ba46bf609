#include "plot/Trajetoria.h"

#include "aritmetica/Extendido.h"
#include "aritmetica/Trigonometria.h"
#include "aritmetica/Truncagem.h"
#include "core/Simulacao.h"
#include "plot/Anotacoes.h"
#include "plot/Eixos.h"

namespace {

// Metres to whole pixels at the scale: the product before the quotient, in extended precision,
// rounded to float32, then truncated. Far below the ground (the last columns of a nearly vertical
// launch) the truncation leaves int32; the caller takes every negative height as the ground.
int32_t EmPixels(const TLancamento& lanc, TExtendido metros) {
    const TExtendido pixels =
        (TExtendido(lanc.EscalaPixels) * metros) / TExtendido(lanc.EscalaMetros);
    return TruncaInt32(pixels.ParaFloat());
}

} // namespace

TColunaParabola ColunaDaParabola(const TLancamento& lanc, int32_t i) {
    TColunaParabola c;
    c.x = ((TExtendido(i) * TExtendido(lanc.EscalaMetros)) / TExtendido(lanc.EscalaPixels))
              .ParaFloat();
    c.t = (TExtendido(c.x) / TExtendido(lanc.Vx)).ParaFloat();
    const TExtendido t(c.t);
    const TExtendido queda = ((TExtendido(lanc.Gravidade) * t) * t) * TExtendido(0.5);
    c.y = (TExtendido(lanc.Vy) * t - queda).ParaFloat();
    c.d = EmPixels(lanc, TExtendido(c.y));
    if (c.d < 0) c.d = 0;
    return c;
}

int32_t ColunasDaParabola(const TLancamento& lanc) {
    return EmPixels(lanc, TExtendido(lanc.Alcance));
}

int32_t DesenhaParabola(TGrafico& grafico, const TLancamento& lanc, uint8_t modo) {
    TSuperficie& sup = grafico.Superficie;
    int32_t n = 0;
    if (lanc.Vx == 0.0f) {
        const int32_t h = EmPixels(lanc, TExtendido(lanc.AlturaMaxima));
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
    if (modo == Desenhar) MostraResultados(grafico.Textos, lanc, n, grafico.Separadores);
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
    // The cosine stays extended: only the quotient is rounded to double.
    const TPartesExtendido c = CossenoExtendido(r);
    const TExtendido cosseno = TExtendido::DasPartes(c.negativo, c.significando, c.expoente);
    return (TExtendido(SenoECosseno(r).seno) / cosseno).ParaDouble();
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
            // While the line runs, i × q stays below about 702 (it stops at 350 and each column
            // adds q < 7.6e6, the tangent just below 90°), far inside int32.
            const int32_t g = TruncaInt32((TExtendido(i) * TExtendido(q)).ParaDouble());
            // The line stops short of height 350, 30 rows under the top of the window.
            if (450 - g <= 100) break;
            PlotaPonto(sup, modo, 30 + i, 380 - g, Curva);
            LigaPontos(sup, i, g, p, modo);
            p = g;
        }
    }
    MostraResultados(grafico.Textos, lanc, 0, grafico.Separadores);
}
