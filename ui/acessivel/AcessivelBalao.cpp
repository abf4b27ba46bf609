#include "ui/acessivel/AcessivelBalao.h"

#include <QAccessible>
#include <QTimer>

#include "ui/Balao.h"
#include "ui/Principal.h"

void FalaOsBaloes(TFormPrincipal& janela) {
    TBalao* balao = janela.Balao;
    QObject::connect(balao, &TBalao::Mostrado, balao, [balao] {
        // After the window system has it on screen.
        QTimer::singleShot(0, balao, [balao] {
            if (!QAccessible::isActive() || !balao->isVisible()) return;
            QAccessibleEvent evento(balao, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&evento);
        });
    });
}
