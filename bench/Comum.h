#pragma once
// What the benchmarks share: the launches they measure, read as the Graph command reads them.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Lancamento.h"

struct TCaso {
    std::string angulo;     // as typed, decimal comma
    std::string velocidade; // as typed, decimal comma
    int32_t gravidade;      // the gravity field's integer, tenths of m/s²
    std::string Nome() const;
};

// The inputs stored as the input step stores them; the results are not computed.
TLancamento Entradas(const TCaso& caso);

// The inputs and every result of the run, with the fitted scale.
TLancamento Calculado(const TCaso& caso);

// Registration of each group; Principal.cpp runs them and sums up.
void RegistraEscala();
void RegistraLancamentos();
void RegistraConversao();
void RegistraTrigonometria();
void RegistraExtendido();

// Operand pairs in each run of an extended-type operation.
inline constexpr int LoteExtendido = 1024;

// The launches of the launch, Clear and drawing benchmarks.
const std::vector<TCaso>& CasosDeLancamento();
