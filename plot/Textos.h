#pragma once
// The result texts of a run: the two labels on the plot and the status bar's panels.
// The window shows what these hold.
#include <array>
#include <cstdint>
#include <string>

struct TRotulo {
    std::string Caption; // UTF-8
    int32_t Left;
    int32_t Top;
    bool Visible;
};

struct TTextos {
    TRotulo LAltura{"", 544, 136, false};
    TRotulo LAlcance{"", 400, 385, false};
    std::array<std::string, 8> Paineis{
        "Tempo no ar", "", "", "Escala (metro/pixel)", "", "", "", "tempo: segundos    espaço:metros"};
};
