#pragma once
// Whether a graphical display can be opened, asked before Qt starts: Qt's X11 platform aborts the
// process, with a core dump, when it finds none.
#include <string>

// The one line (no line feed) that says no graphical display was found; empty when one can be
// opened, or when the user named another of Qt's platforms in QT_QPA_PLATFORM (offscreen, vnc,
// wayland, ...), which Qt judges itself.
std::string FaltaDeTelaGrafica();
