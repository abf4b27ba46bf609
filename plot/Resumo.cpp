#include "plot/Resumo.h"

#include "aritmetica/Conversao.h"

namespace {

// A pasted text may bring blanks around the number; the conversion skips them, and so does the
// line.
std::string SemBrancosNasPontas(const std::string& texto) {
    const auto inicio = texto.find_first_not_of(' ');
    if (inicio == std::string::npos) return {};
    return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

} // namespace

std::string FormataDecimos(int32_t decimos, const TSeparadores& separadores) {
    const int64_t valor = decimos;
    const int64_t absoluto = valor < 0 ? -valor : valor;
    std::string texto = valor < 0 ? "-" : "";
    texto += IntToStr(absoluto / 10);
    if (absoluto % 10 != 0) texto += separadores.decimal + IntToStr(absoluto % 10);
    return texto;
}

std::string ResumeLancamento(const TEntradasMostradas& entradas, const TTextos& textos,
                             const TSeparadores& separadores) {
    const auto& paineis = textos.Paineis;
    std::string linha = "Ângulo " + SemBrancosNasPontas(entradas.Angulo) + "; Velocidade Inicial " +
                        SemBrancosNasPontas(entradas.Velocidade) + " m/s; Gravidade " +
                        FormataDecimos(entradas.Gravidade, separadores) + " m/s²; " + paineis[0] +
                        " " + paineis[1] + "; ";
    for (const TRotulo* rotulo : {&textos.LAltura, &textos.LAlcance})
        if (rotulo->Visible) linha += rotulo->Caption + "; ";
    // Panel 3 reads "Escala (metro/pixel)": the metres of panel 4, then the pixels of panel 5.
    return linha + paineis[3] + " " + paineis[4] + " : " + paineis[5];
}
