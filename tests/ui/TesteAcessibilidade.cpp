// What a screen reader finds in the windows, through Qt's accessibility interfaces on the real
// widgets: roles, names, descriptions and access keys, the status panels, the plot's text
// alternative and the reader's focus, and the focus after an error box. Offscreen, Qt sends no
// accessibility events at all; the events, over the real AT-SPI bus, are the end-to-end test's
// (tests/e2e/acessibilidade.sh).
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "Espera.h"
#include "Janela.h"
#include "Versao.h"
#include "plot/TextoDoGrafico.h"
#include "ui/BarraDeStatus.h"
#include "ui/FSobre.h"
#include "ui/SpinEdit.h"
#include "ui/acessivel/Acessibilidade.h"
#include "ui/acessivel/Falas.h"

namespace {

std::vector<QAccessibleInterface*> Descendentes(QAccessibleInterface* raiz) {
    std::vector<QAccessibleInterface*> todos;
    for (int i = 0; i < raiz->childCount(); ++i) {
        QAccessibleInterface* filho = raiz->child(i);
        if (!filho) continue;
        todos.push_back(filho);
        for (QAccessibleInterface* neto : Descendentes(filho))
            todos.push_back(neto);
    }
    return todos;
}

// A window is a frame (Qt's Window), a dialog or an alert; Qt's Border is a frame too.
bool PapelDeJanela(QAccessible::Role papel) {
    return papel == QAccessible::Window || papel == QAccessible::Dialog ||
           papel == QAccessible::AlertMessage || papel == QAccessible::Border;
}

// The window as a screen reader sees it.
class AcessibilidadeTeste : public JanelaTeste {
protected:
    QAccessibleInterface* Raiz() { return QAccessible::queryAccessibleInterface(janela.get()); }

    // The control's interface as the tree holds it (none when the tree leaves it out).
    QAccessibleInterface* NaArvore(QObject* controle) {
        for (QAccessibleInterface* interface : Descendentes(Raiz()))
            if (interface->object() == controle) return interface;
        return nullptr;
    }

    QAccessibleInterface* Grafico() {
        return NaArvore(janela->findChild<TAreaDoGrafico*>(QString(), Qt::FindDirectChildrenOnly));
    }

