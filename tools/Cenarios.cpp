// kopla-cenarios: drives the launch session as one user would, one scenario per line of standard
// input, and prints what the session then shows as one JSON line per scenario. It links no Qt:
// what it prints is what every face shows.
//
// Input line: ANGLE_TEXT <tab> SPEED_TEXT <tab> GRAVITY_TEXT <tab> SEPARATOR, where SEPARATOR is
// "," (decimal comma, thousands point) or "." (decimal point, thousands comma). The angle and speed
// texts go into their fields as a paste does (with --typed: typed key by key, through the key
// filter); the gravity text is typed into its field. Then "&Gráfico" is given; after an accepted
// command "&Limpar" is given too.
//
// Output keys, in this order: outcome, box, record, picture, panels, LAltura, LAlcance, locked,
// cleared. With --picture each JSON line is followed by the picture's lines and an empty line.
// Lines end in a line feed alone on every system.
//
// --surface=DIR writes the plot surface after each line's command, before "&Limpar", as
// DIR/LINE.ppm (binary PPM, 632 × 433): the picture a browser's plot of the same launch must equal.
//
// --x87-control=HEX (x86 only) loads that x87 control word before each scenario and fails the
// scenario if the program leaves another one: 0x27f is the word real Windows gives a program
// (53-bit precision), which the program must neither depend on nor change.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "aritmetica/Bits.h"
#include "core/Lancamento.h"
#include "plot/Superficie.h"
#include "sessao/Sessao.h"

namespace {

struct TCenario {
    std::string angulo;
    std::string velocidade;
    std::string gravidade;
    bool localeDePonto;
};

// Four fields separated by tabs; a trailing carriage return (a file from Windows) is dropped.
std::optional<TCenario> LeCenario(std::string linha) {
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    std::vector<std::string> campos;
    std::string::size_type inicio = 0;
    for (;;) {
        const auto tab = linha.find('\t', inicio);
        campos.push_back(linha.substr(inicio, tab - inicio));
        if (tab == std::string::npos) break;
        inicio = tab + 1;
    }
    if (campos.size() != 4 || (campos[3] != "," && campos[3] != ".")) return std::nullopt;
    return TCenario{campos[0], campos[1], campos[2], campos[3] == "."};
}

std::string Json(const std::string& texto) {
    std::string saida = "\"";
    for (const char c : texto) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            saida += "\\\"";
            break;
        case '\\':
            saida += "\\\\";
            break;
        case '\n':
            saida += "\\n";
            break;
        case '\r':
            saida += "\\r";
            break;
        case '\t':
            saida += "\\t";
            break;
        case '\b':
            saida += "\\b";
            break;
        case '\f':
            saida += "\\f";
            break;
        default:
            if (u < 0x20 || u == 0x7F) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", u);
                saida += escape;
            } else {
                saida += c; // UTF-8 passes through
            }
        }
    }
    return saida + "\"";
}

std::string Json(bool valor) {
    return valor ? "true" : "false";
}

std::string Bits(float valor) {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", BitsComo<uint32_t>(valor));
    return Json(std::string(hex));
}

std::string Registro(const TLancamento& l) {
    return "{\"Vx\":" + Bits(l.Vx) + ",\"Vy\":" + Bits(l.Vy) + ",\"Alcance\":" + Bits(l.Alcance) +
           ",\"AlturaMaxima\":" + Bits(l.AlturaMaxima) + ",\"TempoNoAr\":" + Bits(l.TempoNoAr) +
           ",\"Gravidade\":" + Bits(l.Gravidade) + ",\"Angulo\":" + Bits(l.Angulo) +
           ",\"Velocidade\":" + Bits(l.Velocidade) +
           ",\"EscalaPixels\":" + std::to_string(l.EscalaPixels) +
           ",\"EscalaMetros\":" + std::to_string(l.EscalaMetros) + "}";
}

// One line "x,y,RRGGBB\n" per non-navy pixel, x increasing, then y increasing.
struct TFigura {
    long pixels = 0;
    uint64_t digest = 0xcbf29ce484222325ull;
    std::string linhas;
};

