#pragma once
// A short message a screen reader says at once, where nothing on screen changes to say it: a
// notification that never shows (Qt 6.4 has no announcement of its own). The reader queues it
// after what it is saying and before what the next events bring.
#include <QWidget>

class QAccessibleInterface;

class TAnuncio : public QWidget {
    Q_OBJECT
public:
    explicit TAnuncio(QWidget* janela);

    // How often a reader has asked for the message's words.
    int Lido() const { return lido_; }
    void NotaLeitura() { ++lido_; }

signals:
    // A message was given to the reader (or would have been, with no reader active).
    void Dito(const QString& texto);

private:
    int lido_ = 0;
};

// The announcer's accessible interface (for the program's accessibility factory).
QAccessibleInterface* CriaAcessivelAnuncio(TAnuncio* anuncio);

// Says the text through the window's announcer (made on first use).
void Anuncia(QWidget& janela, const QString& texto);

// The same, for the program's last words: a reader asks the program for them after it is told,
// so the program waits, answering, until they have been asked for (at most a moment) before it
// goes on to end. Without a reader it does not wait.
void AnunciaAntesDeSair(QWidget& janela, const QString& texto);
