#include "inicio/TelaGrafica.h"

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

#include "Versao.h"

namespace {

std::string Variavel(const char* nome) {
    const char* valor = std::getenv(nome);
    return valor ? valor : "";
}

bool AbreX11(const std::string& tela) {
    xcb_connection_t* conexao = xcb_connect(tela.c_str(), nullptr);
    const bool aberta = xcb_connection_has_error(conexao) == 0;
    xcb_disconnect(conexao);
    return aberta;
}

// A Wayland display is a socket: the name's own path, or the name in XDG_RUNTIME_DIR.
bool AbreWayland(const std::string& nome) {
    std::string caminho = nome;
    if (nome.front() != '/') {
        const std::string pasta = Variavel("XDG_RUNTIME_DIR");
        if (pasta.empty()) return false;
        caminho = pasta + "/" + nome;
    }
    sockaddr_un endereco{};
    endereco.sun_family = AF_UNIX;
    if (caminho.size() >= sizeof endereco.sun_path) return false;
    std::memcpy(endereco.sun_path, caminho.c_str(), caminho.size() + 1);
    const int soquete = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (soquete < 0) return false;
    const bool aberta =
        connect(soquete, reinterpret_cast<const sockaddr*>(&endereco), sizeof endereco) == 0;
    close(soquete);
    return aberta;
}

// Why the display that the variable names is of no use; empty when it opens.
std::string Motivo(const char* nome, bool (*abre)(const std::string&)) {
    const std::string tela = Variavel(nome);
    if (tela.empty()) return std::string(nome) + " não está definida";
    if (abre(tela)) return {};
    return "não foi possível abrir " + std::string(nome) + "=" + tela;
}

} // namespace

std::string FaltaDeTelaGrafica() {
    // Qt reads "name:options" here; any platform other than X11 is left to Qt.
    const std::string plataforma = Variavel("QT_QPA_PLATFORM");
    const std::string_view nome = std::string_view(plataforma).substr(0, plataforma.find(':'));
    if (!plataforma.empty() && nome != "xcb") return {};

    std::vector<std::string> motivos;
    const std::string x11 = Motivo("DISPLAY", AbreX11);
    if (x11.empty()) return {};
    motivos.push_back(x11);
    // Unnamed, the platform may also be Wayland.
    if (plataforma.empty()) {
        const std::string wayland = Motivo("WAYLAND_DISPLAY", AbreWayland);
        if (wayland.empty()) return {};
        motivos.push_back(wayland);
    }
    std::string linha =
        std::string(Versao::Executavel) + ": nenhuma tela gráfica foi encontrada (" + motivos[0];
    for (std::size_t i = 1; i < motivos.size(); ++i)
        linha += "; " + motivos[i];
    return linha + ").";
}
