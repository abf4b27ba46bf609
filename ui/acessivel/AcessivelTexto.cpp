#include "ui/acessivel/AcessivelTexto.h"

#include <QFontMetrics>
#include <QLineEdit>

void* TTextoDoEditor::ComoTexto(QAccessible::InterfaceType tipo) {
    if (tipo == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (tipo == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return nullptr;
}

QAccessible::State TTextoDoEditor::ComEstadosDoEditor(QAccessible::State estado) const {
    if (!EditorDoTexto()->isReadOnly()) estado.editable = true;
    estado.selectableText = true;
    return estado;
}

QString TTextoDoEditor::text(int inicio, int fim) const {
    return EditorDoTexto()->text().mid(inicio, fim - inicio);
}

int TTextoDoEditor::characterCount() const {
    return static_cast<int>(EditorDoTexto()->text().size());
}

int TTextoDoEditor::cursorPosition() const {
    return EditorDoTexto()->cursorPosition();
}

void TTextoDoEditor::setCursorPosition(int posicao) {
    EditorDoTexto()->setCursorPosition(posicao);
}

int TTextoDoEditor::selectionCount() const {
    return EditorDoTexto()->hasSelectedText() ? 1 : 0;
}

void TTextoDoEditor::selection(int indice, int* inicio, int* fim) const {
    *inicio = *fim = 0;
    if (indice != 0 || !EditorDoTexto()->hasSelectedText()) return;
    *inicio = EditorDoTexto()->selectionStart();
    *fim = EditorDoTexto()->selectionEnd();
}

void TTextoDoEditor::addSelection(int inicio, int fim) {
    setSelection(0, inicio, fim);
}

void TTextoDoEditor::removeSelection(int indice) {
    if (indice == 0) EditorDoTexto()->deselect();
}

void TTextoDoEditor::setSelection(int indice, int inicio, int fim) {
    if (indice == 0) EditorDoTexto()->setSelection(inicio, fim - inicio);
}

QRect TTextoDoEditor::characterRect(int posicao) const {
    const QLineEdit* editor = EditorDoTexto();
    const QString texto = editor->text();
    if (posicao < 0 || posicao >= texto.size()) return {};
    // The caret's rectangle places the text, scrolled as it is; the characters' widths do the
    // rest.
    const QRect cursor = editor->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics medida(editor->font());
    const int origem =
        cursor.center().x() - medida.horizontalAdvance(texto.left(editor->cursorPosition()));
    const int x = origem + medida.horizontalAdvance(texto.left(posicao));
    const QRect local(x, cursor.top(), medida.horizontalAdvance(texto.mid(posicao, 1)),
                      cursor.height());
    return QRect(editor->mapToGlobal(local.topLeft()), local.size());
}

int TTextoDoEditor::offsetAtPoint(const QPoint& ponto) const {
    const QLineEdit* editor = EditorDoTexto();
    const QPoint local = editor->mapFromGlobal(ponto);
    if (!editor->rect().contains(local)) return -1;
    return const_cast<QLineEdit*>(editor)->cursorPositionAt(local);
}

QString TTextoDoEditor::attributes(int, int* inicio, int* fim) const {
    *inicio = 0;
    *fim = characterCount();
    return {};
}

void TTextoDoEditor::deleteText(int inicio, int fim) {
    replaceText(inicio, fim, QString());
}

void TTextoDoEditor::insertText(int posicao, const QString& texto) {
    replaceText(posicao, posicao, texto);
}

void TTextoDoEditor::replaceText(int inicio, int fim, const QString& texto) {
    EditorDoTexto()->setText(EditorDoTexto()->text().replace(inicio, fim - inicio, texto));
}
