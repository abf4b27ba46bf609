#pragma once
// Where a copied picture goes: the system's clipboard, the image and the line as one item.
#include <QImage>
#include <QString>

void PoeNaAreaDeTransferencia(const QImage& imagem, const QString& texto);
