#include "core/Recusa.h"

namespace {

bool EhMarca(char32_t codigo) {
    return codigo == U',' || codigo == U'.';
}

// "vírgula", "ponto", or the separator itself in quotes for other locales, with its article or
// its "one" (Portuguese words have a gender).
std::string NomeDoSeparador(const std::string& separador, bool umOuUma) {
    if (separador == ",") return umOuUma ? "uma vírgula" : "a vírgula";
    if (separador == ".") return umOuUma ? "um ponto" : "o ponto";
    return (umOuUma ? "um separador «" : "o separador «") + separador + "»";
}

std::string Exemplo(const std::string& separador) {
    return "4" + separador + "5";
}

} // namespace

TRecusa RecusaDoCampoDeTexto(char32_t codigo, char32_t separador) {
    if (separador != 0 && codigo == separador) return TRecusa::SegundoSeparador;
    if (EhMarca(codigo)) return TRecusa::OutraMarcaDecimal;
    return TRecusa::LetraOuSinal;
}

TRecusa RecusaDaGravidade(const std::string& produzido) {
    if (produzido.find_first_of(",.") != std::string::npos) return TRecusa::MarcaNaGravidade;
    const bool menos = !produzido.empty() && produzido[0] == '-';
    for (std::size_t i = menos ? 1 : 0; i < produzido.size(); ++i)
        if (produzido[i] < '0' || produzido[i] > '9') return TRecusa::LetraNaGravidade;
    if (menos) return TRecusa::GravidadeNegativa;
    // Digits alone are a number of the right shape: too large.
    return TRecusa::GravidadeForaDaFaixa;
}

std::string TextoDoBalao(TRecusa recusa, const std::string& separador) {
    const std::string nome = NomeDoSeparador(separador, false);
    const std::string gravidade = "para 9" + separador + "8 m/s² digite 98";
    switch (recusa) {
    case TRecusa::OutraMarcaDecimal:
        return "Use " + nome + " para frações: " + Exemplo(separador);
    case TRecusa::SegundoSeparador:
        return "Só " + NomeDoSeparador(separador, true) + " por número: " + Exemplo(separador);
    case TRecusa::LetraOuSinal:
        return "Digite só algarismos, e " + nome + " para frações: " + Exemplo(separador);
    case TRecusa::LetraNaGravidade:
        return "Digite só algarismos (gravidade vezes 10): " + gravidade;
    case TRecusa::MarcaNaGravidade:
        return "Digite a gravidade vezes 10, sem frações: " + gravidade;
    case TRecusa::GravidadeNegativa:
        return "A gravidade não pode ser negativa: " + gravidade;
    case TRecusa::GravidadeForaDaFaixa:
        return "A gravidade (vezes 10) vai de 0 a 2147483647";
    }
    return {};
}