TFigura Figura(const TSuperficie& superficie) {
    TFigura figura;
    for (int x = 0; x < LarguraPlot; ++x) {
        for (int y = 0; y < AlturaPlot; ++y) {
            const uint32_t cor = superficie.Cor(x, y);
            if (cor == clNavy) continue;
            char linha[40];
            const int n = std::snprintf(linha, sizeof linha, "%d,%d,%06X\n", x, y,
                                        static_cast<unsigned>(cor & 0xFFFFFFu));
            for (int i = 0; i < n; ++i) {
                figura.digest ^= static_cast<unsigned char>(linha[i]);
                figura.digest *= 0x100000001b3ull;
            }
            figura.linhas.append(linha, n);
            ++figura.pixels;
        }
    }
    return figura;
}

// The surface as a binary PPM: "P6 632 433 255", then each pixel's red, green and blue.
bool GravaSuperficie(const TSuperficie& superficie, const std::string& caminho) {
    std::ofstream arquivo(caminho, std::ios::binary);
    arquivo << "P6\n" << LarguraPlot << ' ' << AlturaPlot << "\n255\n";
    for (int y = 0; y < AlturaPlot; ++y) {
        for (int x = 0; x < LarguraPlot; ++x) {
            const uint32_t cor = superficie.Cor(x, y);
            const char rgb[3] = {static_cast<char>((cor >> 16) & 0xFF),
                                 static_cast<char>((cor >> 8) & 0xFF),
                                 static_cast<char>(cor & 0xFF)};
            arquivo.write(rgb, 3);
        }
    }
    return static_cast<bool>(arquivo.flush());
}

std::string Rotulo(const TRotulo& rotulo) {
    return "{\"caption\":" + Json(rotulo.Caption) + ",\"left\":" + std::to_string(rotulo.Left) +
           ",\"top\":" + std::to_string(rotulo.Top) + ",\"visible\":" + Json(rotulo.Visible) + "}";
}

// What the outcome says of the command; nothing when it is none of the contract's.
std::optional<std::string> Desfecho(const TDesfecho& desfecho) {
    switch (desfecho.tipo) {
    case TTipoDesfecho::Desenhado:
        return "accepted";
    case TTipoDesfecho::FaltaDado:
        return "empty";
    case TTipoDesfecho::DadosInvalidos:
        return "invalid";
    case TTipoDesfecho::NaoExibivel:
        return "unshowable";
    case TTipoDesfecho::ErroDeConversao:
        return "error";
    default:
        return std::nullopt;
    }
}

class TExecutor {
public:
    void GuardaSuperficieEm(const std::string& pasta) { pastaDaSuperficie_ = pasta; }

