// The command line: no arguments open the window, --projetor at the projector's scale; --help and
// --version are answered; any other argument, Qt's own among them, refuses the whole line.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "inicio/LinhaDeComando.h"

namespace {

TLinhaDeComando Le(std::vector<const char*> argumentos) {
    argumentos.insert(argumentos.begin(), "kopla");
    return LeLinhaDeComando(static_cast<int>(argumentos.size()), argumentos.data());
}

// The arguments as a shell would show them, for the failure messages.
std::string Citada(const std::vector<const char*>& argumentos) {
    std::string linha;
    for (const char* a : argumentos)
        linha += std::string(" '") + a + "'";
    return linha;
}

TEST(LinhaDeComando, PedidosERecusas) {
    const struct {
        std::vector<const char*> argumentos;
        TPedido pedido;
        const char* recusado;
    } casos[] = {
        {{}, TPedido::Janela, ""},
        {{"--help"}, TPedido::Ajuda, ""},
        {{"--version"}, TPedido::Versao, ""},
        {{"--help", "--version"}, TPedido::Ajuda, ""},
        {{"--version", "--help"}, TPedido::Versao, ""},
        {{"--version", "--version"}, TPedido::Versao, ""},
        // Qt's own options are no longer Qt's.
        {{"-reverse"}, TPedido::Recusado, "-reverse"},
        {{"-style", "fusion"}, TPedido::Recusado, "-style"},
        {{"-qwindowgeometry", "100x100"}, TPedido::Recusado, "-qwindowgeometry"},
        {{"-platform", "offscreen"}, TPedido::Recusado, "-platform"},
        // A refused argument refuses the whole line, wherever it stands.
        {{"--help", "-reverse"}, TPedido::Recusado, "-reverse"},
        {{"--version", "x", "y"}, TPedido::Recusado, "x"},
        {{""}, TPedido::Recusado, ""},
        {{"--HELP"}, TPedido::Recusado, "--HELP"},
        {{"--help=1"}, TPedido::Recusado, "--help=1"},
        {{"-h"}, TPedido::Recusado, "-h"},
        {{"--"}, TPedido::Recusado, "--"},
    };
    for (const auto& caso : casos) {
        const std::string linha = Citada(caso.argumentos);
        const TLinhaDeComando lido = Le(caso.argumentos);
        EXPECT_EQ(lido.pedido, caso.pedido) << linha;
        EXPECT_EQ(lido.recusado, caso.recusado) << linha;
    }
}

TEST(LinhaDeComando, OProjetorEAUnicaOpcaoDaJanela) {
    const struct {
        std::vector<const char*> argumentos;
        TPedido pedido;
        bool projetor;
        const char* recusado;
    } casos[] = {
        {{"--projetor"}, TPedido::Janela, true, ""},
        {{"--projetor", "--projetor"}, TPedido::Janela, true, ""},
        {{"--projetor", "--help"}, TPedido::Ajuda, true, ""},
        {{"--version", "--projetor"}, TPedido::Versao, true, ""},
        {{}, TPedido::Janela, false, ""},
        {{"--projetor", "-reverse"}, TPedido::Recusado, false, "-reverse"},
        {{"--projetor=2"}, TPedido::Recusado, false, "--projetor=2"},
        {{"-projetor"}, TPedido::Recusado, false, "-projetor"},
    };
    for (const auto& caso : casos) {
        const std::string linha = Citada(caso.argumentos);
        const TLinhaDeComando lido = Le(caso.argumentos);
        EXPECT_EQ(lido.pedido, caso.pedido) << linha;
        EXPECT_EQ(lido.projetor, caso.projetor) << linha;
        EXPECT_EQ(lido.recusado, caso.recusado) << linha;
    }
    EXPECT_NE(TextoDeAjuda().find("--projetor"), std::string::npos);
}

TEST(LinhaDeComando, UmProgramaSemArgumentoNenhum) {
    // Started with an empty argument vector, as execve allows.
    EXPECT_EQ(LeLinhaDeComando(0, nullptr).pedido, TPedido::Janela);
}

TEST(LinhaDeComando, ARecusaEUmaLinhaQueNomeiaOArgumentoEApontaAAjuda) {
    for (const char* argumento : {"-reverse", "--x y", "ação"}) {
        const std::string texto = TextoDeRecusa(argumento);
        EXPECT_NE(texto.find(std::string("'") + argumento + "'"), std::string::npos) << texto;
        EXPECT_NE(texto.find("--help"), std::string::npos) << texto;
        ASSERT_FALSE(texto.empty());
        EXPECT_EQ(texto.back(), '\n');
        EXPECT_EQ(texto.find('\n'), texto.size() - 1) << texto;
    }
}

TEST(LinhaDeComando, AjudaEVersao) {
    EXPECT_EQ(TextoDeVersao(), "kopla 1.2\n");
    const std::string ajuda = TextoDeAjuda();
    for (const char* parte : {"Uso: kopla", "--help", "--version"})
        EXPECT_NE(ajuda.find(parte), std::string::npos) << parte;
}

} // namespace

namespace {

// A failed answer is told in Portuguese, like every other line of the program: the common causes
// in its own words, any other with no cause at all, never the system's (English) text.
TEST(LinhaDeComando, OErroDeEscritaSoEmPortugues) {
    const struct {
        int erro;
        const char* linha;
    } casos[] = {
        {ENOSPC, "kopla: erro de escrita: não há espaço no dispositivo\n"},
        {EPIPE, "kopla: erro de escrita: a saída foi fechada\n"},
        {EBADF, "kopla: erro de escrita: a saída não está aberta\n"},
        {EIO, "kopla: erro de escrita: erro de entrada e saída\n"},
        {EINVAL, "kopla: erro de escrita\n"},
        {0, "kopla: erro de escrita\n"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TextoDeErroDeEscrita(c.erro), c.linha) << c.erro;
    for (int erro = 1; erro < 134; ++erro) {
        const std::string linha = TextoDeErroDeEscrita(erro);
        EXPECT_EQ(linha.find(std::strerror(erro)), std::string::npos) << linha;
        EXPECT_EQ(linha.rfind("kopla: erro de escrita", 0), 0u) << linha;
    }
}

} // namespace
