#include "ui/AcessivelSpin.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

#include "ui/SpinEdit.h"

namespace {

// The gravity field: a spin field that may be typed into, so a reader treats it as editable
// text with a value. Qt keeps the inner editor out of the tree and gives it no text interface:
// the field answers for its text itself.
class TAcessivelSpin : public QAccessibleWidget,
                       public QAccessibleValueInterface,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit TAcessivelSpin(TCSpinEdit* campo) : QAccessibleWidget(campo, QAccessible::SpinBox) {}

    QString text(QAccessible::Text tipo) const override {
        if (tipo == QAccessible::Value) return Campo()->text();
        return QAccessibleWidget::text(tipo);
    }

    QAccessible::State state() const override {
        QAccessible::State estado = QAccessibleWidget::state();
        if (!Editor()->isReadOnly()) estado.editable = true;
        return estado;
    }

    void* interface_cast(QAccessible::InterfaceType tipo) override {
        switch (tipo) {
        case QAccessible::ValueInterface:
            return static_cast<QAccessibleValueInterface*>(this);
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface*>(this);
        default:
            return QAccessibleWidget::interface_cast(tipo);
        }
    }

    // The value.
    QVariant currentValue() const override { return Campo()->value(); }
    void setCurrentValue(const QVariant& valor) override { Campo()->setValue(valor.toInt()); }
    QVariant maximumValue() const override { return Campo()->maximum(); }
    QVariant minimumValue() const override { return Campo()->minimum(); }
    QVariant minimumStepSize() const override { return Campo()->singleStep(); }

    // The text, the caret and the selection: the inner editor's.
    QString text(int inicio, int fim) const override {
        return Editor()->text().mid(inicio, fim - inicio);
    }
    int characterCount() const override { return static_cast<int>(Editor()->text().size()); }
    int cursorPosition() const override { return Editor()->cursorPosition(); }
    void setCursorPosition(int posicao) override { Editor()->setCursorPosition(posicao); }
    int selectionCount() const override { return Editor()->hasSelectedText() ? 1 : 0; }
    void selection(int indice, int* inicio, int* fim) const override {
        *inicio = *fim = 0;
        if (indice != 0 || !Editor()->hasSelectedText()) return;
        *inicio = Editor()->selectionStart();
        *fim = Editor()->selectionEnd();
    }
    void addSelection(int inicio, int fim) override { setSelection(0, inicio, fim); }
    void removeSelection(int indice) override {
        if (indice == 0) Editor()->deselect();
    }
    void setSelection(int indice, int inicio, int fim) override {
        if (indice == 0) Editor()->setSelection(inicio, fim - inicio);
    }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* inicio, int* fim) const override {
        *inicio = 0;
        *fim = characterCount();
        return {};
    }

    void deleteText(int inicio, int fim) override { replaceText(inicio, fim, QString()); }
    void insertText(int posicao, const QString& texto) override {
        replaceText(posicao, posicao, texto);
    }
    void replaceText(int inicio, int fim, const QString& texto) override {
        Editor()->setText(Editor()->text().replace(inicio, fim - inicio, texto));
    }

private:
    TCSpinEdit* Campo() const { return static_cast<TCSpinEdit*>(widget()); }
    QLineEdit* Editor() const { return Campo()->Editor(); }
};

} // namespace

QAccessibleInterface* CriaAcessivelSpin(TCSpinEdit* campo) {
    return new TAcessivelSpin(campo);
}
