#pragma once
// Where a copied picture goes: the system's clipboard on the desktop; in a browser page, the
// browser's clipboard where it allows it, and the PNG file otherwise (AreaDeTransferenciaWeb.cpp).
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QString>

class QMenu;

// The image and the line as one clipboard item.
void PoeNaAreaDeTransferencia(const QImage& imagem, const QString& texto);

// The same through Qt's own clipboard: the desktop's, and the web build's off a page (under node).
inline void PoeNaAreaDeTransferenciaDoQt(const QImage& imagem, const QString& texto) {
    auto* dados = new QMimeData;
    dados->setImageData(imagem);
    dados->setText(texto);
    QGuiApplication::clipboard()->setMimeData(dados);
}

// The plot's context menu's items after "Copiar imagem", for the picture it would copy: none on
// the desktop; in a page, "Baixar imagem", the PNG file.
void AcrescentaItensDaCopia(QMenu& menu, const QImage& imagem);