    // The names of the status bar's children.
    std::vector<QString> TextosDaBarra() {
        std::vector<QString> textos;
        QAccessibleInterface* barra = NaArvore(controles.Status);
        if (!barra) return textos;
        for (int i = 0; i < barra->childCount(); ++i)
            textos.push_back(barra->child(i)->text(QAccessible::Name));
        return textos;
    }
};

const char* const DicaAngulo =
    "Informe aqui o ângulo. Deve ser maior que 0° e menor ou igual a 90°";
const char* const DicaVelocidade = "Informe a velocidade inicial em metros por segundo";

TEST_F(AcessibilidadeTeste, AJanelaEUmQuadroSemJanelasNemRotulosDeDesenhoDentro) {
    QAccessibleInterface* raiz = Raiz();
    ASSERT_NE(raiz, nullptr);
    EXPECT_EQ(raiz->role(), QAccessible::Window);
    EXPECT_EQ(raiz->text(QAccessible::Name), QStringLiteral("KOPLA - Balistrel"));
    for (QAccessibleInterface* interface : Descendentes(raiz)) {
        EXPECT_FALSE(PapelDeJanela(interface->role()))
            << interface->text(QAccessible::Name).toStdString();
        EXPECT_EQ(interface->parent()->indexOfChild(interface) >= 0, true)
            << interface->text(QAccessible::Name).toStdString();
    }
    for (QLabel* rotulo : {controles.LOrigem, controles.LTopoEsquerdo, controles.LTopoDireito,
                           controles.LFim, controles.LGrafico})
        EXPECT_EQ(NaArvore(rotulo), nullptr) << rotulo->text().toStdString();
    // The command panel is a panel, not the frame a reader would take for the window.
    ASSERT_NE(NaArvore(controles.PainelDeComandos), nullptr);
    EXPECT_EQ(NaArvore(controles.PainelDeComandos)->role(), QAccessible::Pane);
}

TEST_F(AcessibilidadeTeste, CadaControleTemPapelNomeDescricaoETeclaDeAcesso) {
    struct Caso {
        QWidget* controle;
        QAccessible::Role papel;
        const char* nome;
        const char* descricao;
        const char* acesso; // nullptr: no press action to ask
    };
    const Caso casos[] = {
        {controles.EditAngulo, QAccessible::EditableText, "Ângulo", DicaAngulo, nullptr},
        {controles.EditVelocidade, QAccessible::EditableText, "Velocidade Inicial", DicaVelocidade,
         nullptr},
        {controles.EditGravidade, QAccessible::SpinBox, "Gravidade (x10)", DescricaoDaGravidade,
         nullptr},
        {controles.gbAngulo, QAccessible::Grouping, "Ângulo", "", nullptr},
        {controles.gbVel, QAccessible::Grouping, "Velocidade Inicial", "", nullptr},
        {controles.gbGravidade, QAccessible::Grouping, "Gravidade (x10)", "", nullptr},
        {controles.BGrafico, QAccessible::Button, "Gráfico", "Desenha o Gráfico", "Alt+G"},
        {controles.BLimpar, QAccessible::Button, "Limpar", "Limpa o gráfico e os valores", nullptr},
        {controles.BSair, QAccessible::Button, "Sair", "Sair do programa", "Alt+S"},
        {controles.BSobre, QAccessible::Button, "Sobre...",
         "Mostra o nome do programa, o autor e o contato", ""},
        {controles.Status, QAccessible::StatusBar, "", "", nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QAccessibleInterface* interface = NaArvore(caso.controle);
        ASSERT_NE(interface, nullptr);
        EXPECT_EQ(interface->role(), caso.papel);
        EXPECT_EQ(interface->text(QAccessible::Name), QString::fromUtf8(caso.nome));
        EXPECT_EQ(interface->text(QAccessible::Description), QString::fromUtf8(caso.descricao));
        if (!caso.acesso) continue;
        QAccessibleActionInterface* acoes = interface->actionInterface();
        ASSERT_NE(acoes, nullptr);
        const QStringList teclas =
            acoes->keyBindingsForAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(teclas.join(QLatin1Char(' ')), QString::fromUtf8(caso.acesso));
    }
}

TEST_F(AcessibilidadeTeste, AGravidadeEUmCampoGiratorioEditavelComValorETexto) {
    QAccessibleInterface* campo = NaArvore(controles.EditGravidade);
    ASSERT_NE(campo, nullptr);
    EXPECT_TRUE(campo->state().editable);
    ASSERT_NE(campo->valueInterface(), nullptr);
    ASSERT_NE(campo->textInterface(), nullptr);
    ASSERT_NE(campo->editableTextInterface(), nullptr);
    EXPECT_EQ(campo->valueInterface()->currentValue().toInt(), 98);
    EXPECT_EQ(campo->textInterface()->text(0, campo->textInterface()->characterCount()),
              QStringLiteral("98"));
    // A reader that writes a value writes the field's.
    campo->valueInterface()->setCurrentValue(78);
    EXPECT_EQ(controles.EditGravidade->text(), QStringLiteral("78"));
    campo->editableTextInterface()->replaceText(0, campo->textInterface()->characterCount(),
                                                QStringLiteral("12"));
    EXPECT_EQ(controles.EditGravidade->Value(), 12);
}

TEST_F(AcessibilidadeTeste, ABarraDeStatusDizCadaResultadoComSuaUnidade) {
    QAccessibleInterface* barra = NaArvore(controles.Status);
    ASSERT_NE(barra, nullptr);
    // The panels' own texts while no run is shown; the spacers say nothing and are left out.
    const std::vector<QString> noInicio{QStringLiteral("Tempo no ar"),
                                        QStringLiteral("Escala (metro/pixel)"),
                                        QStringLiteral("tempo: segundos    espaço:metros")};
    const auto confereItens = [&] {
        for (int i = 0; i < barra->childCount(); ++i) {
            QAccessibleInterface* item = barra->child(i);
            EXPECT_EQ(item->role(), QAccessible::StaticText);
            EXPECT_EQ(item->parent(), barra);
            EXPECT_EQ(barra->indexOfChild(item), i);
            // On the bar, and each on a place of its own, where a reader's review finds it.
            EXPECT_TRUE(barra->rect().contains(item->rect())) << i;
            EXPECT_FALSE(item->rect().isEmpty()) << i;
            for (int j = 0; j < i; ++j)
                EXPECT_FALSE(item->rect().intersects(barra->child(j)->rect())) << i << " " << j;
        }
    };
    EXPECT_EQ(TextosDaBarra(), noInicio);
    confereItens();

    // A run: every result with its unit, the height and the range too, though their labels are
    // on the plot. The panels show what they always showed.
    Lanca(QStringLiteral("45"), QStringLiteral("20"), QStringLiteral("98"));
    ASSERT_TRUE(Bloqueada());
    const std::vector<QString> depois{QStringLiteral("Tempo no ar: 2,886 segundos"),
                                      QStringLiteral("Escala: 1 metro para 7 pixels"),
                                      QStringLiteral("Altura máxima = 10,204 metros"),
                                      QStringLiteral("Alcance = 40,816 metros")};
    EXPECT_EQ(TextosDaBarra(), depois);
    confereItens();
    EXPECT_EQ(controles.Status->Texto(1), QStringLiteral("2,886 segundos"));
    EXPECT_EQ(controles.Status->Texto(4), QStringLiteral("1"));
    QTest::mouseClick(controles.BLimpar, Qt::LeftButton);
    EXPECT_EQ(TextosDaBarra(), noInicio);

    // Zero gravity: "M.U." in words.
    Lanca(QStringLiteral("30"), QStringLiteral("20"), QStringLiteral("0"));
    ASSERT_TRUE(Bloqueada());
    ASSERT_FALSE(TextosDaBarra().empty());
    EXPECT_EQ(TextosDaBarra().front(), QStringLiteral("Tempo no ar: M.U. (movimento uniforme)"));
}

// A field's text is one run of attributes: a reader that joins the runs reads it whole.
TEST_F(AcessibilidadeTeste, OTextoDeCadaCampoEUmaSoCorridaDeAtributos) {
    const std::pair<QWidget*, QLineEdit*> campos[] = {
        {controles.EditAngulo, controles.EditAngulo},
        {controles.EditVelocidade, controles.EditVelocidade},
        {controles.EditGravidade, controles.EditGravidade->Editor()},
    };
    for (const auto& [campo, editor] : campos) {
        SCOPED_TRACE(campo->objectName().toStdString());
        editor->setText(QStringLiteral("95"));
        QAccessibleTextInterface* texto = NaArvore(campo)->textInterface();
        ASSERT_NE(texto, nullptr);
        EXPECT_EQ(texto->text(0, texto->characterCount()), QStringLiteral("95"));
        for (int posicao = 0; posicao <= 2; ++posicao) {
            int inicio = -1, fim = -1;
            texto->attributes(posicao, &inicio, &fim);
            EXPECT_EQ(inicio, 0) << posicao;
            EXPECT_EQ(fim, 2) << posicao;
        }
        // Each character where the field shows it, left to right.
        const QRect nove = texto->characterRect(0), cinco = texto->characterRect(1);
        EXPECT_FALSE(nove.isEmpty());
        EXPECT_LT(nove.left(), cinco.left());
        EXPECT_EQ(texto->offsetAtPoint(cinco.center()), 1);
    }
}

// The window has no default button: Qt's "the focused button is the default" is not reported,
// whatever holds the focus.
TEST_F(AcessibilidadeTeste, NenhumBotaoSeDizPadrao) {
    const auto padroes = [&] {
        std::vector<std::string> nomes;
        for (QPushButton* botao :
             {controles.BGrafico, controles.BLimpar, controles.BSobre, controles.BSair})
            if (NaArvore(botao)->state().defaultButton)
                nomes.push_back(botao->objectName().toStdString());
        return nomes;
    };
    for (QWidget* foco : std::initializer_list<QWidget*>{controles.EditAngulo, controles.BGrafico,
                                                         controles.BSobre, controles.BSair}) {
        SCOPED_TRACE(foco->objectName().toStdString());
        foco->setFocus();
        ESPERA_QUE(foco->hasFocus());
        // Qt's own answer, which a reader would otherwise hear.
        if (auto* botao = qobject_cast<QPushButton*>(foco)) {
            EXPECT_TRUE(botao->isDefault());
        }
        EXPECT_EQ(padroes(), std::vector<std::string>{});
    }
}

// The plot says what the window shows: each result label that shows and the status panels.
TEST_F(AcessibilidadeTeste, OGraficoDizOQueAJanelaMostraAntesDepoisEAposLimpar) {
    struct Caso {
        const char* angulo;
        const char* velocidade;
        const char* gravidade;
    };
    const Caso casos[] = {
        {"45", "20", "98"}, {"90", "20", "98"},   {"45", "20", "0"},
        {"90", "20", "0"},  {"45", "1000", "98"},
    };
    QAccessibleInterface* grafico = Grafico();
    ASSERT_NE(grafico, nullptr);
    EXPECT_EQ(grafico->role(), QAccessible::Chart);
    EXPECT_EQ(grafico->text(QAccessible::Name), QStringLiteral("Gráfico da trajetória"));
    EXPECT_EQ(grafico->text(QAccessible::Description), QStringLiteral("Gráfico vazio"));
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.angulo) + " " + caso.velocidade + " " + caso.gravidade);
        Lanca(QString::fromUtf8(caso.angulo), QString::fromUtf8(caso.velocidade),
              QString::fromUtf8(caso.gravidade));
        ASSERT_TRUE(Bloqueada());
        const QString descricao = grafico->text(QAccessible::Description);
        for (QLabel* rotulo : {controles.LAltura, controles.LAlcance})
            if (rotulo->isVisible()) {
                EXPECT_TRUE(descricao.contains(rotulo->text()));
            }
        EXPECT_TRUE(
            descricao.contains(QStringLiteral("Tempo no ar: ") + controles.Status->Texto(1)))
            << descricao.toStdString();
        EXPECT_TRUE(descricao.contains(QStringLiteral("Escala: ") + controles.Status->Texto(4) +
                                       QStringLiteral(" metro")))
            << descricao.toStdString();
        EXPECT_TRUE(descricao.contains(QStringLiteral("para ") + controles.Status->Texto(5) +
                                       QStringLiteral(" pixel")))
            << descricao.toStdString();
        EXPECT_TRUE(descricao.contains(QStringLiteral("ângulo de ") +
                                       QString::fromUtf8(caso.angulo) + QStringLiteral(" graus")))
            << descricao.toStdString();
        QTest::mouseClick(controles.BLimpar, Qt::LeftButton);
        EXPECT_EQ(grafico->text(QAccessible::Description), QStringLiteral("Gráfico vazio"));
    }
}

