// What the program tells a screen reader while a student works at an ordinary pace: a refusal
// whose words a later key cut off is said again when its field is left or a launch locks it, once;
// the gravity field's value follows its text, and the 0 it puts in place of no number is said;
// a field entered by Tab is not read before its name; Clear, the copy and Sair say what they did.
// The messages are caught from the announcer, in order with the keyboard focus's moves.
#include <QAccessible>
#include <QLineEdit>
#include <vector>

#include "Janela.h"
#include "core/Recusa.h"
#include "ui/Balao.h"
#include "ui/acessivel/Acessibilidade.h"
#include "ui/acessivel/Anuncio.h"
#include "ui/acessivel/Falas.h"

namespace {

// What happened, in order: a message given to the reader, or the keyboard focus moving.
struct TEvento {
    QString dito; // the message; empty: the focus moved to `foco`
    QObject* foco;
    size_t saidasAntes; // how often the program had ended by then
};

class FalaTeste : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        // The announcer is made on first use: made here, so it is heard from the first.
        Anuncia(*janela, QString());
        eventos.clear();
        auto* anuncio = janela->findChild<TAnuncio*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(anuncio, nullptr);
        QObject::connect(anuncio, &TAnuncio::Dito, janela.get(), [this](const QString& texto) {
            eventos.push_back({texto, nullptr, saidas.size()});
        });
        QObject::connect(qApp, &QApplication::focusChanged, janela.get(),
                         [this](QWidget*, QWidget* agora) {
                             eventos.push_back({QString(), agora, saidas.size()});
                         });
    }

    // The messages, in order.
    std::vector<QString> Anuncios() const {
        std::vector<QString> ditos;
        for (const TEvento& e : eventos)
            if (!e.dito.isEmpty()) ditos.push_back(e.dito);
        return ditos;
    }

    // Where in the events the focus moves to `objeto` (-1: never).
    int FocoEm(const QObject* objeto) const {
        for (size_t i = 0; i < eventos.size(); ++i)
            if (eventos[i].dito.isEmpty() && eventos[i].foco == objeto) return static_cast<int>(i);
        return -1;
    }
    int Anuncio(const QString& texto) const {
        for (size_t i = 0; i < eventos.size(); ++i)
            if (eventos[i].dito == texto) return static_cast<int>(i);
        return -1;
    }

    // A key at a student's pace: the event loop runs between two keys.
    void Tecla(QWidget* alvo, Qt::Key tecla, Qt::KeyboardModifiers modificadores = {}) {
        QTest::keyClick(alvo, tecla, modificadores);
        QTest::qWait(30);
    }
    void Teclas(QWidget* alvo, const QString& texto) {
        for (const QChar c : texto) {
            QTest::keyClicks(alvo, QString(c));
            QTest::qWait(30);
        }
    }

    std::vector<TEvento> eventos;
};

QString Balao(TRecusa recusa) {
    return QString::fromStdString(TextoDoBalao(recusa, ","));
}

TEST_F(FalaTeste, UmaRecusaCortadaPorOutraTeclaEDitaDeNovoAoSairDoCampoUmaSoVez) {
    QLineEdit* angulo = controles.EditAngulo;
    angulo->setFocus();
    Teclas(angulo, QStringLiteral("4.5"));
    ASSERT_EQ(angulo->text(), QStringLiteral("45"));
    EXPECT_TRUE(Anuncios().empty());
    Tecla(angulo, Qt::Key_Tab);
    ASSERT_TRUE(controles.EditVelocidade->hasFocus());
    const QString dita = QStringLiteral("Ângulo: ") + Balao(TRecusa::OutraMarcaDecimal);
    EXPECT_EQ(Anuncios(), std::vector<QString>{dita});
    // Before the next field's name, so the student hears it before typing on.
    EXPECT_LT(Anuncio(dita), FocoEm(controles.EditVelocidade));

    // Once: back in the field and out again, it is not said.
    Tecla(controles.EditVelocidade, Qt::Key_Tab, Qt::ShiftModifier);
    Tecla(angulo, Qt::Key_Tab);
    EXPECT_EQ(Anuncios().size(), 1u);
}

TEST_F(FalaTeste, UmaRecusaQueNenhumaTeclaCortouFoiOuvidaENaoEDitaDeNovo) {
    QLineEdit* angulo = controles.EditAngulo;
    angulo->setFocus();
    Teclas(angulo, QStringLiteral("4."));
    // The balloon's time passes before the next key: its words were said whole.
    QTest::qWait(TBalao::Duracao + 200);
    Tecla(angulo, Qt::Key_Tab);
    ASSERT_TRUE(controles.EditVelocidade->hasFocus());
    EXPECT_TRUE(Anuncios().empty());
}

