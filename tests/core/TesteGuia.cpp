// The teacher's guide quotes the program's balloons, warning boxes and the words it says to a
// screen reader: every quote must be the program's own text, and every balloon and warning must
// be quoted, so the guide cannot drift from what the window says.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Entrada.h"
#include "core/Recusa.h"
#include "plot/TextoDoGrafico.h"
#include "ui/acessivel/Falas.h"

namespace {

std::string Guia() {
    const auto caminho = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                         "docs" / "guia-do-professor.md";
    std::ifstream arquivo(caminho);
    std::stringstream texto;
    texto << arquivo.rdbuf();
    return texto.str();
}

// The guide's examples are those of a computer that uses the comma.
std::vector<std::string> Baloes() {
    std::vector<std::string> textos;
    for (TRecusa r : {TRecusa::OutraMarcaDecimal, TRecusa::SegundoSeparador, TRecusa::LetraOuSinal,
                      TRecusa::LetraNaGravidade, TRecusa::MarcaNaGravidade,
                      TRecusa::GravidadeNegativa, TRecusa::GravidadeForaDaFaixa})
        textos.push_back(TextoDoBalao(r, ","));
    return textos;
}

std::string Citado(const std::string& texto) {
    return "\"" + texto + "\"";
}

// The text as a reader sees it: a line break inside a paragraph is a space.
std::string ComoLido(std::string texto) {
    for (char& c : texto)
        if (c == '\n') c = ' ';
    return texto;
}

TEST(Guia, CitaCadaBalaoEAviso) {
    const std::string guia = ComoLido(Guia());
    ASSERT_FALSE(guia.empty());
    for (const std::string& balao : Baloes())
        EXPECT_NE(guia.find(Citado(balao)), std::string::npos) << balao;
    for (const char* aviso : {TextoFaltaDado, TextoNaoExibivel})
        EXPECT_NE(guia.find(Citado(aviso)), std::string::npos) << aviso;
    // The range warning is quoted on one line, its lines joined by commas.
    EXPECT_NE(guia.find("\"Digite os dados corretamente: 0 < angulo <= 90, Velocidade Inicial > 0, "
                        "Gravidade >= 0\""),
              std::string::npos);
    EXPECT_NE(std::string(TextoDadosInvalidos)
                  .find("Digite os dados corretamente: \n\n0 < angulo <= 90 \nVelocidade Inicial > "
                        "0 \nGravidade >= 0"),
              std::string::npos);
}

// What the program says to a screen reader and shows nowhere: the guide quotes each.
TEST(Guia, CitaOQueOProgramaDizAoLeitor) {
    const std::string guia = ComoLido(Guia());
    for (const char* fala : {DescricaoDaGravidade, GravidadeFicouZero, GraficoCopiado,
                             GraficoApagado, Saindo, NomeDoGrafico})
        EXPECT_NE(guia.find(Citado(fala)), std::string::npos) << fala;
    // A refusal said again names its field, as the reader names the field.
    for (const std::string& repetida :
         {"Ângulo: " + TextoDoBalao(TRecusa::OutraMarcaDecimal, ","),
          "Gravidade (x10): " + TextoDoBalao(TRecusa::MarcaNaGravidade, ",")})
        EXPECT_NE(guia.find(Citado(repetida)), std::string::npos) << repetida;
}

// Every text the balloon table quotes is one the program shows.
TEST(Guia, ATabelaDosBaloesSoCitaOPrograma) {
    const std::string guia = Guia();
    const std::string cabecalho = "| O aluno digitou | O balão diz |";
    auto linha = guia.find(cabecalho);
    ASSERT_NE(linha, std::string::npos);
    const std::vector<std::string> baloes = Baloes();
    const std::set<std::string> programa(baloes.begin(), baloes.end());
    std::istringstream resto(guia.substr(linha));
    std::string texto;
    std::getline(resto, texto); // the header
    std::getline(resto, texto); // the rule under it
    int citados = 0;
    while (std::getline(resto, texto) && !texto.empty() && texto[0] == '|') {
        const auto abre = texto.find('"');
        const auto fecha = texto.rfind('"');
        ASSERT_NE(abre, fecha) << texto;
        const std::string citado = texto.substr(abre + 1, fecha - abre - 1);
        EXPECT_TRUE(programa.count(citado)) << citado;
        ++citados;
    }
    EXPECT_EQ(citados, static_cast<int>(baloes.size()));
}

} // namespace
