#include "inicio/Projetor.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include <QByteArray>
#include <QtGlobal>

#include "plot/Superficie.h"
#include "ui/Lugar.h" // MolduraHorizontal, MolduraVertical

#ifdef _WIN32
#include <windows.h>
#else
#include <chrono>
#include <poll.h>
#include <utility>
#include <xcb/xcb.h>
#endif

double FatorDoProjetor(const TAreaUtil& area) {
    for (const double fator : FatoresDoProjetor) {
        const double largura = LarguraPlot * fator + area.molduraHorizontal;
        const double altura = AlturaPlot * fator + area.molduraVertical;
        if (largura <= area.largura && altura <= area.altura) return fator;
    }
    return 1;
}

#ifdef _WIN32

std::optional<TAreaUtil> LeAreaUtil() {
    // Before Qt makes the process aware of the display's scale, Windows answers in the logical
    // pixels that Qt's factor 1 uses.
    RECT area{};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) return std::nullopt;
    // The frame of the main window's kind: caption, system menu, minimise box, fixed border.
    RECT moldura{0, 0, LarguraPlot, AlturaPlot};
    const bool temMoldura = AdjustWindowRectEx(
        &moldura, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, FALSE, 0);
    return TAreaUtil{
        static_cast<int>(area.right - area.left), static_cast<int>(area.bottom - area.top),
        temMoldura ? static_cast<int>(moldura.right - moldura.left) - LarguraPlot
                   : MolduraHorizontal,
        temMoldura ? static_cast<int>(moldura.bottom - moldura.top) - AlturaPlot : MolduraVertical};
}

#else

namespace {

xcb_atom_t Atomo(xcb_connection_t* conexao, const char* nome) {
    xcb_intern_atom_reply_t* resposta = xcb_intern_atom_reply(
        conexao, xcb_intern_atom(conexao, 1, static_cast<uint16_t>(std::strlen(nome)), nome),
        nullptr);
    const xcb_atom_t atomo = resposta ? resposta->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(resposta);
    return atomo;
}

// A window's property, whole (up to 64 KiB); empty when it is absent.
std::string Propriedade(xcb_connection_t* conexao, xcb_window_t janela, const char* nome,
                        xcb_atom_t tipo) {
    const xcb_atom_t atomo = Atomo(conexao, nome);
    if (atomo == XCB_ATOM_NONE) return {};
    xcb_get_property_reply_t* resposta = xcb_get_property_reply(
        conexao, xcb_get_property(conexao, 0, janela, atomo, tipo, 0, 16384), nullptr);
    std::string valor;
    if (resposta && resposta->type != XCB_ATOM_NONE)
        // The value's length is counted in bytes already, whatever the format.
        valor.assign(static_cast<const char*>(xcb_get_property_value(resposta)),
                     static_cast<std::size_t>(xcb_get_property_value_length(resposta)));
    std::free(resposta);
    return valor;
}

// The desktop's scale as Qt reads it: Xft.dpi in the X resources, over 96.
double EscalaDaArea(xcb_connection_t* conexao, xcb_window_t raiz) {
    const std::string recursos = Propriedade(conexao, raiz, "RESOURCE_MANAGER", XCB_ATOM_STRING);
    const std::string chave = "Xft.dpi:";
    const auto onde = recursos.find(chave);
    if (onde == std::string::npos) return 1;
    const double dpi = std::strtod(recursos.c_str() + onde + chave.size(), nullptr);
    return dpi > 0 ? dpi / 96 : 1;
}

// The frame (left + right, top + bottom) that the window manager announces for a window of the
// main window's size that is never shown; no frame without a window manager, the usual one when
// it does not answer within half a second.
std::pair<int, int> MolduraDoGerente(xcb_connection_t* conexao, const xcb_screen_t* tela) {
    const std::pair<int, int> usual{MolduraHorizontal, MolduraVertical};
    if (Propriedade(conexao, tela->root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).empty())
        return {0, 0};
    const xcb_atom_t pedido = Atomo(conexao, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extensoes = Atomo(conexao, "_NET_FRAME_EXTENTS");
    if (pedido == XCB_ATOM_NONE || extensoes == XCB_ATOM_NONE) return usual;
    const xcb_window_t janela = xcb_generate_id(conexao);
    const uint32_t eventos = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(conexao, XCB_COPY_FROM_PARENT, janela, tela->root, 0, 0, LarguraPlot,
                      AlturaPlot, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, tela->root_visual,
                      XCB_CW_EVENT_MASK, &eventos);
    xcb_client_message_event_t mensagem{};
    mensagem.response_type = XCB_CLIENT_MESSAGE;
    mensagem.format = 32;
    mensagem.window = janela;
    mensagem.type = pedido;
    xcb_send_event(conexao, 0, tela->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&mensagem));
    xcb_flush(conexao);

    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    bool respondeu = false;
    while (!respondeu && std::chrono::steady_clock::now() < limite) {
        pollfd espera{xcb_get_file_descriptor(conexao), POLLIN, 0};
        poll(&espera, 1, 50);
        while (xcb_generic_event_t* evento = xcb_poll_for_event(conexao)) {
            if ((evento->response_type & 0x7F) == XCB_PROPERTY_NOTIFY &&
                reinterpret_cast<xcb_property_notify_event_t*>(evento)->atom == extensoes)
                respondeu = true;
            std::free(evento);
        }
        if (xcb_connection_has_error(conexao)) break;
    }
    const std::string valor =
        respondeu ? Propriedade(conexao, janela, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL)
                  : std::string();
    xcb_destroy_window(conexao, janela);
    xcb_flush(conexao);
    if (valor.size() < 4 * sizeof(uint32_t)) return usual;
    uint32_t lados[4]; // left, right, top, bottom
    std::memcpy(lados, valor.data(), sizeof lados);
    return {static_cast<int>(lados[0] + lados[1]), static_cast<int>(lados[2] + lados[3])};
}

} // namespace