    // Returns false when the session did something that no outcome of the contract describes;
    // the line is printed all the same, with the outcome "unknown".
    bool Executa(const TCenario& cenario, bool comFigura, bool digitado) {
        sessao_.DefineSeparadores(cenario.localeDePonto ? TSeparadores{".", ","}
                                                        : TSeparadores{",", "."});
        if (digitado) {
            Digita(TCampo::Angulo, cenario.angulo);
            Digita(TCampo::Velocidade, cenario.velocidade);
        } else {
            Cola(TCampo::Angulo, cenario.angulo);
            Cola(TCampo::Velocidade, cenario.velocidade);
        }
        DigitaGravidade(cenario.gravidade);
        const TDesfecho resposta = sessao_.Grafico();

        const bool bloqueada = sessao_.Bloqueada();
        std::optional<std::string> desfecho = Desfecho(resposta);
        // An accepted launch locks the inputs; a refused one leaves them open.
        if (desfecho && bloqueada != (resposta.tipo == TTipoDesfecho::Desenhado)) desfecho.reset();
        const TGrafico& grafico = sessao_.Desenho();
        const TFigura figura = Figura(grafico.Superficie);
        ++linha_;
        if (!pastaDaSuperficie_.empty() &&
            !GravaSuperficie(grafico.Superficie,
                             pastaDaSuperficie_ + "/" + std::to_string(linha_) + ".ppm"))
            return false;
        const TTextos& textos = grafico.Textos;
        std::string saida = "{\"outcome\":" + Json(desfecho.value_or("unknown"));
        saida += ",\"box\":" + Json(resposta.caixa ? resposta.caixa->texto : std::string());
        saida += ",\"record\":" + Registro(sessao_.Lancamento());
        char digest[17];
        std::snprintf(digest, sizeof digest, "%016llx",
                      static_cast<unsigned long long>(figura.digest));
        saida += ",\"picture\":{\"pixels\":" + std::to_string(figura.pixels) +
                 ",\"digest\":" + Json(std::string(digest)) + "}";
        saida += ",\"panels\":[" + Json(textos.Paineis[1]) + "," + Json(textos.Paineis[4]) + "," +
                 Json(textos.Paineis[5]) + "]";
        saida += ",\"LAltura\":" + Rotulo(textos.LAltura);
        saida += ",\"LAlcance\":" + Rotulo(textos.LAlcance);
        saida += ",\"locked\":" + Json(bloqueada);
        saida += ",\"cleared\":";
        if (desfecho == "accepted") {
            sessao_.Limpa();
            saida += Json(Limpa());
        } else {
            saida += "null";
        }
        saida += "}\n";
        std::cout << saida;
        if (comFigura) std::cout << figura.linhas << '\n';
        std::cout.flush();
        return desfecho.has_value();
    }

private:
    // A paste replaces the whole text and bypasses the key filter.
    void Cola(TCampo campo, const std::string& texto) {
        const TDesfecho d =
            sessao_.Oferece(campo, {"", sessao_.Texto(campo), ""}, texto, TOferta::Colagem);
        sessao_.MudaTexto(campo, d.inserido);
    }

    // The field takes no minus from a user; a negative gravity's minus is set, and its digits
    // typed after it, so the scenarios still show what the input step does with one.
    void DigitaGravidade(const std::string& texto) {
        std::string digitos = texto;
        sessao_.MudaTexto(TCampo::Gravidade, {});
        if (!digitos.empty() && digitos[0] == '-') {
            sessao_.MudaTexto(TCampo::Gravidade, "-");
            digitos.erase(0, 1);
        }
        Digita(TCampo::Gravidade, digitos, /*esvazia=*/false);
    }

    // Typed into the emptied field, key by key at its end: the key filter judges each one. A
    // key types one character of the window's code page: outside it, no character.
    void Digita(TCampo campo, const std::string& texto, bool esvazia = true) {
        if (esvazia) sessao_.MudaTexto(campo, {});
        for (const std::string& tecla : Caracteres(texto)) {
            if (!Latin1(tecla)) continue;
            const std::string atual = sessao_.Texto(campo);
            const TDesfecho d = sessao_.Oferece(campo, {atual, "", ""}, tecla, TOferta::Tecla);
            sessao_.MudaTexto(campo, atual + d.inserido);
        }
    }

    // The UTF-8 text cut into its characters.
    static std::vector<std::string> Caracteres(const std::string& texto) {
        std::vector<std::string> caracteres;
        for (std::size_t i = 0; i < texto.size();) {
            std::size_t n = 1;
            const auto byte = static_cast<unsigned char>(texto[i]);
            if (byte >= 0xF0)
                n = 4;
            else if (byte >= 0xE0)
                n = 3;
            else if (byte >= 0xC0)
                n = 2;
            caracteres.push_back(texto.substr(i, n));
            i += n;
        }
        return caracteres;
    }

    // One byte, or two that encode a character below U+0100.
    static bool Latin1(const std::string& caractere) {
        if (caractere.size() == 1) return true;
        return caractere.size() == 2 && static_cast<unsigned char>(caractere[0]) <= 0xC3;
    }

