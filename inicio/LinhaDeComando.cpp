/*
 * Reduces argv to a single request, builds the Portuguese texts that answer or refuse it, and
 * writes an answer out. The text builders only return strings, so their caller picks the stream.
 * EscreveResposta alone touches the C streams, and turns the outcome of the write into an exit
 * status. No state is kept between calls.
 */
#include "inicio/LinhaDeComando.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Versao.h"

TLinhaDeComando LeLinhaDeComando(int argc, const char* const* argv) {
    TLinhaDeComando linha;
    for (int i = 1; i < argc; ++i) {
        // A null entry is read as an empty argument, which matches no option and so refuses the
        // line.
        const char* argumento = argv[i] ? argv[i] : "";
        TPedido pedido;
        if (std::strcmp(argumento, "--projetor") == 0) {
            linha.projetor = true;
            continue;
        }
        if (std::strcmp(argumento, "--help") == 0)
            pedido = TPedido::Ajuda;
        else if (std::strcmp(argumento, "--version") == 0)
            pedido = TPedido::Versao;
        else
            return {TPedido::Recusado, argumento, false};
        // Only the first answer is kept, but the loop goes on: "--help --version" gives Ajuda,
        // while "--help x" is still refused.
        if (linha.pedido == TPedido::Janela) linha.pedido = pedido;
    }
    return linha;
}

std::string TextoDeAjuda() {
    const std::string programa = Versao::Executavel;
    return "Uso: " + programa + " [--projetor | --help | --version]\n" + Versao::NomeExibido +
           ": lançamento oblíquo e vertical de um corpo, sem resistência do ar.\n"
           "Sem argumentos, abre a janela do programa.\n"
           "\n"
           "  --projetor  abre a janela ampliada para um projetor: 2, 1,75, 1,5 ou 1,25 vezes,\n"
           "              o maior fator em que ela cabe inteira na área útil da tela\n"
           "  --help      mostra esta ajuda e termina\n"
           "  --version   mostra a versão e termina\n";
}

std::string TextoDeVersao() {
    return std::string(Versao::Executavel) + " " + Versao::VersaoProduto + "\n";
}

std::string TextoDeRecusa(const std::string& argumento) {
    const std::string programa = Versao::Executavel;
    return programa + ": argumento não reconhecido: '" + argumento + "'. Veja '" + programa +
           " --help'.\n";
}

std::string TextoDeErroDeEscrita(int erro) {
    const char* causa = nullptr;
    switch (erro) {
    case ENOSPC:
        causa = "não há espaço no dispositivo";
        break;
#ifdef EDQUOT
    case EDQUOT:
        causa = "a cota de disco acabou";
        break;
#endif
    case EFBIG:
        causa = "arquivo grande demais";
        break;
    case EPIPE:
        causa = "a saída foi fechada";
        break;
    case EBADF:
        causa = "a saída não está aberta";
        break;
    case EACCES:
    case EPERM:
        causa = "permissão negada";
        break;
    case EIO:
        causa = "erro de entrada e saída";
        break;
    default:
        break;
    }
    std::string linha = std::string(Versao::Executavel) + ": erro de escrita";
    if (causa) linha += std::string(": ") + causa;
    return linha + "\n";
}

int EscreveResposta(const std::string& texto) {
    // The result can go unchecked because a failed write sets the stream's error flag, which
    // ferror still reports below if the flush itself succeeds.
    std::fputs(texto.c_str(), stdout);
    // The answer is only written once it has left the buffer.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return SaidaRespondida;
    // Copied at once, since building the message and writing it to stderr may both change errno.
    const int erro = errno;
    std::fputs(TextoDeErroDeEscrita(erro).c_str(), stderr);
    return SaidaErroDeEscrita;
}