// A reader that meets a label hidden never learns that it became visible (Qt says only that it
// shows), so the result labels are in the tree only while they show.
TEST_F(AcessibilidadeTeste, OsRotulosDeResultadoEstaoNaArvoreSoEnquantoAparecem) {
    auto confere = [this](bool aparecem) {
        for (QLabel* rotulo : {controles.LAltura, controles.LAlcance}) {
            EXPECT_EQ(!rotulo->isHidden(), aparecem) << rotulo->objectName().toStdString();
            QAccessibleInterface* interface = NaArvore(rotulo);
            EXPECT_EQ(interface != nullptr, aparecem) << rotulo->objectName().toStdString();
            if (interface) {
                EXPECT_EQ(interface->text(QAccessible::Name), rotulo->text());
            }
        }
    };
    confere(false);
    Lanca(QStringLiteral("45"), QStringLiteral("20"), QStringLiteral("98"));
    ASSERT_TRUE(Bloqueada());
    confere(true);
    QTest::mouseClick(controles.BLimpar, Qt::LeftButton);
    confere(false);
    Lanca(QStringLiteral("30"), QStringLiteral("20"), QStringLiteral("98"));
    ASSERT_TRUE(Bloqueada());
    confere(true);
}

TEST_F(AcessibilidadeTeste, AposOLancamentoOFocoDoLeitorEstaNoGraficoEEnterNadaFaz) {
    QAccessibleInterface* grafico = Grafico();
    ASSERT_NE(grafico, nullptr);
    EXPECT_FALSE(grafico->state().focused);
    EXPECT_EQ(Raiz()->focusChild(), NaArvore(controles.EditAngulo));

    Digita(controles.EditAngulo, QStringLiteral("45"));
    Digita(controles.EditVelocidade, QStringLiteral("20"));
    Enter(controles.EditVelocidade);
    ASSERT_TRUE(Bloqueada());
    // The keyboard focus stays on the window itself; the reader's is on the plot, which holds
    // the results.
    EXPECT_EQ(QApplication::focusWidget(), janela.get());
    EXPECT_TRUE(grafico->state().focused);
    EXPECT_TRUE(grafico->state().focusable);
    EXPECT_FALSE(Raiz()->state().focused);
    EXPECT_EQ(Raiz()->focusChild(), grafico);
    const QString descricao = grafico->text(QAccessible::Description);
    for (const QString& resultado : {controles.LAltura->text(), controles.LAlcance->text(),
                                     controles.Status->Texto(1), controles.Status->Texto(5)})
        EXPECT_TRUE(descricao.contains(resultado)) << resultado.toStdString();

    Enter(QApplication::focusWidget());
    EXPECT_TRUE(Bloqueada());
    EXPECT_TRUE(caixas.empty());
    EXPECT_EQ(Raiz()->focusChild(), grafico);
    // "&Limpar", enabled now, with its access key.
    QAccessibleActionInterface* limpar = NaArvore(controles.BLimpar)->actionInterface();
    ASSERT_NE(limpar, nullptr);
    EXPECT_EQ(limpar->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{QStringLiteral("Alt+L")});

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), controles.BLimpar);
    EXPECT_FALSE(grafico->state().focused);
    EXPECT_EQ(Raiz()->focusChild(), NaArvore(controles.BLimpar));
}

