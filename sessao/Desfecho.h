#pragma once
// What a command of the session ends in: one value, whatever the command, that a face only shows.
// No error crosses from the session to a face; a warning or an error comes back as the box to
// show and the field the user mends next.
#include <optional>
#include <string>

#include "core/Entrada.h"
#include "core/Recusa.h"
#include "plataforma/Caixas.h"

enum class TTipoDesfecho {
    Desenhado,       // Graph: the launch is drawn and the inputs are locked
    FaltaDado,       // Graph: an empty angle or speed; the first warning
    DadosInvalidos,  // Graph: a value out of range; the second warning
    NaoExibivel,     // Graph: too small or too large for the plot's scale; the third warning
    ErroDeConversao, // Graph: a text that is no number, or beyond float32; the error box
    Apagado,         // Clear: the picture is taken off and the inputs reopened
    Aceito,          // a key, a commit, a paste or a step: it entered the field
    Recusado,        // the same, refused (wholly or in part): the balloon says why
    Ignorado,        // a command that the window's state does not offer now (Graph while locked)
};

struct TDesfecho {
    TTipoDesfecho tipo = TTipoDesfecho::Ignorado;
    // The box to show (the three warnings and the error box), and after it the field to mend;
    // for a refusal, the field that refused.
    std::optional<TCaixa> caixa;
    std::optional<TCampo> campo;
    // A refusal's balloon, under its field, in the separators in force.
    std::string balao;
    // An offer: what enters the field in the selection's place (part of what was offered, when a
    // commit was refused in part).
    std::string inserido;
    // The gravity field's text was no number and became "0" (a reader says so: no key put it).
    bool zeroPosto = false;
};