TEST_F(FalaTeste, UmaRecusaCortadaEDitaAntesDosResultadosDoLancamento) {
    Digita(controles.EditAngulo, QStringLiteral("45"));
    Digita(controles.EditVelocidade, QStringLiteral("20"));
    controles.EditGravidade->setFocus();
    controles.EditGravidade->selectAll();
    Teclas(controles.EditGravidade, QStringLiteral("9,81"));
    ASSERT_EQ(controles.EditGravidade->text(), QStringLiteral("981"));
    Tecla(controles.EditGravidade, Qt::Key_Return);
    ASSERT_TRUE(Bloqueada());
    QTest::qWait(30);
    const QString dita = QStringLiteral("Gravidade (x10): ") + Balao(TRecusa::MarcaNaGravidade);
    EXPECT_EQ(Anuncios(), std::vector<QString>{dita});
    // The plot takes the reader's focus when the window takes the keyboard's.
    ASSERT_NE(FocoEm(janela.get()), -1);
    EXPECT_LT(Anuncio(dita), FocoEm(janela.get()));

    // Once: the keys after the launch do not bring it back.
    for (int i = 0; i < 4; ++i)
        Tecla(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Anuncios().size(), 1u);
}

TEST_F(FalaTeste, UmaRecusaCortadaEDitaAntesDaCaixaDoLancamento) {
    QLineEdit* angulo = controles.EditAngulo;
    angulo->setFocus();
    Teclas(angulo, QStringLiteral("4.5"));
    // The box opens inside the launch: what was said by then is what the reader says first.
    std::vector<QString> antesDaCaixa;
    mostraCaixa = ([&](const TCaixa& caixa) {
        antesDaCaixa = Anuncios();
        caixas.push_back(caixa);
    });
    Tecla(angulo, Qt::Key_Return);
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_EQ(caixas[0].texto, TextoFaltaDado);
    const QString dita = QStringLiteral("Ângulo: ") + Balao(TRecusa::OutraMarcaDecimal);
    EXPECT_EQ(antesDaCaixa, std::vector<QString>{dita});
    EXPECT_EQ(Anuncios(), std::vector<QString>{dita});
}

TEST_F(FalaTeste, OValorDaGravidadeSegueOTextoACadaMomento) {
    TCSpinEdit* gravidade = controles.EditGravidade;
    QAccessibleInterface* campo = QAccessible::queryAccessibleInterface(gravidade);
    ASSERT_NE(campo->valueInterface(), nullptr);
    gravidade->setFocus();
    Tecla(gravidade, Qt::Key_End);
    struct Passo {
        Qt::Key tecla;
        const char* texto;
        int valor;
    };
    // An empty text reads 0, as the field reads it at a launch.
    const Passo passos[] = {{Qt::Key_Backspace, "9", 9},
                            {Qt::Key_Backspace, "", 0},
                            {Qt::Key_7, "7", 7},
                            {Qt::Key_Backspace, "", 0}};
    for (const Passo& passo : passos) {
        Tecla(gravidade, passo.tecla);
        SCOPED_TRACE(passo.texto);
        ASSERT_EQ(gravidade->text(), QString::fromUtf8(passo.texto));
        EXPECT_EQ(campo->valueInterface()->currentValue().toInt(), passo.valor);
    }
}

TEST_F(FalaTeste, OZeroPostoNoLugarDeUmaGravidadeVaziaEDito) {
    const QString zero = QString::fromUtf8(GravidadeFicouZero);
    TCSpinEdit* gravidade = controles.EditGravidade;

    // Refilled before it is left: no 0 put, nothing said.
    gravidade->setFocus();
    gravidade->selectAll();
    Tecla(gravidade, Qt::Key_Backspace);
    Teclas(gravidade, QStringLiteral("5"));
    Tecla(gravidade, Qt::Key_Tab);
    EXPECT_EQ(gravidade->text(), QStringLiteral("5"));
    EXPECT_TRUE(Anuncios().empty());

    // Left empty: the field shows 0, and says so.
    gravidade->setFocus();
    gravidade->selectAll();
    Tecla(gravidade, Qt::Key_Backspace);
    Tecla(gravidade, Qt::Key_Tab);
    EXPECT_EQ(gravidade->text(), QStringLiteral("0"));
    EXPECT_EQ(Anuncios(), std::vector<QString>{zero});

    // Emptied and launched with Enter: the 0 said before the results, the launch uniform motion.
    eventos.clear();
    Digita(controles.EditAngulo, QStringLiteral("45"));
    Digita(controles.EditVelocidade, QStringLiteral("20"));
    gravidade->setFocus();
    gravidade->selectAll();
    Tecla(gravidade, Qt::Key_Backspace);
    Tecla(gravidade, Qt::Key_Return);
    ASSERT_TRUE(Bloqueada());
    QTest::qWait(30);
    EXPECT_EQ(gravidade->text(), QStringLiteral("0"));
    EXPECT_EQ(janela->Sessao().Lancamento().Gravidade, 0.0f);
    EXPECT_EQ(controles.LAlcance->text(), QStringLiteral("Movimento Uniforme"));
    EXPECT_EQ(Anuncios(), std::vector<QString>{zero});
    EXPECT_LT(Anuncio(zero), FocoEm(janela.get()));
}

