// The message boxes as they show: the caption with room in a title bar, the text whole, broken
// into lines that fit (at blanks, inside a word only when it is wider than a line), scrolling when
// it would pass the screen's height, and the box within the screen.
#include <QFontMetrics>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <cmath>
#include <memory>

#include "Janela.h"
#include "plataforma/Caixas.h"
#include "plataforma/CaixasQt.h"
#include "plataforma/LinhasQt.h"

namespace {

QString SemBrancos(QString texto) {
    texto.remove(u'\n');
    texto.remove(u' ');
    return texto;
}

// ---- the lines ---------------------------------------------------------------------------

struct CasoDeLinhas {
    const char* nome;
    QString texto;
    const char* medida; // the width: this text's, in the application's font
    int menos;          // less this many pixels
    QStringList linhas;
};

TEST(QuebraEmLinhas, NosBrancosDentroDaPalavraSoQuandoNaoCabe) {
    const QString zeros40 = QString(40, u'0');
    const CasoDeLinhas casos[] = {
        {"CabeNumaLinha", QStringLiteral("aaa bbb"), "aaa bbb", 0, {QStringLiteral("aaa bbb")}},
        {"QuebraNoBranco",
         QStringLiteral("aaa bbb"),
         "aaa bbb",
         1,
         {QStringLiteral("aaa"), QStringLiteral("bbb")}},
        {"OsBrancosDaQuebraSaem",
         QStringLiteral("aaa   bbb"),
         "aaa bb",
         0,
         {QStringLiteral("aaa"), QStringLiteral("bbb")}},
        {"BrancosDoComecoFicam", QStringLiteral("  45 "), "  45 ", 0, {QStringLiteral("  45 ")}},
        {"QuebrasDeLinhaDoTexto",
         QStringLiteral("a\n\nb \n"),
         "b ",
         0,
         {QStringLiteral("a"), QString(), QStringLiteral("b "), QString()}},
        {"PalavraLongaPartida",
         QStringLiteral("'") + zeros40 + QStringLiteral("' ok"),
         "'0000000000",
         0,
         {QStringLiteral("'0000000000"), QString(10, u'0'), QString(10, u'0'),
          QStringLiteral("0000000000'"), QStringLiteral("ok")}},
        {"PalavraQueCabeVaiParaALinhaSeguinte",
         QStringLiteral("a ") + zeros40.left(10),
         "0000000000",
         0,
         {QStringLiteral("a"), zeros40.left(10)}},
    };
    const QFont fonte = QApplication::font();
    const QFontMetricsF medida(fonte);
    for (const CasoDeLinhas& caso : casos) {
        const int largura =
            static_cast<int>(std::ceil(medida.horizontalAdvance(QString::fromUtf8(caso.medida)))) -
            caso.menos;
        const QStringList linhas = QuebraEmLinhas(caso.texto, fonte, largura);
        EXPECT_EQ(linhas, caso.linhas) << caso.nome;
        for (const QString& linha : linhas)
            EXPECT_LE(medida.horizontalAdvance(linha), largura) << caso.nome;
    }
}

TEST(QuebraEmLinhas, UmMegaEmLinhasQueCabem) {
    const QString texto = QStringLiteral("'") + QString(1000000, u'7') + QStringLiteral("x' is");
    const QFont fonte = QApplication::font();
    const QFontMetrics medida(fonte);
    const QStringList linhas = QuebraEmLinhas(texto, fonte, 300);
    ASSERT_GT(linhas.size(), 1000);
    for (const QString& linha : linhas)
        ASSERT_LE(medida.horizontalAdvance(linha), 300);
    EXPECT_EQ(SemBrancos(linhas.join(QString())), SemBrancos(texto));
    EXPECT_EQ(LarguraNatural(QStringLiteral("ab\nabcd\nabc"), fonte),
              std::ceil(QFontMetricsF(fonte).horizontalAdvance(QStringLiteral("abcd"))));
}

// ---- the boxes ---------------------------------------------------------------------------

struct CasoDeCaixa {
    const char* nome;
    TCaixa caixa;
    int linhas; // the lines shown; 0: many
    bool rola;
};

void PrintTo(const CasoDeCaixa& caso, std::ostream* saida) {
    *saida << caso.nome;
}

std::string ErroDeConversao(const std::string& texto) {
    return "'" + texto + "' is not a valid floating point value.";
}

const CasoDeCaixa casosDeCaixa[] = {
    {"FaltaDado", {TituloAviso, TextoFaltaDado, TIcone::Aviso}, 1, false},
    {"DadosInvalidos", {TituloAviso, TextoDadosInvalidos, TIcone::Aviso}, 5, false},
    {"NaoExibivel", {TituloAviso, TextoNaoExibivel, TIcone::Aviso}, 2, false},
    {"ErroCurto", {"kopla", ErroDeConversao("4,5"), TIcone::Erro}, 1, false},
    {"ErroDeUmaColagemLonga",
     {"kopla", ErroDeConversao("2" + std::string(39998, '0') + "x"), TIcone::Erro},
     0,
     true},
    {"ErroDeUmaColagemDeUmMega",
     {"kopla", ErroDeConversao(std::string(1000000, '7') + " x"), TIcone::Erro},
     0,
     true},
    {"TituloLongo",
     {"Erro na Entrada de Dados de um programa de nome comprido", "Ok.", TIcone::Aviso},
     1,
     false},
};

class CaixaNaTela : public ::testing::TestWithParam<CasoDeCaixa> {};

TEST_P(CaixaNaTela, TituloETextoInteiros) {
    const CasoDeCaixa& caso = GetParam();
    std::unique_ptr<QMessageBox> caixa(CriaCaixa(caso.caixa));
    caixa->setWindowModality(Qt::NonModal);
    caixa->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(caixa.get()));
    const QString texto = QString::fromStdString(caso.caixa.texto);
    const QString titulo = QString::fromStdString(caso.caixa.titulo);
    EXPECT_EQ(caixa->text(), texto);
    EXPECT_EQ(caixa->windowTitle(), titulo);