TEST_F(AcessibilidadeTeste, OGraficoNaoPintaNemTomaOMouseNemOTeclado) {
    auto* area = janela->findChild<TAreaDoGrafico*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(area->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Between the command panel and the status bar, under every other control.
    EXPECT_EQ(area->geometry(), QRect(0, 60, 632, 354));
    const QObjectList irmaos = janela->children();
    for (QObject* irmao : irmaos)
        if (irmao != area && irmao->isWidgetType()) {
            EXPECT_LT(irmaos.indexOf(area), irmaos.indexOf(irmao))
                << irmao->objectName().toStdString();
        }
}

// An error box is about the text of one field: the focus goes back to that field, wherever Enter
// was pressed; a warning box sends it to the field to mend.
TEST_F(AcessibilidadeTeste, AposACaixaDeErroOFocoVoltaAoCampoDoTexto) {
    enum Campo { Angulo, Velocidade };
    struct Caso {
        const char* nome;
        const char* angulo;
        const char* velocidade;
        Campo enterEm;
        Campo foco;
        bool erro;
    };
    const Caso casos[] = {
        {"ponto no angulo", "4.5", "20", Velocidade, Angulo, true},
        {"ponto na velocidade", "45", "2.0", Angulo, Velocidade, true},
        {"velocidade de 40 algarismos", "45", "1234567890123456789012345678901234567890", Angulo,
         Velocidade, true},
        {"angulo de 40 algarismos", "1234567890123456789012345678901234567890", "20", Velocidade,
         Angulo, true},
        {"os dois sem numero", "x", "y", Velocidade, Angulo, true},
        {"angulo vazio", "", "20", Velocidade, Angulo, false},
        {"velocidade zero", "45", "0", Angulo, Velocidade, false},
    };
    QLineEdit* campos[] = {controles.EditAngulo, controles.EditVelocidade};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        caixas.clear();
        // Pasted, as only a paste brings such texts under a decimal-comma locale.
        controles.EditAngulo->setText(QString::fromUtf8(caso.angulo));
        controles.EditVelocidade->setText(QString::fromUtf8(caso.velocidade));
        campos[caso.enterEm]->setFocus();
        Enter(campos[caso.enterEm]);
        ASSERT_EQ(caixas.size(), 1u);
        EXPECT_EQ(caixas[0].icone == TIcone::Erro, caso.erro);
        EXPECT_EQ(QApplication::focusWidget(), campos[caso.foco]);
        EXPECT_TRUE(Aberta());
    }
}

