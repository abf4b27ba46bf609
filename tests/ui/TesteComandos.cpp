// The commands of the main window: Graph (click, Enter, Alt+G, the letter on a focused button)
// with its boxes, the picture and texts of a run as the window shows them, Clear, Exit, and the
// keyboard in the Open and the Locked states.
#include <QLabel>

#include "Espera.h"
#include "Janela.h"

namespace {

enum class Desfecho { Aceita, Aviso, Erro };

struct CasoDeGrafico {
    const char* nome;
    const char* angulo;
    const char* velocidade;
    const char* gravidade;
    bool localeDePonto; // the decimal point and the thousands comma
    Desfecho desfecho;
    const char* texto; // of the box
};

void PrintTo(const CasoDeGrafico& caso, std::ostream* saida) {
    *saida << caso.nome;
}

const char* const FaltaDado = "Você esqueceu de informar algum dado!";
const char* const Invalidos = "Digite os dados corretamente: \n\n0 < angulo <= 90 \n"
                              "Velocidade Inicial > 0 \nGravidade >= 0";
const char* const NaoExibivel = "Não é possível desenhar este lançamento: a trajetória fica "
                                "pequena ou grande demais para a escala do gráfico.";

const CasoDeGrafico casosDeGrafico[] = {
    {"AnguloVazio", "", "20", "98", false, Desfecho::Aviso, FaltaDado},
    {"VelocidadeVazia", "45", "", "98", false, Desfecho::Aviso, FaltaDado},
    {"AmbosVazios", "", "", "98", false, Desfecho::Aviso, FaltaDado},
    {"AnguloZero", "0", "20", "98", false, Desfecho::Aviso, Invalidos},
    {"AnguloAcimaDe90", "90,00001", "20", "98", false, Desfecho::Aviso, Invalidos},
    {"VirgulaSo", ",", "20", "98", false, Desfecho::Aviso, Invalidos},
    {"VelocidadeZero", "45", "0", "98", false, Desfecho::Aviso, Invalidos},
    // The gravity field refuses the minus: "-1" typed is 1, a launch like any other.
    {"MenosNaGravidade", "45", "20", "-1", false, Desfecho::Aceita, ""},
    {"GrandeDemaisParaAEscala", "45", "4000000", "98", false, Desfecho::Aviso, NaoExibivel},
    {"PontoNoLocaleDePonto", "4.5", "20", "98", true, Desfecho::Aceita, ""},
    {"VelocidadeDe40Algarismos", "45", "1234567890123456789012345678901234567890", "98", false,
     Desfecho::Erro, "Floating point overflow."},
    {"Aceita", "45", "20", "98", false, Desfecho::Aceita, ""},
    {"AceitaNoLocaleDePonto", "45", "20", "98", true, Desfecho::Aceita, ""},
    {"AceitaComVirgula", "44,5", "20,25", "98", false, Desfecho::Aceita, ""},
    {"AceitaSemGravidade", "45", "20", "0", false, Desfecho::Aceita, ""},
    {"AceitaVertical", "90", "20", "98", false, Desfecho::Aceita, ""},
};

class ComandoGrafico : public JanelaTeste, public ::testing::WithParamInterface<CasoDeGrafico> {};

TEST_P(ComandoGrafico, RecusaOuLanca) {
    const CasoDeGrafico& caso = GetParam();
    if (caso.localeDePonto) janela->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    Lanca(QString::fromUtf8(caso.angulo), QString::fromUtf8(caso.velocidade),
          QString::fromUtf8(caso.gravidade));
    if (caso.desfecho == Desfecho::Aceita) {
        EXPECT_TRUE(caixas.empty());
        EXPECT_TRUE(Bloqueada());
        EXPECT_GT(PixelsPintados(), 0);
        EXPECT_TRUE(controles.LAlcance->isVisible());
        EXPECT_FALSE(controles.Status->Texto(1).isEmpty());
        return;
    }
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_EQ(caixas[0].texto, caso.texto);
    if (caso.desfecho == Desfecho::Aviso) {
        EXPECT_EQ(caixas[0].titulo, "Erro na Entrada de Dados");
        EXPECT_EQ(caixas[0].icone, TIcone::Aviso);
    } else {
        EXPECT_EQ(caixas[0].titulo, "testes_ui");
        EXPECT_EQ(caixas[0].icone, TIcone::Erro);
    }
    // Refused: still Open, nothing drawn or shown, the fields as they were.
    EXPECT_TRUE(Aberta());
    EXPECT_EQ(PixelsPintados(), 0);
    EXPECT_FALSE(controles.LAltura->isVisible());
    EXPECT_FALSE(controles.LAlcance->isVisible());
    EXPECT_TRUE(controles.Status->Texto(1).isEmpty());
    EXPECT_EQ(controles.EditAngulo->text(), QString::fromUtf8(caso.angulo));
    EXPECT_EQ(controles.EditVelocidade->text(), QString::fromUtf8(caso.velocidade));
}

INSTANTIATE_TEST_SUITE_P(Entradas, ComandoGrafico, ::testing::ValuesIn(casosDeGrafico),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(JanelaTeste, OQueORegistroGuardaDeUmGraficoRecusado) {
    Lanca(QString(), QStringLiteral("20"), QStringLiteral("98"));
    EXPECT_EQ(janela->Sessao().Lancamento().Angulo, 0.0f); // an empty field stores nothing
    caixas.clear();
    Lanca(QStringLiteral("45"), QStringLiteral("4000000"), QStringLiteral("98"));
    EXPECT_EQ(janela->Sessao().Lancamento().Angulo, 45.0f);
    EXPECT_EQ(janela->Sessao().Lancamento().Velocidade, 4000000.0f);
    EXPECT_EQ(janela->Sessao().Lancamento().Gravidade, 9.80000019073486328125f);
    EXPECT_EQ(janela->Sessao().Lancamento().Vx, 0.0f); // nothing ran
}

TEST_F(JanelaTeste, OLancamento45x20x98NaTela) {
    Lanca(QStringLiteral("45"), QStringLiteral("20"), QStringLiteral("98"));
    ASSERT_TRUE(caixas.empty());
    ASSERT_TRUE(Bloqueada());
    EXPECT_EQ(janela->Sessao().Lancamento().EscalaPixels, 7);
    EXPECT_EQ(janela->Sessao().Lancamento().EscalaMetros, 1);

    EXPECT_EQ(controles.LAltura->text(), QStringLiteral("Altura máxima = 10,204 metros"));
    EXPECT_EQ(controles.LAltura->pos(), QPoint(172, 288));
    EXPECT_TRUE(controles.LAltura->isVisible());
    EXPECT_EQ(controles.LAlcance->text(), QStringLiteral("Alcance = 40,816 metros"));
    EXPECT_EQ(controles.LAlcance->pos(), QPoint(157, 385));
    EXPECT_TRUE(controles.LAlcance->isVisible());
    for (QLabel* rotulo : {controles.LAltura, controles.LAlcance})
        EXPECT_GE(rotulo->width(), rotulo->fontMetrics().horizontalAdvance(rotulo->text()));
    const char* paineis[] = {"Tempo no ar",
                             "2,886 segundos",
                             "",
                             "Escala (metro/pixel)",
                             "1",
                             "7",
                             "",
                             "tempo: segundos    espaço:metros"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(controles.Status->Texto(i), QString::fromUtf8(paineis[i])) << "panel " << i;

    const QImage tela = Tela();
    struct Pixel {
        int x, y;
        QRgb cor;
    };
    const Pixel pixels[] = {
        // axes and arrowheads
        {30, 200, Branco},
        {30, 80, Branco},
        {300, 380, Branco},
        {600, 380, Branco},
        {600, 373, Branco},
        {600, 387, Branco},
        {601, 373, Navy},
        {614, 380, Branco},
        {615, 380, Navy},
        {23, 90, Branco},
        {37, 90, Branco},
        {30, 76, Branco},
        {30, 75, Navy},
        // the parabola, one pixel a column, its apex at row 309 in columns 162 to 183
        {31, 380, Amarelo},
        {32, 379, Amarelo},
        {33, 378, Amarelo},
        {34, 377, Amarelo},
        {35, 376, Amarelo},
        {314, 379, Amarelo},
        {315, 380, Amarelo},
        {316, 380, Amarelo},
        {162, 309, Amarelo},
        {183, 309, Amarelo},
        {172, 308, Navy},
        {317, 380, Branco},
        {32, 380, Branco},
    };
    for (const Pixel& p : pixels) {
        EXPECT_FALSE(controles.LAltura->geometry().contains(p.x, p.y));
        EXPECT_FALSE(controles.LAlcance->geometry().contains(p.x, p.y));
        EXPECT_EQ(tela.pixel(p.x, p.y), p.cor) << p.x << "," << p.y;
    }
    // The labels blank out the plot where they stand: navy behind white text.
    for (QLabel* rotulo : {controles.LAltura, controles.LAlcance}) {
        int brancos = 0, outros = 0;
        const QRect r = rotulo->geometry();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb cor = tela.pixel(x, y);
                if (cor == Branco) ++brancos;
                if (cor == Amarelo) ++outros;
            }
        EXPECT_GT(brancos, 20) << rotulo->objectName().toStdString();
        EXPECT_EQ(outros, 0) << rotulo->objectName().toStdString();
        EXPECT_EQ(tela.pixel(r.topLeft()), Navy);
    }
    // The panel hides what lies under it.
    EXPECT_NE(tela.pixel(300, 30), Navy);
}

TEST_F(JanelaTeste, UmLancamentoPintaTudoNumaSoPintura) {
    Digita(controles.EditAngulo, QStringLiteral("45"));
    Digita(controles.EditVelocidade, QStringLiteral("20"));
    QCoreApplication::processEvents();
    struct Contador : QObject {
        int pinturas = 0;
        bool eventFilter(QObject*, QEvent* evento) override {
            if (evento->type() == QEvent::Paint) ++pinturas;
            return false;
        }
    } contador;
    janela->installEventFilter(&contador);
    QTest::keyClick(controles.EditVelocidade, Qt::Key_Return);
    EXPECT_EQ(contador.pinturas, 0); // nothing is painted while the command runs
    QCoreApplication::processEvents();
    EXPECT_EQ(contador.pinturas, 1);
    janela->removeEventFilter(&contador);
    EXPECT_TRUE(Bloqueada());
}

TEST_F(JanelaTeste, LimparDeixaTudoNavyEAJanelaAberta) {
    struct Caso {
        const char* angulo;
        const char* velocidade;
        const char* gravidade;
    };
    const Caso casos[] = {
        {"45", "20", "98"}, {"90", "20", "98"}, {"45", "20", "0"},    {"90", "20", "0"},
        {"30", "50", "98"}, {"70", "20", "98"}, {"45", "1000", "98"}, {"89,9", "20", "98"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.angulo) + " " + caso.velocidade + " " + caso.gravidade);
        Lanca(QString::fromUtf8(caso.angulo), QString::fromUtf8(caso.velocidade),
              QString::fromUtf8(caso.gravidade));
        ASSERT_TRUE(Bloqueada());
        ASSERT_GT(PixelsPintados(), 0);
        const TLancamento depoisDoLancamento = janela->Sessao().Lancamento();
        QTest::mouseClick(controles.BLimpar, Qt::LeftButton);

        EXPECT_EQ(PixelsPintados(), 0);
        EXPECT_TRUE(Aberta());
        EXPECT_EQ(QApplication::focusWidget(), controles.EditAngulo);
        EXPECT_TRUE(controles.EditAngulo->text().isEmpty());
        EXPECT_TRUE(controles.EditVelocidade->text().isEmpty());
        EXPECT_EQ(controles.EditGravidade->text(), QString::fromUtf8(caso.gravidade));
        EXPECT_FALSE(controles.LAltura->isVisible());
        EXPECT_FALSE(controles.LAlcance->isVisible());
        EXPECT_TRUE(controles.LAltura->text().isEmpty());
        EXPECT_TRUE(controles.LAlcance->text().isEmpty());
        for (int i : {1, 2, 4, 5, 6})
            EXPECT_TRUE(controles.Status->Texto(i).isEmpty()) << "panel " << i;
        EXPECT_EQ(controles.Status->Texto(0), QStringLiteral("Tempo no ar"));
        EXPECT_EQ(controles.Status->Texto(3), QStringLiteral("Escala (metro/pixel)"));
        EXPECT_EQ(memcmp(&depoisDoLancamento, &janela->Sessao().Lancamento(), sizeof(TLancamento)),
                  0);

        const QImage tela = Tela();
        int outros = 0;
        for (int y = 60; y < 414; ++y)
            for (int x = 0; x < 632; ++x)
                if (tela.pixel(x, y) != Navy) ++outros;
        EXPECT_EQ(outros, 0);
        EXPECT_TRUE(caixas.empty());
    }
}

TEST_F(JanelaTeste, DepoisDeLimparAVirgulaPodeSerDigitadaDeNovo) {
    Lanca(QStringLiteral("44,5"), QStringLiteral("20,5"), QStringLiteral("98"));
    ASSERT_TRUE(Bloqueada());
    EXPECT_EQ(janela->Sessao().Virgula(TCampo::Angulo), 1);
    QTest::mouseClick(controles.BLimpar, Qt::LeftButton);
    EXPECT_EQ(janela->Sessao().Virgula(TCampo::Angulo), 0);
    EXPECT_EQ(janela->Sessao().Virgula(TCampo::Velocidade), 0);
    Digita(controles.EditAngulo, QStringLiteral("1,5"));
    Digita(controles.EditVelocidade, QStringLiteral(",5"));
    EXPECT_EQ(controles.EditAngulo->text(), QStringLiteral("1,5"));
    EXPECT_EQ(controles.EditVelocidade->text(), QStringLiteral(",5"));
}

TEST_F(JanelaTeste, EnterLogoDepoisDeLimparAvisaQueFaltaDado) {
    Lanca(QStringLiteral("45"), QStringLiteral("20"), QStringLiteral("98"));
    QTest::mouseClick(controles.BLimpar, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), controles.EditAngulo);
    Enter(QApplication::focusWidget());
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_EQ(caixas[0].texto, FaltaDado);
    EXPECT_TRUE(Aberta());
}

