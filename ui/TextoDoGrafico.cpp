#include "ui/TextoDoGrafico.h"

namespace {

// "1 metro", "7 metros": the scale's numbers are whole numbers in plain decimal.
std::string ComUnidade(const std::string& numero, const char* singular, const char* plural) {
    return numero + " " + (numero == "1" ? singular : plural);
}

// A sentence ends with one full stop, also after a text that ends with one ("M.U.").
void AcrescentaFrase(std::string& descricao, const std::string& frase) {
    if (!descricao.empty()) descricao += ' ';
    descricao += frase;
    if (frase.empty() || frase.back() != '.') descricao += '.';
}

} // namespace

std::string DescricaoDoGrafico(const TTextos& textos, const TEntradasDoGrafico& entradas) {
    const auto& paineis = textos.Paineis;
    // Every run writes the time of flight (or "M.U."); Clear empties it.
    if (paineis[1].empty()) return GraficoVazio;

    std::string descricao;
    for (const TRotulo* rotulo : {&textos.LAltura, &textos.LAlcance})
        if (rotulo->Visible && !rotulo->Caption.empty())
            AcrescentaFrase(descricao, rotulo->Caption);
    AcrescentaFrase(descricao, paineis[0] + ": " + paineis[1]);
    AcrescentaFrase(descricao, "Escala: " + ComUnidade(paineis[4], "metro", "metros") + " para " +
                                   ComUnidade(paineis[5], "pixel", "pixels"));
    AcrescentaFrase(descricao, "Lançamento com ângulo de " + entradas.Angulo +
                                   " graus, velocidade inicial de " + entradas.Velocidade +
                                   " metros por segundo e gravidade (x10) " + entradas.Gravidade);
    return descricao;
}