    bool Limpa() const {
        const TGrafico& grafico = sessao_.Desenho();
        for (int y = 0; y < AlturaPlot; ++y)
            for (int x = 0; x < LarguraPlot; ++x)
                if (grafico.Superficie.Cor(x, y) != clNavy) return false;
        const TTextos& textos = grafico.Textos;
        for (const TRotulo* rotulo : {&textos.LAltura, &textos.LAlcance})
            if (rotulo->Visible || !rotulo->Caption.empty()) return false;
        for (int painel : {1, 4, 5})
            if (!textos.Paineis[painel].empty()) return false;
        return !sessao_.Bloqueada();
    }

    TSessao sessao_{{}, "kopla-cenarios"};
    std::string pastaDaSuperficie_;
    long linha_ = 0;
};

#if defined(__x86_64__) || defined(__i386__)
#define KOPLA_CONTROLE_X87 1
void CarregaControleX87(uint16_t palavra) {
    __asm__ volatile("fldcw %0" : : "m"(palavra));
}
uint16_t ControleX87() {
    uint16_t palavra;
    __asm__ volatile("fnstcw %0" : "=m"(palavra));
    return palavra;
}
#endif

int Uso() {
    std::cerr << "usage: kopla-cenarios [--picture] [--typed] [--x87-control=HEX] [--surface=DIR]"
                 " < scenarios\n"
                 "  one scenario a line: ANGLE<tab>SPEED<tab>GRAVITY<tab>SEPARATOR (',' or '.')\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    bool comFigura = false;
    bool digitado = false;
#ifdef KOPLA_CONTROLE_X87
    std::optional<uint16_t> controleX87;
#endif
    std::string pastaDaSuperficie;
    constexpr std::string_view opcaoSuperficie = "--surface=";
    constexpr std::string_view opcaoX87 = "--x87-control=0x";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argumento = argv[i];
        if (argumento == "--picture") {
            comFigura = true;
        } else if (argumento == "--typed") {
            digitado = true;
        } else if (argumento.starts_with(opcaoSuperficie) &&
                   argumento.size() > opcaoSuperficie.size()) {
            pastaDaSuperficie = argumento.substr(opcaoSuperficie.size());
        } else if (argumento.starts_with(opcaoX87)) {
#ifdef KOPLA_CONTROLE_X87
            const std::string_view hex = argumento.substr(opcaoX87.size());
            uint16_t palavra = 0;
            const auto [fim, erro] =
                std::from_chars(hex.data(), hex.data() + hex.size(), palavra, 16);
            if (erro != std::errc() || fim != hex.data() + hex.size()) return Uso();
            controleX87 = palavra;
#else
            std::cerr << "kopla-cenarios: no x87 on this processor\n";
            return 2;
#endif
        } else {
            return Uso();
        }
    }
#ifdef _WIN32
    // Binary, so that a line ends in a line feed alone, as on Linux.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    TExecutor executor;
    executor.GuardaSuperficieEm(pastaDaSuperficie);

    int status = 0;
    std::string linha;
    for (long numero = 1; std::getline(std::cin, linha); ++numero) {
        const std::optional<TCenario> cenario = LeCenario(linha);
        if (!cenario) {
            std::cerr << "kopla-cenarios: line " << numero
                      << ": expected ANGLE<tab>SPEED<tab>GRAVITY<tab>SEPARATOR (',' or '.')\n";
            return 2;
        }
#ifdef KOPLA_CONTROLE_X87
        if (controleX87) CarregaControleX87(*controleX87);
#endif
        if (!executor.Executa(*cenario, comFigura, digitado)) {
            std::cerr << "kopla-cenarios: line " << numero << ": unexpected state of the session\n";
            status = 1;
        }
#ifdef KOPLA_CONTROLE_X87
        if (controleX87 && ControleX87() != *controleX87) {
            std::cerr << "kopla-cenarios: line " << numero << ": the x87 control word is 0x"
                      << std::hex << ControleX87() << std::dec << " afterwards, not 0x" << std::hex
                      << *controleX87 << std::dec << "\n";
            status = 1;
        }
#endif
    }
    return status;
}
