#pragma once
// The text of a one-line editor as a screen reader reads it: its characters, caret, selection and
// places on the screen, and its attributes as one run over the whole text. Qt's own line editor
// reports each character's attributes as an empty run; Orca (43) joins those runs into the line it
// reads on the focus, and the last character fell out of it ("20" was read "2").
#include <QAccessibleInterface>

class QLineEdit;

class TTextoDoEditor : public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    // The editor whose text this is.
    virtual QLineEdit* EditorDoTexto() const = 0;

    // This object as the text or editable-text interface; null for any other type.
    void* ComoTexto(QAccessible::InterfaceType tipo);
    // The editor's states added to a widget's: editable unless read-only, its text selectable.
    QAccessible::State ComEstadosDoEditor(QAccessible::State estado) const;

    QString text(int inicio, int fim) const override;
    int characterCount() const override;
    int cursorPosition() const override;
    void setCursorPosition(int posicao) override;
    int selectionCount() const override;
    void selection(int indice, int* inicio, int* fim) const override;
    void addSelection(int inicio, int fim) override;
    void removeSelection(int indice) override;
    void setSelection(int indice, int inicio, int fim) override;
    QRect characterRect(int posicao) const override;
    int offsetAtPoint(const QPoint& ponto) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int posicao, int* inicio, int* fim) const override;

    void deleteText(int inicio, int fim) override;
    void insertText(int posicao, const QString& texto) override;
    void replaceText(int inicio, int fim, const QString& texto) override;
};
