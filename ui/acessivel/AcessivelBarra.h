#pragma once
// The status bar as a screen reader finds it: a status bar whose children are the results, each a
// label with its unit (TextoDoGrafico.h), over the panels that show it. The bar paints its panels
// itself, so they are no widgets. What the panels show is unchanged.
class QAccessibleInterface;
class TBarraDeStatus;

// The bar's accessible interface (for the program's accessibility factory).
QAccessibleInterface* CriaAcessivelBarra(TBarraDeStatus* barra);

// Tells the screen reader that the item showing a panel changed.
void AnunciaPainel(TBarraDeStatus& barra, int indice);
