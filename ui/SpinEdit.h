#pragma once
// The gravity field: a whole-number field with up and down arrows, step 1, typed into. It reads
// any whole number within int32, but a user can only type, paste or step to one from 0 up: no
// negative gravity is drawn, so a minus put in front by a key or a paste is refused, as is a key or
// a paste that would make any other text, and the down arrow stops at 0. Only the program itself
// (the scenario runner) sets a negative text, which the field then keeps while digits are typed.
#include <QSpinBox>
#include <cstdint>

class QLineEdit;

class TCSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit TCSpinEdit(QWidget* pai = nullptr);

    // The text read as a whole number. When it is none (empty, a lone "-", beyond int32) the
    // value is 0 and the text becomes "0"; the field does the same when it loses the focus.
    int32_t Value();

    QLineEdit* Editor() const { return lineEdit(); }

    QValidator::State validate(QString& texto, int& posicao) const override;
    void fixup(QString& texto) const override;

signals:
    // A key or a paste was refused; `produzido` is the text it would have made.
    void EntradaRecusada(const QString& produzido);
    // The field has put "0" in place of a text that read as no number (empty, a lone "-").
    void ZeroPosto();

protected:
    // The wheel steps the value only while the field has the focus: a roll over it while typing
    // elsewhere changes nothing, and does not take the focus.
    void wheelEvent(QWheelEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    int valueFromText(const QString& texto) const override;
    StepEnabled stepEnabled() const override;
    QString textFromValue(int valor) const override;

private:
    // The last text that validate() refused: what the refused input would have made.
    mutable QString recusado_;
    // The text before the edit that validate() judges.
    QString anterior_;
};
