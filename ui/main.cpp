// KOPLA – Balistrel: the program's entry point.
#include <QApplication>
#include <QFileInfo>

#include "plataforma/Caixas.h"
#include "plataforma/CaixasQt.h"
#include "plataforma/Erros.h"
#include "plataforma/PlataformaGrafica.h"
#include "plataforma/SeparadoresQt.h"
#include "ui/Aplicacao.h"
#include "ui/Principal.h"

int main(int argc, char* argv[]) {
    // Before Qt picks its backend: on Wayland, XWayland lets the program place its windows.
    EscolhePlataformaGrafica();
    QApplication app(argc, argv);
    // The application's title, which captions the error boxes, is the executable's name.
    DefineTituloAplicacao(
        QFileInfo(QString::fromLocal8Bit(argv[0])).completeBaseName().toStdString());
    try {
        ConfiguraAplicacao(app);
        InstalaCaixasQt();
        LeSeparadoresDoSistema();
        TFormPrincipal janela;
        janela.show();
        app.exec();
    } catch (const Exception& erro) {
        MostraErro(erro.what());
    }
    return 0;
}
