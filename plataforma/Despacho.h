#pragma once
// Runs an event handler the way the event dispatch does: an error raised inside it skips the
// rest of the handler and is shown in the error box; the program goes on.
#include <utility>

#include "aritmetica/Erros.h"
#include "plataforma/Caixas.h"

template <class Manipulador> void Despacha(Manipulador&& manipulador) {
    try {
        std::forward<Manipulador>(manipulador)();
    } catch (const Exception& erro) {
        MostraErro(erro.what(), erro.Citado());
    }
}
