#pragma once
// Every message box of the program goes through this one seam, so tests can capture them.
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

using TMostraCaixa = std::function<void(const TCaixa&)>;

// Shows the box and returns when the user has closed it; in a browser page, where no nested loop
// can wait, it returns at once and the box locks the window until closed (LacoAninhadoQt.h).
void MostraCaixa(const TCaixa& caixa);

// Replaces the seam (tests); returns the one in force before. An empty function restores
// nothing: pass back what was returned.
TMostraCaixa DefineMostraCaixa(TMostraCaixa mostra);

// The caption of the input warnings.
inline constexpr const char* TituloAviso = "Erro na Entrada de Dados";

// The program's warning box: caption "Erro na Entrada de Dados", warning icon, OK.
TCaixa CaixaDeAviso(const std::string& texto);
void MostraAviso(const std::string& texto);

// The error box for an error that escaped a command: `titulo` (the application's) as caption,
// error icon, OK; a full stop is appended when the message's last character comes after ".".
// `citado`, the user's text that the message quotes between apostrophes, is shown isolated.
TCaixa CaixaDeErro(const std::string& mensagem, const std::string& citado,
                   const std::string& titulo);

// The error box for an error that escaped a handler: the application's title as caption,
// error icon, OK; a full stop is appended when the message's last character comes after ".".
// `citado`, the user's text that the message quotes between apostrophes, is shown isolated.
void MostraErro(const std::string& mensagem, const std::string& citado = {});

// The application's title (the executable's name), set at start.
void DefineTituloAplicacao(const std::string& titulo);
const std::string& TituloAplicacao();
