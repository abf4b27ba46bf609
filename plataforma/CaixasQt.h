#pragma once
// The message boxes on screen, with Qt. Installed once at start in place of the seam's default.
class QMessageBox;
class QString;

struct TCaixa;

// Shows the box on screen and returns when it is closed: a warning unowned and without modality,
// blocking the command that opened it while the main window stays usable; the error box
// application-modal.
void MostraCaixaQt(const TCaixa& caixa);

// The box that MostraCaixaQt would show, built but not shown (for looks and tests).
QMessageBox* CriaCaixa(const TCaixa& caixa);

// What a screen reader says of a box's text when the box opens: the text itself, or, when it is
// too long to be heard through, its opening, how many characters are left out, and its closing
// words.
QString TextoFaladoDaCaixa(const QString& texto);
