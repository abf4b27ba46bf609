#include "inicio/PlataformaGrafica.h"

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

void Define(const char* nome, const std::string& valor) {
#ifdef _WIN32
    _putenv_s(nome, valor.c_str());
#else
    setenv(nome, valor.c_str(), 1);
#endif
}

} // namespace

std::optional<std::string> PlataformaGraficaPreferida(const TAmbienteGrafico& ambiente) {
    // Windows's own font engine renders differently from FreeType; the user's engine, named after
    // the colon, is kept.
    if (ambiente.windows) {
        if (!Preenchida(ambiente.plataformaQt) || *ambiente.plataformaQt == "windows")
            return "windows:fontengine=freetype";
        return std::nullopt;
    }
    // An empty QT_QPA_PLATFORM is no choice: Qt ignores it too.
    if (Preenchida(ambiente.plataformaQt)) return std::nullopt;
    // Without XWayland there is nothing better than Qt's own choice.
    if (Preenchida(ambiente.wayland) && Preenchida(ambiente.x11)) return "xcb";
    return std::nullopt;
}

void EscolhePlataformaGrafica() {
#ifdef _WIN32
    constexpr bool windows = true;
#else
    constexpr bool windows = false;
#endif
    const auto plataforma = PlataformaGraficaPreferida(
        {Variavel("QT_QPA_PLATFORM"), Variavel("WAYLAND_DISPLAY"), Variavel("DISPLAY"), windows});
    if (plataforma) Define("QT_QPA_PLATFORM", *plataforma);
}
