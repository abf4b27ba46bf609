#include "ui/AreaDeTransferencia.h"

void PoeNaAreaDeTransferencia(const QImage& imagem, const QString& texto) {
    PoeNaAreaDeTransferenciaDoQt(imagem, texto);
}

void AcrescentaItensDaCopia(QMenu&, const QImage&) {}
