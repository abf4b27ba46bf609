// The plot at a device pixel ratio of 2: each plot pixel a sharp 2 × 2 block. The ratio is
// fixed when the application starts, so the case runs again in a child process with
// QT_SCALE_FACTOR=2 when this one runs at another ratio.
#include "Janela.h"

namespace {

TEST_F(JanelaTeste, ComRazaoDePixels2CadaPixelDoGraficoEUmBloco2x2) {
    if (janela->devicePixelRatioF() != 2.0) {
        RodaDeNovoComRazaoDePixels2();
        return;
    }

    Lanca(QStringLiteral("45"), QStringLiteral("20"), QStringLiteral("98"));
    ASSERT_TRUE(Bloqueada());
    const QImage tela = Tela();
    ASSERT_EQ(tela.size(), QSize(1264, 866));
    const QImage plot = janela->ImagemDoGrafico();
    // Every plot pixel of the visible plot area (outside the panel, the bar and the labels).
    int conferidos = 0;
    for (int y = 60; y < 414; ++y)
        for (int x = 0; x < 632; ++x) {
            if (controles.LAltura->geometry().contains(x, y) ||
                controles.LAlcance->geometry().contains(x, y))
                continue;
            const QRgb cor = plot.pixel(x, y);
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    ASSERT_EQ(tela.pixel(2 * x + dx, 2 * y + dy), cor) << x << "," << y;
            ++conferidos;
        }
    EXPECT_GT(conferidos, 600 * 300);
    EXPECT_EQ(tela.pixel(2 * 31, 2 * 380), Amarelo);
    EXPECT_EQ(tela.pixel(2 * 30 + 1, 2 * 200 + 1), Branco);
}

} // namespace
