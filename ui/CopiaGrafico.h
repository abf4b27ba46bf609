#pragma once
// Copying the picture to the clipboard, for worksheets and slides. While a picture is shown (the
// Locked state), Ctrl+C with the focus anywhere but in a text field, and the one item of the
// plot's context menu, put on the clipboard the plot area as shown, with the result labels drawn
// in, and the launch as one line of text. Nothing else changes: focus, state, record, picture.
#include <QImage>
#include <QRect>
#include <QString>

class TFormPrincipal;

// Binds Ctrl+C and the plot's context menu (right click, Menu key) on the window.
void InstalaCopiaDoGrafico(TFormPrincipal& janela);

// Whether a picture is shown: the Locked state.
bool GraficoMostrado(const TFormPrincipal& janela);

// The plot area in window coordinates: the full width between the command panel and the status
// bar.
QRect AreaDoGrafico(const TFormPrincipal& janela);

// The plot area as the window paints it, labels included, one image pixel per window pixel
// whatever the screen's pixel ratio.
QImage ImagemDaAreaDoGrafico(TFormPrincipal& janela);

// The inputs and the results in one line, in the window's own texts and separators.
QString LinhaDoLancamento(TFormPrincipal& janela);

// Puts the image and the line on the clipboard as one item; does nothing in the Open state.
void CopiaGrafico(TFormPrincipal& janela);