std::optional<TAreaUtil> LeAreaUtil() {
    xcb_connection_t* conexao = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(conexao)) {
        xcb_disconnect(conexao);
        return std::nullopt;
    }
    const xcb_screen_t* tela = xcb_setup_roots_iterator(xcb_get_setup(conexao)).data;
    int largura = tela->width_in_pixels;
    int altura = tela->height_in_pixels;
    // The first desktop's area: x, y, width, height, 32-bit each.
    const std::string trabalho =
        Propriedade(conexao, tela->root, "_NET_WORKAREA", XCB_ATOM_CARDINAL);
    if (trabalho.size() >= 4 * sizeof(uint32_t)) {
        uint32_t valores[4];
        std::memcpy(valores, trabalho.data(), sizeof valores);
        if (valores[2] > 0 && valores[3] > 0) {
            largura = static_cast<int>(valores[2]);
            altura = static_cast<int>(valores[3]);
        }
    }
    const auto [molduraHorizontal, molduraVertical] = MolduraDoGerente(conexao, tela);
    const double escala = EscalaDaArea(conexao, tela->root);
    xcb_disconnect(conexao);
    const auto logico = [escala](int pixels) { return static_cast<int>(pixels / escala); };
    return TAreaUtil{logico(largura), logico(altura), logico(molduraHorizontal),
                     logico(molduraVertical)};
}

#endif

void PreparaProjetor() {
    const std::optional<TAreaUtil> area = LeAreaUtil();
    // Unknown, the area is taken to be the smallest common screen's.
    const double fator =
        FatorDoProjetor(area.value_or(TAreaUtil{1024, 768, MolduraHorizontal, MolduraVertical}));
    const std::string valor = std::to_string(fator).substr(0, 4);
    qputenv("QT_SCALE_FACTOR", QByteArray::fromStdString(valor));
}
