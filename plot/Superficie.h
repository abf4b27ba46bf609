#pragma once
// The plot surface: the main window's client area as an image of 632 × 433 pixels, column x
// to the right and row y downward. The window owns one and paints from it; the drawing code
// only writes into it.
#include <array>
#include <cstdint>

inline constexpr int32_t LarguraPlot = 632;
inline constexpr int32_t AlturaPlot = 433;

// Colours as 0xAARRGGBB, the layout of a 32-bit RGB image.
inline constexpr uint32_t clNavy = 0xFF000080;
inline constexpr uint32_t clWhite = 0xFFFFFFFF;
inline constexpr uint32_t clYellow = 0xFFFFFF00;

class TSuperficie {
public:
    TSuperficie() { pixels_.fill(clNavy); }

    // Pixels outside the surface are dropped.
    void Pinta(int32_t x, int32_t y, uint32_t cor) {
        if (observador_) observador_(contexto_, x, y, cor);
        if (x >= 0 && x < LarguraPlot && y >= 0 && y < AlturaPlot)
            pixels_[y * LarguraPlot + x] = cor;
    }

    // An optional witness of every write, in order, before any pixel is dropped: the pixels of
    // a picture alone do not show how often or in what order they were written.
    using TObservador = void (*)(void* contexto, int32_t x, int32_t y, uint32_t cor);
    void Observa(TObservador observador, void* contexto) {
        observador_ = observador;
        contexto_ = contexto;
    }
    uint32_t Cor(int32_t x, int32_t y) const { return pixels_[y * LarguraPlot + x]; }

    // Row-major, LarguraPlot pixels a row: the memory a 32-bit RGB image can wrap.
    const uint32_t* Dados() const { return pixels_.data(); }
    uint32_t* Dados() { return pixels_.data(); }

private:
    std::array<uint32_t, LarguraPlot * AlturaPlot> pixels_;
    TObservador observador_ = nullptr;
    void* contexto_ = nullptr;
};
