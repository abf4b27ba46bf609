// The browser page's face over the launch session: a plain C interface that the page's script
// (web/pagina.js) calls in the WebAssembly module. Texts go in as UTF-8 C strings and come out as
// one JSON object a command (the outcome and what the window then shows); the plot surface is
// read straight from the module's memory as RGBA bytes, ready for a canvas. It only passes to and
// from the session: every word the page shows of a launch is the session's.
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "plot/TextoDoGrafico.h"
#include "sessao/Sessao.h"

// What the page holds of one window: its session, the last answer (alive until the next call:
// the page copies it out at once) and the surface as a canvas takes it (red, green, blue, alpha,
// a byte each). The page makes it with kopla_cria and hands it to every call.
struct TModulo {
    TSessao sessao;
    std::string resposta;
    std::array<uint8_t, LarguraPlot * AlturaPlot * 4> rgba{};
};

namespace {

// A JSON string: the quote, the backslash and the control characters escaped; UTF-8 as it is.
void Texto(std::string& saida, std::string_view texto) {
    saida += '"';
    for (const char c : texto) {
        if (c == '"' || c == '\\') {
            saida += '\\';
            saida += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            saida += escape;
        } else {
            saida += c;
        }
    }
    saida += '"';
}

void Chave(std::string& saida, const char* nome) {
    if (saida.back() != '{' && saida.back() != '[') saida += ',';
    Texto(saida, nome);
    saida += ':';
}

void Logico(std::string& saida, const char* nome, bool valor) {
    Chave(saida, nome);
    saida += valor ? "true" : "false";
}

void Rotulo(std::string& saida, const TRotulo& rotulo) {
    saida += "{\"texto\":";
    Texto(saida, rotulo.Caption);
    saida += ",\"x\":" + std::to_string(rotulo.Left) + ",\"y\":" + std::to_string(rotulo.Top);
    Logico(saida, "visivel", rotulo.Visible);
    saida += '}';
}

template <typename Lista> void Textos(std::string& saida, const char* nome, const Lista& lista) {
    Chave(saida, nome);
    saida += '[';
    for (const std::string& item : lista) {
        if (saida.back() != '[') saida += ',';
        Texto(saida, item);
    }
    saida += ']';
}

// What the window shows now.
void Vista(std::string& saida, const TSessao& sessao) {
    const TVista vista = sessao.Vista();
    Chave(saida, "vista");
    saida += '{';
    Logico(saida, "bloqueada", vista.bloqueada);
    Textos(saida, "campos", std::array{vista.angulo, vista.velocidade, vista.gravidade});
    Chave(saida, "altura");
    Rotulo(saida, vista.textos.LAltura);
    Chave(saida, "alcance");
    Rotulo(saida, vista.textos.LAlcance);
    Textos(saida, "paineis", vista.textos.Paineis);
    Textos(saida, "barra", ItensDaBarraDeStatus(vista.textos));
    Chave(saida, "nome");
    Texto(saida, NomeDoGrafico);
    Chave(saida, "descricao");
    Texto(saida, vista.descricao);
    Logico(saida, "podeSubir", sessao.PodeSubir());
    Logico(saida, "podeDescer", sessao.PodeDescer());
    saida += '}';
}

const char* NomeDoTipo(TTipoDesfecho tipo) {
    switch (tipo) {
    case TTipoDesfecho::Desenhado:
        return "Desenhado";
    case TTipoDesfecho::FaltaDado:
        return "FaltaDado";
    case TTipoDesfecho::DadosInvalidos:
        return "DadosInvalidos";
    case TTipoDesfecho::NaoExibivel:
        return "NaoExibivel";
    case TTipoDesfecho::ErroDeConversao:
        return "ErroDeConversao";
    case TTipoDesfecho::Apagado:
        return "Apagado";
    case TTipoDesfecho::Aceito:
        return "Aceito";
    case TTipoDesfecho::Recusado:
        return "Recusado";
    case TTipoDesfecho::Ignorado:
        break;
    }
    return "Ignorado";
}

// A command's outcome and the window after it.
const char* Responde(TModulo& m, const TDesfecho& desfecho) {
    std::string& resposta = m.resposta;
    resposta = "{";
    Chave(resposta, "tipo");
    Texto(resposta, NomeDoTipo(desfecho.tipo));
    Chave(resposta, "campo");
    resposta += desfecho.campo ? std::to_string(static_cast<int>(*desfecho.campo)) : "null";
    Chave(resposta, "caixa");
    if (const auto& caixa = desfecho.caixa) {
        resposta += "{\"titulo\":";
        Texto(resposta, caixa->titulo);
        Chave(resposta, "texto");
        Texto(resposta, caixa->exibido.empty() ? caixa->texto : caixa->exibido);
        Logico(resposta, "erro", caixa->icone == TIcone::Erro);
        resposta += '}';
    } else {
        resposta += "null";
    }
    Chave(resposta, "balao");
    Texto(resposta, desfecho.balao);
    Chave(resposta, "inserido");
    Texto(resposta, desfecho.inserido);
    Logico(resposta, "zeroPosto", desfecho.zeroPosto);
    Vista(resposta, m.sessao);
    resposta += '}';
    return resposta.c_str();
}

TCampo Campo(int campo) {
    return campo == 0 ? TCampo::Angulo : campo == 1 ? TCampo::Velocidade : TCampo::Gravidade;
}

} // namespace

