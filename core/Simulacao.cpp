#include "core/Simulacao.h"

#include <cmath>

#include "aritmetica/Extendido.h"
#include "aritmetica/Trigonometria.h"
#include "core/Escala.h"

double Radianos(float Angulo) {
    // 1/180 is the extended value nearest it: the quotient of two exact values, rounded once.
    static const TExtendido UmCentoOitentaAvos = TExtendido(1) / TExtendido(180);
    return ((TExtendido(Angulo) * UmCentoOitentaAvos) * TExtendido(3.141592653589793)).ParaDouble();
}

namespace {

// Vx and Vy. The angle in radians and its sine and cosine are doubles; the products with the
// speed are extended and rounded once to float32.
void CalculaVelocidades(TLancamento& lanc, float Angulo, float Velocidade) {
    // Correctly rounded, so that every processor stores the same bits.
    const TSenoCosseno sc = SenoECosseno(Radianos(Angulo));
    const TExtendido velocidade(Velocidade);
    // The cosine of 90° in radians is not 0; a vertical launch must have no horizontal speed.
    lanc.Vx = Angulo == 90.0f ? 0.0f : (velocidade * TExtendido(sc.cosseno)).ParaFloat();
    lanc.Vy = (velocidade * TExtendido(sc.seno)).ParaFloat();
}

// TempoNoAr, AlturaMaxima and Alcance, each from the float32 values stored before it.
void CalculaVoo(TLancamento& lanc) {
    const TExtendido dois(2), meio(0.5);
    const TExtendido vy(lanc.Vy);
    const TExtendido g(lanc.Gravidade);
    lanc.TempoNoAr = ((dois * vy) / g).ParaFloat();
    // The height at half the time of flight, not the closed form Vy²/2g.
    const TExtendido meioTempo = TExtendido(lanc.TempoNoAr) * meio;
    lanc.AlturaMaxima = ((meioTempo * vy) - (((meioTempo * g) * meioTempo) * meio)).ParaFloat();
    lanc.Alcance = (TExtendido(lanc.Vx) * TExtendido(lanc.TempoNoAr)).ParaFloat();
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
