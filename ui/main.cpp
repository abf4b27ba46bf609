// KOPLA – Balistrel: the program's entry point.
#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <string>

#include "plataforma/Caixas.h"
#include "plataforma/CaixasQt.h"
#include "plataforma/Erros.h"
#include "plataforma/PlataformaGrafica.h"
#include "plataforma/SeparadoresQt.h"
#include "ui/Aplicacao.h"
#include "ui/Console.h"
#include "ui/LinhaDeComando.h"
#include "ui/Principal.h"
#include "ui/TelaGrafica.h"

int main(int argc, char* argv[]) {
    // Answered before Qt starts, which would otherwise take its own options from the line.
    const TLinhaDeComando linha = LeLinhaDeComando(argc, argv);
    if (linha.pedido != TPedido::Janela) UsaConsoleDoChamador();
    switch (linha.pedido) {
    case TPedido::Ajuda:
        std::fputs(TextoDeAjuda().c_str(), stdout);
        return SaidaRespondida;
    case TPedido::Versao:
        std::fputs(TextoDeVersao().c_str(), stdout);
        return SaidaRespondida;
    case TPedido::Recusado:
        std::fputs(TextoDeRecusa(linha.recusado).c_str(), stderr);
        return SaidaArgumentoRecusado;
    case TPedido::Janela:
        break;
    }
    // Before Qt picks its backend: on Wayland, XWayland lets the program place its windows.
    EscolhePlataformaGrafica();
    if (const std::string falta = FaltaDeTelaGrafica(); !falta.empty()) {
        std::fprintf(stderr, "%s\n", falta.c_str());
        return 1;
    }

    // Qt sees the program's name and nothing else.
    char nomePadrao[] = "kopla";
    char* argumentosQt[] = {argc > 0 && argv[0] ? argv[0] : nomePadrao, nullptr};
    int quantosQt = 1;
    QApplication app(quantosQt, argumentosQt);
    // The application's title, which captions the error boxes, is the executable's name.
    DefineTituloAplicacao(
        QFileInfo(QString::fromLocal8Bit(argumentosQt[0])).completeBaseName().toStdString());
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