TEST_F(JanelaTeste, EnterNumaEntradaClicaGraficoSoNaJanelaAberta) {
    struct Caso {
        const char* nome;
        int campo; // 0 angle, 1 speed, 2 gravity
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        bool lanca;
    };
    const Caso casos[] = {
        {"Return no angulo", 0, Qt::Key_Return, Qt::NoModifier, true},
        {"Return na velocidade", 1, Qt::Key_Return, Qt::NoModifier, true},
        {"Return na gravidade", 2, Qt::Key_Return, Qt::NoModifier, true},
        {"Enter do teclado numerico", 1, Qt::Key_Enter, Qt::KeypadModifier, true},
        {"Shift+Return", 0, Qt::Key_Return, Qt::ShiftModifier, false},
        {"Ctrl+Return", 1, Qt::Key_Return, Qt::ControlModifier, false},
        {"Alt+Return", 2, Qt::Key_Return, Qt::AltModifier, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QWidget* campos[] = {controles.EditAngulo, controles.EditVelocidade,
                             controles.EditGravidade};
        Digita(controles.EditAngulo, QStringLiteral("45"));
        Digita(controles.EditVelocidade, QStringLiteral("20"));
        campos[caso.campo]->setFocus();
        Enter(campos[caso.campo], caso.tecla, caso.modificadores);
        EXPECT_TRUE(caixas.empty());
        EXPECT_EQ(Bloqueada(), caso.lanca);
        EXPECT_EQ(Aberta(), !caso.lanca);
        if (!caso.lanca) continue;

        // Locked: Enter where it was, and where the focus went, does nothing.
        const int pintados = PixelsPintados();
        Enter(campos[caso.campo]);
        Enter(QApplication::focusWidget());
        EXPECT_TRUE(caixas.empty());
        EXPECT_TRUE(Bloqueada());
        EXPECT_EQ(PixelsPintados(), pintados);
        QTest::mouseClick(controles.BLimpar, Qt::LeftButton);
        ASSERT_TRUE(Aberta());
    }
}

TEST_F(JanelaTeste, AposOLancamentoOFocoNaoCaiNumBotao) {
    Digita(controles.EditAngulo, QStringLiteral("45"));
    Digita(controles.EditVelocidade, QStringLiteral("20"));
    Enter(controles.EditVelocidade);
    ASSERT_TRUE(Bloqueada());
    EXPECT_EQ(QApplication::focusWidget(), janela.get());
    // So a second Enter does not open the About dialog.
    Enter(QApplication::focusWidget());
    EXPECT_TRUE(Bloqueada());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(JanelaTeste, AltGEAltLSoComOBotaoHabilitado) {
    // In CI's whole Windows suite under Wine, Alt+G after the refused Alt+L twice reached no button
    // (never alone, in its shard, or with the machine loaded): until that is understood it runs on
    // Linux, arm64 and Debian 13 only, where the access keys are the same Qt code.
    if (qgetenv("KOPLA_EMULADOR") == "wine")
        GTEST_SKIP() << "Alt+G after a refused Alt+L is unreliable in the whole suite under wine";
    Digita(controles.EditAngulo, QStringLiteral("45"));
    Digita(controles.EditVelocidade, QStringLiteral("20"));
    // Open: Alt+L does nothing.
    QTest::keyClick(controles.EditVelocidade, Qt::Key_L, Qt::AltModifier);
    QTest::qWait(250);
    EXPECT_TRUE(Aberta());
    EXPECT_EQ(controles.EditVelocidade->text(), QStringLiteral("20"));
    // Open: Alt+G runs the Graph command.
    QTest::keyClick(controles.EditVelocidade, Qt::Key_G, Qt::AltModifier);
    ESPERA_QUE(Bloqueada());
    EXPECT_TRUE(caixas.empty());
    EXPECT_TRUE(controles.LAltura->isVisible());
    // Locked: Alt+G does nothing.
    const int pintados = PixelsPintados();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
    QTest::qWait(250);
    EXPECT_TRUE(Bloqueada());
    EXPECT_EQ(PixelsPintados(), pintados);
    EXPECT_TRUE(caixas.empty());
    // Locked: Alt+L clears.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    ESPERA_QUE(Aberta());
    EXPECT_EQ(PixelsPintados(), 0);
    EXPECT_EQ(QApplication::focusWidget(), controles.EditAngulo);
}

TEST_F(JanelaTeste, ALetraSozinhaNumBotaoComFocoClicaOBotaoDaTecla) {
    Digita(controles.EditAngulo, QStringLiteral("45"));
    Digita(controles.EditVelocidade, QStringLiteral("20"));
    controles.BSobre->setFocus();
    QTest::keyClick(controles.BSobre, Qt::Key_L); // "&Limpar" is disabled
    EXPECT_TRUE(Aberta());
    QTest::keyClick(controles.BSobre, Qt::Key_G, Qt::ShiftModifier);
    EXPECT_TRUE(Bloqueada());
    controles.BSair->setFocus();
    QTest::keyClick(controles.BSair, Qt::Key_G); // "&Gráfico" is disabled now
    EXPECT_TRUE(Bloqueada());
    EXPECT_TRUE(caixas.empty());
    QTest::keyClick(controles.BSair, Qt::Key_L);
    EXPECT_TRUE(Aberta());
    controles.BGrafico->setFocus();
    QTest::keyClick(controles.BGrafico, Qt::Key_S);
    EXPECT_EQ(saidas, std::vector<int>{0});
}

TEST_F(JanelaTeste, OBotaoComFocoTomaEnterEEspaco) {
    Digita(controles.EditAngulo, QStringLiteral("45"));
    Digita(controles.EditVelocidade, QStringLiteral("20"));
    controles.BGrafico->setFocus();
    Enter(controles.BGrafico);
    EXPECT_TRUE(Bloqueada());
    controles.BLimpar->setFocus();
    QTest::keyClick(controles.BLimpar, Qt::Key_Space);
    EXPECT_TRUE(Aberta());
    controles.BSair->setFocus();
    Enter(controles.BSair);
    EXPECT_EQ(saidas, std::vector<int>{0});
}

TEST_F(JanelaTeste, EscNaoFazNada) {
    Digita(controles.EditAngulo, QStringLiteral("45"));
    for (QWidget* alvo :
         std::initializer_list<QWidget*>{controles.EditAngulo, controles.BGrafico, janela.get()})
        QTest::keyClick(alvo, Qt::Key_Escape);
    EXPECT_TRUE(Aberta());
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(controles.EditAngulo->text(), QStringLiteral("45"));
    EXPECT_TRUE(caixas.empty());
    EXPECT_TRUE(saidas.empty());
}

std::vector<QWidget*> Percorre(Qt::Key tecla, Qt::KeyboardModifiers mod, int passos) {
    std::vector<QWidget*> ordem;
    for (int i = 0; i < passos; ++i) {
        QTest::keyClick(QApplication::focusWidget(), tecla, mod);
        ordem.push_back(QApplication::focusWidget());
    }
    return ordem;
}

TEST_F(JanelaTeste, OrdemDeTabulacaoNosDoisEstados) {
    EXPECT_EQ(Percorre(Qt::Key_Tab, Qt::NoModifier, 6),
              (std::vector<QWidget*>{controles.EditVelocidade, controles.EditGravidade,
                                     controles.BGrafico, controles.BSobre, controles.BSair,
                                     controles.EditAngulo}));
    EXPECT_EQ(Percorre(Qt::Key_Backtab, Qt::ShiftModifier, 6),
              (std::vector<QWidget*>{controles.BSair, controles.BSobre, controles.BGrafico,
                                     controles.EditGravidade, controles.EditVelocidade,
                                     controles.EditAngulo}));

    Digita(controles.EditAngulo, QStringLiteral("45"));
    Digita(controles.EditVelocidade, QStringLiteral("20"));
    Enter(controles.EditVelocidade);
    ASSERT_TRUE(Bloqueada());
    EXPECT_EQ(Percorre(Qt::Key_Tab, Qt::NoModifier, 4),
              (std::vector<QWidget*>{controles.BLimpar, controles.BSobre, controles.BSair,
                                     controles.BLimpar}));
    EXPECT_EQ(Percorre(Qt::Key_Backtab, Qt::ShiftModifier, 3),
              (std::vector<QWidget*>{controles.BSair, controles.BSobre, controles.BLimpar}));
}

TEST_F(JanelaTeste, OGraficoComAsEntradasBloqueadasNaoMudaNada) {
    Lanca(QStringLiteral("45"), QStringLiteral("20"), QStringLiteral("98"));
    ASSERT_TRUE(Bloqueada());
    const QImage antes = janela->ImagemDoGrafico().copy();
    const TLancamento registro = janela->Sessao().Lancamento();
    const QString altura = controles.LAltura->text();
    janela->BGraficoClick();
    EXPECT_TRUE(Bloqueada()); // touches nothing else
    EXPECT_EQ(janela->ImagemDoGrafico(), antes);
    EXPECT_EQ(std::memcmp(&registro, &janela->Sessao().Lancamento(), sizeof(TLancamento)), 0);
    EXPECT_EQ(controles.LAltura->text(), altura);
    EXPECT_TRUE(caixas.empty());
}

TEST_F(JanelaTeste, SairTerminaOProcessoComZeroNosDoisEstados) {
    QTest::mouseClick(controles.BSair, Qt::LeftButton);
    EXPECT_EQ(saidas, std::vector<int>{0});
    Lanca(QStringLiteral("45"), QStringLiteral("20"), QStringLiteral("98"));
    ASSERT_TRUE(Bloqueada());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    ESPERA_QUE(saidas == (std::vector<int>{0, 0}));
    EXPECT_TRUE(caixas.empty());
}

} // namespace
