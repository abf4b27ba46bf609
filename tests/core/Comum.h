#pragma once
// Helpers shared by the core tests: those of the numbers (aritmetica/Numeros.h), and a capture of
// the message boxes.
#include <vector>

#include "aritmetica/Numeros.h"
#include "plataforma/Caixas.h"

// Captures every box shown while it lives, in place of the screen.
class CapturaCaixas {
public:
    CapturaCaixas()
        : anterior_(DefineMostraCaixa([this](const TCaixa& c) { caixas.push_back(c); })) {}
    ~CapturaCaixas() { DefineMostraCaixa(anterior_); }
    CapturaCaixas(const CapturaCaixas&) = delete;
    CapturaCaixas& operator=(const CapturaCaixas&) = delete;

    std::vector<TCaixa> caixas;

private:
    TMostraCaixa anterior_;
};
