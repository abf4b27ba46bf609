#include "ui/acessivel/AcessivelCampo.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

#include "ui/acessivel/AcessivelTexto.h"

namespace {

class TAcessivelCampo : public QAccessibleWidget, public TTextoDoEditor {
public:
    explicit TAcessivelCampo(QLineEdit* campo)
        : QAccessibleWidget(campo, QAccessible::EditableText) {}

    QString text(QAccessible::Text tipo) const override {
        if (tipo == QAccessible::Value) return EditorDoTexto()->text();
        return QAccessibleWidget::text(tipo);
    }
    using TTextoDoEditor::text;

    void setText(QAccessible::Text tipo, const QString& texto) override {
        if (tipo == QAccessible::Value)
            EditorDoTexto()->setText(texto);
        else
            QAccessibleWidget::setText(tipo, texto);
    }

    QAccessible::State state() const override {
        return ComEstadosDoEditor(QAccessibleWidget::state());
    }

    void* interface_cast(QAccessible::InterfaceType tipo) override {
        if (void* texto = ComoTexto(tipo)) return texto;
        return QAccessibleWidget::interface_cast(tipo);
    }

    QLineEdit* EditorDoTexto() const override { return static_cast<QLineEdit*>(widget()); }
};

} // namespace

QAccessibleInterface* CriaAcessivelCampo(QLineEdit* campo) {
    return new TAcessivelCampo(campo);
}
