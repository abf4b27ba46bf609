#pragma once
// The main window as the program starts it: the screen reader's bridge installed first, then the
// window, then the bridge connected to it. The program, its window tests and its tools start it
// the same way.
#include <memory>

#include "ui/Servicos.h"

class TFormPrincipal;

std::unique_ptr<TFormPrincipal> CriaJanelaPrincipal(TServicosDaJanela servicos);
