// The whole input step, as a user drives the launch session (sessao/Sessao.h) through a face: keys
// offered to the angle and speed fields, with their comma flag, pasted texts, the gravity field's
// text, both separators, then the Graph command and, when it draws, the run in the session's plot
// image, taken off again by Clear.
//
// Checked: the session's answer to every key, paste and gravity text (what enters, the flag, the
// balloon) against a separate reading of the rules; every Graph command ends in exactly one of
// the session's drawn / empty / invalid / unshowable / error outcomes, with the exact box, the
// field to mend and the exact record predicted by that reading; a launch that can be
// shown runs to its end with every result finite and the scale the stepwise fit would give; every
// pixel it writes lies in the region its trace may reach; Clear writes the same pixels again,
// navy, and leaves the image and the texts as they were before the run.
//
// Input: one operation a line.
//   s,  s.    separators: decimal comma (thousands point) / decimal point (thousands comma)
//   aTEXT     type TEXT at the end of the angle field, one key per character (UTF-8 decoded;
//             the first 256 keys of a line)
//   vTEXT     the same for the speed field
//   kaN, kvN  type the key with code N (decimal) at the end of the angle / speed field
//   raP,Q,N   select Q characters from position P (both modulo the length) of the angle field
//             and type the key with code N over them; rvP,Q,N the same for speed
//   ATEXT     paste TEXT at the end of the angle field;  VTEXT  the same for speed
//   xaN, xvN  delete the character at position N (modulo the length) of the angle / speed field
//   gTEXT     type TEXT into the gravity field, one key per character (the first 256)
//   GTEXT     paste TEXT over the whole gravity field
//   b         backspace in the gravity field
//   c         empty the angle and speed fields
//   !         the Graph command
// A Graph command is always given at the end.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <mpfr.h>

#include "aritmetica/Conversao.h"
#include "core/Entrada.h"
#include "core/Escala.h"
#include "core/Lancamento.h"
#include "core/Recusa.h"
#include "core/Regras.h"
#include "core/Simulacao.h"
#include "fuzz/Gramatica.h"
#include "fuzz/Visivel.h"
#include "plataforma/Caixas.h"
#include "plot/Grafico.h"
#include "sessao/Sessao.h"

namespace {

// The texts the user must see, written out here rather than taken from the program.
const char* const TituloAvisoEsperado = "Erro na Entrada de Dados";
const char* const TextoVazioEsperado = "Você esqueceu de informar algum dado!";
const char* const TextoInvalidoEsperado = "Digite os dados corretamente: \n\n0 < angulo <= 90 \n"
                                          "Velocidade Inicial > 0 \nGravidade >= 0";
const char* const TextoNaoExibivelEsperado =
    "Não é possível desenhar este lançamento: a trajetória fica pequena ou grande demais para a "
    "escala do gráfico.";
const char* const TituloErroEsperado = "kopla-fuzz";

// The fuzzer's own reading of a text field: its text and its comma flag.
struct TTexto {
    std::string texto;
    uint8_t virgula = 0;
    TCampo campo;
};

struct TEstado {
    TTexto angulo{{}, 0, TCampo::Angulo}, velocidade{{}, 0, TCampo::Velocidade};
    std::string gravidade = "98";
    TSeparadores separadores{",", "."};
    int comandos = 0;
    TSessao sessao{TSeparadores{",", "."}, TituloErroEsperado};
};

std::string contexto; // what the current command was given, for the report

[[noreturn]] void Falha(const std::string& oque) {
    std::fprintf(stderr, "FALHA: %s\n  %s\n", oque.c_str(), contexto.c_str());
    std::abort();
}

// The message is built only when the check fails: some checks run once per pixel.
#define Exige(condicao, oque)                                                                      \
    do {                                                                                           \
        if (!(condicao)) Falha(oque);                                                              \
    } while (0)

bool MesmosBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// ---- the fields -------------------------------------------------------------------------

// Code points of a UTF-8 text; a byte that starts no valid sequence stands for itself.
std::vector<char32_t> Codigos(const std::string& t) {
    std::vector<char32_t> r;
    for (std::size_t i = 0; i < t.size();) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        int extra = 0;
        char32_t cp = c;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        }
        bool valido = extra > 0 && i + extra < t.size();
        for (int k = 1; valido && k <= extra; ++k) {
            const unsigned char d = static_cast<unsigned char>(t[i + k]);
            if ((d & 0xC0) != 0x80) valido = false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if (valido) {
            r.push_back(cp);
            i += extra + 1;
        } else {
            r.push_back(c);
            ++i;
        }
    }
    return r;
}

void ApagaUltimo(std::string& t) {
    while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80)
        t.pop_back();
    if (!t.empty()) t.pop_back();
}

const char* Nome(TCampo campo) {
    return campo == TCampo::Angulo       ? "angulo"
           : campo == TCampo::Velocidade ? "velocidade"
                                         : "gravidade";
}

