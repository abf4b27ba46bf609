/*
 * A forced answer, while set, takes precedence over Qt's platform name.
 */
#include "plataforma/LacoAninhadoQt.h"

#include <QGuiApplication>

namespace {

std::optional<bool>& Forcado() {
    static std::optional<bool> forcado;
    return forcado;
}

} // namespace

bool EsperaEmLacoAninhado() {
    // Tests whether a value is set, so a forced false counts too.
    if (Forcado()) return *Forcado();
    return QGuiApplication::platformName() != QLatin1String("wasm");
}

void DefineEsperaEmLacoAninhado(std::optional<bool> espera) {
    Forcado() = espera;
}
