#include "aritmetica/Conversao.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "aritmetica/Erros.h"
#include "aritmetica/Mpfr.h"

namespace {

bool EhDigito(char c) {
    return c >= '0' && c <= '9';
}

[[noreturn]] void ErroDeConversao(const std::string& texto) {
    throw EConvertError("'" + texto + "' is not a valid floating point value", texto);
}

// More significant digits than any halfway point between two normal extended values has
// (about 11 500): keeping these and a sticky digit for the rest rounds exactly as the whole text.
constexpr std::size_t MaxDigitos = 12000;

// An exponent is saturated here: far beyond the extended range, yet far from int64's limits
// when the position of the digits is added to it.
constexpr int64_t MaxExpoente = 1'000'000'000'000;

// Decimal exponents (of the form 0.ddd × 10^E) outside which the value is certainly beyond the
// extended range (about 1.19e4932) or below half its least denormal (about 3.6e-4951).
constexpr int64_t ExpoenteMaximo = 4933;
constexpr int64_t ExpoenteMinimo = -4960;

// "0.ddd…e±E", at most MaxDigitos + 1 digits: correctly rounded to the 64-bit significand within
// the x87 exponent range, denormals included; beyond it, infinity.
TExtendido DecimalParaExtendido(const std::string& normal) {
    TFaixaExtendida faixa;
    mpfr_t x;
    mpfr_init2(x, 64);
    const int inexato = mpfr_strtofr(x, normal.c_str(), nullptr, 10, MPFR_RNDN);
    mpfr_subnormalize(x, inexato, MPFR_RNDN);
    const TExtendido valor = MpfrParaExtendido(x);
    mpfr_clear(x);
    return valor;
}

} // namespace

TExtendido StrToFloat(const std::string& texto, const std::string& separadorDecimal) {
    const std::size_t n = texto.size();
    std::size_t i = 0;
    while (i < n && texto[i] == ' ')
        ++i;

    bool negativo = false;
    if (i < n && (texto[i] == '+' || texto[i] == '-')) {
        negativo = texto[i] == '-';
        ++i;
    }

    const std::size_t inicioInteiro = i;
    while (i < n && EhDigito(texto[i]))
        ++i;
    const std::size_t fimInteiro = i;

    bool temSeparador = false;
    std::size_t inicioFracao = i, fimFracao = i;
    if (!separadorDecimal.empty() &&
        texto.compare(i, separadorDecimal.size(), separadorDecimal) == 0) {
        temSeparador = true;
        i += separadorDecimal.size();
        inicioFracao = i;
        while (i < n && EhDigito(texto[i]))
            ++i;
        fimFracao = i;
    }
    if (fimInteiro == inicioInteiro && !temSeparador) ErroDeConversao(texto);

    int64_t expoente = 0;
    if (i < n && (texto[i] == 'E' || texto[i] == 'e')) {
        ++i;
        bool expoenteNegativo = false;
        if (i < n && (texto[i] == '+' || texto[i] == '-')) {
            expoenteNegativo = texto[i] == '-';
            ++i;
        }
        for (; i < n && EhDigito(texto[i]); ++i)
            if (expoente < MaxExpoente) expoente = expoente * 10 + (texto[i] - '0');
        if (expoenteNegativo) expoente = -expoente;
    }

    while (i < n && texto[i] == ' ')
        ++i;
    if (i != n) ErroDeConversao(texto);

    const TExtendido zero = negativo ? -TExtendido() : TExtendido();

    // The significant digits as 0.ddd × 10^E, in plain ASCII with '.', for from_chars.
    std::string normal = "0.";
    int64_t significativos = 0; // digits from the first non-zero one on
    bool resto = false;         // a non-zero digit beyond MaxDigitos
    std::size_t ultimoNaoZero = 0;
    auto junta = [&](std::size_t de, std::size_t ate) {
        for (std::size_t k = de; k < ate; ++k) {
            const char c = texto[k];
            if (significativos == 0 && c == '0') continue;
            ++significativos;
            if (normal.size() - 2 < MaxDigitos) {
                normal += c;
                if (c != '0') ultimoNaoZero = normal.size();
            } else if (c != '0') {
                resto = true;
            }
        }
    };
    junta(inicioInteiro, fimInteiro);
    junta(inicioFracao, fimFracao);
    if (significativos == 0) return zero;

    const int64_t casasDecimais = static_cast<int64_t>(fimFracao - inicioFracao);
    const int64_t E = significativos + expoente - casasDecimais;
    if (E > ExpoenteMaximo) ErroDeConversao(texto);
    if (E < ExpoenteMinimo) return zero;

    if (resto)
        normal += '1'; // stands for the dropped digits: the value lies above the kept ones
    else
        normal.resize(ultimoNaoZero);
    normal += 'e';
    char buffer[24];
    const auto [fimExpoente, erroExpoente] = std::to_chars(buffer, buffer + sizeof buffer, E);
    (void)erroExpoente;
    normal.append(buffer, fimExpoente);

    const TExtendido valor = DecimalParaExtendido(normal);
    if (valor.EhInfinito()) ErroDeConversao(texto);
    return negativo ? -valor : valor;
}

float ArmazenaFloat(TExtendido valor) {
    const float f = valor.ParaFloat();
    if (std::isinf(f)) throw EOverflow("Floating point overflow");
    return f;
}

bool LeInteiro(const std::string& texto, int32_t& valor) {
    std::size_t i = 0;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) {
        negativo = texto[i] == '-';
        ++i;
    }
    if (i == texto.size()) return false;
    // The magnitude may reach 2^31 for the negative end.
    const int64_t limite = negativo ? -static_cast<int64_t>(std::numeric_limits<int32_t>::min())
                                    : std::numeric_limits<int32_t>::max();
    int64_t magnitude = 0;
    for (; i < texto.size(); ++i) {
        if (!EhDigito(texto[i])) return false;
        magnitude = magnitude * 10 + (texto[i] - '0');
        if (magnitude > limite) return false;
    }
    valor = static_cast<int32_t>(negativo ? -magnitude : magnitude);
    return true;
}

std::string IntToStr(int64_t valor) {
    char buffer[24];
    const auto [fim, erro] = std::to_chars(buffer, buffer + sizeof buffer, valor);
    (void)erro;
    return std::string(buffer, fim);
}