// The face tells the session the field's new text; the flag is cleared when the text holds no
// separator, and kept otherwise.
void MudaTexto(TSessao& sessao, TTexto& campo, const std::string& texto, const std::string& sep) {
    const uint8_t antes = campo.virgula;
    campo.texto = texto;
    sessao.MudaTexto(campo.campo, texto);
    campo.virgula = campo.texto.find(sep) != std::string::npos ? antes : 0;
    Exige(sessao.Virgula(campo.campo) == campo.virgula,
          std::string("flag de ") + Nome(campo.campo) + ": texto '" + Visivel(campo.texto) +
              "' flag antes " + std::to_string(antes) + " sessao " +
              std::to_string(sessao.Virgula(campo.campo)));
}

// The UTF-8 of a code point; U+FFFD for one that is none.
std::string Utf8(char32_t c) {
    std::string r;
    if (c < 0x80) {
        r += static_cast<char>(c);
    } else if (c < 0x800) {
        r += static_cast<char>(0xC0 | (c >> 6));
        r += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000 && (c < 0xD800 || c > 0xDFFF)) {
        r += static_cast<char>(0xE0 | (c >> 12));
        r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c >= 0x10000 && c <= 0x10FFFF) {
        r += static_cast<char>(0xF0 | (c >> 18));
        r += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        r = "\xEF\xBF\xBD";
    }
    return r;
}

// The balloon a refusal must show: the words the user reads, for the reason this reading gives.
void ExigeBalao(const TDesfecho& d, TRecusa recusa, const std::string& sep,
                const std::string& oque) {
    Exige(d.balao == TextoDoBalao(recusa, sep) && !d.balao.empty() && !d.caixa,
          oque + ": balao '" + d.balao + "'");
}

// How many bytes of the separator (a one-byte "," or ".") a text holds.
std::size_t Conta(const std::string& t, char sep) {
    std::size_t n = 0;
    for (const char c : t)
        n += c == sep;
    return n;
}

// One typed key over the bytes [de, ate) of the field's text (the caret when they are equal): the
// session's answer against the rule, then what the face does with it.
void Digita(TSessao& sessao, TTexto& campo, char32_t codigo, const std::string& sep, std::size_t de,
            std::size_t ate) {
    const std::string caractere = Utf8(codigo);
    const TTrecho trecho{campo.texto.substr(0, de), campo.texto.substr(de, ate - de),
                         campo.texto.substr(ate)};
    const std::string produzido =
        trecho.antes +
        (codigo < 128 ? std::string(1, static_cast<char>(codigo)) : std::string("\xEF\xBF\xBD")) +
        trecho.depois;
    const uint8_t antes = campo.virgula;
    const TDesfecho d = sessao.Oferece(campo.campo, trecho, caractere, TOferta::Tecla);
    const bool passa = d.tipo == TTipoDesfecho::Aceito;
    bool esperado;
    uint8_t flagEsperada = antes;
    TRecusa recusa = TRecusa::LetraOuSinal;
    if ((codigo >= '0' && codigo <= '9') || codigo == 10) {
        esperado = true;
    } else if (codigo == static_cast<unsigned char>(sep[0]) && Conta(produzido, sep[0]) <= 1) {
        // The locale's separator, while the text the key makes holds no other.
        esperado = true;
        flagEsperada = 1;
    } else {
        esperado = codigo < 32;
        if (codigo == static_cast<unsigned char>(sep[0]))
            recusa = TRecusa::SegundoSeparador;
        else if (codigo == ',' || codigo == '.')
            recusa = TRecusa::OutraMarcaDecimal;
    }
    const std::string oque = std::string("tecla ") + std::to_string(static_cast<uint32_t>(codigo)) +
                             " em " + Nome(campo.campo) + " '" + Visivel(produzido) + "' sob '" +
                             sep + "', flag " + std::to_string(antes);
    Exige(passa == esperado && (passa || d.tipo == TTipoDesfecho::Recusado) &&
              d.campo == campo.campo && sessao.Virgula(campo.campo) == flagEsperada,
          oque + ": deu " + std::to_string(static_cast<int>(d.tipo)) + ", flag " +
              std::to_string(sessao.Virgula(campo.campo)));
    Exige(d.inserido == (passa ? caractere : std::string()), oque + ": inserido");
    if (!passa) {
        ExigeBalao(d, recusa, sep, oque);
        return;
    }
    Exige(d.balao.empty() && !d.caixa, oque + ": balao ou caixa num aceito");
    campo.virgula = flagEsperada;
    std::string texto = campo.texto;
    if ((codigo >= '0' && codigo <= '9') || codigo == static_cast<unsigned char>(sep[0])) {
        texto = produzido;
    } else if (codigo == 8) {
        if (de < ate) {
            texto.erase(de, ate - de);
        } else {
            std::string antesDoCursor = texto.substr(0, de);
            ApagaUltimo(antesDoCursor);
            texto = antesDoCursor + texto.substr(de);
        }
    }
    MudaTexto(sessao, campo, texto, sep);
}

