#include "core/Entrada.h"

#include "plataforma/Caixas.h"
#include "plataforma/Conversao.h"
#include "plataforma/Extendido.h"

bool TeclaAceita(char32_t codigo, uint8_t& virgula) {
    if ((codigo >= U'0' && codigo <= U'9') || codigo == 10) return true;
    if (codigo == U',' && !virgula) {
        virgula = 1;
        return true;
    }
    // Control characters pass, so editing and the clipboard keys keep working.
    return codigo < 32;
}

void AtualizaVirgula(const std::string& texto, uint8_t& virgula) {
    if (texto.find(',') == std::string::npos) virgula = 0;
}

bool TextoGravidadeAceito(const std::string& texto) {
    std::size_t i = 0;
    if (i < texto.size() && texto[i] == '-') ++i;
    for (; i < texto.size(); ++i)
        if (texto[i] < '0' || texto[i] > '9') return false;
    return true;
}

bool DadosValidos(float Angulo, float Velocidade, float Gravidade) {
    if (!(Angulo > 0.0f)) return false;
    if (!(Angulo <= 90.0f)) return false;
    // Greater than 0: with speed 0 there is no trajectory to fit a scale to.
    if (!(Velocidade > 0.0f)) return false;
    return Gravidade >= 0.0f;
}

TEntrada LeDadosDeEntrada(const std::string& textoAngulo, const std::string& textoVelocidade,
                          int32_t gravidade, const TSeparadores& separadores, TLancamento& lanc) {
    // Only the text of length zero is empty; blanks are left to the conversion.
    if (textoAngulo.empty() || textoVelocidade.empty()) {
        MostraAviso(TextoFaltaDado);
        return TEntrada::Vazia;
    }

    // Each value is stored as soon as it is converted: a failure in the speed keeps the angle.
    lanc.Angulo = ArmazenaFloat(StrToFloat(textoAngulo, separadores.decimal));
    lanc.Velocidade = ArmazenaFloat(StrToFloat(textoVelocidade, separadores.decimal));
    // A whole number read back from its decimal text is that number exactly; 1/10 rounded once
    // is the extended value nearest 0.1.
    static const TExtendido UmDecimo = TExtendido(1) / TExtendido(10);
    lanc.Gravidade = ArmazenaFloat(TExtendido(gravidade) * UmDecimo);

    if (DadosValidos(lanc.Angulo, lanc.Velocidade, lanc.Gravidade)) return TEntrada::Aceita;
    MostraAviso(TextoDadosInvalidos);
    return TEntrada::Invalida;
}
