#pragma once
// Text to number and number to text, independent of the C library's locale.
#include <cstdint>
#include <string>

#include "aritmetica/Extendido.h"

// Reads a decimal text to the nearest extended value. Grammar: leading blanks (space only),
// an optional sign, digits, optionally the decimal separator and digits, optionally E/e with
// an optional sign and digits (none: 0), trailing blanks. Either run of digits may be empty,
// even both when the separator is there: a lone separator is 0. Anything else, or a result
// beyond the extended range, throws EConvertError with
// "'<texto>' is not a valid floating point value". The value is correctly rounded to the 64-bit
// significand within the x87 exponent range (denormals included, below them 0). The time is
// linear in the length of the text.
TExtendido StrToFloat(const std::string& texto, const std::string& separadorDecimal);

// Rounds to the nearest float32 as a store into a float32 field does; throws EOverflow
// ("Floating point overflow") when the rounded value is beyond the float32 range.
float ArmazenaFloat(TExtendido valor);

// A whole number: decimal digits with an optional leading "-" (or "+"), within int32.
// Returns false for anything else (empty, a lone sign, other characters, out of range).
bool LeInteiro(const std::string& texto, int32_t& valor);

// Plain decimal: digits, a leading "-" when negative, no separators.
std::string IntToStr(int64_t valor);
