#include "aritmetica/Formato.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "aritmetica/Decimal.h"

namespace {

constexpr int DigitosIniciais = 18;
constexpr int MaxSignificativos = 10;
constexpr int MaxDecimais = 3;

// The digits of the value and the power of ten of the first one: value = d1.d2… × 10^expoente.
using TDigitos = TDigitosDecimais;

// The nearest 18-digit decimal, generated here rather than by the C library, whose formatting
// follows the process locale.
// The value is a float widened to double, exactly, so these are the digits of the float itself.
TDigitos DezoitoDigitos(double valor) {
    return DigitosDecimais(valor, DigitosIniciais);
}

// Keeps at most 10 significant digits and at most 3 decimals, rounding half up on the
// 18-digit string. An all-zero result has no digits left.
TDigitos Corta(TDigitos d) {
    const int mantidos = std::min(MaxSignificativos, d.expoente + 1 + MaxDecimais);
    if (mantidos < 0) return {"", 0};
    const bool sobe = d.digitos[mantidos] >= '5';
    d.digitos.resize(mantidos);
    if (sobe) {
        int k = mantidos - 1;
        for (; k >= 0 && d.digitos[k] == '9'; --k)
            d.digitos[k] = '0';
        if (k >= 0) {
            ++d.digitos[k];
        } else {
            // Carry past the first digit: one more digit in front.
            d.digitos.insert(d.digitos.begin(), '1');
            ++d.expoente;
        }
    }
    while (!d.digitos.empty() && d.digitos.back() == '0')
        d.digitos.pop_back();
    if (d.digitos.empty()) d.expoente = 0;
    return d;
}

std::string Cientifica(const TDigitos& d, const TSeparadores& sep) {
    std::string s(1, d.digitos[0]);
    if (d.digitos.size() > 1) s += sep.decimal + d.digitos.substr(1);
    return s + "E" + std::to_string(d.expoente);
}

std::string Agrupada(const TDigitos& d, const TSeparadores& sep) {
    // Digit at position k (k = 0 for units, negative for decimals), zero where none was kept.
    auto digito = [&d](int k) -> char {
        const int indice = d.expoente - k;
        if (d.digitos.empty() || indice < 0 || indice >= static_cast<int>(d.digitos.size()))
            return '0';
        return d.digitos[indice];
    };
    std::string s;
    const int alto = d.digitos.empty() ? 0 : std::max(d.expoente, 0);
    for (int k = alto; k >= 0; --k) {
        s += digito(k);
        if (k > 0 && k % 3 == 0) s += sep.milhar;
    }
    s += sep.decimal;
    for (int k = -1; k >= -MaxDecimais; --k)
        s += digito(k);
    return s;
}

} // namespace

std::string FormataResultado(float valor, const TSeparadores& separadores) {
    const double v = valor;
    if (std::isnan(v)) return "NAN";
    if (std::isinf(v)) return v < 0 ? "-INF" : "INF";

    const TDigitos d = Corta(DezoitoDigitos(std::fabs(v)));
    const std::string sinal = (v < 0 && !d.digitos.empty()) ? "-" : "";
    if (!d.digitos.empty() && d.expoente >= MaxSignificativos)
        return sinal + Cientifica(d, separadores);
    return sinal + Agrupada(d, separadores);
}
