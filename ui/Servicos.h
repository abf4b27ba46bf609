#pragma once
// What the start-up gives the main window of its platform: how a box is shown, how the program
// ends, and the application's title, which captions the error boxes. The window owns no platform
// of its own, so the program, the window tests and the tools each give theirs.
#include <string>

#include "plataforma/Caixas.h"
#include "plataforma/Saida.h"

struct TServicosDaJanela {
    TMostraCaixa mostraCaixa;
    TTermina termina;
    std::string titulo = "kopla";
};
