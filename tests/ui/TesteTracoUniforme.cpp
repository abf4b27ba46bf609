// The projector's fractional factors: each plot pixel takes 1 or 2 screen pixels there, and a
// line one plot pixel wide must still come out one thickness along its whole length, the trace
// and the axes alike. Read from the window's own grab, each factor in a process of its own.
#include <QtMath>

#include "Janela.h"

namespace {

bool Pintado(QRgb cor) {
    return cor == Branco || cor == Amarelo;
}

TEST_F(JanelaTeste, NoProjetorCadaLinhaDoGraficoTemUmaSoEspessura) {
    const qreal fator = janela->devicePixelRatioF();
    if (fator == 1.0) {
        for (const char* f : {"1.25", "1.5", "1.75"})
            RodaDeNovoComFator(f);
        return;
    }
    SCOPED_TRACE("factor " + std::to_string(fator));
    Lanca(QStringLiteral("45"), QStringLiteral("20"), QStringLiteral("98"));
    ASSERT_TRUE(Bloqueada());
    const QImage tela = Tela();
    const QImage plot = janela->ImagemDoGrafico();
    const int espessura = qCeil(fator);
    // The plot pixel a screen pixel shows, as nearest-neighbour scaling picks it.
    auto origem = [fator](int d) { return static_cast<int>(std::floor((d + 0.5) / fator)); };
    // The visible plot (between the panel and the bar, off the result labels), with a margin of
    // two plot pixels, where a line's block may reach past its own.
    auto noPlot = [&](int dx, int dy) {
        const QPoint p(origem(dx), origem(dy));
        if (p.y() < 62 || p.y() >= 412 || p.x() >= 630) return false;
        for (const QLabel* rotulo : {controles.LAltura, controles.LAlcance})
            if (rotulo->geometry().adjusted(-2, -2, 2, 2).contains(p)) return false;
        return true;
    };
    auto pintado = [&](int dx, int dy) {
        return dx >= 0 && dy >= 0 && dx < tela.width() && dy < tela.height() &&
               Pintado(tela.pixel(dx, dy));
    };
    // Every painted screen pixel lies in a painted square of the line's thickness: no part of a
    // line is thinner.
    int conferidos = 0;
    for (int dy = 0; dy < tela.height(); ++dy)
        for (int dx = 0; dx < tela.width(); ++dx) {
            if (!noPlot(dx, dy) || !pintado(dx, dy)) continue;
            // What the plot paints there is shown there.
            const QRgb cor = plot.pixel(origem(dx), origem(dy));
            if (Pintado(cor)) {
                ASSERT_EQ(tela.pixel(dx, dy), cor) << dx << "," << dy;
            }
            bool emQuadrado = false;
            for (int qy = dy - espessura + 1; qy <= dy && !emQuadrado; ++qy)
                for (int qx = dx - espessura + 1; qx <= dx && !emQuadrado; ++qx) {
                    bool cheio = true;
                    for (int y = qy; y < qy + espessura && cheio; ++y)
                        for (int x = qx; x < qx + espessura && cheio; ++x)
                            cheio = pintado(x, y);
                    emQuadrado = cheio;
                }
            ASSERT_TRUE(emQuadrado) << "a thinner stretch at " << dx << "," << dy;
            ++conferidos;
        }
    EXPECT_GT(conferidos, 1500);

    // No part of the trace is thicker: no painted square one pixel wider than the line.
    const int maior = espessura + 1;
    for (int dy = 0; dy + maior <= tela.height(); ++dy)
        for (int dx = 0; dx + maior <= tela.width(); ++dx) {
            if (!noPlot(dx, dy) || !noPlot(dx + maior - 1, dy + maior - 1)) continue;
            if (tela.pixel(dx, dy) != Amarelo) continue;
            bool cheio = true;
            for (int y = dy; y < dy + maior && cheio; ++y)
                for (int x = dx; x < dx + maior && cheio; ++x)
                    cheio = tela.pixel(x, y) == Amarelo;
            ASSERT_FALSE(cheio) << "a thicker stretch of the trace at " << dx << "," << dy;
        }

    // The axes' shafts: the horizontal one as many pixels high in every column as the vertical one
    // is wide in every row.
    auto brancos = [&](int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += tela.pixel(x, y) == Branco;
        return n;
    };
    const int x30 = qFloor(30 * fator), y380 = qFloor(380 * fator);
    for (int dy = qCeil(100 * fator); dy < qFloor(370 * fator); ++dy)
        ASSERT_EQ(brancos(x30 - 3, x30 + 4, dy, dy + 1), espessura) << "vertical axis, row " << dy;
    for (int dx = qCeil(40 * fator); dx < qFloor(590 * fator); ++dx) {
        // Where the trace lands on the axis, the axis is partly yellow.
        bool traco = false;
        for (int y = 375; y <= 385; ++y)
            traco = traco || plot.pixel(origem(dx), y) == Amarelo;
        if (traco) continue;
        ASSERT_EQ(brancos(dx, dx + 1, y380 - 3, y380 + 4), espessura)
            << "horizontal axis, column " << dx;
    }
}

} // namespace
