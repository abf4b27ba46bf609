#pragma once
// The launch record: the inputs and the results of the last run. Nothing resets it; Clear
// erases the picture by drawing the same run again, from these values, in the background colour.
#include <cstdint>

struct TLancamento {
    float Vx = 0.0f;           // m/s, horizontal component of the initial velocity
    float Vy = 0.0f;           // m/s, vertical component
    float Alcance = 0.0f;      // m, horizontal range (runs with gravity only)
    float AlturaMaxima = 0.0f; // m, maximum height (runs with gravity only)
    float TempoNoAr = 0.0f;    // s, time of flight (runs with gravity only)
    float Gravidade = 0.0f;    // m/s², the gravity field's integer times 0.1
    float Angulo = 0.0f;       // degrees above the horizontal
    float Velocidade = 0.0f;   // m/s, initial speed
    int32_t EscalaPixels = 0;  // EscalaPixels pixels stand for EscalaMetros metres;
    int32_t EscalaMetros = 0;  // one of the two is always 1
};