// After any box the focus is in the field to mend, whatever had it before (here "&Gráfico",
// clicked with the mouse): the first empty field, the first field out of range, the field whose
// text did not convert. The next keys go into that field and nowhere else.
TEST_F(AcessibilidadeTeste, AposCadaCaixaOFocoVaiAoCampoACorrigir) {
    enum Campo { Angulo, Velocidade, Gravidade };
    struct Caso {
        const char* nome;
        const char* angulo;
        const char* velocidade;
        const char* gravidade;
        Campo foco;
    };
    const Caso casos[] = {
        {"angulo vazio", "", "20", "98", Angulo},
        {"velocidade vazia", "45", "", "98", Velocidade},
        {"os dois vazios", "", "", "98", Angulo},
        {"velocidade vazia e angulo fora da faixa", "0", "", "98", Velocidade},
        {"angulo zero", "0", "20", "98", Angulo},
        {"angulo acima de 90", "91", "20", "98", Angulo},
        {"velocidade zero", "45", "0", "98", Velocidade},
        {"gravidade negativa", "45", "20", "-1", Gravidade},
        {"angulo e velocidade fora", "0", "0", "-1", Angulo},
        {"velocidade e gravidade fora", "45", "0", "-1", Velocidade},
        {"angulo que nao converte", "4.5", "20", "98", Angulo},
        {"velocidade que nao converte", "45", "2.0", "98", Velocidade},
        {"grande demais para a escala", "45", "4000000", "98", Angulo},
    };
    QWidget* const campos[] = {controles.EditAngulo, controles.EditVelocidade,
                               controles.EditGravidade};
    QLineEdit* const textos[] = {controles.EditAngulo, controles.EditVelocidade,
                                 controles.EditGravidade->Editor()};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        caixas.clear();
        controles.EditAngulo->setText(QString::fromUtf8(caso.angulo));
        controles.EditVelocidade->setText(QString::fromUtf8(caso.velocidade));
        // Set, not typed: the field takes no minus from the keyboard.
        controles.EditGravidade->Editor()->setText(QString::fromUtf8(caso.gravidade));
        QTest::mouseClick(controles.BGrafico, Qt::LeftButton);
        ASSERT_EQ(caixas.size(), 1u);
        ASSERT_TRUE(Aberta());
        EXPECT_EQ(QApplication::focusWidget(), campos[caso.foco]);
        // What the user types next lands in that field, after its text.
        QString esperados[3];
        for (int i = 0; i < 3; ++i)
            esperados[i] = textos[i]->text();
        esperados[caso.foco] += QStringLiteral("7");
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(textos[i]->text(), esperados[i]) << i;
    }
}

