// KOPLA – Balistrel: the program's entry point.
#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <string>

#include "aritmetica/Erros.h"
#include "inicio/Aplicacao.h"
#include "inicio/Console.h"
#include "inicio/JanelaPrincipal.h"
#include "inicio/LinhaDeComando.h"
#include "inicio/PlataformaGrafica.h"
#include "inicio/Projetor.h"
#include "inicio/TelaGrafica.h"
#include "plataforma/Caixas.h"
#include "plataforma/CaixasQt.h"
#include "ui/Principal.h"

int main(int argc, char* argv[]) {
    // Answered before Qt starts, which would otherwise take its own options from the line.
    const TLinhaDeComando linha = LeLinhaDeComando(argc, argv);
    if (linha.pedido != TPedido::Janela) UsaConsoleDoChamador();
    switch (linha.pedido) {
    case TPedido::Ajuda:
        return EscreveResposta(TextoDeAjuda());
    case TPedido::Versao:
        return EscreveResposta(TextoDeVersao());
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
    // Qt's scale is fixed when the QApplication is made.
    if (linha.projetor) PreparaProjetor();

    // Qt sees the program's name and nothing else.
    char nomePadrao[] = "kopla";
    char* argumentosQt[] = {argc > 0 && argv[0] ? argv[0] : nomePadrao, nullptr};
    int quantosQt = 1;
    QApplication app(quantosQt, argumentosQt);
    TServicosDaJanela servicos;
    servicos.mostraCaixa = MostraCaixaQt;
    // "Sair" ends the event loop, and main returns: the QApplication then hands the clipboard to
    // the desktop's clipboard manager, so a copied picture outlives the program.
    servicos.termina = [](int status) { QCoreApplication::exit(status); };
    // The application's title, which captions the error boxes, is the executable's name.
    servicos.titulo =
        QFileInfo(QString::fromLocal8Bit(argumentosQt[0])).completeBaseName().toStdString();
    try {
        ConfiguraAplicacao(app);
        const std::unique_ptr<TFormPrincipal> janela = CriaJanelaPrincipal(servicos);
        janela->show();
        app.exec();
    } catch (const Exception& erro) {
        MostraCaixaQt(CaixaDeErro(erro.what(), erro.Citado(), servicos.titulo));
    }
    return 0;
}
