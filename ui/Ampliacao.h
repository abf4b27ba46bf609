#pragma once
// The plot image enlarged for a screen at a fractional scale (the projector's 1,25, 1,5, 1,75).
// Each plot pixel takes 1 or 2 screen pixels there, alternately: a line one plot pixel wide would
// come out 1 or 2 pixels wide along its length, a staircase. Each painted pixel (the axes, the
// trace) is drawn as a full block of the factor's next whole number, so every line keeps one
// thickness; the background fills the rest, as plain nearest-neighbour scaling places it.
#include <QImage>

// `plot` enlarged by `fator` (above 1) into an image of whole device pixels, with that device
// pixel ratio; `fundo` is the colour that the painted pixels may cover.
QImage AmpliaComTracoUniforme(const QImage& plot, qreal fator, QRgb fundo);
