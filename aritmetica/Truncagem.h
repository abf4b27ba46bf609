#pragma once
// Real to whole number by truncation toward zero, defined for every value. A plain cast is
// undefined beyond int32, and processors disagree there (x86 gives INT32_MIN, arm64 saturates).
#include <cstdint>
#include <limits>

// In range: the cast. Beyond it: the nearer end of int32. NaN: INT32_MIN, as x86 gives it.
template <class Real> int32_t TruncaInt32(Real valor) {
    // ±2^31 are exact in float and double; every value strictly between them truncates into int32.
    constexpr Real Limite = static_cast<Real>(2147483648.0);
    if (valor != valor) return std::numeric_limits<int32_t>::min();
    if (valor >= Limite) return std::numeric_limits<int32_t>::max();
    if (valor <= -Limite) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(valor);
}
