#pragma once
// The command line. The program takes one option of its own, --projetor, and Qt gets none of it;
// it answers the two questions every desktop program answers.
#include <string>

enum class TPedido { Janela, Ajuda, Versao, Recusado };

struct TLinhaDeComando {
    TPedido pedido = TPedido::Janela;
    std::string recusado;  // the first argument that is none of the program's
    bool projetor = false; // --projetor: the window as large as the screen allows
};

// No arguments: the window; --projetor: the window at the projector's scale. --help or --version:
// that answer (the first one given). Any other argument refuses the whole line.
TLinhaDeComando LeLinhaDeComando(int argc, const char* const* argv);

// The usage text for standard output, with its final line feed.
std::string TextoDeAjuda();
// "kopla 1.2", with a line feed.
std::string TextoDeVersao();
// The one line for standard error about a refused argument, with its line feed.
std::string TextoDeRecusa(const std::string& argumento);

// Exit statuses: the answers, a failed write of an answer, a refused command line.
inline constexpr int SaidaRespondida = 0;
inline constexpr int SaidaErroDeEscrita = 1;
inline constexpr int SaidaArgumentoRecusado = 2;

// The one line for standard error about an answer that could not be written, with its line feed:
// the cause in Portuguese for the causes a user meets (a full disk, a closed pipe...), and no cause
// for the others, rather than the system's words in another language.
std::string TextoDeErroDeEscrita(int erro);

// Writes an answer to standard output. When the write fails (a full disk, a closed pipe), says so
// in one line on standard error and returns SaidaErroDeEscrita; otherwise SaidaRespondida.
int EscreveResposta(const std::string& texto);
