#pragma once
// What a screen reader finds in the program's windows (Qt's accessibility, AT-SPI on Linux): the
// main window as a frame, the panels behind the controls as plain panels, the fields named by
// their captions, the status bar's panels as its children, the gravity field as an editable spin
// field, and a text alternative of the plot. Nothing here paints, moves or takes a key: the
// windows look and behave the same with or without a screen reader.
#include <QWidget>

class QAccessibleEvent;
class TFormPrincipal;

// The plot's text alternative: a widget over the plot area that paints nothing and lets the mouse
// through. Its name says what it is, its description what the plot shows. While the window itself
// holds the keyboard focus (after a launch) the screen reader is told that the focus is here, so
// it reads the results.
class TAreaDoGrafico : public QWidget {
    Q_OBJECT
public:
    explicit TAreaDoGrafico(QWidget* janela);

    // The reader's focus is here while the window itself holds the keyboard focus.
    bool TemOFoco() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void AnunciaFoco();
};

// Whether an accessibility event goes on to the reader: a few would only be noise. It notes the
// focus events it lets through.
bool SegueAoLeitor(QAccessibleEvent* evento);

// Installs this bridge; call it before the first window is made.
void LigaAcessibilidade();

// Connects the bridge to the main window, once its controls are made: names and describes them,
// and follows the window's signals (its texts, its confirmations, its status panels).
void LigaAcessibilidade(TFormPrincipal& janela);

// Installs the program's accessible interfaces; once is enough, more is harmless.
void InstalaAcessibilidade();

// Names and describes the main window's controls and places its plot alternative.
void PreparaAcessibilidade(TFormPrincipal& janela);

// The plot's description after the window's texts changed (a run, Clear).
void AtualizaDescricaoDoGrafico(TFormPrincipal& janela);
