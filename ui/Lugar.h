#pragma once
// Windows stay inside the screen's available area (the screen without the desktop's panels).
#include <QRect>
#include <algorithm>

// The room a window manager's frame usually takes beyond the client area, which Qt's factor does
// not scale: both side borders together, and the title bar with the bottom border. Used where the
// desktop does not tell its own.
inline constexpr int MolduraHorizontal = 16;
inline constexpr int MolduraVertical = 40;

// The top-left corner for a frame that would stand at `moldura`, moved the least to lie inside
// `area`; a frame larger than the area starts at its top or left edge.
inline QPoint LugarNaArea(const QRect& moldura, const QRect& area) {
    const auto dentro = [](int inicio, int tamanho, int areaInicio, int areaTamanho) {
        return std::max(areaInicio, std::min(inicio, areaInicio + areaTamanho - tamanho));
    };
    return {dentro(moldura.x(), moldura.width(), area.x(), area.width()),
            dentro(moldura.y(), moldura.height(), area.y(), area.height())};
}

// The top-left corner that centres a frame of this size in the area, kept inside it.
inline QPoint CentroNaArea(const QSize& moldura, const QRect& area) {
    const QPoint centrado(area.x() + (area.width() - moldura.width()) / 2,
                          area.y() + (area.height() - moldura.height()) / 2);
    return LugarNaArea(QRect(centrado, moldura), area);
}
