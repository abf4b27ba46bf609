#include "ui/Balao.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QScreen>

TBalao::TBalao(QWidget* janela) : QLabel(janela, Qt::ToolTip | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("Balao"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setMargin(6);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // A balloon's classic colours, black on pale yellow, whatever the desktop's palette.
    QPalette cores = palette();
    cores.setColor(QPalette::Window, QColor(255, 255, 225));
    cores.setColor(QPalette::WindowText, Qt::black);
    setPalette(cores);
    setAutoFillBackground(true);
    relogio_.setSingleShot(true);
    relogio_.setInterval(Duracao);
    connect(&relogio_, &QTimer::timeout, this, &TBalao::Esconde);
}

void TBalao::Mostra(QWidget* campo, const QString& texto) {
    QApplication::beep();
    if (campo_ != campo) {
        if (campo_) campo_->removeEventFilter(this);
        campo_ = campo;
        campo->installEventFilter(this);
    }
    setText(texto);
    setAccessibleName(texto);
    setAccessibleDescription(texto);
    adjustSize();
    // Under the field's left end, kept on the screen's available area.
    QPoint lugar = campo->mapToGlobal(QPoint(0, campo->height() + 2));
    if (const QScreen* tela = campo->screen()) {
        const QRect area = tela->availableGeometry();
        lugar.setX(qBound(area.left(), lugar.x(), area.right() + 1 - width()));
        if (lugar.y() + height() > area.bottom() + 1)
            lugar.setY(campo->mapToGlobal(QPoint(0, 0)).y() - height() - 2);
    }
    move(lugar);
    show();
    relogio_.start();
    QAccessibleEvent alerta(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alerta);
    emit Mostrado(texto);
}

void TBalao::Esconde() {
    relogio_.stop();
    hide();
}

bool TBalao::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == campo_ && isVisible()) {
        switch (evento->type()) {
        case QEvent::FocusOut:
        case QEvent::Hide:
        case QEvent::EnabledChange:
            Esconde();
            break;
        default:
            break;
        }
    }
    return QLabel::eventFilter(objeto, evento);
}
