#include "ui/CopiaGrafico.h"

#include <QContextMenuEvent>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

#include "plataforma/Separadores.h"
#include "plot/Resumo.h"
#include "ui/AreaDeTransferencia.h"
#include "ui/BarraDeStatus.h"
#include "ui/Leitor.h"
#include "ui/Principal.h"
#include "ui/SpinEdit.h"

namespace {

// Watches the window for context menus. Events that a label or another child leaves unhandled
// reach the window with their position in its coordinates.
class TMenuDoGrafico : public QObject {
public:
    explicit TMenuDoGrafico(TFormPrincipal& janela) : QObject(&janela), janela_(janela) {
        janela.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto != &janela_ || evento->type() != QEvent::ContextMenu)
            return QObject::eventFilter(objeto, evento);
        const auto* pedido = static_cast<QContextMenuEvent*>(evento);
        // The Menu key asks at the focused element: the window or the plot after a launch, a
        // button's centre otherwise, which is not over the plot.
        if (!GraficoMostrado(janela_) || !AreaDoGrafico(janela_).contains(pedido->pos()))
            return false;
        auto* menu = new QMenu(&janela_);
        menu->setObjectName(QStringLiteral("MenuDoGrafico"));
        TFormPrincipal* janela = &janela_;
        QAction* item = menu->addAction(QStringLiteral("&Copiar imagem"), janela,
                                        [janela] { CopiaGrafico(*janela); });
        AcrescentaItensDaCopia(*menu, *janela);
        // Gone once closed; deleted later, so the chosen item still runs.
        connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
        // Opened from the keyboard, the item is ready for Enter.
        if (pedido->reason() == QContextMenuEvent::Keyboard) menu->setActiveAction(item);
        menu->popup(pedido->globalPos());
        return true;
    }

private:
    TFormPrincipal& janela_;
};

} // namespace

void InstalaCopiaDoGrafico(TFormPrincipal& janela) {
    // A text field takes Copy for itself (it accepts the shortcut override), so there Ctrl+C
    // copies the field's text as always; anywhere else in the window it reaches this shortcut.
    auto* atalho = new QShortcut(QKeySequence::Copy, &janela);
    atalho->setObjectName(QStringLiteral("AtalhoCopiaGrafico"));
    TFormPrincipal* alvo = &janela;
    QObject::connect(atalho, &QShortcut::activated, &janela, [alvo] { CopiaGrafico(*alvo); });
    new TMenuDoGrafico(janela);
}

bool GraficoMostrado(const TFormPrincipal& janela) {
    return janela.BLimpar->isEnabled() && !janela.BGrafico->isEnabled();
}

QRect AreaDoGrafico(const TFormPrincipal& janela) {
    const int topo = janela.PainelDeComandos->geometry().bottom() + 1;
    return QRect(0, topo, janela.width(), janela.Status->geometry().top() - topo);
}

QImage ImagemDaAreaDoGrafico(TFormPrincipal& janela) {
    const QRect area = AreaDoGrafico(janela);
    QImage imagem(area.size(), QImage::Format_RGB32);
    // Window pixels, not the screen's: at a ratio of 2 a grab would double every pixel.
    imagem.setDevicePixelRatio(1.0);
    janela.render(&imagem, QPoint(), QRegion(area),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return imagem;
}

QString LinhaDoLancamento(TFormPrincipal& janela) {
    const TEntradasMostradas entradas{janela.EditAngulo->text().toStdString(),
                                      janela.EditVelocidade->text().toStdString(),
                                      janela.EditGravidade->value()};
    return QString::fromStdString(
        ResumeLancamento(entradas, janela.Grafico().Textos, Separadores()));
}

void CopiaGrafico(TFormPrincipal& janela) {
    if (!GraficoMostrado(janela)) return;
    PoeNaAreaDeTransferencia(ImagemDaAreaDoGrafico(janela), LinhaDoLancamento(janela));
    if (Leitor().Confirma) Leitor().Confirma(janela, TConfirmacao::GraficoCopiado);
}
