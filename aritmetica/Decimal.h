#pragma once
// Binary to decimal text, correctly rounded through MPFR: what std::to_chars writes for a float or
// a double, which not every standard library the program is built with has (emscripten's libc++
// 13 has only the integer forms). Plain ASCII digits and '.', whatever the process locale.
#include <string>

// The first n significant digits of |valor| (finite; 2 <= n <= 1000), rounded to nearest with
// ties to even, and the power of ten of the first digit: |valor| ≈ d1.d2…dn × 10^expoente.
// Zero gives n zeros and exponent 0. The digits of std::to_chars(…, scientific, n - 1).
struct TDigitosDecimais {
    std::string digitos;
    int expoente = 0;
};
TDigitosDecimais DigitosDecimais(double valor, int n);

// The shortest text in fixed notation that reads back as the same value, as
// std::to_chars(…, std::chars_format::fixed) writes it: the fewest decimals, the one nearest the
// value among those (ties to even); a whole value with all its digits, exactly. "-0", "inf",
// "-inf", "nan" and "-nan" as to_chars writes them.
std::string TextoFixoMaisCurto(float valor);
std::string TextoFixoMaisCurto(double valor);
