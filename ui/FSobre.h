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
    // The owner is the parent window; "Sobre..." passes none, so the dialog is a window of the
    // application of its own.
    explicit TFormSobre(QWidget* owner = nullptr);
    ~TFormSobre() override;

    QPushButton* BitBtn1; // "Fechar"
    QFrame* Panel1;
    QLabel* Label1; // "KOPLA"
    QLabel* Label2; // "BALISTREL"
    QLabel* Label3; // the author
    QLabel* Label4; // the contact address

    void BitBtn1Click();

protected:
    // Esc closes the dialog, as "Fechar" does.
    void keyPressEvent(QKeyEvent* evento) override;
};

// The dialog of the latest opening (nullptr once it has been destroyed).
extern TFormSobre* FormSobre;

// What "Sobre..." does: builds a new dialog and shows it modally.
void MostraSobre();
