#pragma once
// The program's message boxes as plain values: what a box says and how. A face shows them (the
// window through the function its start-up gives it, CaixasQt.h on the desktop), so tests can
// capture them.
#include <functional>
#include <string>

enum class TIcone { Aviso, Erro };

struct TCaixa {
    std::string titulo; // UTF-8
    std::string texto;  // UTF-8, lines joined by '\n'
    TIcone icone;
    // The text as the box shows it, when that differs: a quoted input wrapped in Unicode's
    // first-strong isolate (U+2068) and pop-directional isolate (U+2069).
    std::string exibido = {};
};

// Shows the box and returns when the user has closed it.
using TMostraCaixa = std::function<void(const TCaixa&)>;

// The caption of the input warnings.
inline constexpr const char* TituloAviso = "Erro na Entrada de Dados";

// The program's warning box: caption "Erro na Entrada de Dados", warning icon, OK.
TCaixa CaixaDeAviso(const std::string& texto);

// The error box for an error that escaped a command: `titulo` (the application's) as caption,
// error icon, OK; a full stop is appended when the message's last character comes after ".".
// `citado`, the user's text that the message quotes between apostrophes, is shown isolated.
TCaixa CaixaDeErro(const std::string& mensagem, const std::string& citado,
                   const std::string& titulo);
