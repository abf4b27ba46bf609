#pragma once
// Sine and cosine correctly rounded: the exact value of the function at the given double,
// rounded to nearest even. The same bits on every machine, unlike the C library's, whose
// routine depends on the processor.
#include <cstdint>
#include <optional>

struct TSenoCosseno {
    double seno;
    double cosseno;
};

// Each rounded to double. NaN for an infinite or NaN argument.
TSenoCosseno SenoECosseno(double radianos);

// value = (−1)^negativo × significando × 2^expoente, significando normalised (top bit set)
// unless the value is 0.
struct TPartesExtendido {
    bool negativo;
    uint64_t significando;
    int32_t expoente;
};

// Expoente of the result of an infinite or NaN argument, which has no value.
inline constexpr int32_t ExpoenteNaN = INT32_MAX;

// The cosine rounded to a 64-bit significand (the x87 extended format's).
TPartesExtendido CossenoExtendido(double radianos);

// The two ways to them, which the functions above take in turn (the tests and the benchmark take
// each alone): the fast evaluation, none when it cannot decide the rounding or the argument is
// beyond it; and MPFR, for every argument.
std::optional<TSenoCosseno> SenoECossenoRapido(double radianos);
std::optional<TPartesExtendido> CossenoExtendidoRapido(double radianos);
TSenoCosseno SenoECossenoMpfr(double radianos);
TPartesExtendido CossenoExtendidoMpfr(double radianos);
