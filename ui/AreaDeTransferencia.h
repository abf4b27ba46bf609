#pragma once
// Where a copied picture goes: the system's clipboard on the desktop; in a browser page, the
// browser's clipboard where it allows it, and the PNG file otherwise (AreaDeTransferenciaWeb.cpp).
#include <QImage>
#include <QString>

class QMenu;
class TFormPrincipal;

// The image and the line as one clipboard item.
void PoeNaAreaDeTransferencia(const QImage& imagem, const QString& texto);

// The plot's context menu's items after "Copiar imagem": none on the desktop; in a page,
// "Baixar imagem", the PNG file.
void AcrescentaItensDaCopia(QMenu& menu, TFormPrincipal& janela);
