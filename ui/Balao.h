#pragma once
// The signs of a key or a paste that a number field refused. The balloon: a short beep and a small
// note under the field saying what to type instead, as a number-only edit control shows it; it
// stays its full time whatever is typed next, so a launch drawn right after the refusal is drawn
// with the note still on screen. Its text is its accessible name and description, so a screen
// reader can read it. The mark: the field itself in the balloon's colour, which outlasts the
// balloon, until the user has come back to that field and edited it, or the field is emptied.
#include <QLabel>
#include <QPointer>
#include <QTimer>

class TBalao : public QLabel {
    Q_OBJECT
public:
    explicit TBalao(QWidget* janela);

    // Beeps and shows the text under the field.
    void Mostra(QWidget* campo, const QString& texto);
    void Esconde();
    // The field the balloon is about (the last one it was shown for).
    QWidget* Campo() const { return campo_; }

    // How long a balloon stays, in milliseconds.
    static constexpr int Duracao = 5000;

signals:
    // The balloon has just been shown with this text.
    void Mostrado(const QString& texto);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QTimer relogio_;
    QPointer<QWidget> campo_;
};

class QLineEdit;

// The mark of a field that refused a key or a paste: its background in the balloon's colour. The
// field's tooltip and what a screen reader is told of it stay as they are. Made as the field's
// child, one per field.
class TMarcaDeRecusa : public QObject {
    Q_OBJECT
public:
    // `campo` is the field (its palette and tooltip change); `editor`, its text.
    TMarcaDeRecusa(QWidget* campo, QLineEdit* editor);

    // The mark of the field, made by the constructor; none when it has none.
    static TMarcaDeRecusa* De(const QWidget* campo);

    void Marca();
    void Desmarca();
    bool Marcada() const { return marcada_; }

    // The background of a marked field: the balloon's own colour, stronger, so the two are seen
    // as one sign.
    static const QColor Cor;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* campo_;
    QLineEdit* editor_;
    bool marcada_ = false;
    // The user has come back to the field since the refusal: the next edit takes the mark away.
    bool voltou_ = false;
    QColor fundo_;
};
