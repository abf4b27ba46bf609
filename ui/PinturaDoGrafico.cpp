#include "ui/PinturaDoGrafico.h"

#include <QPainter>
#include <cmath>

#include "plot/Superficie.h"
#include "ui/Ampliacao.h"

QImage ImagemDaSuperficie(const TSuperficie& superficie) {
    return QImage(reinterpret_cast<const uchar*>(superficie.Dados()), LarguraPlot, AlturaPlot,
                  LarguraPlot * static_cast<qsizetype>(sizeof(uint32_t)), QImage::Format_RGB32);
}

void PintaSuperficie(QPainter& pintor, const TSuperficie& superficie) {
    // At a device pixel ratio above 1 each plot pixel stays a sharp block.
    pintor.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // At a fractional ratio the blocks alternate in size, and so would a line's thickness.
    const QTransform dispositivo = pintor.deviceTransform();
    const qreal fator = dispositivo.m11();
    if (dispositivo.type() <= QTransform::TxScale && fator == dispositivo.m22() && fator > 1 &&
        fator != std::floor(fator)) {
        pintor.drawImage(QPointF(0, 0),
                         AmpliaComTracoUniforme(ImagemDaSuperficie(superficie), fator, clNavy));
        return;
    }
    pintor.drawImage(QRect(0, 0, LarguraPlot, AlturaPlot), ImagemDaSuperficie(superficie));
}
