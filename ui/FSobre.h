#pragma once
// The About dialog, "KOPLA": product names, author and contact. A new dialog at every opening;
// it frees itself when closed.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TFormSobre : public QDialog {
    Q_OBJECT
public:
    // The owner is the parent window; "Sobre..." passes the main window, for which the dialog is
    // then transient. It is a window of its own either way, placed on the screen.
    explicit TFormSobre(QWidget* owner = nullptr);
    ~TFormSobre() override;

    QPushButton* BFechar; // "Fechar"
    QFrame* PainelSobre;
    QLabel* LNomeCurto; // "KOPLA"
    QLabel* LNomeLongo; // "BALISTREL"
    QLabel* LAutor;     // the author
    QLabel* LContato;   // the contact address

    void BFecharClick();

protected:
    // Esc closes the dialog, as "Fechar" does.
    void keyPressEvent(QKeyEvent* evento) override;
    // The dialog cannot be minimised: a window manager that minimises it anyway gets it back at
    // once, or the modal dialog would leave the main window dead and out of reach.
    void changeEvent(QEvent* evento) override;
};

// What "Sobre..." does: builds a new dialog and shows it modally, for the window `dono` (the
// main window).
void MostraSobre(QWidget* dono);
