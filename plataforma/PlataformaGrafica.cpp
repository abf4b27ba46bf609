#include "plataforma/PlataformaGrafica.h"

#include <cstdlib>

namespace {

std::optional<std::string> Variavel(const char* nome) {
    const char* valor = std::getenv(nome);
    if (valor == nullptr) return std::nullopt;
    return std::string(valor);
}

bool Preenchida(const std::optional<std::string>& valor) {
    return valor && !valor->empty();
}

} // namespace

std::optional<std::string> PlataformaGraficaPreferida(const TAmbienteGrafico& ambiente) {
    // An empty QT_QPA_PLATFORM is no choice: Qt ignores it too.
    if (Preenchida(ambiente.plataformaQt)) return std::nullopt;
    // Without XWayland there is nothing better than Qt's own choice.
    if (Preenchida(ambiente.wayland) && Preenchida(ambiente.x11)) return "xcb";
    return std::nullopt;
}

void EscolhePlataformaGrafica() {
    const auto plataforma = PlataformaGraficaPreferida(
        {Variavel("QT_QPA_PLATFORM"), Variavel("WAYLAND_DISPLAY"), Variavel("DISPLAY")});
    if (plataforma) setenv("QT_QPA_PLATFORM", plataforma->c_str(), 1);
}
