#include "core/Entrada.h"

#include "aritmetica/Conversao.h"
#include "aritmetica/Extendido.h"

namespace {

std::string Utf8(char32_t codigo) {
    std::string r;
    if (codigo < 0x80) {
        r += static_cast<char>(codigo);
    } else if (codigo < 0x800) {
        r += static_cast<char>(0xC0 | (codigo >> 6));
        r += static_cast<char>(0x80 | (codigo & 0x3F));
    } else if (codigo < 0x10000) {
        r += static_cast<char>(0xE0 | (codigo >> 12));
        r += static_cast<char>(0x80 | ((codigo >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (codigo & 0x3F));
    } else {
        r += static_cast<char>(0xF0 | (codigo >> 18));
        r += static_cast<char>(0x80 | ((codigo >> 12) & 0x3F));
        r += static_cast<char>(0x80 | ((codigo >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (codigo & 0x3F));
    }
    return r;
}

std::size_t Ocorrencias(const std::string& texto, const std::string& separador) {
    std::size_t n = 0;
    for (auto i = texto.find(separador); i != std::string::npos;
         i = texto.find(separador, i + separador.size()))
        ++n;
    return n;
}

} // namespace

bool TeclaAceita(char32_t codigo, const std::string& separador, const std::string& produzido,
                 uint8_t& virgula) {
    if ((codigo >= U'0' && codigo <= U'9') || codigo == 10) return true;
    // The conversion reads only this separator, so it is the one a fraction is typed with.
    if (!separador.empty() && Utf8(codigo) == separador && Ocorrencias(produzido, separador) <= 1) {
        virgula = 1;
        return true;
    }
    // Control characters pass, so editing and the clipboard keys keep working.
    return codigo < 32;
}

void AtualizaVirgula(const std::string& texto, const std::string& separador, uint8_t& virgula) {
    if (separador.empty() || texto.find(separador) == std::string::npos) virgula = 0;
}

bool TextoGravidadeAceito(const std::string& texto) {
    if (texto.empty() || texto == "-") return true;
    // Only a number the field can read: its value is an int32.
    int32_t valor = 0;
    return texto[0] != '+' && LeInteiro(texto, valor);
}

std::optional<TCampo> PrimeiroForaDaFaixa(float Angulo, float Velocidade, float Gravidade) {
    if (!(Angulo > 0.0f)) return TCampo::Angulo;
    if (!(Angulo <= 90.0f)) return TCampo::Angulo;
    // Greater than 0: with speed 0 there is no trajectory to fit a scale to.
    if (!(Velocidade > 0.0f)) return TCampo::Velocidade;
    if (!(Gravidade >= 0.0f)) return TCampo::Gravidade;
    return std::nullopt;
}

bool DadosValidos(float Angulo, float Velocidade, float Gravidade) {
    return !PrimeiroForaDaFaixa(Angulo, Velocidade, Gravidade);
}

TEntrada LeDadosDeEntrada(const std::string& textoAngulo, const std::string& textoVelocidade,
                          int32_t gravidade, const TSeparadores& separadores, TLancamento& lanc) {
    // Only the text of length zero is empty; blanks are left to the conversion.
    if (textoAngulo.empty() || textoVelocidade.empty()) return TEntrada::Vazia;

    // Each value is stored as soon as it is converted: a failure in the speed keeps the angle.
    lanc.Angulo = ArmazenaFloat(StrToFloat(textoAngulo, separadores.decimal));
    lanc.Velocidade = ArmazenaFloat(StrToFloat(textoVelocidade, separadores.decimal));
    // A whole number read back from its decimal text is that number exactly; 1/10 rounded once
    // is the extended value nearest 0.1.
    static const TExtendido UmDecimo = TExtendido(1) / TExtendido(10);
    lanc.Gravidade = ArmazenaFloat(TExtendido(gravidade) * UmDecimo);

    return DadosValidos(lanc.Angulo, lanc.Velocidade, lanc.Gravidade) ? TEntrada::Aceita
                                                                      : TEntrada::Invalida;
}
