#pragma once
// The one extended-precision type of the program (64-bit significand, 15-bit exponent, round to
// nearest even), the same bits on every machine: the x87 long double where the target has it,
// our software implementation elsewhere or when KOPLA_EXTENDIDO_SOFTWARE asks for it.
#include "aritmetica/ExtendidoSoft.h"
#include "aritmetica/ExtendidoX87.h"

#if defined(KOPLA_TEM_X87) && !defined(KOPLA_EXTENDIDO_SOFTWARE)
using TExtendido = TExtendidoX87;
inline constexpr bool ExtendidoEmSoftware = false;
#else
using TExtendido = TExtendidoSoft;
inline constexpr bool ExtendidoEmSoftware = true;
#endif
