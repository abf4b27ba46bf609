#include "plot/Passos.h"

#include "plot/Anotacoes.h"
#include "plot/Eixos.h"
#include "plot/Trajetoria.h"

void TPassosGrafico::DesenhaEixos(uint8_t modo) {
    ::DesenhaEixos(grafico_.Superficie, modo);
}

void TPassosGrafico::MostraTempoEEscala() {
    ::MostraTempoEEscala(grafico_.Textos, lanc_, grafico_.Separadores);
}

void TPassosGrafico::DesenhaParabola(uint8_t modo) {
    ::DesenhaParabola(grafico_, lanc_, modo);
}

void TPassosGrafico::DesenhaMovimentoUniforme(uint8_t modo) {
    ::DesenhaMovimentoUniforme(grafico_, lanc_, modo);
}

void ApagaGrafico(TGrafico& grafico, const TLancamento& lanc) {
    ::DesenhaEixos(grafico.Superficie, Apagar);
    // The same strict test that chose the trace of the run, so the pass that erases is the one
    // that drew, over the same record.
    if (lanc.Gravidade > 0.0f)
        ::DesenhaParabola(grafico, lanc, Apagar);
    else
        ::DesenhaMovimentoUniforme(grafico, lanc, Apagar);

    TTextos& textos = grafico.Textos;
    textos.LAltura.Caption.clear();
    textos.LAlcance.Caption.clear();
    textos.LAltura.Visible = false;
    textos.LAlcance.Visible = false;
    textos.Paineis[1].clear();
    textos.Paineis[4].clear();
    textos.Paineis[5].clear();
}
