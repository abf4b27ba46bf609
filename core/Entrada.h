#pragma once
// Input acceptance: the key filters of the angle and speed fields, the input step of the Graph
// command and the validity test.
#include <cstdint>
#include <string>

#include "core/Lancamento.h"
#include "plataforma/Separadores.h"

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
// characters of the window's code page and are refused). Returns whether the character passes.
// A comma passes once, setting the field's flag; while the flag is set, a comma is refused.
bool TeclaAceita(char32_t codigo, uint8_t& virgula);

// The comma flag is cleared whenever the field's text holds no comma.
void AtualizaVirgula(const std::string& texto, uint8_t& virgula);

// Gravity field: may its text become this? Only whole numbers, with an optional leading minus.
bool TextoGravidadeAceito(const std::string& texto);

bool DadosValidos(float Angulo, float Velocidade, float Gravidade);

enum class TEntrada { Aceita, Vazia, Invalida };

// The input step. Empty angle or speed text: the first warning, nothing stored. Otherwise
// converts and stores Angulo, Velocidade (throwing EConvertError or EOverflow, with what was
// stored before the failure kept) and Gravidade = gravidade × 0.1, then tests them: the second
// warning when DadosValidos refuses.
TEntrada LeDadosDeEntrada(const std::string& textoAngulo, const std::string& textoVelocidade,
                          int32_t gravidade, const TSeparadores& separadores, TLancamento& lanc);
