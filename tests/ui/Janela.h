#pragma once
// A fresh main window per test, made as the program makes it, under a comma locale, shown and
// active, with the boxes and the process exit captured.
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QtCore/qtcore-config.h>
#if QT_CONFIG(process)
#include <QProcess>
#endif
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

#include "core/Entrada.h"
#include "core/Lancamento.h"
#include "inicio/JanelaPrincipal.h"
#include "plataforma/Caixas.h"
#include "plot/Superficie.h"
#include "ui/BarraDeStatus.h"
#include "ui/Controles.h"
#include "ui/Principal.h"
#include "ui/SpinEdit.h"

// The top-level window of that class that is alive now, if any (the About dialog of the latest
// opening, the main window).
template <class Janela> Janela* JanelaViva() {
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (auto* achada = qobject_cast<Janela*>(janela)) return achada;
    return nullptr;
}

// Readable texts in the failure messages.
inline void PrintTo(const QString& texto, std::ostream* saida) {
    *saida << '"' << texto.toStdString() << '"';
}

inline constexpr QRgb Navy = qRgb(0, 0, 128);
inline constexpr QRgb Branco = qRgb(255, 255, 255);
inline constexpr QRgb Amarelo = qRgb(255, 255, 0);

class JanelaTeste : public ::testing::Test {
protected:
    void SetUp() override { AbreJanelaNova(); }

    // A new window, with a session of its own: the launch record zero, the fields as at start.
    void AbreJanelaNova() {
        janela.reset();
        TServicosDaJanela servicos;
        servicos.mostraCaixa = [this](const TCaixa& caixa) { mostraCaixa(caixa); };
        servicos.termina = [this](int status) { saidas.push_back(status); };
        // As the program does: the error boxes are captioned with the executable's name.
        servicos.titulo =
            QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
        janela = CriaJanelaPrincipal(std::move(servicos));
        controles = ControlesDe(*janela);
        janela->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
        janela->show();
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    }

    void TearDown() override { janela.reset(); }

    // The field's text, with its decimal flag as typing the separator sets it: `texto` up to its
    // first separator is set, the separator typed, and the rest inserted.
    void PoeComVirgula(QLineEdit* campo, const QString& texto) {
        const QString separador = QString::fromStdString(janela->Sessao().Separadores().decimal);
        const qsizetype onde = texto.indexOf(separador);
        campo->setText(onde < 0 ? texto : texto.left(onde));
        if (onde < 0) return;
        campo->setFocus();
        campo->end(false);
        QTest::keyClicks(campo, separador);
        campo->insert(texto.mid(onde + separador.size()));
        campo->setCursorPosition(static_cast<int>(texto.size()));
    }

    // Types as the user does: key by key into the field, through its key filter.
    void Digita(QWidget* campo, const QString& texto) {
        campo->setFocus();
        QTest::keyClicks(campo, texto);
    }

    void DefineGravidade(const QString& texto) {
        controles.EditGravidade->selectAll();
        QTest::keyClicks(controles.EditGravidade, texto);
    }

    // The three inputs typed into emptied fields, then "&Gráfico" clicked with the mouse.
    void Lanca(const QString& angulo, const QString& velocidade, const QString& gravidade) {
        controles.EditAngulo->clear();
        controles.EditVelocidade->clear();
        Digita(controles.EditAngulo, angulo);
        Digita(controles.EditVelocidade, velocidade);
        if (gravidade != controles.EditGravidade->text()) {
            controles.EditGravidade->setFocus();
            DefineGravidade(gravidade);
        }
        QTest::mouseClick(controles.BGrafico, Qt::LeftButton);
    }

    void Enter(QWidget* alvo, Qt::Key tecla = Qt::Key_Return,
               Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
        QTest::keyClick(alvo, tecla, modificadores);
    }

    QImage Tela() { return janela->grab().toImage(); }

    bool Aberta() const {
        return controles.EditAngulo->isEnabled() && controles.EditVelocidade->isEnabled() &&
               controles.EditGravidade->isEnabled() && controles.BGrafico->isEnabled() &&
               !controles.BLimpar->isEnabled() && controles.BSobre->isEnabled() &&
               controles.BSair->isEnabled();
    }
    bool Bloqueada() const {
        return !controles.EditAngulo->isEnabled() && !controles.EditVelocidade->isEnabled() &&
               !controles.EditGravidade->isEnabled() && !controles.BGrafico->isEnabled() &&
               controles.BLimpar->isEnabled() && controles.BSobre->isEnabled() &&
               controles.BSair->isEnabled();
    }

    // Plot pixels that are not navy, in the window's own image.
    int PixelsPintados() const {
        const QImage imagem = janela->ImagemDoGrafico();
        int pintados = 0;
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x)
                if (imagem.pixel(x, y) != Navy) ++pintados;
        return pintados;
    }

    // The device pixel ratio is fixed when the application starts: runs the current test again
    // in a child process with QT_SCALE_FACTOR=2, which must pass.
    void RodaDeNovoComRazaoDePixels2() { RodaDeNovoComFator("2"); }

    // The same, at another QT_SCALE_FACTOR (the projector's factors: 1.25 to 2).
    void RodaDeNovoComFator(const char* fator) {
#if !QT_CONFIG(process)
        GTEST_SKIP() << "no QProcess to start the child at factor " << fator
                     << " in this Qt (WebAssembly has no processes)";
#else
        if (qEnvironmentVariableIsSet("KOPLA_EMULADOR"))
            GTEST_SKIP() << "QProcess cannot start the child at factor " << fator << " under "
                         << qgetenv("KOPLA_EMULADOR").toStdString() << " (no fork there)";
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(fator));
        // The child runs this one case, whichever share of the cases its parent runs.
        for (const char* shard :
             {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
            ambiente.remove(QString::fromLatin1(shard));
        QProcess filho;
        filho.setProcessEnvironment(ambiente);
        filho.setProcessChannelMode(QProcess::MergedChannels);
        const auto* teste = ::testing::UnitTest::GetInstance()->current_test_info();
        filho.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=%1.%2")
                         .arg(QString::fromUtf8(teste->test_suite_name()),
                              QString::fromUtf8(teste->name()))});
        ASSERT_TRUE(filho.waitForFinished(60000));
        const QString saida = QString::fromLocal8Bit(filho.readAll());
        EXPECT_EQ(filho.exitCode(), 0) << saida.toStdString();
        EXPECT_TRUE(saida.contains(QStringLiteral("[  PASSED  ] 1 test"))) << saida.toStdString();
#endif
    }

    std::unique_ptr<TFormPrincipal> janela;
    // Its controls, found by their names.
    TControlesDaJanela controles{};
    std::vector<TCaixa> caixas;
    std::vector<int> saidas;
    // How the window shows a box: by default the box is only recorded in `caixas`; a test may
    // put the real boxes here (MostraCaixaQt) or a witness of its own.
    TMostraCaixa mostraCaixa = [this](const TCaixa& caixa) { caixas.push_back(caixa); };
};
