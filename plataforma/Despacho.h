#pragma once
// Runs an event handler the way the event dispatch does: an error raised inside it skips the
// rest of the handler and is shown in the error box, captioned `titulo`; the program goes on.
#include <string>
#include <utility>

#include "aritmetica/Erros.h"
#include "plataforma/Caixas.h"

template <class Manipulador>
void Despacha(const TMostraCaixa& mostra, const std::string& titulo, Manipulador&& manipulador) {
    try {
        std::forward<Manipulador>(manipulador)();
    } catch (const Exception& erro) {
        mostra(CaixaDeErro(erro.what(), erro.Citado(), titulo));
    }
}
