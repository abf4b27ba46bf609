#include "ui/CopiaGrafico.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>
#include <QWidget>

#include "ui/AreaDeTransferencia.h"

namespace {

// Carries out a copy: the picture of the area and the line, as one clipboard item.
class TCopiador : public QObject {
public:
    TCopiador(QWidget& janela, std::function<std::optional<TPedidoDeCopia>()> pedido,
              std::function<void()> copiado)
        : QObject(&janela), janela_(janela), pedido_(std::move(pedido)),
          copiado_(std::move(copiado)) {
        janela.installEventFilter(this);
    }

    void Copia() {
        const std::optional<TPedidoDeCopia> pedido = pedido_();
        if (!pedido) return;
        PoeNaAreaDeTransferencia(ImagemDaArea(janela_, pedido->area), pedido->linha);
        if (copiado_) copiado_();
    }

protected:
    // Events that a label or another child leaves unhandled reach the window with their position
    // in its coordinates.
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto != &janela_ || evento->type() != QEvent::ContextMenu)
            return QObject::eventFilter(objeto, evento);
        const auto* pedido = static_cast<QContextMenuEvent*>(evento);
        // The Menu key asks at the focused element: the window or the plot after a launch, a
        // button's centre otherwise, which is not over the plot.
        const std::optional<TPedidoDeCopia> copia = pedido_();
        if (!copia || !copia->area.contains(pedido->pos())) return false;
        auto* menu = new QMenu(&janela_);
        menu->setObjectName(QStringLiteral("MenuDoGrafico"));
        QAction* item =
            menu->addAction(QStringLiteral("&Copiar imagem"), this, [this] { Copia(); });
        // Gone once closed; deleted later, so the chosen item still runs.
        connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
        // Opened from the keyboard, the item is ready for Enter.
        if (pedido->reason() == QContextMenuEvent::Keyboard) menu->setActiveAction(item);
        menu->popup(pedido->globalPos());
        return true;
    }

private:
    QWidget& janela_;
    std::function<std::optional<TPedidoDeCopia>()> pedido_;
    std::function<void()> copiado_;
};

} // namespace

void InstalaCopiaDoGrafico(QWidget& janela, std::function<std::optional<TPedidoDeCopia>()> pedido,
                           std::function<void()> copiado) {
    auto* copiador = new TCopiador(janela, std::move(pedido), std::move(copiado));
    // A text field takes Copy for itself (it accepts the shortcut override), so there Ctrl+C
    // copies the field's text as always; anywhere else in the window it reaches this shortcut.
    auto* atalho = new QShortcut(QKeySequence::Copy, &janela);
    atalho->setObjectName(QStringLiteral("AtalhoCopiaGrafico"));
    QObject::connect(atalho, &QShortcut::activated, copiador, [copiador] { copiador->Copia(); });
}

QImage ImagemDaArea(QWidget& janela, const QRect& area) {
    QImage imagem(area.size(), QImage::Format_RGB32);
    // Window pixels, not the screen's: at a ratio of 2 a grab would double every pixel.
    imagem.setDevicePixelRatio(1.0);
    janela.render(&imagem, QPoint(), QRegion(area),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return imagem;
}
