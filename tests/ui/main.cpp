// The window tests' program: a QApplication for the real widgets, then the test cases.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ui/Fontes.h"
#include "ui/acessivel/Acessibilidade.h"

int main(int argc, char** argv) {
    // The test discovery runs this program at build time, without the test environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir execucao(QDir::tempPath() + QStringLiteral("/testes_ui-XXXXXX"));
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && execucao.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(execucao.path()));

    QApplication app(argc, argv);
    CarregaFontesDoPrograma();
    // As the program does before its first window: the screen reader's bridge installed (a test
    // may make an About dialog with no main window).
    LigaAcessibilidade();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
