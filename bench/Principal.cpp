// Runs the benchmarks, then sums them up against their targets. With --resultados=FILE the
// summary is also written there as a Markdown table, with the machine it was measured on.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/Comum.h"
#include "core/Entrada.h"
#include "core/Simulacao.h"
#include "plataforma/Separadores.h"

std::string TCaso::Nome() const {
    return angulo + "°/" + velocidade + " m/s/" + std::to_string(gravidade);
}

TLancamento Entradas(const TCaso& caso) {
    TLancamento l;
    const TSeparadores virgula{",", "."};
    // As the Graph command reads them; a case the program would refuse measures nothing.
    if (LeDadosDeEntrada(caso.angulo, caso.velocidade, caso.gravidade, virgula, l) !=
            TEntrada::Aceita ||
        !LancamentoExibivel(l.Angulo, l.Velocidade, l.Gravidade)) {
        std::fprintf(stderr, "%s: not a launch the program shows\n", caso.Nome().c_str());
        std::exit(1);
    }
    return l;
}

TLancamento Calculado(const TCaso& caso) {
    TLancamento l = Entradas(caso);
    CalculaLancamento(l, l.Angulo, l.Velocidade);
    return l;
}

namespace {

// Keeps the CPU time per iteration, in nanoseconds, of every run, besides printing it as usual.
// CPU time rather than wall time: the machines it runs on are often shared.
class TRelator : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ns;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) {
                const std::string nome = r.run_name.function_name +
                                         (r.run_name.args.empty() ? "" : "/" + r.run_name.args);
                const double t =
                    r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e9;
                // The fastest repetition: what the code costs when nothing else gets in the way.
                const auto i = ns.find(nome);
                ns[nome] = i == ns.end() ? t : std::min(i->second, t);
            }
        ConsoleReporter::ReportRuns(runs);
    }
};

// Numbers as the program shows them: decimal comma, blanks between thousands.
std::string Numero(double v, int casas) {
    if (std::isnan(v)) return "—";
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", casas, v);
    const std::string s = b;
    const std::size_t ponto = std::min(s.find('.'), s.size());
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i < ponto && i > 0 && s[i - 1] != '-' && (ponto - i) % 3 == 0) r += ' ';
        r += i == ponto ? ',' : s[i];
    }
    return r;
}

std::string Tempo(double ns) {
    if (ns >= 1e6) return Numero(ns / 1e6, 2) + " ms";
    if (ns >= 1e3) return Numero(ns / 1e3, 2) + " µs";
    return Numero(ns, 1) + " ns";
}

std::string Maquina() {
    std::string cpu = "?";
    std::ifstream info("/proc/cpuinfo");
    for (std::string linha; std::getline(info, linha);)
        if (linha.rfind("model name", 0) == 0) {
            cpu = linha.substr(linha.find(':') + 2);
            break;
        }
#if defined(__clang__)
    const std::string compilador = "clang " __clang_version__;
#else
    const std::string compilador = "GCC " __VERSION__;
#endif
    return cpu + ", " + std::to_string(std::thread::hardware_concurrency()) +
           " processors (nproc); " + compilador + ", Release (-O3)";
}

struct TLinha {
    std::string medida, valor, alvo, atingido;
};

