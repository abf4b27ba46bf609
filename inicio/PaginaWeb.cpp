#include "inicio/Pagina.h"

#include <emscripten.h>

#include <QApplication>
#include <QByteArray>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <string>

#include "plataforma/Caixas.h"
#include "plataforma/Saida.h"
#include "plot/Superficie.h"
#include "plot/TextoDoGrafico.h"
#include "ui/Balao.h"
#include "ui/Leitor.h"
#include "ui/Principal.h"
#include "ui/SpinEdit.h"

// clang-format off
EM_JS(void, kopla_tamanho_da_janela, (int largura, int altura), {
  if (Module.koplaTamanhoDaJanela) Module.koplaTamanhoDaJanela(largura, altura);
  // Qt reads the container's new size now, not at the next resize observation.
  if (Module.qtResizeContainerElement && Module.qtContainerElements)
    Module.qtResizeContainerElement(Module.qtContainerElements[0]);
});
EM_JS(void, kopla_anuncia, (const char* texto), {
  if (Module.koplaAnuncia) Module.koplaAnuncia(UTF8ToString(texto));
});
EM_JS(void, kopla_terminou, (int status), {
  if (Module.koplaTerminou) Module.koplaTerminou(status);
});
EM_JS(void, kopla_janela_desenhada, (), {
  if (Module.koplaJanelaDesenhada) Module.koplaJanelaDesenhada();
});
// clang-format on

namespace {

// The factor PreparaProjetor chose (QT_SCALE_FACTOR), 1 without the projector.
double FatorDaJanela() {
    const QByteArray valor = qgetenv("QT_SCALE_FACTOR");
    bool ok = false;
    const double fator = valor.toDouble(&ok); // C locale, as Qt reads it
    return ok && fator > 0 ? fator : 1;
}

std::string SemQuebras(std::string texto) {
    for (char& c : texto)
        if (c == '\n') c = ' ';
    return texto;
}

void (*TextosAntes)(TFormPrincipal&) = nullptr;
void (*PreparaAntes)(TFormPrincipal&) = nullptr;

// A refused key's balloon, in words, as Orca says it on the desktop.
void AnunciaOsBaloes(TFormPrincipal& janela) {
    if (PreparaAntes) PreparaAntes(janela);
    QObject::connect(janela.Balao, &TBalao::Mostrado, janela.Balao,
                     [](const QString& texto) { kopla_anuncia(texto.toUtf8().constData()); });
}

// After a launch, the words a screen reader on the desktop reads at the plot.
void AnunciaOGrafico(TFormPrincipal& janela) {
    if (TextosAntes) TextosAntes(janela);
    const TEntradasDoGrafico entradas{janela.EditAngulo->text().toStdString(),
                                      janela.EditVelocidade->text().toStdString(),
                                      janela.EditGravidade->text().toStdString()};
    const std::string descricao = DescricaoDoGrafico(janela.Grafico().Textos, entradas);
    if (descricao == GraficoVazio) return;
    kopla_anuncia((std::string(NomeDoGrafico) + ". " + descricao).c_str());
}

TMostraCaixa CaixaAntes;

// Waits for the main window's first paint, then tells the page once.
class TPrimeiraPintura : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && objeto->isWidgetType() &&
            static_cast<QWidget*>(objeto)->window() == FormPrincipal) {
            QTimer::singleShot(0, [] { kopla_janela_desenhada(); });
            deleteLater();
            QCoreApplication::instance()->removeEventFilter(this);
        }
        return false;
    }
};

// In a page, a closed box or dialog leaves no window active (Qt's compositor in the browser
// activates none), and the keys typed next would go nowhere: the field the program sends the
// focus back to would not take them. The window that should have them is activated again: the
// modal one still open, or the main window.
class TReativaJanela : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Hide && objeto->isWidgetType() &&
            static_cast<QWidget*>(objeto)->isWindow() && objeto != FormPrincipal)
            QTimer::singleShot(0, this, [] {
                if (QApplication::activeWindow() || !FormPrincipal || !FormPrincipal->isVisible())
                    return;
                QWidget* janela = QApplication::activeModalWidget();
                (janela ? janela : FormPrincipal)->activateWindow();
            });
        return false;
    }
};

// A right click opens the plot's menu at the button's release in a page. Qt in the browser asks
// for the menu at the press, and then delivers the release to the window that was pressed,
// which closes the menu just opened: the user would see nothing.
class TMenuNaSoltura : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (!FormPrincipal || !objeto->isWidgetType() ||
            static_cast<QWidget*>(objeto)->window() != FormPrincipal)
            return false;
        auto* widget = static_cast<QWidget*>(objeto);
        if (evento->type() == QEvent::ContextMenu && !enviando_ &&
            static_cast<QContextMenuEvent*>(evento)->reason() == QContextMenuEvent::Mouse)
            return true;
        if (evento->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton) {
            const auto* soltura = static_cast<QMouseEvent*>(evento);
            const QPoint global = soltura->globalPosition().toPoint();
            QPointer<QWidget> alvo(widget);
            QTimer::singleShot(0, this, [this, alvo, global] {
                if (!alvo) return;
                QContextMenuEvent pedido(QContextMenuEvent::Mouse, alvo->mapFromGlobal(global),
                                         global);
                enviando_ = true;
                QCoreApplication::sendEvent(alvo, &pedido);
                enviando_ = false;
            });
        }
        return false;
    }

private:
    bool enviando_ = false;
};

} // namespace

void LigaPagina() {
    const double fator = FatorDaJanela();
    kopla_tamanho_da_janela(static_cast<int>(std::ceil(LarguraPlot * fator)),
                            static_cast<int>(std::ceil(AlturaPlot * fator)));
    // The screen's new size reaches Qt as a queued event: delivered now, before the window is made
    // and centred on it, or the window may keep a place from the old size.
    QCoreApplication::processEvents();

    TextosAntes = Leitor().TextosMudaram;
    Leitor().TextosMudaram = AnunciaOGrafico;
    PreparaAntes = Leitor().Prepara;
    Leitor().Prepara = AnunciaOsBaloes;

    CaixaAntes = DefineMostraCaixa([](const TCaixa& caixa) {
        kopla_anuncia(SemQuebras(caixa.titulo + ": " + caixa.texto).c_str());
        CaixaAntes(caixa);
    });

    // The window would stay drawn in its canvas after the program ends: the page puts its line
    // there. The program ends at once: ending Qt's event loop does not end it in a page (without
    // Asyncify the loop never returns to main; with it, main's return tore Qt 6.4's browser
    // platform down with a memory access out of bounds), and a browser has no clipboard manager
    // to hand a copy over to (a copy is in the browser's clipboard already).
    DefineTerminaProcesso([](int status) {
        kopla_terminou(status);
        emscripten_force_exit(status);
    });

    QCoreApplication::instance()->installEventFilter(
        new TPrimeiraPintura(QCoreApplication::instance()));
    QCoreApplication::instance()->installEventFilter(
        new TReativaJanela(QCoreApplication::instance()));
    QCoreApplication::instance()->installEventFilter(
        new TMenuNaSoltura(QCoreApplication::instance()));
}
