// The input rules as plain functions (core/Regras.h): what enters the angle, speed and gravity
// fields from a key, an input method's commit or a paste, why the rest is refused, and the
// gravity's value and steps. The balloon words are written out here: they are what the user reads.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "core/Recusa.h"
#include "core/Regras.h"

namespace {

constexpr auto Tecla = TOferta::Tecla;
constexpr auto Composicao = TOferta::Composicao;
constexpr auto Colagem = TOferta::Colagem;

struct TCasoTexto {
    const char* nome;
    const char* separador;
    TTrecho campo;
    std::string oferecido;
    TOferta oferta;
    uint8_t virgulaAntes;
    std::string inserido;
    std::optional<TRecusa> recusa;
    uint8_t virgulaDepois;
};

// The angle and speed fields.
const TCasoTexto casosDeTexto[] = {
    {"algarismo", ",", {"4", "", ""}, "5", Tecla, 0, "5", {}, 0},
    {"virgulaPassaEMarca", ",", {"4", "", ""}, ",", Tecla, 0, ",", {}, 1},
    {"pontoPassaEMarcaSobPonto", ".", {"4", "", ""}, ".", Tecla, 0, ".", {}, 1},
    {"pontoSobVirgula", ",", {"4", "", ""}, ".", Tecla, 0, "", TRecusa::OutraMarcaDecimal, 0},
    {"virgulaSobPonto", ".", {"4", "", ""}, ",", Tecla, 0, "", TRecusa::OutraMarcaDecimal, 0},
    {"segundaVirgula", ",", {"4,5", "", ""}, ",", Tecla, 1, "", TRecusa::SegundoSeparador, 1},
    {"segundoPonto", ".", {"4", "", ".5"}, ".", Tecla, 1, "", TRecusa::SegundoSeparador, 1},
    // Typed over the selection that holds the only separator: the text keeps one.
    {"virgulaSobreAVirgula", ",", {"4", ",", "5"}, ",", Tecla, 1, ",", {}, 1},
    {"letra", ",", {"", "", ""}, "a", Tecla, 0, "", TRecusa::LetraOuSinal, 0},
    {"menos", ",", {"", "", "5"}, "-", Tecla, 0, "", TRecusa::LetraOuSinal, 0},
    {"mais", ".", {"", "", ""}, "+", Tecla, 0, "", TRecusa::LetraOuSinal, 0},
    {"espaco", ",", {"4", "", ""}, " ", Tecla, 0, "", TRecusa::LetraOuSinal, 0},
    {"latin1", ",", {"", "", ""}, "ç", Tecla, 0, "", TRecusa::LetraOuSinal, 0},
    // Beyond Latin-1: two, three and four bytes of UTF-8, one character each.
    {"euro", ",", {"4", "", ""}, "€", Tecla, 0, "", TRecusa::LetraOuSinal, 0},
    {"algarismoArabe", ",", {"", "", ""}, "\u0665", Tecla, 0, "", TRecusa::LetraOuSinal, 0},
    {"algarismoLargo", ",", {"", "", ""}, "\uFF15", Tecla, 0, "", TRecusa::LetraOuSinal, 0},
    {"virgulaLarga", ",", {"4", "", ""}, "\uFF0C", Tecla, 0, "", TRecusa::LetraOuSinal, 0},
    {"emoji", ".", {"4", "", ""}, "\U0001F600", Tecla, 0, "", TRecusa::LetraOuSinal, 0},
    {"controle", ",", {"4", "", ""}, "\b", Tecla, 0, "\b", {}, 0},
    {"delete", ",", {"4", "", ""}, "\x7F", Tecla, 0, "", TRecusa::LetraOuSinal, 0},
    // A key is one character: two at once are none that a key types.
    {"duasNumaTecla", ",", {"", "", ""}, "45", Tecla, 0, "", TRecusa::LetraOuSinal, 0},
    {"nadaNumaTecla", ",", {"", "", ""}, "", Tecla, 0, "", TRecusa::LetraOuSinal, 0},
    // A commit: each character in turn, with those accepted before it in the text.
    {"composicaoInteira", ",", {"", "", ""}, "4,5", Composicao, 0, "4,5", {}, 1},
    {"composicaoEmParte",
     ",",
     {"", "", ""},
     "1,2,3",
     Composicao,
     0,
     "1,23",
     TRecusa::SegundoSeparador,
     1},
    {"composicaoPrimeiraRecusaDiz",
     ".",
     {"", "", ""},
     "4a,5",
     Composicao,
     0,
     "45",
     TRecusa::LetraOuSinal,
     0},
    {"composicaoNadaPassa", ",", {"4", "", ""}, "€€", Composicao, 0, "", TRecusa::LetraOuSinal, 0},
    {"composicaoContraODepois",
     ",",
     {"", "", ",5"},
     "4,",
     Composicao,
     0,
     "4",
     TRecusa::SegundoSeparador,
     0},
    // A paste enters whole, and sets no flag: the Graph command's conversion judges it.
    {"colagem", ",", {"", "", ""}, "4.5e1 x", Colagem, 0, "4.5e1 x", {}, 0},
    {"colagemComVirgulas", ",", {"1", "", ""}, ",,", Colagem, 0, ",,", {}, 0},
};

void PrintTo(const TCasoTexto& c, std::ostream* os) {
    *os << c.nome;
}

class Texto : public ::testing::TestWithParam<TCasoTexto> {};

TEST_P(Texto, InseridoRecusaEMarca) {
    const TCasoTexto& c = GetParam();
    uint8_t virgula = c.virgulaAntes;
    const TEdicao e = OfereceAoCampoDeTexto(c.campo, c.oferecido, c.oferta, c.separador, virgula);
    EXPECT_EQ(e.inserido, c.inserido);
    EXPECT_EQ(e.recusa, c.recusa);
    EXPECT_EQ(e.Aceita(), !c.recusa);
    EXPECT_EQ(virgula, c.virgulaDepois);
}

INSTANTIATE_TEST_SUITE_P(Tabela, Texto, ::testing::ValuesIn(casosDeTexto),
                         [](const auto& info) { return std::string(info.param.nome); });

// Malformed UTF-8 is no character a key types: each bad byte reads as U+FFFD, and none enters.
struct TCasoMalformado {
    const char* nome;
    std::string oferecido;
    TOferta oferta;
    std::string inserido;
};

const TCasoMalformado casosMalformados[] = {
    {"byteSolto", "\xFF", Tecla, ""},
    {"continuacaoSolta", "\x80", Tecla, ""},
    {"cortado", "\xC3", Tecla, ""},
    {"cortadoNoFim", "\xE2\x82", Tecla, ""},
    {"inicioSemContinuacao", "\xC3(", Tecla, ""},
    // Overlong forms of "0" and "," and a surrogate's bytes are no characters either.
    {"zeroLongo", "\xC0\xB0", Tecla, ""},
    {"zeroLongoDeTres", "\xE0\x80\xB0", Tecla, ""},
    {"virgulaLonga", "\xC0\xAC", Tecla, ""},
    {"surrogate", "\xED\xA0\x80", Tecla, ""},
    {"alemDoUnicode", "\xF4\x90\x80\x80", Tecla, ""},
    {"inicioAlemDoUnicode", "\xF5\x80\x80\x80", Tecla, ""},
    {"composicaoEntreAlgarismos",
     "1\xFF"
     "2",
     Composicao, "12"},
    {"composicaoZeroLongo",
     "1\xC0\xB0"
     "2",
     Composicao, "12"},
    {"composicaoCortada", "4\xC3", Composicao, "4"},
    {"composicaoCortadaAntesDeAlgarismo",
     "4\xE2\x82"
     "5",
     Composicao, "45"},
};

void PrintTo(const TCasoMalformado& c, std::ostream* os) {
    *os << c.nome;
}

class Malformado : public ::testing::TestWithParam<TCasoMalformado> {};

TEST_P(Malformado, NadaMalformadoEntra) {
    const TCasoMalformado& c = GetParam();
    for (const char* separador : {",", "."}) {
        uint8_t virgula = 0;
        const TEdicao e =
            OfereceAoCampoDeTexto({"", "", ""}, c.oferecido, c.oferta, separador, virgula);
        EXPECT_EQ(e.inserido, c.inserido) << separador;
        EXPECT_EQ(e.recusa, TRecusa::LetraOuSinal) << separador;
        EXPECT_EQ(virgula, 0) << separador;
    }
}

INSTANTIATE_TEST_SUITE_P(Tabela, Malformado, ::testing::ValuesIn(casosMalformados),
                         [](const auto& info) { return std::string(info.param.nome); });

struct TCasoGravidade {
    const char* nome;
    TTrecho campo;
    std::string oferecido;
    std::optional<TRecusa> recusa;
};

// The gravity field: all of the offer enters or none, whatever the way it comes.
const TCasoGravidade casosDaGravidade[] = {
    {"algarismo", {"98", "", ""}, "5", {}},
    {"colagemInteira", {"", "98", ""}, "123", {}},
    {"noMeio", {"9", "", "8"}, "0", {}},
    {"apagaTudo", {"", "98", ""}, "", {}},
    {"zeroAEsquerda", {"", "", "98"}, "0", {}},
    {"virgula", {"98", "", ""}, ",", TRecusa::MarcaNaGravidade},
    {"ponto", {"9", "", "8"}, ".", TRecusa::MarcaNaGravidade},
    {"colagemComFracao", {"", "98", ""}, "9,8", TRecusa::MarcaNaGravidade},
    {"letra", {"98", "", ""}, "a", TRecusa::LetraNaGravidade},
    {"mais", {"", "", "98"}, "+", TRecusa::LetraNaGravidade},
    {"espaco", {"98", "", ""}, " ", TRecusa::LetraNaGravidade},
    {"euro", {"98", "", ""}, "€", TRecusa::LetraNaGravidade},
    {"algarismoLargo", {"98", "", ""}, "\uFF15", TRecusa::LetraNaGravidade},
    {"malformado", {"98", "", ""}, "\xC0\xB0", TRecusa::LetraNaGravidade},
    {"menosNaFrente", {"", "", "98"}, "-", TRecusa::GravidadeNegativa},
    {"menosSobreTudo", {"", "98", ""}, "-", TRecusa::GravidadeNegativa},
    {"colagemNegativa", {"", "98", ""}, "-5", TRecusa::GravidadeNegativa},
    {"menosNoMeio", {"9", "", "8"}, "-", TRecusa::LetraNaGravidade},
    // A minus already there (put by the program) may take digits after it.
    {"depoisDoMenos", {"-", "", ""}, "5", {}},
    {"noTopo", {"214748364", "", ""}, "7", {}},
    {"alemDoTopo", {"214748364", "", ""}, "8", TRecusa::GravidadeForaDaFaixa},
    {"dezAlgarismosDemais", {"2147483647", "", ""}, "0", TRecusa::GravidadeForaDaFaixa},
    {"colagemLonga", {"", "", ""}, "99999999999999999999", TRecusa::GravidadeForaDaFaixa},
};

void PrintTo(const TCasoGravidade& c, std::ostream* os) {
    *os << c.nome;
}

class Gravidade : public ::testing::TestWithParam<TCasoGravidade> {};

TEST_P(Gravidade, TudoOuNada) {
    const TCasoGravidade& c = GetParam();
    const TEdicao e = OfereceAGravidade(c.campo, c.oferecido);
    EXPECT_EQ(e.recusa, c.recusa);
    EXPECT_EQ(e.inserido, c.recusa ? "" : c.oferecido);
    EXPECT_EQ(
        RecusaDoTextoDaGravidade(c.campo.Texto(), c.campo.antes + c.oferecido + c.campo.depois),
        c.recusa);
}

INSTANTIATE_TEST_SUITE_P(Tabela, Gravidade, ::testing::ValuesIn(casosDaGravidade),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(Gravidade, ValorDoTexto) {
    const struct {
        const char* texto;
        std::optional<int32_t> valor;
    } casos[] = {
        {"98", 98},
        {"0", 0},
        {"007", 7},
        {"-5", -5},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"2147483648", {}},
        {"", {}},
        {"-", {}},
        {"9,8", {}},
        {" 98", {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ValorDaGravidade(c.texto), c.valor) << "'" << c.texto << "'";
}

TEST(Gravidade, PassosParamEmZeroENoTopo) {
    const int32_t topo = std::numeric_limits<int32_t>::max();
    const struct {
        int32_t valor;
        int passo;
        std::optional<int32_t> depois;
    } casos[] = {
        {98, +1, 99}, {98, -1, 97},         {1, -1, 0},     {0, -1, {}},
        {0, +1, 1},   {topo - 1, +1, topo}, {topo, +1, {}}, {topo, -1, topo - 1},
        {-5, -1, {}}, {-5, +1, -4},         {98, 0, {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(PassoDaGravidade(c.valor, c.passo), c.depois) << c.valor << " " << c.passo;
}

// The balloon's words for each refusal, under both separators.
TEST(Balao, PalavrasSobOsDoisSeparadores) {
    const struct {
        TRecusa recusa;
        const char* virgula;
        const char* ponto;
    } casos[] = {
        {TRecusa::OutraMarcaDecimal, "Use a vírgula para frações: 4,5",
         "Use o ponto para frações: 4.5"},
        {TRecusa::SegundoSeparador, "Só uma vírgula por número: 4,5",
         "Só um ponto por número: 4.5"},
        {TRecusa::LetraOuSinal, "Digite só algarismos, e a vírgula para frações: 4,5",
         "Digite só algarismos, e o ponto para frações: 4.5"},
        {TRecusa::LetraNaGravidade,
         "Digite só algarismos (gravidade vezes 10): para 9,8 m/s² digite 98",
         "Digite só algarismos (gravidade vezes 10): para 9.8 m/s² digite 98"},
        {TRecusa::MarcaNaGravidade,
         "Digite a gravidade vezes 10, sem frações: para 9,8 m/s² digite 98",
         "Digite a gravidade vezes 10, sem frações: para 9.8 m/s² digite 98"},
        {TRecusa::GravidadeNegativa, "A gravidade não pode ser negativa: para 9,8 m/s² digite 98",
         "A gravidade não pode ser negativa: para 9.8 m/s² digite 98"},
        {TRecusa::GravidadeForaDaFaixa, "A gravidade (vezes 10) vai de 0 a 2147483647",
         "A gravidade (vezes 10) vai de 0 a 2147483647"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(TextoDoBalao(c.recusa, ","), c.virgula);
        EXPECT_EQ(TextoDoBalao(c.recusa, "."), c.ponto);
    }
}

} // namespace