TEST_F(FalaTeste, AGravidadeSeDescreveEmPoucasPalavrasEGuardaADica) {
    QAccessibleInterface* campo = QAccessible::queryAccessibleInterface(controles.EditGravidade);
    const QString descricao = campo->text(QAccessible::Description);
    EXPECT_EQ(descricao, QString::fromUtf8(DescricaoDaGravidade));
    EXPECT_TRUE(descricao.contains(QStringLiteral("98")));
    EXPECT_LT(descricao.size(), controles.EditGravidade->toolTip().size());
    EXPECT_EQ(controles.EditGravidade->toolTip(),
              QStringLiteral("Valor da força da gravidade. Ex.: g = 7,8, DIGITE:  78        "
                             "(78 = 7,8 x 10)"));
}

// The events are made here as Qt makes them, in the order Qt sends them when Tab enters a filled
// field (its text selected while it takes the focus, then the focus), on the real fields' state.
// Qt 6.4 sends none offscreen; Qt 6.8 hands its own to the update handler even there, and they
// would tell the filter of the focus before the event made here: they are kept away meanwhile.
TEST_F(FalaTeste, EntrarComTabNumCampoPreenchidoNaoLeOTextoAntesDoNome) {
    struct SemEventosDoQt {
        QAccessible::UpdateHandler antes =
            QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
        ~SemEventosDoQt() { QAccessible::installUpdateHandler(antes); }
    } semEventosDoQt;
    Digita(controles.EditAngulo, QStringLiteral("95"));
    Digita(controles.EditVelocidade, QStringLiteral("20"));
    controles.EditAngulo->setFocus();
    QAccessibleEvent focoNoAngulo(controles.EditAngulo, QAccessible::Focus);
    SegueAoLeitor(&focoNoAngulo);
    Tecla(controles.EditAngulo, Qt::Key_Tab);
    QLineEdit* velocidade = controles.EditVelocidade;
    ASSERT_TRUE(velocidade->hasFocus());
    ASSERT_EQ(velocidade->selectedText(), QStringLiteral("20"));

    // The field left deselects its text; the field entered has selected its own.
    QAccessibleTextSelectionEvent desmarcado(controles.EditAngulo, -1, -1);
    EXPECT_FALSE(SegueAoLeitor(&desmarcado));
    QAccessibleTextSelectionEvent selecionado(velocidade, 0, 2);
    EXPECT_FALSE(SegueAoLeitor(&selecionado));
    QAccessibleEvent foco(velocidade, QAccessible::Focus);
    EXPECT_TRUE(SegueAoLeitor(&foco));
    // Once the focus is told, a selection the student makes reaches the reader.
    Tecla(velocidade, Qt::Key_End);
    Tecla(velocidade, Qt::Key_Home, Qt::ShiftModifier);
    QAccessibleTextSelectionEvent doAluno(velocidade, 0, 2);
    EXPECT_TRUE(SegueAoLeitor(&doAluno));

    // The gravity field's editor answers for the field, whose focus is told.
    controles.EditGravidade->setFocus();
    QLineEdit* editor = controles.EditGravidade->Editor();
    editor->selectAll();
    QAccessibleTextSelectionEvent naGravidade(editor, 0, 2);
    EXPECT_FALSE(SegueAoLeitor(&naGravidade));
    QAccessibleEvent focoNaGravidade(controles.EditGravidade, QAccessible::Focus);
    SegueAoLeitor(&focoNaGravidade);
    EXPECT_TRUE(SegueAoLeitor(&naGravidade));
}

TEST_F(FalaTeste, CopiarLimparESairDizemOQueFizeram) {
    // No picture: Ctrl+C copies nothing and says nothing.
    QTest::keyClick(janela->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(Anuncios().empty());

    Lanca(QStringLiteral("45"), QStringLiteral("20"), QStringLiteral("98"));
    ASSERT_TRUE(Bloqueada());
    QTest::keyClick(janela->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Anuncios(), std::vector<QString>{QString::fromUtf8(GraficoCopiado)});

    eventos.clear();
    QTest::mouseClick(controles.BLimpar, Qt::LeftButton);
    ASSERT_TRUE(Aberta());
    const QString apagado = QString::fromUtf8(GraficoApagado);
    EXPECT_EQ(Anuncios(), std::vector<QString>{apagado});
    // Before the angle field, where the focus goes, is named.
    EXPECT_LT(Anuncio(apagado), FocoEm(controles.EditAngulo));

    eventos.clear();
    QTest::mouseClick(controles.BSair, Qt::LeftButton);
    ASSERT_EQ(saidas, std::vector<int>{0});
    const QString saindo = QString::fromUtf8(Saindo);
    ASSERT_EQ(Anuncios(), std::vector<QString>{saindo});
    // Said before the program ends.
    EXPECT_EQ(eventos[Anuncio(saindo)].saidasAntes, 0u);
}

} // namespace
