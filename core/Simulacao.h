#pragma once
// The launch run: velocity components, time of flight, maximum height, range and scale, and
// the drawing and annotation steps in their order.
#include <cstdint>

#include "core/Lancamento.h"

// The steps of a run that belong to the picture and the window. The run calls them in order.
class IPassos {
public:
    virtual ~IPassos() = default;
    virtual void DesenhaEixos(uint8_t modo) = 0;
    virtual void MostraTempoEEscala() = 0;
    virtual void DesenhaParabola(uint8_t modo) = 0;          // ends with MostraResultados(n)
    virtual void DesenhaMovimentoUniforme(uint8_t modo) = 0; // ends with MostraResultados(0)
    virtual void BloqueiaEntradas() = 0;
};

inline constexpr uint8_t Apagar = 0;
inline constexpr uint8_t Desenhar = 1;

// The angle in radians as a double: the degrees times 1/180 held in extended precision, then times
// π as the double nearest π, both products extended, rounded once.
double Radianos(float Angulo);

// Computes into lanc what a run stores (Vx, Vy and, when lanc.Gravidade > 0, TempoNoAr,
// AlturaMaxima, Alcance, EscalaPixels, EscalaMetros), in the run's order and roundings.
// Returns false, leaving lanc partly written, when a result passes float32 or no scale fits.
bool CalculaLancamento(TLancamento& lanc, float Angulo, float Velocidade);

// Whether a launch with these inputs can be shown: every result finite in float32 and a
// scale pair within int32. Writes nothing.
bool LancamentoExibivel(float Angulo, float Velocidade, float Gravidade);

// The run. Only the Graph command calls it, with an accepted launch that can be shown.
void SimulaLancamento(TLancamento& lanc, float Angulo, float Velocidade, IPassos& passos);
