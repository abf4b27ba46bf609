#include "ui/acessivel/AcessivelSpin.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

#include "aritmetica/Conversao.h"
#include "ui/SpinEdit.h"
#include "ui/acessivel/AcessivelTexto.h"

namespace {

// The gravity field: a spin field that may be typed into, so a reader treats it as editable
// text with a value. Qt keeps the inner editor out of the tree and gives it no text interface:
// the field answers for its text itself.
class TAcessivelSpin : public QAccessibleWidget,
                       public QAccessibleValueInterface,
                       public TTextoDoEditor {
public:
    explicit TAcessivelSpin(TCSpinEdit* campo) : QAccessibleWidget(campo, QAccessible::SpinBox) {}

    QString text(QAccessible::Text tipo) const override {
        if (tipo == QAccessible::Value) return Campo()->text();
        return QAccessibleWidget::text(tipo);
    }
    using TTextoDoEditor::text;

    QAccessible::State state() const override {
        return ComEstadosDoEditor(QAccessibleWidget::state());
    }

    void* interface_cast(QAccessible::InterfaceType tipo) override {
        if (tipo == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (void* texto = ComoTexto(tipo)) return texto;
        return QAccessibleWidget::interface_cast(tipo);
    }

    // The value: the text's, at every moment, as the field reads it (a text that is no number
    // reads 0); the spin box's own value waits for a number.
    QVariant currentValue() const override {
        int32_t valor = 0;
        return LeInteiro(Campo()->text().toStdString(), valor) ? valor : 0;
    }
    void setCurrentValue(const QVariant& valor) override { Campo()->setValue(valor.toInt()); }
    QVariant maximumValue() const override { return Campo()->maximum(); }
    QVariant minimumValue() const override { return Campo()->minimum(); }
    QVariant minimumStepSize() const override { return Campo()->singleStep(); }

    // The text, the caret and the selection: the inner editor's.
    QLineEdit* EditorDoTexto() const override { return Campo()->Editor(); }

private:
    TCSpinEdit* Campo() const { return static_cast<TCSpinEdit*>(widget()); }
};

} // namespace

QAccessibleInterface* CriaAcessivelSpin(TCSpinEdit* campo) {
    return new TAcessivelSpin(campo);
}
