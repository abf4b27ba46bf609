#pragma once
// The plot surface painted on a window: the session's pixels as an image, and each plot pixel a
// sharp block at any device pixel ratio, whole blocks of one size at a fractional one.
#include <QImage>

class QPainter;
class TSuperficie;

// The surface as a 32-bit RGB image over the same pixels (no copy: it lives as long as they do).
QImage ImagemDaSuperficie(const TSuperficie& superficie);

// Paints the surface at the painter's origin, 632 × 433 window pixels.
void PintaSuperficie(QPainter& pintor, const TSuperficie& superficie);
