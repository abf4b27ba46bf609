// Clear after thousands of random launches of every shape: oblique and vertical, with and
// without gravity, tiny and huge. Each time the plot must be navy again and the window Open.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "Janela.h"
#include "aritmetica/Decimal.h"
#include "core/Simulacao.h"

namespace {

// A float as the user would type it under a comma locale: shortest digits, decimal comma.
QString TextoComVirgula(float valor) {
    std::string s = TextoFixoMaisCurto(valor);
    std::replace(s.begin(), s.end(), '.', ',');
    return QString::fromStdString(s);
}

struct Sorteio {
    float angulo;
    float velocidade;
    int gravidade;
};

Sorteio Sorteia(std::mt19937& gerador) {
    std::uniform_real_distribution<float> uniforme(0.0f, 1.0f);
    Sorteio s{};
    const float forma = uniforme(gerador);
    // Vertical launches, launches just below 90° (a single pixel without gravity) and the rest.
    if (forma < 0.2f)
        s.angulo = 90.0f;
    else if (forma < 0.3f)
        s.angulo = 89.5f + 0.5f * uniforme(gerador);
    else
        s.angulo = std::max(0.01f, 90.0f * uniforme(gerador));
    s.velocidade = std::pow(10.0f, -2.0f + 7.0f * uniforme(gerador));
    s.gravidade = uniforme(gerador) < 0.25f ? 0 : 1 + static_cast<int>(499 * uniforme(gerador));
    return s;
}

TEST_F(JanelaTeste, LimparDepoisDeMilharesDeLancamentosSorteados) {
    std::mt19937 gerador(20261216);
    int lancados = 0;
    int semGravidade = 0;
    int verticais = 0;
    while (lancados < 3000) {
        const Sorteio s = Sorteia(gerador);
        const QString angulo = TextoComVirgula(s.angulo);
        const QString velocidade = TextoComVirgula(s.velocidade);
        controles.EditAngulo->setText(angulo);
        controles.EditVelocidade->setText(velocidade);
        controles.EditGravidade->setValue(s.gravidade);
        controles.BGrafico->click();
        if (!caixas.empty()) {
            // Only launches that cannot be shown may be refused here.
            ASSERT_EQ(caixas.size(), 1u);
            ASSERT_EQ(caixas[0].texto, TextoNaoExibivel)
                << angulo.toStdString() << " " << velocidade.toStdString() << " " << s.gravidade;
            caixas.clear();
            continue;
        }
        const std::string caso = angulo.toStdString() + " " + velocidade.toStdString() + " " +
                                 std::to_string(s.gravidade);
        ASSERT_TRUE(Bloqueada()) << caso;
        ++lancados;
        semGravidade += s.gravidade == 0;
        verticais += janela->Sessao().Lancamento().Vx == 0.0f;

        const TSuperficie& superficie = janela->Grafico().Superficie;
        const uint32_t* pixels = superficie.Dados();
        const uint32_t* fim = pixels + LarguraPlot * AlturaPlot;
        ASSERT_NE(std::count(pixels, fim, clWhite), 0) << caso;
        const TLancamento doLancamento = janela->Sessao().Lancamento();

        controles.BLimpar->click();

        ASSERT_TRUE(std::all_of(pixels, fim, [](uint32_t cor) { return cor == clNavy; })) << caso;
        ASSERT_TRUE(Aberta()) << caso;
        ASSERT_EQ(QApplication::focusWidget(), controles.EditAngulo) << caso;
        ASSERT_TRUE(controles.EditAngulo->text().isEmpty() &&
                    controles.EditVelocidade->text().isEmpty());
        ASSERT_EQ(controles.EditGravidade->Value(), s.gravidade) << caso;
        ASSERT_TRUE(controles.LAltura->isHidden() && controles.LAlcance->isHidden()) << caso;
        ASSERT_TRUE(controles.LAltura->text().isEmpty() && controles.LAlcance->text().isEmpty())
            << caso;
        for (int i : {1, 4, 5})
            ASSERT_TRUE(controles.Status->Texto(i).isEmpty()) << caso << ", panel " << i;
        ASSERT_EQ(memcmp(&doLancamento, &janela->Sessao().Lancamento(), sizeof(TLancamento)), 0)
            << caso;
    }
    // Every shape was drawn and erased many times over.
    EXPECT_GT(semGravidade, 300);
    EXPECT_GT(verticais, 300);
}

} // namespace