void Digita(TSessao& sessao, TTexto& campo, char32_t codigo, const std::string& sep) {
    Digita(sessao, campo, codigo, sep, campo.texto.size(), campo.texto.size());
}

bool FormaDeInteiro(const std::string& t, bool sinalMais) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '-' || (sinalMais && t[i] == '+'))) ++i;
    for (; i < t.size(); ++i)
        if (t[i] < '0' || t[i] > '9') return false;
    return true;
}

// A whole number's digits (sign left off) within int32: compared as decimal texts.
bool DentroDeInt32(const std::string& t) {
    const bool negativo = !t.empty() && t[0] == '-';
    std::string digitos = t.substr(negativo ? 1 : 0);
    digitos.erase(0, std::min(digitos.find_first_not_of('0'), digitos.size()));
    const std::string limite = negativo ? "2147483648" : "2147483647";
    return digitos.size() < limite.size() || (digitos.size() == limite.size() && digitos <= limite);
}

// The gravity field takes a new text only when it is a whole number within int32, or one in the
// making (empty, a lone minus), and not when the user put a minus in front. `trecho` is the field
// cut where `oferecido` goes.
void PropoeGravidade(TEstado& e, const TTrecho& trecho, const std::string& oferecido,
                     TOferta oferta) {
    const std::string novo = trecho.antes + oferecido + trecho.depois;
    const bool aceito = TextoGravidadeAceito(novo);
    const bool forma =
        novo.empty() || novo == "-" || (FormaDeInteiro(novo, false) && DentroDeInt32(novo));
    Exige(aceito == forma, std::string("TextoGravidadeAceito ") + (aceito ? "aceitou" : "recusou") +
                               " '" + Visivel(novo) + "'");
    const bool menosNovo = !novo.empty() && novo[0] == '-' && e.gravidade.rfind('-', 0) != 0;
    const bool esperado = forma && !menosNovo;
    const TDesfecho d = e.sessao.Oferece(TCampo::Gravidade, trecho, oferecido, oferta);
    const std::string oque =
        "gravidade '" + Visivel(e.gravidade) + "' para '" + Visivel(novo) + "'";
    Exige(d.campo == TCampo::Gravidade &&
              d.tipo == (esperado ? TTipoDesfecho::Aceito : TTipoDesfecho::Recusado),
          oque + ": deu " + std::to_string(static_cast<int>(d.tipo)));
    if (!esperado) {
        // The reason, read apart: a mark, then any other character, then the minus, then the range.
        TRecusa recusa = TRecusa::GravidadeForaDaFaixa;
        const std::size_t inicio = !novo.empty() && novo[0] == '-' ? 1 : 0;
        if (novo.find_first_of(",.") != std::string::npos)
            recusa = TRecusa::MarcaNaGravidade;
        else if (novo.find_first_not_of("0123456789", inicio) != std::string::npos)
            recusa = TRecusa::LetraNaGravidade;
        else if (inicio == 1)
            recusa = TRecusa::GravidadeNegativa;
        Exige(d.inserido.empty(), oque + ": inserido num recusado");
        ExigeBalao(d, recusa, e.separadores.decimal, oque);
        return;
    }
    Exige(d.inserido == oferecido && d.balao.empty(), oque + ": inserido");
    e.gravidade = novo;
    e.sessao.MudaTexto(TCampo::Gravidade, novo);
}

// LeInteiro against a plain reading: sign, at least one digit, within int32.
void VerificaLeInteiro(const std::string& t, bool lido, int32_t valor) {
    bool esperado =
        !t.empty() && FormaDeInteiro(t, true) && t.find_first_of("0123456789") != std::string::npos;
    long double v = 0;
    if (esperado) {
        std::size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
        for (; i < t.size() && v < 1e12L; ++i)
            v = v * 10 + (t[i] - '0');
        if (t[0] == '-') v = -v;
        esperado = v >= -2147483648.0L && v <= 2147483647.0L;
    }
    Exige(lido == esperado && (!lido || static_cast<long double>(valor) == v),
          "LeInteiro('" + Visivel(t) + "') deu " + std::to_string(lido) + " " +
              std::to_string(valor));
}

// ---- the prediction ---------------------------------------------------------------------

enum class TResultado { Aceito, Vazio, Invalido, NaoExibivel, Erro };

const char* Nome(TResultado r) {
    switch (r) {
    case TResultado::Aceito:
        return "accepted";
    case TResultado::Vazio:
        return "empty";
    case TResultado::Invalido:
        return "invalid";
    case TResultado::NaoExibivel:
        return "unshowable";
    case TResultado::Erro:
        return "error";
    }
    return "?";
}

struct TPrevisao {
    TResultado resultado;
    TLancamento lanc;
    std::string mensagem; // of the error
};

