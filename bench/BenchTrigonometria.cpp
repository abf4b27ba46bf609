// The correctly rounded sine and cosine per call: the run's SenoECosseno, and with it the uniform
// line's CossenoExtendido, by the fast path and with every call sent to MPFR; the C library's
// sine and cosine beside them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "aritmetica/Trigonometria.h"
#include "bench/Comum.h"
#include "core/Simulacao.h"

namespace {

// The radians of 4096 float angles in (0, 90], as the run forms them.
const std::vector<double>& Argumentos() {
    static const std::vector<double> xs = [] {
        std::mt19937 gerador(1);
        std::vector<double> v(4096);
        for (double& x : v)
            x = Radianos(static_cast<float>((gerador() % 900000 + 1) / 10000.0));
        return v;
    }();
    return xs;
}

template <bool extendido> void Mede(benchmark::State& estado, bool soMpfr) {
    const std::vector<double>& xs = Argumentos();
    std::size_t i = 0;
    for (auto _ : estado) {
        const double x = xs[i++ & 4095];
        if (soMpfr) {
            benchmark::DoNotOptimize(SenoECossenoMpfr(x));
            if constexpr (extendido) benchmark::DoNotOptimize(CossenoExtendidoMpfr(x));
        } else {
            benchmark::DoNotOptimize(SenoECosseno(x));
            if constexpr (extendido) benchmark::DoNotOptimize(CossenoExtendido(x));
        }
    }
}

void MedeBibliotecaC(benchmark::State& estado) {
    const std::vector<double>& xs = Argumentos();
    std::size_t i = 0;
    for (auto _ : estado) {
        const double x = xs[i++ & 4095];
        benchmark::DoNotOptimize(std::sin(x));
        benchmark::DoNotOptimize(std::cos(x));
        benchmark::DoNotOptimize(std::cos(static_cast<long double>(x)));
    }
}

} // namespace

void RegistraTrigonometria() {
    benchmark::RegisterBenchmark("Trigonometria/SenoECosseno", Mede<false>, false);
    benchmark::RegisterBenchmark("Trigonometria/SenoECosseno+CossenoExtendido", Mede<true>, false);
    benchmark::RegisterBenchmark("Trigonometria/SenoECosseno/MPFR", Mede<false>, true);
    benchmark::RegisterBenchmark("Trigonometria/SenoECosseno+CossenoExtendido/MPFR", Mede<true>,
                                 true);
    benchmark::RegisterBenchmark("Trigonometria/BibliotecaC", MedeBibliotecaC);
}
