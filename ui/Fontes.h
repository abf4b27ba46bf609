#pragma once
// The window's faces where the platform lacks the designed ones: the nearest faces at the same
// pixel sizes and weights, chosen so that no fixed text of the window is clipped.
#include <QFont>

// "MS Sans Serif" and "Arial": Liberation Sans, metric-compatible with Arial.
QFont FonteSansSerif(int pixels, bool negrito = false);

// "Verdana": DejaVu Sans, which shares Verdana's wide, open design.
QFont FonteVerdana(int pixels, bool negrito = false);

// Where the system lacks the faces (Windows), registers those the program ships in
// fonts/ beside its executable; elsewhere the system's own are used. Call it once the
// application exists.
void CarregaFontesDoPrograma();