// Reads one text as the step does: the grammar, the extended range, the store into float32.
bool Converte(const std::string& texto, const std::string& sep, float& f, std::string& erro) {
    const gramatica::TLeitura l = gramatica::Le(texto, sep);
    if (!l.numero) {
        erro = gramatica::Mensagem(texto);
        return false;
    }
    const long double v = gramatica::Valor(l);
    if (std::isinf(v)) {
        erro = gramatica::Mensagem(texto);
        return false;
    }
    f = static_cast<float>(v);
    if (std::isinf(f)) {
        erro = "Floating point overflow";
        return false;
    }
    return true;
}

// The sine and the cosine correctly rounded to double, straight from MPFR.
double Correto(int (*funcao)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), double x) {
    mpfr_t m;
    mpfr_init2(m, 53);
    mpfr_set_d(m, x, MPFR_RNDN);
    funcao(m, m, MPFR_RNDN);
    const double r = mpfr_get_d(m, MPFR_RNDN);
    mpfr_clear(m);
    return r;
}

// The float32 extents at pixels : metros, the ratio first, as the fit compares them.
void Extensoes(long double pixels, long double metros, float R, float H, float& r, float& h) {
    const long double razao = pixels / metros;
    r = static_cast<float>(razao * static_cast<long double>(R));
    h = static_cast<float>(razao * static_cast<long double>(H));
}

bool Dentro(float r, float h) {
    return r <= 570.0f && h <= 290.0f;
}
bool Metade(float r, float h) {
    return r >= 285.0f || h >= 145.0f;
}

// Whether a pair within int32 ends the stepwise fit; the pair itself is checked after the run.
bool EscalaExiste(float R, float H) {
    float r, h;
    Extensoes(1, 1, R, H, r, h);
    if (!Dentro(r, h)) {
        Extensoes(1, 2147483647.0L, R, H, r, h);
        return Dentro(r, h);
    }
    if (Metade(r, h)) return true;
    Extensoes(2147483647.0L, 1, R, H, r, h);
    return Metade(r, h);
}

// The run's arithmetic in its order and roundings; false when a result passes float32 or no
// scale fits.
bool CalculaEsperado(TLancamento& l, float a, float v) {
    const long double umCentoOitenta = 1.0L / 180.0L;
    const double rad = static_cast<double>((static_cast<long double>(a) * umCentoOitenta) *
                                           static_cast<long double>(3.141592653589793));
    const double s = Correto(mpfr_sin, rad), c = Correto(mpfr_cos, rad);
    l.Vx = a == 90.0f ? 0.0f : static_cast<float>(static_cast<long double>(v) * c);
    l.Vy = static_cast<float>(static_cast<long double>(v) * s);
    if (!(l.Gravidade > 0.0f)) return std::isfinite(l.Vx) && std::isfinite(l.Vy);
    const long double G = l.Gravidade, Vy = l.Vy;
    l.TempoNoAr = static_cast<float>((2.0L * Vy) / G);
    const long double meio = static_cast<long double>(l.TempoNoAr) * 0.5L;
    l.AlturaMaxima = static_cast<float>((meio * Vy) - (((meio * G) * meio) * 0.5L));
    l.Alcance = static_cast<float>(static_cast<long double>(l.Vx) * l.TempoNoAr);
    return std::isfinite(l.Vx) && std::isfinite(l.Vy) && std::isfinite(l.TempoNoAr) &&
           std::isfinite(l.AlturaMaxima) && std::isfinite(l.Alcance) &&
           EscalaExiste(l.Alcance, l.AlturaMaxima);
}

TPrevisao Preve(const std::string& ta, const std::string& tv, int32_t g, const std::string& sep,
                const TLancamento& antes) {
    TPrevisao p{TResultado::Vazio, antes, ""};
    if (ta.empty() || tv.empty()) return p;
    p.resultado = TResultado::Erro;
    float a = 0, v = 0;
    if (!Converte(ta, sep, a, p.mensagem)) return p;
    p.lanc.Angulo = a;
    if (!Converte(tv, sep, v, p.mensagem)) return p;
    p.lanc.Velocidade = v;
    p.lanc.Gravidade = static_cast<float>(static_cast<long double>(g) * 0.1L);
    const float G = p.lanc.Gravidade;
    if (!(a > 0.0f && a <= 90.0f && v > 0.0f && G >= 0.0f)) {
        p.resultado = TResultado::Invalido;
        return p;
    }
    TLancamento l = p.lanc;
    p.resultado = CalculaEsperado(l, a, v) ? TResultado::Aceito : TResultado::NaoExibivel;
    return p;
}

