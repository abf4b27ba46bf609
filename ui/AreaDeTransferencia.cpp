/*
 * Puts image and text in one QMimeData, which the clipboard then owns, so nothing deletes it here.
 */
#include "ui/AreaDeTransferencia.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void PoeNaAreaDeTransferencia(const QImage& imagem, const QString& texto) {
    auto* dados = new QMimeData;
    dados->setImageData(imagem);
    dados->setText(texto);
    QGuiApplication::clipboard()->setMimeData(dados);
}