extern "C" {

// A new window's session, with the browser language's separators. The error box is captioned with
// the program's name, as the desktop's executable is.
TModulo* kopla_cria(const char* decimal, const char* milhar) {
    return new TModulo{TSessao(TSeparadores{decimal, milhar}, "kopla"), {}, {}};
}

void kopla_destroi(TModulo* m) {
    delete m;
}

void kopla_define_separadores(TModulo* m, const char* decimal, const char* milhar) {
    m->sessao.DefineSeparadores(TSeparadores{decimal, milhar});
}

const char* kopla_vista(TModulo* m) {
    return Responde(*m, {});
}

const char* kopla_grafico(TModulo* m) {
    return Responde(*m, m->sessao.Grafico());
}

const char* kopla_limpa(TModulo* m) {
    return Responde(*m, m->sessao.Limpa());
}

// oferta: 0 a key, 1 a composition's or an on-screen keyboard's commit, 2 a paste or a drop.
const char* kopla_oferece(TModulo* m, int campo, const char* antes, const char* selecionado,
                          const char* depois, const char* oferecido, int oferta) {
    const TOferta tipo = oferta == 0   ? TOferta::Tecla
                         : oferta == 1 ? TOferta::Composicao
                                       : TOferta::Colagem;
    return Responde(
        *m, m->sessao.Oferece(Campo(campo), TTrecho{antes, selecionado, depois}, oferecido, tipo));
}

const char* kopla_muda_texto(TModulo* m, int campo, const char* texto) {
    m->sessao.MudaTexto(Campo(campo), texto);
    return Responde(*m, {});
}

const char* kopla_passo(TModulo* m, int passo) {
    return Responde(*m, m->sessao.PassoDaGravidade(passo));
}

const char* kopla_sai_da_gravidade(TModulo* m) {
    return Responde(*m, m->sessao.SaiDaGravidade());
}

// The launch in one line, for the clipboard; empty while no launch is shown.
const char* kopla_linha(TModulo* m) {
    const std::optional<TCopia> copia = m->sessao.Copia();
    m->resposta = copia ? copia->linha : std::string();
    return m->resposta.c_str();
}

// The plot surface, LarguraPlot × AlturaPlot, as RGBA bytes.
const uint8_t* kopla_superficie(TModulo* m) {
    const uint32_t* pixels = m->sessao.Desenho().Superficie.Dados();
    for (int i = 0; i < LarguraPlot * AlturaPlot; ++i) {
        const uint32_t cor = pixels[i];
        m->rgba[4 * i] = static_cast<uint8_t>(cor >> 16);
        m->rgba[4 * i + 1] = static_cast<uint8_t>(cor >> 8);
        m->rgba[4 * i + 2] = static_cast<uint8_t>(cor);
        m->rgba[4 * i + 3] = 0xFF;
    }
    return m->rgba.data();
}

} // extern "C"