void ComparaRegistro(const TLancamento& obtido, const TLancamento& esperado, const char* onde) {
    const auto campo = [&](float o, float e, const char* nome) {
        Exige(MesmosBits(o, e), std::string(onde) + ": " + nome + " obtido " + std::to_string(o) +
                                    " esperado " + std::to_string(e));
    };
    campo(obtido.Vx, esperado.Vx, "Vx");
    campo(obtido.Vy, esperado.Vy, "Vy");
    campo(obtido.Alcance, esperado.Alcance, "Alcance");
    campo(obtido.AlturaMaxima, esperado.AlturaMaxima, "AlturaMaxima");
    campo(obtido.TempoNoAr, esperado.TempoNoAr, "TempoNoAr");
    campo(obtido.Gravidade, esperado.Gravidade, "Gravidade");
    campo(obtido.Angulo, esperado.Angulo, "Angulo");
    campo(obtido.Velocidade, esperado.Velocidade, "Velocidade");
    Exige(obtido.EscalaPixels == esperado.EscalaPixels &&
              obtido.EscalaMetros == esperado.EscalaMetros,
          std::string(onde) + ": escala");
}

// ---- the run and Clear ------------------------------------------------------------------

struct TEscrita {
    int32_t x, y;
    uint32_t cor;
};

std::vector<TEscrita> escritas;

void Registra(void*, int32_t x, int32_t y, uint32_t cor) {
    escritas.push_back({x, y, cor});
}

// The session's plot surface, to record its writes: the session owns it and draws into it.
TSuperficie& Superficie(TSessao& sessao) {
    return const_cast<TSuperficie&>(sessao.Desenho().Superficie);
}

// The pair is the stepwise one: one member is 1, and the procedure ends there and not before.
void VerificaEscala(const TLancamento& l) {
    const int32_t P = l.EscalaPixels, M = l.EscalaMetros;
    const std::string par = std::to_string(P) + ":" + std::to_string(M);
    Exige(P >= 1 && M >= 1 && (P == 1 || M == 1), "escala " + par);
    float r, h;
    Extensoes(P, M, l.Alcance, l.AlturaMaxima, r, h);
    Exige(Dentro(r, h) && Metade(r, h), "escala " + par + " nao termina o ajuste");
    if (M > 1) {
        float r0, h0;
        Extensoes(1, M - 1.0L, l.Alcance, l.AlturaMaxima, r0, h0);
        Exige(!Dentro(r0, h0), "escala " + par + ": 1:" + std::to_string(M - 1) + " ja cabia");
    } else if (P > 1) {
        float r0, h0;
        Extensoes(P - 1.0L, 1, l.Alcance, l.AlturaMaxima, r0, h0);
        Exige(Dentro(r0, h0) && !Metade(r0, h0),
              "escala " + par + ": " + std::to_string(P - 1) + ":1 ja terminava");
    }
}

int32_t Trunca(long double v) {
    return static_cast<int32_t>(static_cast<float>(v));
}

