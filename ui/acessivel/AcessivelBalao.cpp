#include "ui/acessivel/AcessivelBalao.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "ui/Balao.h"
#include "ui/Controles.h"
#include "ui/Principal.h"
#include "ui/acessivel/Anuncio.h"

namespace {

// The last refusal, until it has been heard: said whole, or said again on leaving its field.
class TRecusaPendente : public QObject {
public:
    TRecusaPendente(TFormPrincipal& janela, TBalao& balao)
        : QObject(&balao), janela_(janela), balao_(balao) {
        connect(&balao, &TBalao::Mostrado, this, &TRecusaPendente::Nova);
        // A launch is said before what it brings: the results, or a box about the inputs.
        connect(ControlesDe(janela).BGrafico, &QPushButton::pressed, this, [this] {
            if (campo_) Deixada();
        });
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (!campo_) return false;
        if (evento->type() == QEvent::KeyPress && armada_ && desde_.elapsed() < TBalao::Duracao)
            cortada_ = true;
        else if (objeto == campo_ && evento->type() == QEvent::FocusOut) {
            // A field's context menu is no leaving, nor another window taking the focus a while.
            const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
            if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason) Deixada();
        }
        return false;
    }

private:
    void Nova(const QString& texto) {
        campo_ = balao_.Campo();
        texto_ = texto;
        cortada_ = false;
        desde_.start();
        // The refused key itself may still be on its way through the field's parents: only a
        // key that comes after it cuts the words off.
        armada_ = false;
        QTimer::singleShot(0, this, [this] { armada_ = true; });
    }

    void Deixada() {
        if (cortada_) Anuncia(janela_, campo_->accessibleName() + QStringLiteral(": ") + texto_);
        campo_ = nullptr;
    }

    TFormPrincipal& janela_;
    TBalao& balao_;
    QPointer<QWidget> campo_;
    QString texto_;
    bool cortada_ = false;
    bool armada_ = false;
    QElapsedTimer desde_;
};

} // namespace

void FalaOsBaloes(TFormPrincipal& janela) {
    TBalao* balao = ControlesDe(janela).Balao;
    QObject::connect(balao, &TBalao::Mostrado, balao, [balao] {
        // After the window system has it on screen.
        QTimer::singleShot(0, balao, [balao] {
            if (!QAccessible::isActive() || !balao->isVisible()) return;
            QAccessibleEvent evento(balao, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&evento);
        });
    });
    new TRecusaPendente(janela, *balao);
}
