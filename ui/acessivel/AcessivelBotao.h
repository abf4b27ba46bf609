#pragma once
// The main window's buttons as a screen reader finds them. Qt reports a focused button as the
// window's default one, and Orca's "read status bar" then named "Sair" or "Sobre..." as the
// button Enter would press, though Enter at the window presses none. The window has no default
// button: Enter in an input field presses "Gráfico", on a button that button. A reader keeps
// the states it has read, so a default that came and went with the focus would soon be stale;
// none is reported.
class QAccessibleInterface;
class QPushButton;

// The button's accessible interface (for the program's accessibility factory).
QAccessibleInterface* CriaAcessivelBotao(QPushButton* botao);
