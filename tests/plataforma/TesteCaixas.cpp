// The box seam, the error box's full stop and the event dispatch.
#include <gtest/gtest.h>

#include <vector>

#include "plataforma/Caixas.h"
#include "plataforma/Despacho.h"

namespace {

class Caixas : public ::testing::Test {
protected:
    void SetUp() override {
        anterior_ = DefineMostraCaixa([this](const TCaixa& c) { vistas.push_back(c); });
        DefineTituloAplicacao("kopla");
    }
    void TearDown() override { DefineMostraCaixa(anterior_); }
    std::vector<TCaixa> vistas;

private:
    TMostraCaixa anterior_;
};

TEST_F(Caixas, AvisoTemTituloEIconeDoPrograma) {
    MostraAviso("Você esqueceu de informar algum dado!");
    ASSERT_EQ(vistas.size(), 1u);
    EXPECT_EQ(vistas[0].titulo, "Erro na Entrada de Dados");
    EXPECT_EQ(vistas[0].texto, "Você esqueceu de informar algum dado!");
    EXPECT_EQ(vistas[0].icone, TIcone::Aviso);
}

struct CasoPonto {
    const char* mensagem;
    const char* mostrada;
};

TEST_F(Caixas, ErroGanhaPontoFinalQuandoOUltimoCaractereVemDepoisDoPonto) {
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
        vistas.clear();
        MostraErro(caso.mensagem);
        ASSERT_EQ(vistas.size(), 1u);
        EXPECT_EQ(vistas[0].texto, caso.mostrada) << caso.mensagem;
        EXPECT_EQ(vistas[0].titulo, "kopla");
        EXPECT_EQ(vistas[0].icone, TIcone::Erro);
    }
}

TEST_F(Caixas, DespachoPulaORestoDoManipuladorEMostraOErro) {
    int passos = 0;
    Despacha([&] {
        ++passos;
        throw EConvertError("'x' is not a valid floating point value");
        ++passos; // never reached
    });
    EXPECT_EQ(passos, 1);
    ASSERT_EQ(vistas.size(), 1u);
    EXPECT_EQ(vistas[0].texto, "'x' is not a valid floating point value.");

    Despacha([&] { ++passos; });
    EXPECT_EQ(passos, 2);
    EXPECT_EQ(vistas.size(), 1u);
}

} // namespace
