// The whole input step, as a user drives it: keys typed into the angle and speed fields through
// their filter and comma flag, pasted texts, the gravity field's text, both separators, then the
// Graph command and, when it is accepted and can be shown, the run drawn into a plot image and
// taken off again as Clear does.
//
// Checked: the key filter, the comma flag and the gravity filter against their rules; every
// command ends in exactly one of accepted / empty / invalid / unshowable / error, with the exact
// box and the exact record predicted by a separate reading of the rules; a launch that can be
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
#include "aritmetica/Erros.h"
#include "core/Entrada.h"
#include "core/Escala.h"
#include "core/Lancamento.h"
#include "core/Simulacao.h"
#include "fuzz/Gramatica.h"
#include "fuzz/Visivel.h"
#include "plataforma/Caixas.h"
#include "plataforma/Despacho.h"
#include "plataforma/Separadores.h"
#include "plot/Grafico.h"
#include "plot/Passos.h"

namespace {

// The texts the user must see, written out here rather than taken from the program.
const char* const TituloAvisoEsperado = "Erro na Entrada de Dados";
const char* const TextoVazioEsperado = "Você esqueceu de informar algum dado!";
const char* const TextoInvalidoEsperado = "Digite os dados corretamente: \n\n0 < angulo <= 90 \n"
                                          "Velocidade Inicial > 0 \nGravidade >= 0";
const char* const TituloErroEsperado = "kopla-fuzz";

struct TCampo {
    std::string texto;
    uint8_t virgula = 0;
};

struct TEstado {
    TCampo angulo, velocidade;
    std::string gravidade = "98";
    TSeparadores separadores{",", "."};
    int comandos = 0;
};

std::vector<TCaixa> caixas;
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

void AtualizaFlag(TCampo& campo, const std::string& sep) {
    const uint8_t antes = campo.virgula;
    AtualizaVirgula(campo.texto, sep, campo.virgula);
    const bool temVirgula = campo.texto.find(sep) != std::string::npos;
    Exige(campo.virgula == (temVirgula ? antes : 0),
          "AtualizaVirgula: texto '" + Visivel(campo.texto) + "' flag antes " +
              std::to_string(antes) + " depois " + std::to_string(campo.virgula));
}

// How many bytes of the separator (a one-byte "," or ".") a text holds.
std::size_t Conta(const std::string& t, char sep) {
    std::size_t n = 0;
    for (const char c : t)
        n += c == sep;
    return n;
}

// One typed key over the bytes [de, ate) of the field's text (the caret when they are equal):
// the filter's verdict against its rule, then what the field does with it.
void Digita(TCampo& campo, char32_t codigo, const std::string& sep, std::size_t de,
            std::size_t ate) {
    const std::string produzido =
        campo.texto.substr(0, de) +
        (codigo < 128 ? std::string(1, static_cast<char>(codigo)) : std::string("\xEF\xBF\xBD")) +
        campo.texto.substr(ate);
    const uint8_t antes = campo.virgula;
    const bool passa = TeclaAceita(codigo, sep, produzido, campo.virgula);
    bool esperado;
    uint8_t flagEsperada = antes;
    if ((codigo >= '0' && codigo <= '9') || codigo == 10) {
        esperado = true;
    } else if (codigo == static_cast<unsigned char>(sep[0]) && Conta(produzido, sep[0]) <= 1) {
        // The locale's separator, while the text the key makes holds no other.
        esperado = true;
        flagEsperada = 1;
    } else {
        esperado = codigo < 32;
    }
    Exige(passa == esperado && campo.virgula == flagEsperada,
          "TeclaAceita(" + std::to_string(static_cast<uint32_t>(codigo)) + ", '" + sep + "', '" +
              Visivel(produzido) + "', flag " + std::to_string(antes) + ") deu " +
              std::to_string(passa) + ", flag " + std::to_string(campo.virgula));
    if (!passa) return;
    if ((codigo >= '0' && codigo <= '9') || codigo == static_cast<unsigned char>(sep[0])) {
        campo.texto = produzido;
    } else if (codigo == 8) {
        if (de < ate) {
            campo.texto.erase(de, ate - de);
        } else {
            std::string antes = campo.texto.substr(0, de);
            ApagaUltimo(antes);
            campo.texto = antes + campo.texto.substr(de);
        }
    }
    AtualizaFlag(campo, sep);
}

void Digita(TCampo& campo, char32_t codigo, const std::string& sep) {
    Digita(campo, codigo, sep, campo.texto.size(), campo.texto.size());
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
// making (empty, a lone minus).
void PropoeGravidade(TEstado& e, const std::string& novo) {
    const bool aceito = TextoGravidadeAceito(novo);
    const bool esperado =
        novo.empty() || novo == "-" || (FormaDeInteiro(novo, false) && DentroDeInt32(novo));
    Exige(aceito == esperado, std::string("TextoGravidadeAceito ") +
                                  (aceito ? "aceitou" : "recusou") + " '" + Visivel(novo) + "'");
    if (aceito) e.gravidade = novo;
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

TGrafico& Grafico() {
    static TGrafico* g = new TGrafico;
    return *g;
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

void Executa(TLancamento& lanc) {
    TGrafico& grafico = Grafico();
    const TTextos textosAntes = grafico.Textos;
    int bloqueios = 0;
    TPassosGrafico passos(grafico, lanc, [&] { ++bloqueios; });

    escritas.clear();
    grafico.Superficie.Observa(Registra, nullptr);
    SimulaLancamento(lanc, lanc.Angulo, lanc.Velocidade, passos);
    const std::vector<TEscrita> desenho = escritas;
    Exige(bloqueios >= 1, "a corrida nao bloqueou as entradas");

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
    escritas.clear();
    ApagaGrafico(grafico, lanc);
    grafico.Superficie.Observa(nullptr, nullptr);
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
}

// ---- the Graph command ------------------------------------------------------------------

void Comando(TEstado& e) {
    ++e.comandos;
    // The gravity field reads its text as a whole number; anything else is 0 and shows "0".
    int32_t g = 0;
    const bool lido = LeInteiro(e.gravidade, g);
    VerificaLeInteiro(e.gravidade, lido, g);
    if (!lido) {
        g = 0;
        e.gravidade = "0";
    }
    const std::string& ta = e.angulo.texto;
    const std::string& tv = e.velocidade.texto;
    const std::string& sep = e.separadores.decimal;
    contexto = "comando " + std::to_string(e.comandos) + ": angulo '" + Visivel(ta) +
               "' velocidade '" + Visivel(tv) + "' gravidade " + std::to_string(g) +
               " separador '" + sep + "'";

    Separadores() = e.separadores;
    const TPrevisao previsto = Preve(ta, tv, g, sep, Lancamento);

    caixas.clear();
    bool retornou = false;
    TEntrada entrada = TEntrada::Vazia;
    Despacha([&] {
        entrada = LeDadosDeEntrada(ta, tv, g, e.separadores, Lancamento);
        retornou = true;
    });

    TResultado resultado = TResultado::Erro;
    if (retornou) {
        switch (entrada) {
        case TEntrada::Vazia:
            resultado = TResultado::Vazio;
            break;
        case TEntrada::Invalida:
            resultado = TResultado::Invalido;
            break;
        case TEntrada::Aceita: {
            Exige(DadosValidos(Lancamento.Angulo, Lancamento.Velocidade, Lancamento.Gravidade),
                  "aceito sem DadosValidos");
            const bool exibivel =
                LancamentoExibivel(Lancamento.Angulo, Lancamento.Velocidade, Lancamento.Gravidade);
            resultado = exibivel ? TResultado::Aceito : TResultado::NaoExibivel;
            TLancamento rascunho = Lancamento;
            Exige(CalculaLancamento(rascunho, Lancamento.Angulo, Lancamento.Velocidade) == exibivel,
                  "CalculaLancamento e LancamentoExibivel discordam");
            break;
        }
        default:
            Falha("resultado fora dos tres de LeDadosDeEntrada");
        }
    }
    Exige(resultado == previsto.resultado,
          std::string("resultado ") + Nome(resultado) + ", esperado " + Nome(previsto.resultado));
    ComparaRegistro(Lancamento, previsto.lanc, "registro depois da entrada");

    // Exactly the box of the outcome, and none for an accepted one.
    switch (resultado) {
    case TResultado::Aceito:
    case TResultado::NaoExibivel:
        Exige(caixas.empty(), "caixa num comando aceito");
        break;
    case TResultado::Vazio:
        Exige(caixas.size() == 1 && caixas[0].titulo == TituloAvisoEsperado &&
                  caixas[0].texto == TextoVazioEsperado && caixas[0].icone == TIcone::Aviso,
              "primeira caixa de aviso");
        break;
    case TResultado::Invalido:
        Exige(caixas.size() == 1 && caixas[0].titulo == TituloAvisoEsperado &&
                  caixas[0].texto == TextoInvalidoEsperado && caixas[0].icone == TIcone::Aviso,
              "segunda caixa de aviso");
        break;
    case TResultado::Erro: {
        // The message up to a NUL byte (it travels as a C string), then a full stop when its
        // last character comes after "." in the character order.
        std::string texto = previsto.mensagem.c_str();
        if (!texto.empty() && static_cast<unsigned char>(texto.back()) > '.') texto += '.';
        Exige(caixas.size() == 1 && caixas[0].titulo == TituloErroEsperado &&
                  caixas[0].texto == texto && caixas[0].icone == TIcone::Erro,
              "caixa de erro: '" + Visivel(caixas.empty() ? "" : caixas[0].texto) + "'");
        break;
    }
    }

    if (resultado != TResultado::Aceito) return;
    TLancamento esperado = Lancamento;
    CalculaEsperado(esperado, Lancamento.Angulo, Lancamento.Velocidade);
    Executa(Lancamento);
    esperado.EscalaPixels = Lancamento.EscalaPixels; // checked against the stepwise rule
    esperado.EscalaMetros = Lancamento.EscalaMetros;
    ComparaRegistro(Lancamento, esperado, "registro depois da corrida");

    // Clear empties the two text fields; their comma flags follow.
    e.angulo.texto.clear();
    e.velocidade.texto.clear();
    AtualizaFlag(e.angulo, sep);
    AtualizaFlag(e.velocidade, sep);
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

void Opera(TEstado& e, const std::string& linha) {
    if (linha.empty()) return;
    const std::string resto = linha.substr(1);
    const std::string& sep = e.separadores.decimal;
    TCampo* campo = nullptr;
    if (linha.size() >= 2 && (linha[1] == 'a' || linha[1] == 'v'))
        campo = linha[1] == 'a' ? &e.angulo : &e.velocidade;
    switch (linha[0]) {
    case 's':
        e.separadores = resto == "," ? TSeparadores{",", "."} : TSeparadores{".", ","};
        // As the window does on a change of locale: a flag stands for the new separator.
        AtualizaFlag(e.angulo, sep);
        AtualizaFlag(e.velocidade, sep);
        break;
    case 'a':
    case 'v': {
        const std::vector<char32_t> codigos = Codigos(resto);
        for (std::size_t i = 0; i < codigos.size() && i < MaxTeclas; ++i)
            Digita(linha[0] == 'a' ? e.angulo : e.velocidade, codigos[i], sep);
        break;
    }
    case 'k':
        if (campo) Digita(*campo, Numero(linha, 2), sep);
        break;
    case 'r':
        if (campo) {
            const std::vector<uint32_t> n = Numeros(linha, 2, 3);
            const std::size_t tamanho = campo->texto.size();
            const std::size_t de = n[0] % (tamanho + 1);
            Digita(*campo, n[2], sep, de, de + n[1] % (tamanho - de + 1));
        }
        break;
    case 'A':
    case 'V': {
        TCampo& alvo = linha[0] == 'A' ? e.angulo : e.velocidade;
        alvo.texto += resto; // a paste passes no filter and sets no flag
        AtualizaFlag(alvo, sep);
        break;
    }
    case 'x':
        if (campo && !campo->texto.empty()) {
            campo->texto.erase(Numero(linha, 2) % campo->texto.size(), 1);
            AtualizaFlag(*campo, sep);
        }
        break;
    case 'g':
        for (std::size_t i = 0; i < resto.size() && i < MaxTeclas; ++i)
            PropoeGravidade(e, e.gravidade + resto[i]);
        break;
    case 'G':
        PropoeGravidade(e, resto);
        break;
    case 'b':
        if (!e.gravidade.empty()) PropoeGravidade(e, e.gravidade.substr(0, e.gravidade.size() - 1));
        break;
    case 'c':
        e.angulo.texto.clear();
        e.velocidade.texto.clear();
        AtualizaFlag(e.angulo, sep);
        AtualizaFlag(e.velocidade, sep);
        break;
    case '!':
        Comando(e);
        break;
    default:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    DefineMostraCaixa([](const TCaixa& caixa) { caixas.push_back(caixa); });
    DefineTituloAplicacao(TituloErroEsperado);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    // Every input is one user in a fresh process.
    Lancamento = TLancamento{};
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
