#include "inicio/TelaGrafica.h"

// Windows always has its desktop, and Qt's windows backend asks for no display to open.
std::string FaltaDeTelaGrafica() {
    return {};
}
