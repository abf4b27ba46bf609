// Text to number on pasted texts of 1 KB to 1 MB: the time must grow linearly with the length.
#include <benchmark/benchmark.h>

#include <string>

#include "aritmetica/Conversao.h"
#include "bench/Comum.h"

namespace {

// A fraction of n digits: every digit is read, and the value stays in range.
std::string Fracao(std::size_t n) {
    std::string t = "0,";
    for (std::size_t i = 0; t.size() < n; ++i)
        t += static_cast<char>('0' + (i * 7 + 3) % 10);
    return t;
}

// Leading zeros, then one digit: the significant digits come last.
std::string Zeros(std::size_t n) {
    return std::string(n - 1, '0') + "7";
}

template <std::string (*Texto)(std::size_t)> void Converte(benchmark::State& estado) {
    const std::string texto = Texto(static_cast<std::size_t>(estado.range(0)));
    for (auto _ : estado)
        benchmark::DoNotOptimize(StrToFloat(texto, ","));
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations()) *
                             static_cast<int64_t>(texto.size()));
    estado.SetComplexityN(estado.range(0));
}

} // namespace

void RegistraConversao() {
    benchmark::RegisterBenchmark("StrToFloat/fracao", Converte<Fracao>)
        ->RangeMultiplier(4)
        ->Range(1 << 10, 1 << 20)
        ->Unit(benchmark::kMicrosecond)
        ->Complexity(benchmark::oN);
    benchmark::RegisterBenchmark("StrToFloat/zeros", Converte<Zeros>)
        ->RangeMultiplier(4)
        ->Range(1 << 10, 1 << 20)
        ->Unit(benchmark::kMicrosecond)
        ->Complexity(benchmark::oN);
}
