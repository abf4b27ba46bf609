#pragma once
// The lines of a box's text at a given width. Qt's own wrapping at word boundaries takes time
// that grows with the square of a word's length, and a pasted text may be one word of a
// megabyte: this breaking is linear.
#include <QStringList>

class QFont;

// The widest line of the text (lines end at line feeds), unbroken, in pixels.
int LarguraNatural(const QString& texto, const QFont& fonte);

// The text in lines no wider than `largura` pixels: broken at blanks where the next word fits,
// inside a word (between graphemes) only when the word is wider than a line. Every line feed ends
// a line; the blanks where a line is broken are left out.
QStringList QuebraEmLinhas(const QString& texto, const QFont& fonte, int largura);

// Each line is a paragraph of its own: a directional isolate (U+2066 to U+2068) still open at a
// line's end is closed there (U+2069) and opened again at the next line's start, so an isolated
// text stays isolated on every line it spans.
QStringList IsolamentosPorLinha(QStringList linhas);
