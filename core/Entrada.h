#pragma once
// Input acceptance: the key filters of the angle and speed fields, the input step of the Graph
// command and the validity test.
#include <cstdint>
#include <optional>
#include <string>

#include "aritmetica/Formato.h"
#include "core/Lancamento.h"

// The texts of the input warnings (caption: TituloAviso).
inline constexpr const char* TextoFaltaDado = "Você esqueceu de informar algum dado!";
inline constexpr const char* TextoDadosInvalidos = "Digite os dados corretamente: \n"
                                                   "\n"
                                                   "0 < angulo <= 90 \n"
                                                   "Velocidade Inicial > 0 \n"
                                                   "Gravidade >= 0";
inline constexpr const char* TextoNaoExibivel =
    "Não é possível desenhar este lançamento: a trajetória fica pequena ou grande demais para a "
    "escala do gráfico.";

// Key filter of a text field, for one typed character (its code; codes above 255 are not
// characters of the window's code page and are refused). `separador` is the locale's decimal
// separator (UTF-8); `produzido` is the field's text as the key would leave it: the selection
// replaced by the character, or the character inserted at the caret. Returns whether the
// character passes. The separator passes while `produzido` holds at most one separator, and
// sets the field's flag.
bool TeclaAceita(char32_t codigo, const std::string& separador, const std::string& produzido,
                 uint8_t& virgula);

// The separator flag is cleared whenever the field's text holds no separator.
void AtualizaVirgula(const std::string& texto, const std::string& separador, uint8_t& virgula);

// Gravity field: may its text become this? A whole number within int32, with an optional
// leading minus, or on the way to one (empty, a lone minus).
bool TextoGravidadeAceito(const std::string& texto);

bool DadosValidos(float Angulo, float Velocidade, float Gravidade);

enum class TCampo { Angulo, Velocidade, Gravidade };

// The first input, in the window's order, that DadosValidos refuses; none when it accepts them.
std::optional<TCampo> PrimeiroForaDaFaixa(float Angulo, float Velocidade, float Gravidade);

enum class TEntrada { Aceita, Vazia, Invalida };

// The input step. Empty angle or speed text: Vazia (the first warning), nothing stored. Otherwise
// converts and stores Angulo, Velocidade (throwing EConvertError or EOverflow, with what was
// stored before the failure kept) and Gravidade = gravidade × 0.1, then tests them: Invalida (the
// second warning) when DadosValidos refuses. It shows nothing: the session words the warnings.
TEntrada LeDadosDeEntrada(const std::string& textoAngulo, const std::string& textoVelocidade,
                          int32_t gravidade, const TSeparadores& separadores, TLancamento& lanc);
