#pragma once
// Which of Qt's window-system backends the program starts on. The main window is centred and the
// About dialog placed at a fixed point, which only X11 lets a program do; on a Wayland session
// the program goes through XWayland unless the user chose a backend. On Windows the windows
// backend draws text with FreeType, as on Linux, from the faces the program ships: the same
// pixels on either system.
#include <optional>
#include <string>

// The environment that decides it: each variable's value, or nullopt when it is not set.
struct TAmbienteGrafico {
    std::optional<std::string> plataformaQt; // QT_QPA_PLATFORM
    std::optional<std::string> wayland;      // WAYLAND_DISPLAY
    std::optional<std::string> x11;          // DISPLAY
    bool windows = false;                    // the program runs on Windows
};

// The backend to force ("xcb", "windows:fontengine=freetype"), or nullopt to leave the choice to
// Qt.
std::optional<std::string> PlataformaGraficaPreferida(const TAmbienteGrafico& ambiente);

// Reads the process's environment and sets QT_QPA_PLATFORM when a backend is preferred; call it
// before the application object is made.
void EscolhePlataformaGrafica();