// The run the Graph command just drew (its writes recorded), then Clear through the session.
void ConfereCorrida(TEstado& e, const TTextos& textosAntes) {
    TSessao& sessao = e.sessao;
    const TLancamento& lanc = sessao.Lancamento();
    const TGrafico& grafico = sessao.Desenho();
    const std::vector<TEscrita> desenho = escritas;
    Exige(sessao.Bloqueada() && sessao.Vista().bloqueada, "a corrida nao bloqueou as entradas");
    Exige(!sessao.PodeSubir() && !sessao.PodeDescer(),
          "passos da gravidade com as entradas bloqueadas");

    // The axes first, all white; then the trace, all yellow.
    Exige(desenho.size() >= 1128, "menos escritas que os eixos");
    for (std::size_t i = 0; i < desenho.size(); ++i)
        Exige(desenho[i].cor == (i < 1128 ? clWhite : clYellow),
              "cor da escrita " + std::to_string(i));

    // Where the trace may go, from the record.
    int32_t xMin = 30, xMax, yMin, yMax = 380;
    const TTextos& t = grafico.Textos;
    if (lanc.Gravidade > 0.0f) {
        VerificaEscala(lanc);
        const long double P = lanc.EscalaPixels, M = lanc.EscalaMetros;
        int32_t n = 0;
        if (lanc.Vx == 0.0f) {
            const int32_t h = Trunca(P * lanc.AlturaMaxima / M);
            Exige(h >= 0 && h <= 290, "altura vertical " + std::to_string(h));
            xMax = 30;
            yMin = 380 - h;
        } else {
            n = Trunca(P * lanc.Alcance / M);
            Exige(n >= 0 && n <= 570, "colunas " + std::to_string(n));
            xMax = 30 + n + 1;
            yMin = 90;
        }
        Exige(t.Paineis[4] == IntToStr(lanc.EscalaMetros) &&
                  t.Paineis[5] == IntToStr(lanc.EscalaPixels),
              "paineis da escala");
        Exige(t.LAltura.Visible && t.LAlcance.Visible, "rotulos escondidos");
        Exige(t.LAltura.Left == n / 2 + 30 && t.LAlcance.Left == (n + 30) / 2 &&
                  t.LAlcance.Top == 385 && t.LAltura.Top >= 69 && t.LAltura.Top <= 360,
              "lugar dos rotulos");
        Exige(t.LAltura.Caption.rfind("Altura máxima = ", 0) == 0 &&
                  t.LAlcance.Caption.rfind("Alcance = ", 0) == 0,
              "legendas");
    } else {
        xMax = 629;
        yMin = 20;
        Exige(t.Paineis[1] == "M.U." && t.Paineis[4] == "1" && t.Paineis[5] == "1",
              "paineis do movimento uniforme");
        Exige(t.LAlcance.Visible && t.LAlcance.Left == 100, "LAlcance do movimento uniforme");
    }
    for (std::size_t i = 1128; i < desenho.size(); ++i) {
        const TEscrita& w = desenho[i];
        Exige(w.x >= xMin && w.x <= xMax && w.y >= yMin && w.y <= yMax,
              "pixel (" + std::to_string(w.x) + ", " + std::to_string(w.y) + ") fora de [" +
                  std::to_string(xMin) + ".." + std::to_string(xMax) + "] x [" +
                  std::to_string(yMin) + ".." + std::to_string(yMax) + "]");
    }

    // Clear: the same writes in the same order, navy, and the picture is gone.
    Exige(sessao.Copia().has_value(), "nada a copiar de um lancamento desenhado");
    escritas.clear();
    Superficie(sessao).Observa(Registra, nullptr);
    const TDesfecho limpo = sessao.Limpa();
    Superficie(sessao).Observa(nullptr, nullptr);
    Exige(limpo.tipo == TTipoDesfecho::Apagado && limpo.campo == TCampo::Angulo && !limpo.caixa,
          "Limpar: desfecho");
    Exige(!sessao.Bloqueada() && !sessao.Copia(), "Limpar nao reabriu as entradas");
    Exige(escritas.size() == desenho.size(), "Limpar escreveu " + std::to_string(escritas.size()) +
                                                 " pixels, o desenho " +
                                                 std::to_string(desenho.size()));
    for (std::size_t i = 0; i < desenho.size(); ++i)
        Exige(escritas[i].x == desenho[i].x && escritas[i].y == desenho[i].y &&
                  escritas[i].cor == clNavy,
              "escrita " + std::to_string(i) + " de Limpar");
    const uint32_t* p = grafico.Superficie.Dados();
    for (int32_t i = 0; i < LarguraPlot * AlturaPlot; ++i)
        Exige(p[i] == clNavy, "pixel nao apagado: " + std::to_string(i % LarguraPlot) + ", " +
                                  std::to_string(i / LarguraPlot));
    Exige(t.LAltura.Caption.empty() && !t.LAltura.Visible && t.LAlcance.Caption.empty() &&
              !t.LAlcance.Visible,
          "rotulos depois de Limpar");
    for (std::size_t i = 0; i < t.Paineis.size(); ++i)
        Exige(t.Paineis[i] == textosAntes.Paineis[i], "painel " + std::to_string(i));
    // Clear empties the two text fields; their comma flags follow.
    e.angulo.texto.clear();
    e.velocidade.texto.clear();
    e.angulo.virgula = e.velocidade.virgula = 0;
}

// ---- the Graph command ------------------------------------------------------------------

// The field the user mends next, read apart: the first in the window's order that is at fault.
TCampo CampoPrevisto(const TPrevisao& p, const std::string& ta, const std::string& sep) {
    switch (p.resultado) {
    case TResultado::Vazio:
        return ta.empty() ? TCampo::Angulo : TCampo::Velocidade;
    case TResultado::Invalido: {
        const TLancamento& l = p.lanc;
        if (!(l.Angulo > 0.0f && l.Angulo <= 90.0f)) return TCampo::Angulo;
        return l.Velocidade > 0.0f ? TCampo::Gravidade : TCampo::Velocidade;
    }
    case TResultado::Erro: {
        float a = 0;
        std::string erro;
        return Converte(ta, sep, a, erro) ? TCampo::Velocidade : TCampo::Angulo;
    }
    default:
        return TCampo::Angulo;
    }
}

