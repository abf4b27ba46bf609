#include "ui/acessivel/AcessivelBotao.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QPushButton>

namespace {

// The caption without its access-key marks ("&Gráfico" reads "Gráfico", "&&" reads "&").
QString SemMarcas(const QString& texto) {
    QString limpo;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == QLatin1Char('&') && i + 1 < texto.size()) ++i;
        limpo += texto[i];
    }
    return limpo;
}

class TAcessivelBotao : public QAccessibleWidget {
public:
    explicit TAcessivelBotao(QPushButton* botao) : QAccessibleWidget(botao, QAccessible::Button) {}

    QString text(QAccessible::Text tipo) const override {
        switch (tipo) {
        case QAccessible::Name:
            if (!Botao()->accessibleName().isEmpty()) return Botao()->accessibleName();
            return SemMarcas(Botao()->text());
        case QAccessible::Accelerator:
            return TeclaDeAcesso();
        default:
            return QAccessibleWidget::text(tipo);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State estado = QAccessibleWidget::state();
        estado.pressed = Botao()->isDown();
        estado.defaultButton = false;
        return estado;
    }

    QStringList actionNames() const override {
        QStringList nomes = QAccessibleWidget::actionNames();
        if (Botao()->isEnabled()) nomes.prepend(pressAction());
        return nomes;
    }

    void doAction(const QString& acao) override {
        if (acao == pressAction() && Botao()->isEnabled())
            Botao()->animateClick();
        else
            QAccessibleWidget::doAction(acao);
    }

    QStringList keyBindingsForAction(const QString& acao) const override {
        if (acao == pressAction() && !TeclaDeAcesso().isEmpty()) return {TeclaDeAcesso()};
        return QAccessibleWidget::keyBindingsForAction(acao);
    }

private:
    QPushButton* Botao() const { return static_cast<QPushButton*>(widget()); }
    QString TeclaDeAcesso() const {
        return QKeySequence::mnemonic(Botao()->text()).toString(QKeySequence::NativeText);
    }
};

} // namespace

QAccessibleInterface* CriaAcessivelBotao(QPushButton* botao) {
    return new TAcessivelBotao(botao);
}
