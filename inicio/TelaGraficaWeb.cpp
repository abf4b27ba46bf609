#include "inicio/TelaGrafica.h"

// In a page the program draws in the page's canvas, which is always there; under node the
// programs draw on Qt's offscreen platform, which needs no display.
std::string FaltaDeTelaGrafica() {
    return {};
}