void Comando(TEstado& e) {
    ++e.comandos;
    TSessao& sessao = e.sessao;
    const std::string ta = e.angulo.texto;
    const std::string tv = e.velocidade.texto;
    const std::string& sep = e.separadores.decimal;
    // The gravity field reads its text as a whole number once the angle and speed hold text;
    // anything else is 0 and shows "0", and the user is told.
    const bool falta = ta.empty() || tv.empty();
    int32_t g = 0;
    const bool lido = LeInteiro(e.gravidade, g);
    VerificaLeInteiro(e.gravidade, lido, g);
    const bool zeroPosto = !falta && !lido;
    if (!lido) g = 0;
    if (zeroPosto) e.gravidade = "0";
    contexto = "comando " + std::to_string(e.comandos) + ": angulo '" + Visivel(ta) +
               "' velocidade '" + Visivel(tv) + "' gravidade " + std::to_string(g) +
               " separador '" + sep + "'";

    const TPrevisao previsto = Preve(ta, tv, g, sep, sessao.Lancamento());
    const TTextos textosAntes = sessao.Desenho().Textos;
    escritas.clear();
    Superficie(sessao).Observa(Registra, nullptr);
    const TDesfecho d = sessao.Grafico();
    Superficie(sessao).Observa(nullptr, nullptr);

    TResultado resultado = TResultado::Erro;
    switch (d.tipo) {
    case TTipoDesfecho::Desenhado:
        resultado = TResultado::Aceito;
        break;
    case TTipoDesfecho::FaltaDado:
        resultado = TResultado::Vazio;
        break;
    case TTipoDesfecho::DadosInvalidos:
        resultado = TResultado::Invalido;
        break;
    case TTipoDesfecho::NaoExibivel:
        resultado = TResultado::NaoExibivel;
        break;
    case TTipoDesfecho::ErroDeConversao:
        resultado = TResultado::Erro;
        break;
    default:
        Falha("desfecho fora dos cinco do comando Grafico: " +
              std::to_string(static_cast<int>(d.tipo)));
    }
    Exige(resultado == previsto.resultado,
          std::string("resultado ") + Nome(resultado) + ", esperado " + Nome(previsto.resultado));
    Exige(d.zeroPosto == zeroPosto && sessao.Texto(TCampo::Gravidade) == e.gravidade,
          "gravidade depois do comando: '" + Visivel(sessao.Texto(TCampo::Gravidade)) + "'");
    if (resultado == TResultado::Aceito) {
        // The record is checked after the run, whose results it also holds.
        const TLancamento& l = sessao.Lancamento();
        Exige(DadosValidos(l.Angulo, l.Velocidade, l.Gravidade), "desenhado sem DadosValidos");
    } else {
        ComparaRegistro(sessao.Lancamento(), previsto.lanc, "registro depois da entrada");
        Exige(escritas.empty() && !sessao.Bloqueada(), "um comando recusado desenhou ou bloqueou");
    }

    // Exactly the box of the outcome and the field to mend, and neither for a drawn one.
    const auto aviso = [&](const char* texto, const char* oque) {
        Exige(d.caixa && d.caixa->titulo == TituloAvisoEsperado && d.caixa->texto == texto &&
                  d.caixa->icone == TIcone::Aviso && d.caixa->exibido.empty(),
              oque);
    };
    switch (resultado) {
    case TResultado::Aceito:
        Exige(!d.caixa && !d.campo, "caixa ou campo num comando aceito");
        break;
    case TResultado::NaoExibivel:
        aviso(TextoNaoExibivelEsperado, "terceira caixa de aviso");
        break;
    case TResultado::Vazio:
        aviso(TextoVazioEsperado, "primeira caixa de aviso");
        break;
    case TResultado::Invalido:
        aviso(TextoInvalidoEsperado, "segunda caixa de aviso");
        break;
    case TResultado::Erro: {
        // The message up to a NUL byte (it travels as a C string), then a full stop when its
        // last character comes after "." in the character order.
        std::string texto = previsto.mensagem.c_str();
        if (!texto.empty() && static_cast<unsigned char>(texto.back()) > '.') texto += '.';
        Exige(d.caixa && d.caixa->titulo == TituloErroEsperado && d.caixa->texto == texto &&
                  d.caixa->icone == TIcone::Erro,
              "caixa de erro: '" + Visivel(d.caixa ? d.caixa->texto : "") + "'");
        break;
    }
    }
    if (resultado != TResultado::Aceito) {
        Exige(d.campo == CampoPrevisto(previsto, ta, sep), "campo a corrigir");
        return;
    }

    TLancamento esperado = previsto.lanc;
    CalculaEsperado(esperado, esperado.Angulo, esperado.Velocidade);
    esperado.EscalaPixels = sessao.Lancamento().EscalaPixels; // checked against the stepwise rule
    esperado.EscalaMetros = sessao.Lancamento().EscalaMetros;
    ComparaRegistro(sessao.Lancamento(), esperado, "registro depois da corrida");
    ConfereCorrida(e, textosAntes);
}

// ---- the operations ---------------------------------------------------------------------

// Every key is judged against the field's whole text, as the field does: a line of thousands of
// keys would cost its square. Long texts come by paste.
constexpr std::size_t MaxTeclas = 256;