std::string Resumo(const std::map<std::string, double>& ns) {
    const auto t = [&](const std::string& nome) {
        const auto i = ns.find(nome);
        return i == ns.end() ? NAN : i->second;
    };
    // A measure whose runs were filtered out is left blank.
    const auto sim = [](double v, bool b) { return std::isnan(v) ? "" : b ? "yes" : "**no**"; };
    std::vector<TLinha> metas;

    for (const TCaso& c : {TCaso{"45", "0,01", 98}, TCaso{"10", "0,5", 98}}) {
        const double r = t("EscalaPassoAPasso/" + c.Nome()) / t("AjustaEscala/" + c.Nome());
        const bool meta = c.velocidade == "0,01";
        metas.push_back({"scale fit, stepwise ÷ AjustaEscala, " + c.Nome(), Numero(r, 0) + "×",
                         meta ? "≥ 100 000×" : "", meta ? sim(r, r >= 100000) : ""});
    }
    double menor = INFINITY, maior = -INFINITY;
    for (const char* v : {"0,002", "20", "1000000"}) {
        const double x = t("Lancamento/" + TCaso{"45", v, 98}.Nome());
        menor = std::fmin(menor, x);
        maior = std::fmax(maior, x);
    }
    const double espalhamento = std::isinf(menor) ? NAN : maior / menor;
    metas.push_back({"45° launches at 0,002, 20 and 1 000 000 m/s: slowest ÷ fastest",
                     Numero(espalhamento, 2), "≤ 1,5", sim(espalhamento, espalhamento <= 1.5)});
    {
        const double r = t("Desenho/eixos") / t("Piso/eixos");
        metas.push_back({"drawing ÷ floor, the axes alone", Numero(r, 2), "", ""});
    }
    for (const TCaso& c : CasosDeLancamento()) {
        const double r = t("Desenho/" + c.Nome()) / t("Piso/" + c.Nome());
        metas.push_back(
            {"drawing ÷ floor, " + c.Nome(), Numero(r, 2), "≤ 3 (aim)", sim(r, r <= 3)});
    }
    for (const char* f : {"fracao", "zeros"}) {
        const std::string base = std::string("StrToFloat/") + f + "/";
        const double r = (t(base + "1048576") / 1048576) / (t(base + "1024") / 1024);
        metas.push_back({std::string("StrToFloat, time per byte at 1 MB ÷ at 1 KB (") + f + ")",
                         Numero(r, 2), "linear (about 1 or less)", sim(r, r <= 2)});
    }

    {
        // A run takes one sine and cosine; the uniform line takes both calls.
        double lancamento = INFINITY;
        for (const TCaso& c : CasosDeLancamento())
            lancamento = std::fmin(lancamento, t("Lancamento/" + c.Nome()));
        const double r = t("Trigonometria/SenoECosseno+CossenoExtendido") / lancamento;
        metas.push_back({"SenoECosseno + CossenoExtendido ÷ the fastest launch",
                         Numero(100 * r, 1) + " %", "< 10 %", sim(r, r < 0.1)});
        const double m = t("Trigonometria/SenoECosseno+CossenoExtendido/MPFR") /
                         t("Trigonometria/SenoECosseno+CossenoExtendido");
        metas.push_back(
            {"the same calls all answered by MPFR ÷ by the fast path", Numero(m, 1) + "×", "", ""});
    }

    // Per operation: the software type beside the x87 one (plain long double in brackets).
    for (const char* op : {"soma", "diferenca", "produto", "quociente", "float", "double"}) {
        const auto porOp = [&](const char* tipo) {
            return t(std::string("Extendido/") + op + "/" + tipo) / LoteExtendido;
        };
        const double soft = porOp("software"), x87 = porOp("x87"), ld = porOp("longdouble");
        metas.push_back({std::string("extended type, ") + op +
                             ": ns per operation, software ÷ x87 (long double)",
                         Numero(soft, 1) + " ÷ " + Numero(x87, 1) + " (" + Numero(ld, 1) +
                             ") = " + Numero(soft / x87, 1) + "×",
                         "software ≤ 10 ns (aim)", sim(soft, soft <= 10)});
    }

    std::ostringstream md;
    md << "| Measure | Value | Target | Met |\n|---|---|---|---|\n";
    for (const TLinha& l : metas)
        md << "| " << l.medida << " | " << l.valor << " | " << l.alvo << " | " << l.atingido
           << " |\n";
    md << "\n| Benchmark | CPU time per run, fastest repetition |\n|---|---|\n";
    for (const auto& [nome, valor] : ns)
        if (nome.rfind("StrToFloat/", 0) != 0 || nome.find("/1048576") != std::string::npos ||
            nome.find("/1024") != std::string::npos)
            md << "| " << nome << " | " << Tempo(valor) << " |\n";
    return md.str();
}

} // namespace

int main(int argc, char** argv) {
    std::string arquivo;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--resultados=", 0) == 0) {
            arquivo = std::string(argv[i]).substr(13);
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            --i;
        }

    // Many short repetitions in random order unless told otherwise, so that a busy moment of a
    // shared machine does not fall on one benchmark only; the summary takes the fastest of each.
    std::vector<char*> args(argv, argv + argc);
    std::string repeticoes = "--benchmark_repetitions=10", tempo = "--benchmark_min_time=0.1",
                intercalar = "--benchmark_enable_random_interleaving=true";
    const auto dado = [&](const char* opcao) {
        return std::any_of(args.begin(), args.end(),
                           [&](const char* a) { return std::string(a).rfind(opcao, 0) == 0; });
    };
    if (!dado("--benchmark_repetitions")) args.push_back(repeticoes.data());
    if (!dado("--benchmark_min_time")) args.push_back(tempo.data());
    if (!dado("--benchmark_enable_random_interleaving")) args.push_back(intercalar.data());
    argc = static_cast<int>(args.size());
    args.push_back(nullptr);
    argv = args.data();

    RegistraEscala();
    RegistraLancamentos();
    RegistraConversao();
    RegistraTrigonometria();
    RegistraExtendido();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TRelator relator;
    benchmark::RunSpecifiedBenchmarks(&relator);
    benchmark::Shutdown();

    const std::string resumo = Resumo(relator.ns);
    std::cout << "\n" << resumo;
    if (!arquivo.empty()) {
        std::ofstream saida(arquivo);
        saida << "# Benchmark results\n\nMeasured with `make bench` on " << Maquina()
              << ". Times are CPU time per run, the fastest of the repetitions (ten unless "
                 "--benchmark_repetitions says otherwise, run in random order: the machine may "
                 "be shared).\n\n"
              << resumo;
        std::cout << "\nWritten to " << arquivo << "\n";
    }
    return 0;
}
