// The inputs at their limits, under a comma and a point locale: the gravity field never holds a
// number beyond int32 (a key or a paste that would make one is refused), and the text fields
// take a paste of any length whole, up to the fuzzer's 1 MB seeds.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <cstring>
#include <string>

#include "Locales.h"
#include "aritmetica/Conversao.h"
#include "aritmetica/Erros.h"

namespace {

class LimiteTeste : public JanelaNoLocaleTeste {
protected:
    // Ctrl+V with the text on the clipboard, over the field's selection or at its caret.
    static void Cola(QWidget* campo, const QString& texto) {
        QGuiApplication::clipboard()->setText(texto);
        campo->setFocus();
        QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
    }

    static void Substitui(QLineEdit* campo, const QString& texto) {
        campo->selectAll();
        Cola(campo, texto);
    }
};

// ---- the gravity field within int32 ------------------------------------------------------

struct CasoDeGravidade {
    const char* nome;
    const char* inicial;
    int cursor; // the caret; -1: the whole text selected
    bool colado;
    const char* entrada; // typed key by key, or pasted
    const char* esperado;
    int32_t valor;
};

void PrintTo(const CasoDeGravidade& caso, std::ostream* saida) {
    *saida << caso.nome;
}

const CasoDeGravidade casosDeGravidade[] = {
    {"DigitosDemais", "", 0, false, "99999999999", "999999999", 999999999},
    {"Maximo", "", 0, false, "2147483647", "2147483647", 2147483647},
    {"UmAlemDoMaximo", "", 0, false, "2147483648", "214748364", 214748364},
    {"MenosNaFrente", "", 0, false, "-2147483648", "214748364", 214748364},
    {"DigitoNaFrenteQueEstoura", "214748364", 0, false, "9", "214748364", 214748364},
    {"DigitoNaFrenteQueCabe", "214748364", 0, false, "1", "1214748364", 1214748364},
    {"DigitoNoMeioQueEstoura", "214748364", 4, false, "9", "214748364", 214748364},
    {"MenosNaFrenteDoMaximo", "2147483647", 0, false, "-", "2147483647", 2147483647},
    {"ColagemNegativa", "98", -1, true, "-5", "98", 98},
    {"ZerosNaFrenteNaoEstouram", "98", 0, false, "0000000000000", "000000000000098", 98},
    {"ColagemAlemDoLimite", "98", -1, true, "99999999999", "98", 98},
    {"ColagemDoMaximo", "98", -1, true, "2147483647", "2147483647", 2147483647},
    {"ColagemQueEstouraAoJuntar", "2147483647", 10, true, "0", "2147483647", 2147483647},
    {"ColagemQueCabeAoJuntar", "214748364", 9, true, "7", "2147483647", 2147483647},
    {"ColagemAbaixoDoMinimo", "98", -1, true, "-2147483649", "98", 98},
};

class GravidadeNoLimite
    : public LimiteTeste,
      public ::testing::WithParamInterface<std::tuple<Locale, CasoDeGravidade>> {};

TEST_P(GravidadeNoLimite, OCampoSoGuardaNumerosQueSabeLer) {
    const auto& [l, caso] = GetParam();
    DefineLocale(l);
    TCSpinEdit* campo = controles.EditGravidade;
    campo->setFocus();
    campo->Editor()->setText(QString::fromUtf8(caso.inicial));
    if (caso.cursor < 0)
        campo->selectAll();
    else
        campo->Editor()->setCursorPosition(caso.cursor);
    if (caso.colado)
        Cola(campo, QString::fromUtf8(caso.entrada));
    else
        QTest::keyClicks(campo, QString::fromUtf8(caso.entrada));
    EXPECT_EQ(campo->text(), QString::fromUtf8(caso.esperado));
    EXPECT_EQ(campo->Value(), caso.valor);

    // The Graph command reads the number the field shows.
    controles.EditAngulo->setText(QStringLiteral("45"));
    controles.EditVelocidade->setText(QStringLiteral("20"));
    QTest::mouseClick(controles.BGrafico, Qt::LeftButton);
    EXPECT_EQ(janela->Sessao().Lancamento().Gravidade,
              static_cast<float>(static_cast<long double>(caso.valor) * 0.1L));
    // Left, the field writes its number plainly; still the same number.
    int32_t lido = 0;
    EXPECT_TRUE(LeInteiro(campo->text().toStdString(), lido)) << campo->text().toStdString();
    EXPECT_EQ(lido, caso.valor);
}

INSTANTIATE_TEST_SUITE_P(Locales, GravidadeNoLimite,
                         ::testing::Combine(::testing::Values(LocaleDeVirgula, LocaleDePonto),
                                            ::testing::ValuesIn(casosDeGravidade)),
                         NomeDosParametros());

TEST_F(LimiteTeste, AsSetasParamNoLimiteDoCampo) {
    struct Caso {
        const char* inicial;
        Qt::Key seta;
        const char* esperado;
    };
    const Caso casos[] = {
        {"2147483647", Qt::Key_Up, "2147483647"},
        {"2147483646", Qt::Key_Up, "2147483647"},
        // No negative gravity is drawn: the down arrow stops at 0.
        {"1", Qt::Key_Down, "0"},
        {"0", Qt::Key_Down, "0"},
    };
    TCSpinEdit* campo = controles.EditGravidade;
    campo->setFocus();
    for (const Caso& caso : casos) {
        campo->selectAll();
        QTest::keyClicks(campo, QString::fromUtf8(caso.inicial));
        QTest::keyClick(campo, caso.seta);
        EXPECT_EQ(campo->text(), QString::fromUtf8(caso.esperado)) << caso.inicial;
    }
}

// ---- pastes of any length ----------------------------------------------------------------

std::string Zeros(std::size_t n) {
    return std::string(n, '0');
}

struct CasoLongo {
    const char* nome;
    int campo;         // 0 angle, 1 speed, 2 gravity
    std::string texto; // "#": the locale's separator
    float esperado;    // the value stored, when no error
    bool erro;
};

void PrintTo(const CasoLongo& caso, std::ostream* saida) {
    *saida << caso.nome;
}

// 40 000 characters each: Qt's fields are cut at 32 767 unless told otherwise.
const CasoLongo casosLongos[] = {
    {"AnguloDeZerosAte45", 0, Zeros(39998) + "45", 45.0f, false},
    {"AnguloComFracaoLonga", 0, "4#5" + Zeros(39997), 4.5f, false},
    {"VelocidadeComFracaoNoFim", 1, Zeros(39995) + "20#25", 20.25f, false},
    {"VelocidadeQueNaoEUmNumero", 1, "2" + Zeros(39998) + "x", 0.0f, true},
    {"GravidadeDeZerosAte98", 2, Zeros(39998) + "98", 9.8f, false},
};

class ColagemLonga : public LimiteTeste,
                     public ::testing::WithParamInterface<std::tuple<Locale, CasoLongo>> {};

TEST_P(ColagemLonga, ChegaInteiraAConversao) {
    const auto& [l, caso] = GetParam();
    DefineLocale(l);
    std::string texto = caso.texto;
    if (const auto i = texto.find('#'); i != std::string::npos)
        texto.replace(i, 1, QString(l.separador).toStdString());
    ASSERT_EQ(texto.size(), 40000u);
    const QString colado = QString::fromStdString(texto);

    controles.EditAngulo->setText(QStringLiteral("45"));
    controles.EditVelocidade->setText(QStringLiteral("20"));
    QLineEdit* campo = caso.campo == 0   ? controles.EditAngulo
                       : caso.campo == 1 ? controles.EditVelocidade
                                         : controles.EditGravidade->Editor();
    Substitui(campo, colado);
    EXPECT_EQ(campo->text(), colado);

    QTest::mouseClick(controles.BGrafico, Qt::LeftButton);
    if (caso.erro) {
        ASSERT_EQ(caixas.size(), 1u);
        EXPECT_EQ(caixas[0].texto, "'" + texto + "' is not a valid floating point value.");
        EXPECT_TRUE(Aberta());
        return;
    }
    EXPECT_TRUE(caixas.empty());
    EXPECT_TRUE(Bloqueada());
    const float obtido = caso.campo == 0   ? janela->Sessao().Lancamento().Angulo
                         : caso.campo == 1 ? janela->Sessao().Lancamento().Velocidade
                                           : janela->Sessao().Lancamento().Gravidade;
    EXPECT_EQ(obtido, caso.esperado);
}

INSTANTIATE_TEST_SUITE_P(Locales, ColagemLonga,
                         ::testing::Combine(::testing::Values(LocaleDeVirgula, LocaleDePonto),
                                            ::testing::ValuesIn(casosLongos)),
                         NomeDosParametros());

// The fuzzer's seeds of more than 32 767 bytes, the 1 MB ones included, pasted into the real
// field: the field holds them whole and the Graph command reads them whole.
TEST_F(LimiteTeste, AsSementesLongasDoFuzzerPassamPeloCampo) {
    struct Semente {
        QString nome;
        std::string separador;
        std::string texto;
    };
    std::vector<Semente> sementes;
    const QDir corpus(QStringLiteral(KOPLA_CORPUS_FUZZ));
    for (const QString& alvo : {QStringLiteral("conversao"), QStringLiteral("entrada")}) {
        const QDir pasta(corpus.filePath(alvo));
        for (const QFileInfo& arquivo : pasta.entryInfoList(QDir::Files)) {
            if (arquivo.size() <= 32767) continue;
            QFile f(arquivo.filePath());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.filePath().toStdString();
            const QByteArray dados = f.readAll();
            if (alvo == QLatin1String("conversao")) {
                // The first byte chooses the separator; the rest is the text.
                sementes.push_back({arquivo.fileName(), dados.startsWith(',') ? "," : ".",
                                    dados.mid(1).toStdString()});
                continue;
            }
            // The input step's pastes: lines "ATEXT" and "VTEXT", under the comma by default.
            std::string separador = ",";
            for (const QByteArray& linha : dados.split('\n')) {
                if (linha == "s." || linha == "s,") separador = linha.mid(1).toStdString();
                if (linha.size() > 32767 && (linha[0] == 'A' || linha[0] == 'V'))
                    sementes.push_back({arquivo.fileName(), separador, linha.mid(1).toStdString()});
            }
        }
    }
    ASSERT_FALSE(sementes.empty());
    bool umMega = false;
    for (const Semente& semente : sementes) {
        SCOPED_TRACE(semente.nome.toStdString());
        umMega = umMega || semente.texto.size() >= 1000000;
        // A record of its own: no value a seed before stored can pass for this one's.
        AbreJanelaNova();
        DefineLocale(semente.separador == "," ? LocaleDeVirgula : LocaleDePonto);
        caixas.clear();
        controles.EditAngulo->setText(QStringLiteral("45"));
        const QString texto = QString::fromStdString(semente.texto);
        Substitui(controles.EditVelocidade, texto);
        ASSERT_EQ(controles.EditVelocidade->text().size(), texto.size());
        EXPECT_TRUE(controles.EditVelocidade->text() == texto);

        // What the whole text converts to, or the error it raises.
        float esperado = 0.0f;
        std::string erro;
        try {
            esperado = ArmazenaFloat(StrToFloat(semente.texto, semente.separador));
        } catch (const Exception& e) {
            erro = e.what();
        }
        QTest::mouseClick(controles.BGrafico, Qt::LeftButton);
        if (!erro.empty()) {
            ASSERT_EQ(caixas.size(), 1u);
            EXPECT_EQ(caixas[0].icone, TIcone::Erro);
            EXPECT_EQ(caixas[0].texto.size(), erro.size() + 1);
            EXPECT_TRUE(caixas[0].texto == erro + ".");
        } else {
            EXPECT_EQ(
                std::memcmp(&janela->Sessao().Lancamento().Velocidade, &esperado, sizeof esperado),
                0);
        }
        if (controles.BLimpar->isEnabled()) QTest::mouseClick(controles.BLimpar, Qt::LeftButton);
    }
    EXPECT_TRUE(umMega) << "no seed of 1 MB";
}

} // namespace
