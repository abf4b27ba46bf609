#pragma once
// Copying the picture to the clipboard, for worksheets and slides. While a picture is shown (the
// Locked state), Ctrl+C with the focus anywhere but in a text field, and the one item of the
// plot's context menu, put on the clipboard the plot area as shown, with the result labels drawn
// in, and the launch as one line of text. Nothing else changes: focus, state, record, picture.
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

// What a copy takes: the plot area in the window's coordinates, and the launch's line.
struct TPedidoDeCopia {
    QRect area;
    QString linha;
};

// Binds Ctrl+C and the plot's context menu (right click, Menu key) on the window. `pedido` tells,
// at each request, what to copy: none while no picture is shown. `copiado` runs after a copy.
void InstalaCopiaDoGrafico(QWidget& janela, std::function<std::optional<TPedidoDeCopia>()> pedido,
                           std::function<void()> copiado);

// The area as the window paints it, labels included, one image pixel per window pixel whatever
// the screen's pixel ratio.
QImage ImagemDaArea(QWidget& janela, const QRect& area);
