#pragma once
// The message boxes on screen, with Qt. Installed once at start in place of the seam's default.
class QMessageBox;

// Shows each box unowned and without modality, and blocks the command that opened it until
// the box is closed, while the main window stays usable.
void InstalaCaixasQt();

// The box that InstalaCaixasQt would show, built but not shown (for looks and tests).
QMessageBox* CriaCaixa(const struct TCaixa& caixa);