    // Within the screen, frame included.
    const QRect area = caixa->screen()->availableGeometry();
    EXPECT_LE(caixa->frameGeometry().width(), area.width());
    EXPECT_LE(caixa->frameGeometry().height(), area.height());

    // Room for the caption and at least three title-bar buttons the caption's height.
    QFont fonte = QApplication::font();
    fonte.setBold(true);
    const QFontMetrics medidaDoTitulo(fonte);
    EXPECT_GE(caixa->width(),
              std::min(medidaDoTitulo.horizontalAdvance(titulo) + 3 * medidaDoTitulo.height(),
                       area.width()));

    // The whole text in lines that fit the view.
    auto* vista = caixa->findChild<QPlainTextEdit*>();
    ASSERT_NE(vista, nullptr);
    EXPECT_TRUE(vista->isVisible());
    const QFontMetrics medida(vista->font());
    const int largura = vista->viewport()->width();
    QStringList linhas;
    for (QTextBlock bloco = vista->document()->firstBlock(); bloco.isValid(); bloco = bloco.next())
        linhas << bloco.text();
    for (const QString& linha : linhas)
        ASSERT_LE(medida.horizontalAdvance(linha), largura) << linha.left(80).toStdString();
    EXPECT_EQ(SemBrancos(linhas.join(QString())), SemBrancos(texto));
    if (caso.linhas > 0) {
        EXPECT_EQ(linhas.size(), caso.linhas);
    }

    // All of it in sight, or a scroll bar to reach it.
    EXPECT_EQ(vista->verticalScrollBar()->maximum() > 0, caso.rola);
    if (!caso.rola) {
        EXPECT_GE(vista->viewport()->height(), static_cast<int>(linhas.size()) * medida.height());
    }

    // The keys stay with the box: Enter closes it.
    EXPECT_NE(QApplication::focusWidget(), vista);
    QTest::keyClick(caixa.get(), Qt::Key_Return);
    EXPECT_FALSE(caixa->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Caixas, CaixaNaTela, ::testing::ValuesIn(casosDeCaixa),
                         [](const auto& info) { return std::string(info.param.nome); });

// ---- what a screen reader says when the box opens ------------------------------------

TEST(CaixaFalada, OTextoInteiroOuSuaAberturaOQueFaltaESeuFecho) {
    const QString fecho = QStringLiteral("' is not a valid floating point value.");
    const QString longo = QStringLiteral("'") + QString(40000, u'7') + fecho;
    const struct {
        const char* nome;
        QString texto;
        QString falado;
    } casos[] = {
        {"Curto", QStringLiteral("Você esqueceu de informar algum dado!"),
         QStringLiteral("Você esqueceu de informar algum dado!")},
        {"ComLinhas", QStringLiteral("Digite os dados corretamente: \n\n0 < angulo <= 90 "),
         QStringLiteral("Digite os dados corretamente: \n\n0 < angulo <= 90 ")},
        {"QuaseLongo", QString(260, u'a'), QString(260, u'a')},
        // The quoted text's direction marks are not read.
        {"ComIsolamento", QStringLiteral("'\u20684.5\u2069' is not a valid floating point value."),
         QStringLiteral("'4.5' is not a valid floating point value.")},
        // The closing words begin after a blank; the 40 003 characters before them, less the
        // 160 of the opening, are counted, in the user's digits.
        {"Longo", longo,
         QStringLiteral("'") + QString(159, u'7') + QStringLiteral("… (mais ") +
             QLocale().toString(39843) + QStringLiteral(" caracteres) … ") +
             QStringLiteral("is not a valid floating point value.")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(TextoFaladoDaCaixa(caso.texto), caso.falado);
        // The box says it as its description, which a reader speaks when the box opens.
        std::unique_ptr<QMessageBox> caixa(
            CriaCaixa(TCaixa{"Erro na Entrada de Dados", caso.texto.toStdString(), TIcone::Aviso}));
        EXPECT_EQ(caixa->accessibleDescription(), caso.falado);
    }
}

} // namespace
