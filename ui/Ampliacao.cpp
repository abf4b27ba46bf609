#include "ui/Ampliacao.h"

#include <QtMath>
#include <cmath>
#include <vector>

namespace {

// The first device pixel of each plot pixel's span, and the end of the last: device pixel d
// shows plot pixel floor((d + 0.5) / fator), as Qt's nearest-neighbour scaling samples it.
std::vector<int> Inicios(int plot, int dispositivo, qreal fator) {
    std::vector<int> inicio(plot + 1, dispositivo);
    for (int d = dispositivo - 1; d >= 0; --d) {
        const int p = qMin(plot - 1, static_cast<int>(std::floor((d + 0.5) / fator)));
        inicio[p] = d;
    }
    for (int p = plot - 1; p >= 0; --p)
        inicio[p] = qMin(inicio[p], inicio[p + 1]);
    return inicio;
}

} // namespace

QImage AmpliaComTracoUniforme(const QImage& plot, qreal fator, QRgb fundo) {
    const QImage origem = plot.convertToFormat(QImage::Format_RGB32);
    const int largura = qCeil(origem.width() * fator);
    const int altura = qCeil(origem.height() * fator);
    const std::vector<int> xs = Inicios(origem.width(), largura, fator);
    const std::vector<int> ys = Inicios(origem.height(), altura, fator);
    const int bloco = qCeil(fator);

    QImage ampliada(largura, altura, QImage::Format_RGB32);
    for (int y = 0; y < origem.height(); ++y) {
        const auto* linha = reinterpret_cast<const QRgb*>(origem.constScanLine(y));
        for (int dy = ys[y]; dy < ys[y + 1]; ++dy) {
            auto* destino = reinterpret_cast<QRgb*>(ampliada.scanLine(dy));
            for (int x = 0; x < origem.width(); ++x)
                for (int dx = xs[x]; dx < xs[x + 1]; ++dx)
                    destino[dx] = linha[x];
        }
    }
    // A painted pixel's block reaches past its own span only over the background: no painted
    // pixel loses a screen pixel to its neighbour.
    for (int y = 0; y < origem.height(); ++y) {
        const auto* linha = reinterpret_cast<const QRgb*>(origem.constScanLine(y));
        for (int x = 0; x < origem.width(); ++x) {
            const QRgb cor = linha[x];
            if (cor == fundo) continue;
            for (int dy = ys[y]; dy < qMin(altura, ys[y] + bloco); ++dy) {
                auto* destino = reinterpret_cast<QRgb*>(ampliada.scanLine(dy));
                for (int dx = xs[x]; dx < qMin(largura, xs[x] + bloco); ++dx)
                    if (dy >= ys[y + 1] || dx >= xs[x + 1]) {
                        // The pixel's own colour where its span is, else only over background
                        // that the plain scaling shows.
                        const int px = qMin(origem.width() - 1,
                                            static_cast<int>(std::floor((dx + 0.5) / fator)));
                        const int py = qMin(origem.height() - 1,
                                            static_cast<int>(std::floor((dy + 0.5) / fator)));
                        if (origem.pixel(px, py) == fundo) destino[dx] = cor;
                    }
            }
        }
    }
    ampliada.setDevicePixelRatio(fator);
    return ampliada;
}
