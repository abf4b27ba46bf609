// Text to number: StrToFloat accepts exactly the texts of the decimal grammar (but for results
// beyond the extended range), gives the nearest extended value to the last bit (denormals
// included), and refuses with the exact message; ArmazenaFloat rounds to float32 and overflows
// exactly past its range.
//
// Input: the first byte chooses the decimal separator ("," when it is a comma, else "."); the
// rest is the text.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "aritmetica/Conversao.h"
#include "aritmetica/Erros.h"
#include "fuzz/Gramatica.h"
#include "fuzz/Visivel.h"

namespace {

[[noreturn]] void Falha(const char* oque, const std::string& texto, const std::string& sep,
                        long double obtido = 0.0L, long double esperado = 0.0L) {
    std::fprintf(stderr, "FALHA: %s\n  texto: '%s'  separador: '%s'\n  obtido %La  esperado %La\n",
                 oque, Visivel(texto).c_str(), sep.c_str(), obtido, esperado);
    std::abort();
}

void VerificaConversao(const std::string& texto, const std::string& sep) {
    const gramatica::TLeitura leitura = gramatica::Le(texto, sep);

    TExtendido lido;
    try {
        lido = StrToFloat(texto, sep);
    } catch (const EConvertError& erro) {
        // what() is a C string: a text with a NUL byte shows up to it.
        if (std::strcmp(erro.what(), gramatica::Mensagem(texto).c_str()) != 0)
            Falha("mensagem de erro", texto, sep);
        if (leitura.numero) {
            // A text of the grammar may be refused only for a value past the extended range.
            const long double esperado = gramatica::Valor(leitura);
            if (!std::isinf(esperado))
                Falha("numero dentro da faixa recusado", texto, sep, 0.0L, esperado);
        }
        return;
    }
    const long double valor = lido.Nativo();
    if (!leitura.numero) Falha("texto fora da gramatica aceito", texto, sep, valor);
    const long double esperado = gramatica::Valor(leitura);
    if (std::isinf(esperado)) Falha("numero fora da faixa aceito", texto, sep, valor, esperado);
    if (!gramatica::MesmosBits(valor, esperado)) Falha("valor", texto, sep, valor, esperado);

    const float arredondado = static_cast<float>(valor);
    try {
        const float f = ArmazenaFloat(lido);
        if (std::isinf(arredondado)) Falha("float32 fora da faixa aceito", texto, sep, valor);
        if (std::memcmp(&f, &arredondado, sizeof f) != 0)
            Falha("arredondamento a float32", texto, sep, f, arredondado);
    } catch (const EOverflow& erro) {
        if (std::strcmp(erro.what(), "Floating point overflow") != 0)
            Falha("mensagem de estouro", texto, sep);
        if (!std::isinf(arredondado)) Falha("estouro dentro da faixa", texto, sep, valor);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    if (tamanho == 0) return 0;
    const std::string sep = dados[0] == ',' ? "," : ".";
    const std::string texto(reinterpret_cast<const char*>(dados) + 1, tamanho - 1);
    VerificaConversao(texto, sep);
    return 0;
}
