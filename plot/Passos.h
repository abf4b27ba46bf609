#pragma once
// The steps of a run carried out on a TGrafico: what the window uses, and what a launch without
// a screen (tools, benchmarks) uses.
#include <functional>

#include "core/Simulacao.h"
#include "plot/Grafico.h"

class TPassosGrafico : public IPassos {
public:
    TPassosGrafico(TGrafico& grafico, const TLancamento& lanc,
                   std::function<void()> bloqueia = {})
        : grafico_(grafico), lanc_(lanc), bloqueia_(std::move(bloqueia)) {}

    void DesenhaEixos(uint8_t modo) override;
    void MostraTempoEEscala() override;
    void DesenhaParabola(uint8_t modo) override;
    void DesenhaMovimentoUniforme(uint8_t modo) override;
    void BloqueiaEntradas() override {
        if (bloqueia_) bloqueia_();
    }

private:
    TGrafico& grafico_;
    const TLancamento& lanc_;
    std::function<void()> bloqueia_;
};

// Takes the picture of the last run off the graphic, as Clear does: the axes, then the trace
// chosen by the same test on Gravidade, both in Apagar mode; then empties and hides the labels
// and empties panels 1, 4 and 5.
void ApagaGrafico(TGrafico& grafico, const TLancamento& lanc);
