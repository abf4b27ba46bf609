#include "ui/Balao.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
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
    // Its full time: a coarse timer may end it up to 5 % early.
    relogio_.setTimerType(Qt::PreciseTimer);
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
    // Leaving the field or locking it (a launch) leaves the balloon its time; a hidden field takes
    // it along.
    if (objeto == campo_ && isVisible() && evento->type() == QEvent::Hide) Esconde();
    return QLabel::eventFilter(objeto, evento);
}

const QColor TMarcaDeRecusa::Cor(255, 230, 110);

TMarcaDeRecusa::TMarcaDeRecusa(QWidget* campo, QLineEdit* editor)
    : QObject(campo), campo_(campo), editor_(editor) {
    setObjectName(QStringLiteral("MarcaDeRecusa"));
    editor->installEventFilter(this);
    connect(editor, &QLineEdit::textChanged, this, [this](const QString& texto) {
        if (marcada_ && (texto.isEmpty() || voltou_)) Desmarca();
    });
}

TMarcaDeRecusa* TMarcaDeRecusa::De(const QWidget* campo) {
    return campo->findChild<TMarcaDeRecusa*>(QString(), Qt::FindDirectChildrenOnly);
}

void TMarcaDeRecusa::Marca() {
    if (!marcada_) fundo_ = campo_->palette().color(QPalette::Base);
    marcada_ = true;
    voltou_ = false;
    QPalette cores = campo_->palette();
    cores.setColor(QPalette::Base, Cor);
    campo_->setPalette(cores);
}

void TMarcaDeRecusa::Desmarca() {
    if (!marcada_) return;
    marcada_ = false;
    voltou_ = false;
    QPalette cores = campo_->palette();
    cores.setColor(QPalette::Base, fundo_);
    campo_->setPalette(cores);
}

bool TMarcaDeRecusa::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == editor_ && marcada_ && evento->type() == QEvent::FocusIn) {
        // The window or a menu giving the focus back is no return to the field.
        const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason) voltou_ = true;
    }
    return QObject::eventFilter(objeto, evento);
}
