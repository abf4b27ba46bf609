// The scale fit against the literal stepwise procedure it replaces.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "bench/Comum.h"
#include "core/Escala.h"
#include "tests/referencia/EscalaPassoAPasso.h"

namespace {

void RegistraCaso(const TCaso& caso, int iteracoesPassoAPasso) {
    const TLancamento l = Calculado(caso);
    const TEscala rapida = AjustaEscala(l.Alcance, l.AlturaMaxima);
    const TEscalaPassoAPasso passo = EscalaPassoAPasso(l.Alcance, l.AlturaMaxima);
    // Timing two procedures that disagree would compare nothing.
    if (!rapida.valida || !passo.terminou || rapida.EscalaPixels != passo.EscalaPixels ||
        rapida.EscalaMetros != passo.EscalaMetros) {
        std::fprintf(stderr, "%s: AjustaEscala %d:%d, passo a passo %lld:%lld\n",
                     caso.Nome().c_str(), rapida.EscalaPixels, rapida.EscalaMetros,
                     static_cast<long long>(passo.EscalaPixels),
                     static_cast<long long>(passo.EscalaMetros));
        std::exit(1);
    }

    const float alcance = l.Alcance, altura = l.AlturaMaxima;
    benchmark::RegisterBenchmark(("AjustaEscala/" + caso.Nome()).c_str(),
                                 [=](benchmark::State& estado) {
                                     for (auto _ : estado)
                                         benchmark::DoNotOptimize(AjustaEscala(alcance, altura));
                                 })
        ->Unit(benchmark::kNanosecond);
    const long long passes = passo.passes;
    auto* b = benchmark::RegisterBenchmark(
        ("EscalaPassoAPasso/" + caso.Nome()).c_str(), [=](benchmark::State& estado) {
            for (auto _ : estado)
                benchmark::DoNotOptimize(EscalaPassoAPasso(alcance, altura));
            estado.counters["passes"] = static_cast<double>(passes);
        });
    b->Unit(benchmark::kMicrosecond);
    if (iteracoesPassoAPasso > 0)
        b->Iterations(iteracoesPassoAPasso)->Unit(benchmark::kMillisecond);
}

} // namespace

void RegistraEscala() {
    // About 28 million passes: a few runs are enough to time it.
    RegistraCaso({"45", "0,01", 98}, 3);
    RegistraCaso({"10", "0,5", 98}, 0);
}
