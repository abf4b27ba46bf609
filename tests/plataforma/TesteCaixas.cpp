// The boxes as values: the warning's caption and icon, the error box's full stop and isolated
// quote, and the event dispatch.
#include <gtest/gtest.h>

#include <vector>

#include "plataforma/Caixas.h"
#include "plataforma/Despacho.h"

namespace {

TEST(Caixas, AvisoTemTituloEIconeDoPrograma) {
    const TCaixa caixa = CaixaDeAviso("Você esqueceu de informar algum dado!");
    EXPECT_EQ(caixa.titulo, "Erro na Entrada de Dados");
    EXPECT_EQ(caixa.texto, "Você esqueceu de informar algum dado!");
    EXPECT_EQ(caixa.icone, TIcone::Aviso);
    EXPECT_EQ(caixa.exibido, "");
}

struct CasoPonto {
    const char* mensagem;
    const char* mostrada;
};

TEST(Caixas, ErroGanhaPontoFinalQuandoOUltimoCaractereVemDepoisDoPonto) {
    const CasoPonto casos[] = {
        {"'4,5' is not a valid floating point value", "'4,5' is not a valid floating point value."},
        {"Floating point overflow", "Floating point overflow."},
        {"termina em ponto.", "termina em ponto."},
        {"termina em virgula,", "termina em virgula,"},
        {"termina em hifen-", "termina em hifen-"},
        {"termina em barra/", "termina em barra/."},
        {"termina em digito 7", "termina em digito 7."},
        {"termina em aspas '", "termina em aspas '"},
        {"", ""},
        {"acentuado é", "acentuado é."},
    };
    for (const auto& caso : casos) {
        const TCaixa caixa = CaixaDeErro(caso.mensagem, {}, "kopla");
        EXPECT_EQ(caixa.texto, caso.mostrada) << caso.mensagem;
        EXPECT_EQ(caixa.titulo, "kopla");
        EXPECT_EQ(caixa.icone, TIcone::Erro);
    }
}

TEST(Caixas, OTextoCitadoEIsoladoSoNaTela) {
    const TCaixa caixa =
        CaixaDeErro("'\u202Eab' is not a valid floating point value", "\u202Eab", "kopla");
    EXPECT_EQ(caixa.texto, "'\u202Eab' is not a valid floating point value.");
    EXPECT_EQ(caixa.exibido, "'\u2068\u202Eab\u2069' is not a valid floating point value.");
    // A quote the message does not hold changes nothing.
    EXPECT_EQ(CaixaDeErro("Floating point overflow", "x", "kopla").exibido, "");
}

TEST(Caixas, DespachoPulaORestoDoManipuladorEMostraOErro) {
    std::vector<TCaixa> vistas;
    const TMostraCaixa mostra = [&vistas](const TCaixa& c) { vistas.push_back(c); };
    int passos = 0;
    Despacha(mostra, "kopla-teste", [&] {
        ++passos;
        throw EConvertError("'x' is not a valid floating point value");
        ++passos; // never reached
    });
    EXPECT_EQ(passos, 1);
    ASSERT_EQ(vistas.size(), 1u);
    EXPECT_EQ(vistas[0].texto, "'x' is not a valid floating point value.");
    EXPECT_EQ(vistas[0].titulo, "kopla-teste");

    Despacha(mostra, "kopla-teste", [&] { ++passos; });
    EXPECT_EQ(passos, 2);
    EXPECT_EQ(vistas.size(), 1u);
}

} // namespace
