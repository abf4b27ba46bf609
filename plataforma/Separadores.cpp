#include "plataforma/Separadores.h"

TSeparadores& Separadores() {
    static TSeparadores separadores;
    return separadores;
}
