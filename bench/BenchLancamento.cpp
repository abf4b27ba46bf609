// A whole launch through the launch session without a screen (the Graph command: read the fields,
// compute, draw into the plot image, annotate) and its Clear, apart and in turn;
// then the drawing alone against its floor: the same pixel writes, recorded from the launch and
// replayed into the image through TSuperficie::Pinta, the call PlotaPonto ends in.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/Comum.h"
#include "plot/Eixos.h"
#include "plot/Grafico.h"
#include "plot/Trajetoria.h"
#include "sessao/Sessao.h"

namespace {

struct TEscrita {
    int32_t x, y;
    uint32_t cor;
};

void Registra(void* contexto, int32_t x, int32_t y, uint32_t cor) {
    static_cast<std::vector<TEscrita>*>(contexto)->push_back({x, y, cor});
}

// The axes and the trace of the launch, as the run draws them, in the given mode. The erase
// pass (any mode but Desenhar) runs the very loops of the draw and skips the labels.
void DesenhaTraco(TGrafico& grafico, const TLancamento& l, uint8_t modo) {
    DesenhaEixos(grafico.Superficie, modo);
    if (l.Gravidade > 0.0f)
        DesenhaParabola(grafico, l, modo);
    else
        DesenhaMovimentoUniforme(grafico, l, modo);
}

// A session holding the case's texts, as typed under a comma locale.
std::unique_ptr<TSessao> Sessao(const TCaso& caso) {
    Entradas(caso); // a case the program would refuse measures nothing
    auto sessao = std::make_unique<TSessao>(TSeparadores{",", "."});
    sessao->MudaTexto(TCampo::Angulo, caso.angulo);
    sessao->MudaTexto(TCampo::Velocidade, caso.velocidade);
    sessao->MudaTexto(TCampo::Gravidade, std::to_string(caso.gravidade));
    return sessao;
}

// The two commands, the Graph command timed and Clear not, or the reverse: a command runs only
// after the other (Graph while locked, Clear while open, do nothing). Every run paints the same
// pixels on a clear image.
void MedeComando(benchmark::State& estado, const TCaso& caso, bool grafico) {
    auto sessao = Sessao(caso);
    if (!grafico) sessao->Grafico();
    for (auto _ : estado) {
        const TDesfecho d = grafico ? sessao->Grafico() : sessao->Limpa();
        benchmark::DoNotOptimize(d);
        benchmark::DoNotOptimize(sessao->Desenho().Superficie.Dados());
        benchmark::ClobberMemory();
        estado.PauseTiming();
        // Clear empties the angle and speed: the next Graph reads them again.
        if (grafico) {
            sessao->Limpa();
            sessao->MudaTexto(TCampo::Angulo, caso.angulo);
            sessao->MudaTexto(TCampo::Velocidade, caso.velocidade);
        } else {
            sessao->MudaTexto(TCampo::Angulo, caso.angulo);
            sessao->MudaTexto(TCampo::Velocidade, caso.velocidade);
            sessao->Grafico();
        }
        estado.ResumeTiming();
    }
}

void MedeLancamento(benchmark::State& estado, TCaso caso) {
    MedeComando(estado, caso, true);
}

void MedeLimpeza(benchmark::State& estado, TCaso caso) {
    MedeComando(estado, caso, false);
}

// Graph and Clear in turn, both timed, with no pause between: the session's round trip.
void MedeIdaEVolta(benchmark::State& estado, TCaso caso) {
    auto sessao = Sessao(caso);
    for (auto _ : estado) {
        benchmark::DoNotOptimize(sessao->Grafico());
        benchmark::DoNotOptimize(sessao->Limpa());
        sessao->MudaTexto(TCampo::Angulo, caso.angulo);
        sessao->MudaTexto(TCampo::Velocidade, caso.velocidade);
        benchmark::ClobberMemory();
    }
}

void MedeDesenho(benchmark::State& estado, TCaso caso, uint8_t modo) {
    auto grafico = std::make_unique<TGrafico>();
    const TLancamento l = Calculado(caso);
    for (auto _ : estado) {
        DesenhaTraco(*grafico, l, modo);
        benchmark::DoNotOptimize(grafico->Superficie.Dados());
        benchmark::ClobberMemory();
    }
}

// The floor: the recorded writes replayed through the call PlotaPonto ends in.
void Reproduz(benchmark::State& estado, TSuperficie& superficie,
              const std::vector<TEscrita>& escritas) {
    for (auto _ : estado) {
        for (const TEscrita& e : escritas)
            superficie.Pinta(e.x, e.y, e.cor);
        benchmark::DoNotOptimize(superficie.Dados());
        benchmark::ClobberMemory();
    }
    estado.counters["pixels"] = static_cast<double>(escritas.size());
}

void MedePiso(benchmark::State& estado, TCaso caso) {
    auto grafico = std::make_unique<TGrafico>();
    const TLancamento l = Calculado(caso);
    std::vector<TEscrita> escritas;
    grafico->Superficie.Observa(Registra, &escritas);
    DesenhaTraco(*grafico, l, Desenhar);
    grafico->Superficie.Observa(nullptr, nullptr);
    Reproduz(estado, grafico->Superficie, escritas);
}

// The axes alone, the part every launch shares, and their floor.
void MedeEixos(benchmark::State& estado) {
    auto grafico = std::make_unique<TGrafico>();
    for (auto _ : estado) {
        DesenhaEixos(grafico->Superficie, Desenhar);
        benchmark::DoNotOptimize(grafico->Superficie.Dados());
        benchmark::ClobberMemory();
    }
}

void MedePisoEixos(benchmark::State& estado) {
    auto grafico = std::make_unique<TGrafico>();
    std::vector<TEscrita> escritas;
    grafico->Superficie.Observa(Registra, &escritas);
    DesenhaEixos(grafico->Superficie, Desenhar);
    grafico->Superficie.Observa(nullptr, nullptr);
    Reproduz(estado, grafico->Superficie, escritas);
}

} // namespace

const std::vector<TCaso>& CasosDeLancamento() {
    static const std::vector<TCaso> casos{{"45", "0,002", 98},
                                          {"45", "20", 98},
                                          {"45", "1000000", 98},
                                          {"70", "20", 98},
                                          {"30", "20", 0}};
    return casos;
}

void RegistraLancamentos() {
    for (const TCaso& c : CasosDeLancamento())
        benchmark::RegisterBenchmark(("Lancamento/" + c.Nome()).c_str(), MedeLancamento, c)
            ->Unit(benchmark::kMicrosecond);
    for (const TCaso& c : CasosDeLancamento())
        benchmark::RegisterBenchmark(("Limpeza/" + c.Nome()).c_str(), MedeLimpeza, c)
            ->Unit(benchmark::kMicrosecond);
    for (const TCaso& c : CasosDeLancamento())
        benchmark::RegisterBenchmark(("IdaEVolta/" + c.Nome()).c_str(), MedeIdaEVolta, c)
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Desenho/eixos", MedeEixos)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Piso/eixos", MedePisoEixos)->Unit(benchmark::kMicrosecond);
    for (const TCaso& c : CasosDeLancamento()) {
        benchmark::RegisterBenchmark(("Desenho/" + c.Nome()).c_str(), MedeDesenho, c, Apagar)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("DesenhoComRotulos/" + c.Nome()).c_str(), MedeDesenho, c,
                                     Desenhar)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Piso/" + c.Nome()).c_str(), MedePiso, c)
            ->Unit(benchmark::kMicrosecond);
    }
}