uint32_t Numero(const std::string& t, std::size_t de) {
    uint64_t n = 0;
    for (std::size_t i = de; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
        n = (n * 10 + (t[i] - '0')) & 0xFFFFFFFFu;
    return static_cast<uint32_t>(n);
}

// The numbers of "P,Q,N" from position de: any non-digit separates them; missing ones are 0.
std::vector<uint32_t> Numeros(const std::string& t, std::size_t de, std::size_t quantos) {
    std::vector<uint32_t> r;
    std::size_t i = de;
    while (r.size() < quantos) {
        r.push_back(Numero(t, i));
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i;
        if (i < t.size()) ++i;
    }
    return r;
}

// What the session holds is what the fuzzer's reading holds, after every operation.
void ConfereCampos(TEstado& e) {
    const TVista v = e.sessao.Vista();
    Exige(v.angulo == e.angulo.texto && v.velocidade == e.velocidade.texto &&
              v.gravidade == e.gravidade && !v.bloqueada,
          "campos da sessao: '" + Visivel(v.angulo) + "' '" + Visivel(v.velocidade) + "' '" +
              Visivel(v.gravidade) + "'");
    Exige(e.sessao.Virgula(TCampo::Angulo) == e.angulo.virgula &&
              e.sessao.Virgula(TCampo::Velocidade) == e.velocidade.virgula,
          "flags da sessao");
}

void Opera(TEstado& e, const std::string& linha) {
    if (linha.empty()) return;
    const std::string resto = linha.substr(1);
    const std::string& sep = e.separadores.decimal;
    TSessao& sessao = e.sessao;
    TTexto* campo = nullptr;
    if (linha.size() >= 2 && (linha[1] == 'a' || linha[1] == 'v'))
        campo = linha[1] == 'a' ? &e.angulo : &e.velocidade;
    switch (linha[0]) {
    case 's':
        e.separadores = resto == "," ? TSeparadores{",", "."} : TSeparadores{".", ","};
        // A flag stands for the new separator in its field's text.
        sessao.DefineSeparadores(e.separadores);
        for (TTexto* t : {&e.angulo, &e.velocidade})
            if (t->texto.find(e.separadores.decimal) == std::string::npos) t->virgula = 0;
        break;
    case 'a':
    case 'v': {
        const std::vector<char32_t> codigos = Codigos(resto);
        for (std::size_t i = 0; i < codigos.size() && i < MaxTeclas; ++i)
            Digita(sessao, linha[0] == 'a' ? e.angulo : e.velocidade, codigos[i], sep);
        break;
    }
    case 'k':
        if (campo) Digita(sessao, *campo, Numero(linha, 2), sep);
        break;
    case 'r':
        if (campo) {
            const std::vector<uint32_t> n = Numeros(linha, 2, 3);
            const std::size_t tamanho = campo->texto.size();
            const std::size_t de = n[0] % (tamanho + 1);
            Digita(sessao, *campo, n[2], sep, de, de + n[1] % (tamanho - de + 1));
        }
        break;
    case 'A':
    case 'V': {
        // A paste passes no filter and sets no flag: it enters whole.
        TTexto& alvo = linha[0] == 'A' ? e.angulo : e.velocidade;
        const TDesfecho d =
            sessao.Oferece(alvo.campo, {alvo.texto, "", ""}, resto, TOferta::Colagem);
        Exige(d.tipo == TTipoDesfecho::Aceito && d.inserido == resto && d.balao.empty(),
              "colagem recusada em " + std::string(Nome(alvo.campo)));
        MudaTexto(sessao, alvo, alvo.texto + d.inserido, sep);
        break;
    }
    case 'x':
        if (campo && !campo->texto.empty()) {
            std::string texto = campo->texto;
            texto.erase(Numero(linha, 2) % texto.size(), 1);
            MudaTexto(sessao, *campo, texto, sep);
        }
        break;
    case 'g':
        for (std::size_t i = 0; i < resto.size() && i < MaxTeclas; ++i)
            PropoeGravidade(e, {e.gravidade, "", ""}, std::string(1, resto[i]), TOferta::Tecla);
        break;
    case 'G':
        PropoeGravidade(e, {"", e.gravidade, ""}, resto, TOferta::Colagem);
        break;
    case 'b':
        // Backspace takes the last byte, as the field asks the rule of the text it would leave.
        if (!e.gravidade.empty())
            PropoeGravidade(e,
                            {e.gravidade.substr(0, e.gravidade.size() - 1),
                             e.gravidade.substr(e.gravidade.size() - 1), ""},
                            "", TOferta::Tecla);
        break;
    case 'c':
        MudaTexto(sessao, e.angulo, "", sep);
        MudaTexto(sessao, e.velocidade, "", sep);
        break;
    case '!':
        Comando(e);
        break;
    default:
        break;
    }
    ConfereCampos(e);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    // Every input is one user with a fresh session.
    TEstado e;
    const std::string entrada(reinterpret_cast<const char*>(dados), tamanho);
    std::size_t inicio = 0;
    while (inicio <= entrada.size()) {
        std::size_t fim = entrada.find('\n', inicio);
        if (fim == std::string::npos) fim = entrada.size();
        Opera(e, entrada.substr(inicio, fim - inicio));
        inicio = fim + 1;
    }
    Comando(e);
    return 0;
}
