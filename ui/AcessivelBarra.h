#pragma once
// The status bar as a screen reader finds it: a status bar whose children are its panels, each a
// label with the panel's text. The bar paints its panels itself, so they are no widgets.
class QAccessibleInterface;
class TBarraDeStatus;

// The bar's accessible interface (for the program's accessibility factory).
QAccessibleInterface* CriaAcessivelBarra(TBarraDeStatus* barra);

// Tells the screen reader that a panel's text changed.
void AnunciaPainel(TBarraDeStatus& barra, int indice);
