#include "plot/TextoDoGrafico.h"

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

// "Tempo no ar: 2,886 segundos"; zero gravity shows "M.U.", which is said in words too.
std::string TempoNoAr(const TTextos& textos) {
    const std::string& tempo = textos.Paineis[1];
    return textos.Paineis[0] + ": " + (tempo == "M.U." ? tempo + " (movimento uniforme)" : tempo);
}

std::string Escala(const TTextos& textos) {
    return "Escala: " + ComUnidade(textos.Paineis[4], "metro", "metros") + " para " +
           ComUnidade(textos.Paineis[5], "pixel", "pixels");
}

} // namespace

std::vector<std::string> ItensDaBarraDeStatus(const TTextos& textos) {
    const auto& paineis = textos.Paineis;
    if (paineis[1].empty()) return {paineis[0], paineis[3], paineis[7]};
    std::vector<std::string> itens{TempoNoAr(textos), Escala(textos)};
    for (const TRotulo* rotulo : {&textos.LAltura, &textos.LAlcance})
        if (rotulo->Visible && !rotulo->Caption.empty()) itens.push_back(rotulo->Caption);
    return itens;
}

std::string DescricaoDoGrafico(const TTextos& textos, const TEntradasDoGrafico& entradas) {
    const auto& paineis = textos.Paineis;
    // Every run writes the time of flight (or "M.U."); Clear empties it.
    if (paineis[1].empty()) return GraficoVazio;

    std::string descricao;
    for (const TRotulo* rotulo : {&textos.LAltura, &textos.LAlcance})
        if (rotulo->Visible && !rotulo->Caption.empty())
            AcrescentaFrase(descricao, rotulo->Caption);
    AcrescentaFrase(descricao, TempoNoAr(textos));
    AcrescentaFrase(descricao, Escala(textos));
    AcrescentaFrase(descricao, "Lançamento com ângulo de " + entradas.Angulo +
                                   " graus, velocidade inicial de " + entradas.Velocidade +
                                   " metros por segundo e gravidade (x10) " + entradas.Gravidade);
    return descricao;
}
