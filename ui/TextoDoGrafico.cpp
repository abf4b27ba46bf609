#include "ui/TextoDoGrafico.h"

namespace {

// "1 metro", "7 metros": the scale's numbers are whole numbers in plain decimal.
std::string ComUnidade(const std::string& numero, const char* singular, const char* plural) {
    return numero + " " + (numero == "1" ? singular : plural);
}

} // namespace

std::string DescricaoDoGrafico(const TTextos& textos, const TEntradasDoGrafico& entradas) {
    const auto& paineis = textos.Paineis;
    // Every run writes the time of flight (or "M.U."); Clear empties it.
    if (paineis[1].empty()) return GraficoVazio;

    std::string descricao;
    for (const TRotulo* rotulo : {&textos.LAltura, &textos.LAlcance})
        if (rotulo->Visible && !rotulo->Caption.empty()) descricao += rotulo->Caption + ". ";
    descricao += paineis[0] + ": " + paineis[1] + ". ";
    descricao += "Escala: " + ComUnidade(paineis[4], "metro", "metros") + " para " +
                 ComUnidade(paineis[5], "pixel", "pixels") + ". ";
    descricao += "Lançamento com ângulo de " + entradas.Angulo + " graus, velocidade inicial de " +
                 entradas.Velocidade + " metros por segundo e gravidade (x10) " +
                 entradas.Gravidade + ".";
    return descricao;
}
