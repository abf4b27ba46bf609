#pragma once
// The balloon tip of a number field that refused a key or a paste, as a number-only edit control
// shows it: a short beep and a small note under the field saying what to type instead. It goes
// after a few seconds, at the next key, or when the field loses the focus. Its text is its
// accessible name and description, so a screen reader can read it.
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