TEST(AcessibilidadeDoSobre, ODialogoDizSeusTextosSemQuadrosDentro) {
    TFormSobre dialogo;
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(&dialogo);
    ASSERT_NE(interface, nullptr);
    EXPECT_EQ(interface->role(), QAccessible::Dialog);
    EXPECT_EQ(interface->text(QAccessible::Name), QStringLiteral("KOPLA"));
    const QString descricao = interface->text(QAccessible::Description);
    for (const QString& texto :
         {QStringLiteral("KOPLA"), QStringLiteral("BALISTREL"),
          QString::fromUtf8(Versao::Autor).toUpper(), QString::fromUtf8(Versao::Contato)})
        EXPECT_TRUE(descricao.contains(texto)) << texto.toStdString();
    for (QAccessibleInterface* filho : Descendentes(interface))
        EXPECT_FALSE(PapelDeJanela(filho->role())) << filho->text(QAccessible::Name).toStdString();
}

// The text alternative on its own: the texts of a run, as the plot module writes them.
TEST(DescricaoDoGrafico, JuntaOsResultadosComSuasUnidadesEOQueFoiLancado) {
    struct Caso {
        const char* nome;
        TTextos textos;
        const char* esperada;
    };
    auto textos = [](TRotulo altura, TRotulo alcance, const char* tempo, const char* metros,
                     const char* pixels) {
        TTextos t;
        t.LAltura = altura;
        t.LAlcance = alcance;
        t.Paineis[1] = tempo;
        t.Paineis[4] = metros;
        t.Paineis[5] = pixels;
        return t;
    };
    const TEntradasDoGrafico entradas{"45", "20", "98"};
    const std::string lancado = "Lançamento com ângulo de 45 graus, velocidade inicial de 20 "
                                "metros por segundo e gravidade (x10) 98.";
    const Caso casos[] = {
        {"nada mostrado", TTextos{}, "Gráfico vazio"},
        {"metros por pixel",
         textos({"Altura máxima = 10,204 metros", 172, 288, true},
                {"Alcance = 40,816 metros", 157, 385, true}, "2,886 segundos", "1", "7"),
         "Altura máxima = 10,204 metros. Alcance = 40,816 metros. Tempo no ar: 2,886 segundos. "
         "Escala: 1 metro para 7 pixels. "},
        {"pixel por metros",
         textos({"Altura máxima = 25.510,205 metros", 313, 218, true},
                {"Alcance = 102.040,820 metros", 298, 385, true}, "2,405 minutos", "180", "1"),
         "Altura máxima = 25.510,205 metros. Alcance = 102.040,820 metros. Tempo no ar: 2,405 "
         "minutos. Escala: 180 metros para 1 pixel. "},
        {"uniforme oblíquo",
         textos({"", 544, 136, false}, {"Movimento Uniforme", 100, 385, true}, "M.U.", "1", "1"),
         "Movimento Uniforme. Tempo no ar: M.U. (movimento uniforme). Escala: 1 metro para 1 "
         "pixel. "},
        {"rotulo escondido nao conta",
         textos({"Altura máxima = 1,000 metros", 30, 196, false},
                {"Alcance = 0,000 metros", 15, 385, true}, "1,000 segundos", "1", "8"),
         "Alcance = 0,000 metros. Tempo no ar: 1,000 segundos. Escala: 1 metro para 8 pixels. "},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::string descricao = DescricaoDoGrafico(caso.textos, entradas);
        if (caso.textos.Paineis[1].empty())
            EXPECT_EQ(descricao, caso.esperada);
        else
            EXPECT_EQ(descricao, caso.esperada + lancado);
    }
}

} // namespace
