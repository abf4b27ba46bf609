#pragma once
// Helpers shared by the tests of the arithmetic and of the core: extended and float32 values by
// their bits, a time bound that allows for an emulator, and the separators of a comma or a point
// locale.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "aritmetica/Bits.h"
#include "aritmetica/Extendido.h"
#include "aritmetica/Formato.h"

// An extended value by its 80-bit image: sign and biased exponent, then the 64-bit significand.
inline TExtendido Ext(uint16_t sinalEExpoente, uint64_t significando) {
    return TExtendido::DosBits(sinalEExpoente, significando);
}

inline void PrintTo(const TExtendido& x, std::ostream* os) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "Ext(0x%04X, 0x%016llX) ~ %.17g", x.SinalEExpoente(),
                  static_cast<unsigned long long>(x.Significando()), x.ParaDouble());
    *os << texto;
}

// Bit for bit, so that -0 and +0 differ.
#define EXPECT_EXT_BITS(esperado, obtido)                                                          \
    EXPECT_EQ(testing::PrintToString(esperado), testing::PrintToString(obtido))

// A float32 given as the shortest decimal of its value widened to double. The check that the
// decimal names a float32 exactly guards the tables against typing slips.
inline float F32(double decimal) {
    const float f = static_cast<float>(decimal);
    EXPECT_EQ(static_cast<double>(f), decimal) << decimal << " is not a float32 value";
    return f;
}

inline uint32_t Bits(float f) {
    return BitsComo<uint32_t>(f);
}

// A time bound of the native build. Under an emulator (the arm64 build under qemu-user) the
// same work takes about ten times longer; the bound still catches a quadratic algorithm.
inline std::chrono::milliseconds LimiteDeTempo(std::chrono::milliseconds nativo) {
    return std::getenv("KOPLA_EMULADOR") ? 10 * nativo : nativo;
}

#define EXPECT_FLOAT_BITS(esperado, obtido)                                                        \
    EXPECT_EQ(Bits(esperado), Bits(obtido)) << #obtido << " = " << static_cast<double>(obtido)     \
                                            << ", expected " << static_cast<double>(esperado)

inline const TSeparadores Virgula{",", "."};
inline const TSeparadores Ponto{".", ","};
