#pragma once
// TEMPORARY stand-in until the real one lands.
#include <cstdint>
struct TSenoCosseno {
    double seno;
    double cosseno;
};
TSenoCosseno SenoECosseno(double radianos);
struct TPartesExtendido {
    bool negativo;
    uint64_t significando;
    int32_t expoente;
};
TPartesExtendido CossenoExtendido(double radianos);
