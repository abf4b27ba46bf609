#pragma once
// The projector launch (kopla --projetor): the whole window, the plot's pixels included, as large
// as the screen's available area allows, at one of a few whole-looking factors. The factor is
// chosen before Qt starts, from the work area that the desktop reports (desktop panels left out),
// and handed to Qt as QT_SCALE_FACTOR.
#include <optional>

// The factors tried, largest first.
inline constexpr double FatoresDoProjetor[] = {2, 1.75, 1.5, 1.25, 1};

// The desktop's work area, and the frame its windows get, in its own logical pixels (those Qt
// places windows in at factor 1).
struct TAreaUtil {
    int largura;
    int altura;
    int molduraHorizontal;
    int molduraVertical;
};

// The largest factor whose framed window fits the area; 1 when none does.
double FatorDoProjetor(const TAreaUtil& area);

// The work area, asked of the desktop before Qt starts: X11's _NET_WORKAREA (the root window's
// size without a window manager) and the frame the window manager announces for a window not yet
// shown (_NET_REQUEST_FRAME_EXTENTS), divided by the desktop's scale (Xft.dpi / 96); on Windows
// the system's work area and the frame of a window with a caption. None when it cannot be read.
std::optional<TAreaUtil> LeAreaUtil();

// Sets QT_SCALE_FACTOR for the projector launch; call before the QApplication is made.
void PreparaProjetor();
