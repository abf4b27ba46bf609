// The session alone, as a face drives it: a whole lesson (launches, the three warnings and the
// error box, refused keys and their balloons under both separators, a commit refused in part, the
// gravity's steps and its focus-out, Clear, the copy's line), and the boxes of the Graph command
// for the input step's table of cases. Every text the user reads is written out here.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "plot/Superficie.h"
#include "sessao/Sessao.h"

namespace {

const TSeparadores Virgula{",", "."};
const TSeparadores Ponto{".", ","};

const char* const TituloAvisoEsperado = "Erro na Entrada de Dados";
const char* const FaltaEsperado = "Você esqueceu de informar algum dado!";
const char* const InvalidosEsperado = "Digite os dados corretamente: \n\n0 < angulo <= 90 \n"
                                      "Velocidade Inicial > 0 \nGravidade >= 0";
const char* const NaoExibivelEsperado =
    "Não é possível desenhar este lançamento: a trajetória fica pequena ou grande demais para a "
    "escala do gráfico.";

uint32_t Bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

int Acesos(const TSuperficie& s) {
    int n = 0;
    for (int32_t y = 0; y < AlturaPlot; ++y)
        for (int32_t x = 0; x < LarguraPlot; ++x)
            n += s.Cor(x, y) != clNavy;
    return n;
}

// Typed at the end of the field, key by key, as a face carries out each answer; the last answer.
TDesfecho Digita(TSessao& s, TCampo campo, const std::string& teclas) {
    TDesfecho d;
    for (const char tecla : teclas) {
        const std::string antes = s.Texto(campo);
        d = s.Oferece(campo, {antes, "", ""}, std::string(1, tecla), TOferta::Tecla);
        if (d.tipo == TTipoDesfecho::Aceito) s.MudaTexto(campo, antes + d.inserido);
    }
    return d;
}

// A paste over the whole field.
void Cola(TSessao& s, TCampo campo, const std::string& texto) {
    const TDesfecho d = s.Oferece(campo, {"", s.Texto(campo), ""}, texto, TOferta::Colagem);
    ASSERT_EQ(d.tipo, TTipoDesfecho::Aceito);
    s.MudaTexto(campo, d.inserido);
}

void EsperaAviso(const TDesfecho& d, TTipoDesfecho tipo, const char* texto, TCampo campo) {
    EXPECT_EQ(d.tipo, tipo);
    ASSERT_TRUE(d.caixa.has_value());
    EXPECT_EQ(d.caixa->titulo, TituloAvisoEsperado);
    EXPECT_EQ(d.caixa->texto, texto);
    EXPECT_EQ(d.caixa->icone, TIcone::Aviso);
    EXPECT_EQ(d.caixa->exibido, "");
    EXPECT_EQ(d.campo, campo);
}

void EsperaRecusa(const TDesfecho& d, TCampo campo, const char* balao) {
    EXPECT_EQ(d.tipo, TTipoDesfecho::Recusado);
    EXPECT_EQ(d.campo, campo);
    EXPECT_EQ(d.balao, balao);
    EXPECT_EQ(d.inserido, "");
    EXPECT_FALSE(d.caixa.has_value());
}

TEST(Sessao, UmaAulaInteira) {
    TSessao s(Virgula, "kopla");
    // At start: open, the gravity at 98, no picture, nothing to copy.
    TVista v = s.Vista();
    EXPECT_FALSE(v.bloqueada);
    EXPECT_EQ(v.angulo + "|" + v.velocidade + "|" + v.gravidade, "||98");
    EXPECT_EQ(v.descricao, "Gráfico vazio");
    EXPECT_FALSE(s.Copia().has_value());
    EXPECT_TRUE(s.PodeSubir());
    EXPECT_TRUE(s.PodeDescer());

    // The first warning: the angle is mended first, then the speed.
    EsperaAviso(s.Grafico(), TTipoDesfecho::FaltaDado, FaltaEsperado, TCampo::Angulo);
    EXPECT_EQ(Digita(s, TCampo::Angulo, "45").tipo, TTipoDesfecho::Aceito);
    EsperaAviso(s.Grafico(), TTipoDesfecho::FaltaDado, FaltaEsperado, TCampo::Velocidade);
    EXPECT_FALSE(s.Bloqueada());

    // Refused keys: nothing enters, the balloon says what to type instead.
    EsperaRecusa(Digita(s, TCampo::Velocidade, "x"), TCampo::Velocidade,
                 "Digite só algarismos, e a vírgula para frações: 4,5");
    EsperaRecusa(Digita(s, TCampo::Velocidade, "."), TCampo::Velocidade,
                 "Use a vírgula para frações: 4,5");
    EsperaRecusa(Digita(s, TCampo::Gravidade, ","), TCampo::Gravidade,
                 "Digite a gravidade vezes 10, sem frações: para 9,8 m/s² digite 98");
    EsperaRecusa(s.Oferece(TCampo::Gravidade, {"", "", "98"}, "-", TOferta::Tecla),
                 TCampo::Gravidade, "A gravidade não pode ser negativa: para 9,8 m/s² digite 98");
    EXPECT_EQ(Digita(s, TCampo::Velocidade, "20").tipo, TTipoDesfecho::Aceito);
    EXPECT_EQ(s.Texto(TCampo::Velocidade), "20");
    EXPECT_EQ(s.Texto(TCampo::Gravidade), "98");

    // The launch: drawn, locked, the record and the texts of the worked 45°, 20 m/s, 9.8.
    const TDesfecho desenho = s.Grafico();
    EXPECT_EQ(desenho.tipo, TTipoDesfecho::Desenhado);
    EXPECT_FALSE(desenho.caixa.has_value());
    EXPECT_FALSE(desenho.zeroPosto);
    const TLancamento& l = s.Lancamento();
    EXPECT_EQ(Bits(l.Vx), 0x41624630u);
    EXPECT_EQ(Bits(l.Vy), 0x41624630u);
    EXPECT_EQ(Bits(l.Alcance), 0x422343ebu);
    EXPECT_EQ(Bits(l.AlturaMaxima), 0x412343ebu);
    EXPECT_EQ(Bits(l.TempoNoAr), 0x4038b6afu);
    EXPECT_EQ(Bits(l.Gravidade), 0x411ccccdu);
    EXPECT_EQ(l.EscalaPixels, 7);
    EXPECT_EQ(l.EscalaMetros, 1);
    EXPECT_EQ(Acesos(s.Desenho().Superficie), 1368);
    v = s.Vista();
    EXPECT_TRUE(v.bloqueada);
    EXPECT_FALSE(v.EntradasAbertas());
    EXPECT_TRUE(v.LimparAberto());
    EXPECT_EQ(v.textos.Paineis[1], "2,886 segundos");
    EXPECT_EQ(v.textos.Paineis[4], "1");
    EXPECT_EQ(v.textos.Paineis[5], "7");
    EXPECT_EQ(v.textos.LAltura.Caption, "Altura máxima = 10,204 metros");
    EXPECT_EQ(v.textos.LAlcance.Caption, "Alcance = 40,816 metros");
    EXPECT_NE(v.descricao.find("Altura máxima = 10,204 metros"), std::string::npos) << v.descricao;
    ASSERT_TRUE(s.Copia().has_value());
    EXPECT_EQ(s.Copia()->linha,
              "Ângulo 45; Velocidade Inicial 20 m/s; Gravidade 9,8 m/s²; Tempo no ar 2,886 "
              "segundos; Altura máxima = 10,204 metros; Alcance = 40,816 metros; Escala "
              "(metro/pixel) 1 : 7");
    EXPECT_EQ(&s.Copia()->grafico, &s.Desenho());

    // Locked: the inputs, the steps and Graph offer nothing.
    EXPECT_EQ(s.Grafico().tipo, TTipoDesfecho::Ignorado);
    EXPECT_EQ(s.Oferece(TCampo::Angulo, {"45", "", ""}, "1", TOferta::Tecla).tipo,
              TTipoDesfecho::Ignorado);
    EXPECT_EQ(s.PassoDaGravidade(+1).tipo, TTipoDesfecho::Ignorado);
    EXPECT_FALSE(s.PodeSubir());
    EXPECT_FALSE(s.PodeDescer());
    EXPECT_EQ(s.Texto(TCampo::Gravidade), "98");

    // Clear: the picture goes, the angle and speed are emptied, the gravity stays.
    const TDesfecho limpo = s.Limpa();
    EXPECT_EQ(limpo.tipo, TTipoDesfecho::Apagado);
    EXPECT_EQ(limpo.campo, TCampo::Angulo);
    EXPECT_EQ(s.Limpa().tipo, TTipoDesfecho::Ignorado);
    v = s.Vista();
    EXPECT_FALSE(v.bloqueada);
    EXPECT_EQ(v.angulo + "|" + v.velocidade + "|" + v.gravidade, "||98");
    EXPECT_EQ(Acesos(s.Desenho().Superficie), 0);
    EXPECT_FALSE(v.textos.LAltura.Visible);
    EXPECT_FALSE(v.textos.LAlcance.Visible);
    EXPECT_EQ(v.descricao, "Gráfico vazio");
    EXPECT_FALSE(s.Copia().has_value());

    // The second warning, each time with the field at fault.
    Digita(s, TCampo::Angulo, "100");
    Digita(s, TCampo::Velocidade, "20");
    EsperaAviso(s.Grafico(), TTipoDesfecho::DadosInvalidos, InvalidosEsperado, TCampo::Angulo);
    s.MudaTexto(TCampo::Angulo, "45");
    s.MudaTexto(TCampo::Velocidade, "0");
    EsperaAviso(s.Grafico(), TTipoDesfecho::DadosInvalidos, InvalidosEsperado, TCampo::Velocidade);
    s.MudaTexto(TCampo::Velocidade, "20");
    s.MudaTexto(TCampo::Gravidade, "-1");
    EsperaAviso(s.Grafico(), TTipoDesfecho::DadosInvalidos, InvalidosEsperado, TCampo::Gravidade);
    s.MudaTexto(TCampo::Gravidade, "98");

    // The third warning: 4000 km/s leaves the scale no room; mended from the first field.
    s.MudaTexto(TCampo::Velocidade, "4000000");
    EsperaAviso(s.Grafico(), TTipoDesfecho::NaoExibivel, NaoExibivelEsperado, TCampo::Angulo);
    EXPECT_FALSE(s.Bloqueada());

    // The error box: the message, a full stop, the quoted text isolated, the field to mend.
    Cola(s, TCampo::Velocidade, "2x");
    TDesfecho erro = s.Grafico();
    EXPECT_EQ(erro.tipo, TTipoDesfecho::ErroDeConversao);
    ASSERT_TRUE(erro.caixa.has_value());
    EXPECT_EQ(erro.caixa->titulo, "kopla");
    EXPECT_EQ(erro.caixa->texto, "'2x' is not a valid floating point value.");
    EXPECT_EQ(erro.caixa->exibido, "'\u20682x\u2069' is not a valid floating point value.");
    EXPECT_EQ(erro.caixa->icone, TIcone::Erro);
    EXPECT_EQ(erro.campo, TCampo::Velocidade);
    Cola(s, TCampo::Angulo, "4.5");
    erro = s.Grafico();
    EXPECT_EQ(erro.tipo, TTipoDesfecho::ErroDeConversao);
    ASSERT_TRUE(erro.caixa.has_value());
    EXPECT_EQ(erro.caixa->texto, "'4.5' is not a valid floating point value.");
    EXPECT_EQ(erro.campo, TCampo::Angulo);
    Cola(s, TCampo::Angulo, "30");
    Cola(s, TCampo::Velocidade, std::string(40, '9'));
    erro = s.Grafico();
    EXPECT_EQ(erro.tipo, TTipoDesfecho::ErroDeConversao);
    ASSERT_TRUE(erro.caixa.has_value());
    EXPECT_EQ(erro.caixa->texto, "Floating point overflow.");
    EXPECT_EQ(erro.caixa->exibido, "");
    EXPECT_EQ(erro.campo, TCampo::Velocidade);
    EXPECT_FALSE(s.Bloqueada());

    // A commit refused in part: what passed enters, the balloon says why the rest did not.
    s.MudaTexto(TCampo::Angulo, "");
    const TDesfecho parte = s.Oferece(TCampo::Angulo, {"", "", ""}, "1,2,3", TOferta::Composicao);
    EXPECT_EQ(parte.tipo, TTipoDesfecho::Recusado);
    EXPECT_EQ(parte.inserido, "1,23");
    EXPECT_EQ(parte.balao, "Só uma vírgula por número: 4,5");
    s.MudaTexto(TCampo::Angulo, parte.inserido);
    EXPECT_EQ(s.Virgula(TCampo::Angulo), 1);
    s.MudaTexto(TCampo::Angulo, "123");
    EXPECT_EQ(s.Virgula(TCampo::Angulo), 0);

    // The point's locale: the balloons name the point.
    s.DefineSeparadores(Ponto);
    s.MudaTexto(TCampo::Angulo, "4");
    EsperaRecusa(Digita(s, TCampo::Angulo, ","), TCampo::Angulo, "Use o ponto para frações: 4.5");
    EXPECT_EQ(Digita(s, TCampo::Angulo, ".").tipo, TTipoDesfecho::Aceito);
    EXPECT_EQ(s.Virgula(TCampo::Angulo), 1);
    EsperaRecusa(Digita(s, TCampo::Angulo, "."), TCampo::Angulo, "Só um ponto por número: 4.5");
    EsperaRecusa(Digita(s, TCampo::Angulo, "a"), TCampo::Angulo,
                 "Digite só algarismos, e o ponto para frações: 4.5");
    EsperaRecusa(Digita(s, TCampo::Gravidade, "a"), TCampo::Gravidade,
                 "Digite só algarismos (gravidade vezes 10): para 9.8 m/s² digite 98");
    EsperaRecusa(Digita(s, TCampo::Gravidade, "9999999999"), TCampo::Gravidade,
                 "A gravidade (vezes 10) vai de 0 a 2147483647");
    // A key beyond Latin-1 is refused too.
    EsperaRecusa(s.Oferece(TCampo::Velocidade, {"", "", ""}, "€", TOferta::Tecla),
                 TCampo::Velocidade, "Digite só algarismos, e o ponto para frações: 4.5");
    EXPECT_EQ(s.Texto(TCampo::Angulo), "4.");
    // The comma's text under the point: the flag follows the separator in force.
    s.DefineSeparadores(Virgula);
    EXPECT_EQ(s.Virgula(TCampo::Angulo), 0);
    s.DefineSeparadores(Ponto);

    // The gravity's steps: down stops at 0, up at the top of int32.
    s.MudaTexto(TCampo::Gravidade, "1");
    EXPECT_EQ(s.PassoDaGravidade(-1).tipo, TTipoDesfecho::Aceito);
    EXPECT_EQ(s.Texto(TCampo::Gravidade), "0");
    EXPECT_FALSE(s.PodeDescer());
    EXPECT_TRUE(s.PodeSubir());
    EXPECT_EQ(s.PassoDaGravidade(-1).tipo, TTipoDesfecho::Ignorado);
    EXPECT_EQ(s.Texto(TCampo::Gravidade), "0");
    s.MudaTexto(TCampo::Gravidade, "2147483646");
    const TDesfecho sobe = s.PassoDaGravidade(+1);
    EXPECT_EQ(sobe.tipo, TTipoDesfecho::Aceito);
    EXPECT_EQ(sobe.campo, TCampo::Gravidade);
    EXPECT_EQ(s.Texto(TCampo::Gravidade), "2147483647");
    EXPECT_FALSE(s.PodeSubir());
    EXPECT_TRUE(s.PodeDescer());
    EXPECT_EQ(s.PassoDaGravidade(+1).tipo, TTipoDesfecho::Ignorado);
    EXPECT_EQ(s.Texto(TCampo::Gravidade), "2147483647");
    EXPECT_EQ(s.PassoDaGravidade(-1).tipo, TTipoDesfecho::Aceito);
    EXPECT_EQ(s.Texto(TCampo::Gravidade), "2147483646");
    // A text on the way to a number steps from the last number it held.
    s.MudaTexto(TCampo::Gravidade, "");
    EXPECT_EQ(s.PassoDaGravidade(+1).tipo, TTipoDesfecho::Aceito);
    EXPECT_EQ(s.Texto(TCampo::Gravidade), "2147483647");

    // Focus out of the gravity: none becomes "0", and says so; a number shows in plain digits.
    struct {
        const char* texto;
        const char* depois;
        TTipoDesfecho tipo;
        bool zeroPosto;
    } saidas[] = {
        {"", "0", TTipoDesfecho::Aceito, true},       {"-", "0", TTipoDesfecho::Aceito, true},
        {"007", "7", TTipoDesfecho::Aceito, false},   {"-0", "0", TTipoDesfecho::Aceito, false},
        {"98", "98", TTipoDesfecho::Ignorado, false}, {"0", "0", TTipoDesfecho::Ignorado, false},
    };
    for (const auto& c : saidas) {
        s.MudaTexto(TCampo::Gravidade, c.texto);
        const TDesfecho d = s.SaiDaGravidade();
        EXPECT_EQ(d.tipo, c.tipo) << "'" << c.texto << "'";
        EXPECT_EQ(d.zeroPosto, c.zeroPosto) << "'" << c.texto << "'";
        EXPECT_EQ(d.campo, TCampo::Gravidade);
        EXPECT_EQ(s.Texto(TCampo::Gravidade), c.depois) << "'" << c.texto << "'";
    }
    // After "0" was put, the steps go from 0.
    s.MudaTexto(TCampo::Gravidade, "-");
    s.SaiDaGravidade();
    EXPECT_FALSE(s.PodeDescer());

    // Graph with an empty gravity: it becomes "0" (said), and the launch is uniform motion.
    s.MudaTexto(TCampo::Angulo, "30");
    s.MudaTexto(TCampo::Velocidade, "20");
    s.MudaTexto(TCampo::Gravidade, "");
    const TDesfecho uniforme = s.Grafico();
    EXPECT_EQ(uniforme.tipo, TTipoDesfecho::Desenhado);
    EXPECT_TRUE(uniforme.zeroPosto);
    EXPECT_EQ(s.Texto(TCampo::Gravidade), "0");
    EXPECT_EQ(s.Vista().textos.Paineis[1], "M.U.");
    ASSERT_TRUE(s.Copia().has_value());
    EXPECT_EQ(s.Copia()->linha, "Ângulo 30; Velocidade Inicial 20 m/s; Gravidade 0 m/s²; Tempo no "
                                "ar M.U.; Movimento Uniforme; Escala (metro/pixel) 1 : 1");
    s.Limpa();

    // The copy's line under the point.
    s.MudaTexto(TCampo::Angulo, "45");
    s.MudaTexto(TCampo::Velocidade, "20");
    s.MudaTexto(TCampo::Gravidade, "98");
    ASSERT_EQ(s.Grafico().tipo, TTipoDesfecho::Desenhado);
    EXPECT_EQ(s.Vista().textos.Paineis[1], "2.886 segundos");
    ASSERT_TRUE(s.Copia().has_value());
    EXPECT_EQ(s.Copia()->linha,
              "Ângulo 45; Velocidade Inicial 20 m/s; Gravidade 9.8 m/s²; Tempo no ar 2.886 "
              "segundos; Altura máxima = 10.204 metros; Alcance = 40.816 metros; Escala "
              "(metro/pixel) 1 : 7");
}

// The Graph command over the input step's cases: the outcome, the box (caption, text, icon) and
// the field the user mends next.
struct TCasoComando {
    const char* angulo;
    const char* velocidade;
    const char* gravidade;
    const char* separador;
    TTipoDesfecho tipo;
    const char* caixa; // nullptr: no box
    std::optional<TCampo> campo;
};

TEST(Sessao, CaixaECampoDoComandoGrafico) {
    using enum TTipoDesfecho;
    constexpr auto A = TCampo::Angulo;
    constexpr auto V = TCampo::Velocidade;
    constexpr auto G = TCampo::Gravidade;
    const TCasoComando casos[] = {
        {"", "20", "98", ",", FaltaDado, FaltaEsperado, A},
        {"45", "", "98", ",", FaltaDado, FaltaEsperado, V},
        {"", "", "-1", ",", FaltaDado, FaltaEsperado, A},
        {"45", "20", "98", ",", Desenhado, nullptr, {}},
        {"4,5", "2,5", "16", ",", Desenhado, nullptr, {}},
        {"45", "20", "98", ".", Desenhado, nullptr, {}},
        {" 45 ", "+20", "1", ",", Desenhado, nullptr, {}},
        {"45", "20", "0", ",", Desenhado, nullptr, {}},
        {"90", "20", "98", ",", Desenhado, nullptr, {}},
        {"90,000001", "20", "98", ",", Desenhado, nullptr, {}},
        {",0001", "20", "98", ",", Desenhado, nullptr, {}},
        {"90,00001", "20", "98", ",", DadosInvalidos, InvalidosEsperado, A},
        {"45", "0", "98", ",", DadosInvalidos, InvalidosEsperado, V},
        {"45", ",", "98", ",", DadosInvalidos, InvalidosEsperado, V},
        {"45", "1e-50", "98", ",", DadosInvalidos, InvalidosEsperado, V},
        {"0", "20", "98", ",", DadosInvalidos, InvalidosEsperado, A},
        {",", "20", "98", ",", DadosInvalidos, InvalidosEsperado, A},
        {"100", "20", "98", ",", DadosInvalidos, InvalidosEsperado, A},
        {"45", "20", "-1", ",", DadosInvalidos, InvalidosEsperado, G},
        {"45", "4000000", "98", ",", NaoExibivel, NaoExibivelEsperado, A},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "\"" << c.angulo << "\" \"" << c.velocidade << "\" ["
                                        << c.gravidade << "] separator " << c.separador);
        TSessao s(TSeparadores{c.separador, std::string(c.separador) == "," ? "." : ","});
        s.MudaTexto(TCampo::Angulo, c.angulo);
        s.MudaTexto(TCampo::Velocidade, c.velocidade);
        s.MudaTexto(TCampo::Gravidade, c.gravidade);
        const TDesfecho d = s.Grafico();
        if (c.caixa) {
            EsperaAviso(d, c.tipo, c.caixa, *c.campo);
            EXPECT_FALSE(s.Bloqueada());
        } else {
            EXPECT_EQ(d.tipo, c.tipo);
            EXPECT_FALSE(d.caixa.has_value());
            EXPECT_FALSE(d.campo.has_value());
            EXPECT_TRUE(s.Bloqueada());
        }
        EXPECT_FALSE(d.zeroPosto);
    }
}

} // namespace
