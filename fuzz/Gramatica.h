#pragma once
// A second, deliberately plain reading of the decimal grammar that StrToFloat accepts, and the
// value it should give, taken from the C library's strtold under the "C" locale. The fuzz
// targets hold the program's conversion against it.
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

namespace gramatica {

struct TLeitura {
    bool numero = false; // the text belongs to the grammar
    bool negativo = false;
    std::string inteiro; // the digits before the separator
    std::string fracao;  // the digits after it
    bool temSeparador = false;
    bool expoenteNegativo = false;
    std::string expoente; // the exponent's digits, possibly none
};

inline bool Digito(char c) {
    return c >= '0' && c <= '9';
}

// Blanks, sign, digits, separator and digits (not both runs empty unless the separator is
// there), E/e with sign and digits (no digits: 0), blanks, and nothing else.
inline TLeitura Le(const std::string& t, const std::string& sep) {
    TLeitura r;
    std::size_t i = 0;
    const std::size_t n = t.size();
    while (i < n && t[i] == ' ')
        ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) r.negativo = t[i++] == '-';
    while (i < n && Digito(t[i]))
        r.inteiro += t[i++];
    if (!sep.empty() && t.size() - i >= sep.size() && t.substr(i, sep.size()) == sep) {
        r.temSeparador = true;
        i += sep.size();
        while (i < n && Digito(t[i]))
            r.fracao += t[i++];
    }
    if (r.inteiro.empty() && !r.temSeparador) return r;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) r.expoenteNegativo = t[i++] == '-';
        while (i < n && Digito(t[i]))
            r.expoente += t[i++];
    }
    while (i < n && t[i] == ' ')
        ++i;
    r.numero = i == n;
    return r;
}

// The nearest extended value of a recognised text; infinite when it lies beyond the range.
inline long double Valor(const TLeitura& r) {
    std::string normal = r.negativo ? "-" : "+";
    normal += r.inteiro.empty() ? "0" : r.inteiro;
    normal += '.';
    normal += r.fracao.empty() ? "0" : r.fracao;
    if (!r.expoente.empty()) {
        normal += r.expoenteNegativo ? "e-" : "e+";
        normal += r.expoente;
    }
    static locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    char* fim = nullptr;
    const long double v = strtold_l(normal.c_str(), &fim, c);
    if (fim != normal.c_str() + normal.size()) std::abort(); // the copy is always whole
    return v;
}

// Whether the text has a non-zero digit: a value of 0 then means the text underflowed.
inline bool TemDigitoNaoZero(const TLeitura& r) {
    return r.inteiro.find_first_not_of('0') != std::string::npos ||
           r.fracao.find_first_not_of('0') != std::string::npos;
}

inline bool MesmosBits(long double a, long double b) {
    // The 80-bit value only: the padding bytes of a long double are undefined.
    return std::memcmp(&a, &b, 10) == 0;
}

inline std::string Mensagem(const std::string& texto) {
    return "'" + texto + "' is not a valid floating point value";
}

} // namespace gramatica
