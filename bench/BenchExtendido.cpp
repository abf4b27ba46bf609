// The extended type's operations one by one (+ − × ÷ and the roundings to float and double), in
// the software implementation and in the x87 one, beside plain long double, which the x87
// wrapper must match. Each run applies the operation to a batch of operand pairs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "aritmetica/Extendido.h"
#include "bench/Comum.h"

namespace {

// Normal values of either sign within 30 binades of 1, as the program's mostly are.
template <class T> std::vector<T> Operandos(uint64_t semente) {
    std::vector<T> v;
    for (int i = 0; i < LoteExtendido; ++i) {
        uint64_t z = (semente += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        z ^= z >> 31;
        const auto expoente = static_cast<uint16_t>(16383 - 30 + static_cast<int>(z % 61));
        const auto sinal = static_cast<uint16_t>(z >> 63 << 15);
        v.push_back(T::DosBits(sinal | expoente, z | uint64_t{1} << 63));
    }
    return v;
}

template <class V, class F>
void Mede(benchmark::State& estado, const std::vector<V>& a, const std::vector<V>& b, F f) {
    using R = decltype(f(a[0], b[0]));
    std::vector<R> r(LoteExtendido);
    for (auto _ : estado) {
        for (int i = 0; i < LoteExtendido; ++i)
            r[i] = f(a[i], b[i]);
        benchmark::DoNotOptimize(r.data());
        benchmark::ClobberMemory();
    }
    estado.SetItemsProcessed(estado.iterations() * LoteExtendido);
}

// The six operations on one type's operands, V being the type or its long double.
template <class V>
void Registra(const std::string& tipo, const std::vector<V>& a, const std::vector<V>& b) {
    const auto registra = [&](const char* op, auto f) {
        benchmark::RegisterBenchmark(("Extendido/" + std::string(op) + "/" + tipo).c_str(),
                                     [&a, &b, f](benchmark::State& e) { Mede(e, a, b, f); });
    };
    registra("soma", [](V x, V y) { return x + y; });
    registra("diferenca", [](V x, V y) { return x - y; });
    registra("produto", [](V x, V y) { return x * y; });
    registra("quociente", [](V x, V y) { return x / y; });
    if constexpr (std::is_same_v<V, long double>) {
        registra("float", [](V x, V) { return static_cast<float>(x); });
        registra("double", [](V x, V) { return static_cast<double>(x); });
    } else {
        registra("float", [](V x, V) { return x.ParaFloat(); });
        registra("double", [](V x, V) { return x.ParaDouble(); });
    }
}

} // namespace

void RegistraExtendido() {
    static const auto a = Operandos<TExtendidoSoft>(1), b = Operandos<TExtendidoSoft>(2);
    Registra("software", a, b);
#ifdef KOPLA_TEM_X87
    static const auto ax = Operandos<TExtendidoX87>(1), bx = Operandos<TExtendidoX87>(2);
    Registra("x87", ax, bx);
    static std::vector<long double> al, bl;
    for (int i = 0; i < LoteExtendido; ++i) {
        al.push_back(ax[i].Nativo());
        bl.push_back(bx[i].Nativo());
    }
    Registra("longdouble", al, bl);
#endif
}
