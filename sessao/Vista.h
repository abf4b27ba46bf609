#pragma once
// What the window shows, as a plain value the session gives after every command: the face copies
// it into its widgets or its page's elements and paints the surface.
#include <string>

#include "plot/Textos.h"

struct TVista {
    // Open: the three inputs and "&Gráfico" take input, "&Limpar" does not; Locked: the reverse.
    bool bloqueada = false;
    // The fields' texts (UTF-8), in the window's order: angle, speed, gravity.
    std::string angulo;
    std::string velocidade;
    std::string gravidade;
    // The result labels and the status bar's panels.
    TTextos textos;
    // The plot's text alternative (a screen reader's words for the picture).
    std::string descricao;

    bool EntradasAbertas() const { return !bloqueada; }
    bool LimparAberto() const { return bloqueada; }
};
