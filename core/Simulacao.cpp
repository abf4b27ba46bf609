#include "core/Simulacao.h"

#include <cmath>

#include "core/Escala.h"

double Radianos(float Angulo) {
    return static_cast<double>((static_cast<long double>(Angulo) * (1.0L / 180.0L)) *
                               static_cast<long double>(3.141592653589793));
}

namespace {

// Vx and Vy. The angle in radians and its sine and cosine are doubles; the products with the
// speed are extended and rounded once to float32.
void CalculaVelocidades(TLancamento& lanc, float Angulo, float Velocidade) {
    const double radianos = Radianos(Angulo);
    const double seno = std::sin(radianos);
    const double cosseno = std::cos(radianos);
    // The cosine of 90° in radians is not 0; a vertical launch must have no horizontal speed.
    lanc.Vx = Angulo == 90.0f ? 0.0f
                              : static_cast<float>(static_cast<long double>(Velocidade) *
                                                   static_cast<long double>(cosseno));
    lanc.Vy =
        static_cast<float>(static_cast<long double>(Velocidade) * static_cast<long double>(seno));
}

// TempoNoAr, AlturaMaxima and Alcance, each from the float32 values stored before it.
void CalculaVoo(TLancamento& lanc) {
    const long double vy = lanc.Vy;
    const long double g = lanc.Gravidade;
    lanc.TempoNoAr = static_cast<float>((2.0L * vy) / g);
    // The height at half the time of flight, not the closed form Vy²/2g.
    const long double meioTempo = static_cast<long double>(lanc.TempoNoAr) * 0.5L;
    lanc.AlturaMaxima =
        static_cast<float>((meioTempo * vy) - (((meioTempo * g) * meioTempo) * 0.5L));
    lanc.Alcance = static_cast<float>(static_cast<long double>(lanc.Vx) *
                                      static_cast<long double>(lanc.TempoNoAr));
}

bool VooFinito(const TLancamento& lanc) {
    return std::isfinite(lanc.TempoNoAr) && std::isfinite(lanc.AlturaMaxima) &&
           std::isfinite(lanc.Alcance);
}

// The fit starts afresh from 1 : 1; the run takes only the pair, pixels first.
bool CalculaEscala(TLancamento& lanc) {
    const TEscala escala = AjustaEscala(lanc.Alcance, lanc.AlturaMaxima);
    lanc.EscalaPixels = escala.EscalaPixels;
    lanc.EscalaMetros = escala.EscalaMetros;
    return escala.valida;
}

} // namespace

bool CalculaLancamento(TLancamento& lanc, float Angulo, float Velocidade) {
    CalculaVelocidades(lanc, Angulo, Velocidade);
    if (!std::isfinite(lanc.Vx) || !std::isfinite(lanc.Vy)) return false;
    if (!(lanc.Gravidade > 0.0f)) return true;
    CalculaVoo(lanc);
    if (!VooFinito(lanc)) return false;
    return CalculaEscala(lanc);
}

bool LancamentoExibivel(float Angulo, float Velocidade, float Gravidade) {
    TLancamento rascunho;
    rascunho.Gravidade = Gravidade;
    return CalculaLancamento(rascunho, Angulo, Velocidade);
}

void SimulaLancamento(TLancamento& lanc, float Angulo, float Velocidade, IPassos& passos) {
    CalculaVelocidades(lanc, Angulo, Velocidade);
    passos.DesenhaEixos(Desenhar);
    if (lanc.Gravidade > 0.0f) {
        CalculaVoo(lanc);
        CalculaEscala(lanc);
        passos.MostraTempoEEscala();
        passos.DesenhaParabola(Desenhar);
    } else {
        passos.DesenhaMovimentoUniforme(Desenhar);
        passos.MostraTempoEEscala();
    }
    passos.BloqueiaEntradas();
}
