// The launch run: every worked value bit-exact, the order of the steps and the record's state
// at each of them, what a run without gravity keeps, and which launches can be shown.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Comum.h"
#include "core/Entrada.h"
#include "core/Simulacao.h"

namespace {

// Records each step with the record as it stood when the step was called.
class PassosGravados : public IPassos {
public:
    explicit PassosGravados(const TLancamento& lanc) : lanc_(lanc) {}

    struct Chamada {
        std::string passo;
        TLancamento estado;
    };
    std::vector<Chamada> chamadas;

    std::vector<std::string> Nomes() const {
        std::vector<std::string> nomes;
        for (const auto& c : chamadas)
            nomes.push_back(c.passo);
        return nomes;
    }
    const TLancamento& EstadoEm(const std::string& passo) const {
        for (const auto& c : chamadas)
            if (c.passo == passo) return c.estado;
        ADD_FAILURE() << passo << " was not called";
        return lanc_;
    }

    void DesenhaEixos(uint8_t modo) override {
        Grava("DesenhaEixos(" + std::to_string(modo) + ")");
    }
    void MostraTempoEEscala() override { Grava("MostraTempoEEscala"); }
    void DesenhaParabola(uint8_t modo) override {
        Grava("DesenhaParabola(" + std::to_string(modo) + ")");
    }
    void DesenhaMovimentoUniforme(uint8_t modo) override {
        Grava("DesenhaMovimentoUniforme(" + std::to_string(modo) + ")");
    }
    void BloqueiaEntradas() override { Grava("BloqueiaEntradas"); }

private:
    void Grava(std::string passo) { chamadas.push_back({std::move(passo), lanc_}); }
    const TLancamento& lanc_;
};

// The Graph command's way into a run: the input step under a comma locale, then the run.
void Executa(TLancamento& lanc, const std::string& angulo, const std::string& velocidade,
             int32_t gravidade, PassosGravados& passos) {
    ASSERT_EQ(LeDadosDeEntrada(angulo, velocidade, gravidade, TSeparadores{",", "."}, lanc),
              TEntrada::Aceita);
    SimulaLancamento(lanc, lanc.Angulo, lanc.Velocidade, passos);
}

const std::vector<std::string> OrdemComGravidade = {"DesenhaEixos(1)", "MostraTempoEEscala",
                                                    "DesenhaParabola(1)", "BloqueiaEntradas"};
const std::vector<std::string> OrdemSemGravidade = {
    "DesenhaEixos(1)", "DesenhaMovimentoUniforme(1)", "MostraTempoEEscala", "BloqueiaEntradas"};

// A record from an earlier run, with values no run of these tests produces.
TLancamento RegistroAnterior() {
    TLancamento r;
    r.Vx = -1.0f;
    r.Vy = -2.0f;
    r.Alcance = -3.0f;
    r.AlturaMaxima = -4.0f;
    r.TempoNoAr = -5.0f;
    r.EscalaPixels = -6;
    r.EscalaMetros = -7;
    return r;
}

struct ValorTrabalhado {
    const char* angulo;
    const char* velocidade;
    int32_t campoGravidade;
    double gravidade, vx, vy, tempo, altura, alcance;
    int32_t pixels, metros;
};

void PrintTo(const ValorTrabalhado& v, std::ostream* os) {
    *os << v.angulo << "° " << v.velocidade << " m/s [" << v.campoGravidade << "]";
}

class ValoresTrabalhados : public testing::TestWithParam<ValorTrabalhado> {};

TEST_P(ValoresTrabalhados, RegistroBitABitEPassosNaOrdem) {
    const ValorTrabalhado& v = GetParam();
    TLancamento lanc = RegistroAnterior();
    PassosGravados passos(lanc);
    Executa(lanc, v.angulo, v.velocidade, v.campoGravidade, passos);

    EXPECT_FLOAT_BITS(F32(v.gravidade), lanc.Gravidade);
    EXPECT_FLOAT_BITS(F32(v.vx), lanc.Vx);
    EXPECT_FLOAT_BITS(F32(v.vy), lanc.Vy);
    EXPECT_FLOAT_BITS(F32(v.tempo), lanc.TempoNoAr);
    EXPECT_FLOAT_BITS(F32(v.altura), lanc.AlturaMaxima);
    EXPECT_FLOAT_BITS(F32(v.alcance), lanc.Alcance);
    EXPECT_EQ(v.pixels, lanc.EscalaPixels);
    EXPECT_EQ(v.metros, lanc.EscalaMetros);

    EXPECT_EQ(OrdemComGravidade, passos.Nomes());
    // The axes come when only the velocity components of this run are known.
    const TLancamento& eixos = passos.EstadoEm("DesenhaEixos(1)");
    EXPECT_FLOAT_BITS(lanc.Vx, eixos.Vx);
    EXPECT_FLOAT_BITS(lanc.Vy, eixos.Vy);
    EXPECT_EQ(-5.0f, eixos.TempoNoAr);
    EXPECT_EQ(-4.0f, eixos.AlturaMaxima);
    EXPECT_EQ(-3.0f, eixos.Alcance);
    EXPECT_EQ(-6, eixos.EscalaPixels);
    EXPECT_EQ(-7, eixos.EscalaMetros);
    // The status bar and the trajectory see every result of this run, the scale included.
    for (const char* passo : {"MostraTempoEEscala", "DesenhaParabola(1)"}) {
        const TLancamento& e = passos.EstadoEm(passo);
        EXPECT_FLOAT_BITS(lanc.TempoNoAr, e.TempoNoAr) << passo;
        EXPECT_FLOAT_BITS(lanc.AlturaMaxima, e.AlturaMaxima) << passo;
        EXPECT_FLOAT_BITS(lanc.Alcance, e.Alcance) << passo;
        EXPECT_EQ(lanc.EscalaPixels, e.EscalaPixels) << passo;
        EXPECT_EQ(lanc.EscalaMetros, e.EscalaMetros) << passo;
    }

    // The same arithmetic without the steps.
    TLancamento calculado;
    calculado.Gravidade = lanc.Gravidade;
    EXPECT_TRUE(CalculaLancamento(calculado, lanc.Angulo, lanc.Velocidade));
    EXPECT_EQ(0, std::memcmp(&calculado, &lanc, offsetof(TLancamento, Angulo)));
    EXPECT_EQ(lanc.EscalaPixels, calculado.EscalaPixels);
    EXPECT_EQ(lanc.EscalaMetros, calculado.EscalaMetros);
    EXPECT_TRUE(LancamentoExibivel(lanc.Angulo, lanc.Velocidade, lanc.Gravidade));
}

INSTANTIATE_TEST_SUITE_P(
    Lancamento, ValoresTrabalhados,
    testing::Values(
        ValorTrabalhado{"45", "20", 98, 9.800000190734863, 14.142135620117188, 14.142135620117188,
                        2.8861501216888428, 10.204081535339355, 40.81632614135742, 7, 1},
        ValorTrabalhado{"90", "20", 98, 9.800000190734863, 0.0, 20.0, 4.081632614135742,
                        20.40816307067871, 0.0, 8, 1},
        ValorTrabalhado{"89,9", "20", 98, 9.800000190734863, 0.03490603342652321,
                        19.999969482421875, 4.0816264152526855, 20.408100128173828,
                        0.14247338473796844, 8, 1},
        ValorTrabalhado{"30", "50", 98, 9.800000190734863, 43.30126953125, 25.0, 5.102040767669678,
                        31.887754440307617, 220.92483520507812, 2, 1},
        ValorTrabalhado{"60", "10", 98, 9.800000190734863, 5.0, 8.66025447845459,
                        1.7673988342285156, 3.826530933380127, 8.836994171142578, 33, 1},
        ValorTrabalhado{"45", "20", 16, 1.600000023841858, 14.142135620117188, 14.142135620117188,
                        17.677669525146484, 62.5, 250.0, 2, 1},
        ValorTrabalhado{"45", "20", 1, 0.10000000149011612, 14.142135620117188, 14.142135620117188,
                        282.84271240234375, 1000.0, 4000.0, 1, 8},
        ValorTrabalhado{"45", "300", 98, 9.800000190734863, 212.1320343017578, 212.1320343017578,
                        43.29225158691406, 2295.918212890625, 9183.673828125, 1, 17}));

TEST(LancamentoVertical, NoventaGrausNaoTemVelocidadeHorizontal) {
    // 89,999999 is stored as 90 and is then a vertical launch in every respect.
    for (const char* angulo : {"90", "89,999999"}) {
        TLancamento lanc;
        PassosGravados passos(lanc);
        Executa(lanc, angulo, "20", 98, passos);
        EXPECT_EQ(90.0f, lanc.Angulo) << angulo;
        EXPECT_EQ(0u, Bits(lanc.Vx)) << angulo;
        EXPECT_EQ(0u, Bits(lanc.Alcance)) << angulo;
        EXPECT_EQ(20.0f, lanc.Vy) << angulo;
    }
}

TEST(LancamentoSemGravidade, CalculaSoAsVelocidadesEMantemOResto) {
    TLancamento lanc;
    {
        PassosGravados primeiro(lanc);
        Executa(lanc, "45", "20", 98, primeiro);
    }
    const TLancamento comGravidade = lanc;

    PassosGravados passos(lanc);
    Executa(lanc, "30", "50", 0, passos);
    EXPECT_EQ(OrdemSemGravidade, passos.Nomes());
    EXPECT_EQ(0u, Bits(lanc.Gravidade));
    EXPECT_FLOAT_BITS(F32(43.30126953125), lanc.Vx);
    EXPECT_FLOAT_BITS(F32(25.0), lanc.Vy);
    EXPECT_FLOAT_BITS(comGravidade.TempoNoAr, lanc.TempoNoAr);
    EXPECT_FLOAT_BITS(comGravidade.AlturaMaxima, lanc.AlturaMaxima);
    EXPECT_FLOAT_BITS(comGravidade.Alcance, lanc.Alcance);
    EXPECT_EQ(comGravidade.EscalaPixels, lanc.EscalaPixels);
    EXPECT_EQ(comGravidade.EscalaMetros, lanc.EscalaMetros);
    // Both the line and the status bar come after this run's velocity components.
    for (const char* passo : {"DesenhaMovimentoUniforme(1)", "MostraTempoEEscala"}) {
        EXPECT_FLOAT_BITS(lanc.Vx, passos.EstadoEm(passo).Vx) << passo;
        EXPECT_FLOAT_BITS(lanc.Vy, passos.EstadoEm(passo).Vy) << passo;
    }
}

TEST(LancamentoSemGravidade, PrimeiraExecucaoDeixaOsResultadosEmZero) {
    TLancamento lanc;
    PassosGravados passos(lanc);
    Executa(lanc, "45", "20", 0, passos);
    EXPECT_EQ(OrdemSemGravidade, passos.Nomes());
    EXPECT_FLOAT_BITS(F32(14.142135620117188), lanc.Vx);
    EXPECT_FLOAT_BITS(F32(14.142135620117188), lanc.Vy);
    EXPECT_EQ(0u, Bits(lanc.TempoNoAr));
    EXPECT_EQ(0u, Bits(lanc.AlturaMaxima));
    EXPECT_EQ(0u, Bits(lanc.Alcance));
    EXPECT_EQ(0, lanc.EscalaPixels);
    EXPECT_EQ(0, lanc.EscalaMetros);
}

struct NaoExibivel {
    const char* motivo;
    float angulo, velocidade, gravidade;
};

TEST(LancamentoExibivel, RecusaOQueNaoCabeNaEscalaOuEmFloat) {
    const NaoExibivel casos[] = {
        {"scale past int32 metres", 45.0f, 4e6f, 9.8f},
        {"too small for int32 pixels", 45.0f, 1e-4f, 9.8f},
        {"vertical, too small", 90.0f, 1e-4f, 9.8f},
        {"range past float32", 45.0f, 1e19f, 0.1f},
        {"time of flight past float32", 90.0f, FLT_MAX, 0.1f},
    };
    for (const auto& c : casos)
        EXPECT_FALSE(LancamentoExibivel(c.angulo, c.velocidade, c.gravidade)) << c.motivo;
    // Without gravity there is no scale to fit: any accepted speed can be shown.
    EXPECT_TRUE(LancamentoExibivel(45.0f, FLT_MAX, 0.0f));
    EXPECT_TRUE(LancamentoExibivel(45.0f, std::numeric_limits<float>::denorm_min(), 0.0f));
    // Just inside both ends of the scale.
    EXPECT_TRUE(LancamentoExibivel(45.0f, 3e6f, 9.8f));
    EXPECT_TRUE(LancamentoExibivel(45.0f, 2e-3f, 9.8f));
}

} // namespace
