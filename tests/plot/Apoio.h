#pragma once
// Helpers of the plot tests: a fresh graphic on the heap, the lit pixels of a surface, a
// recorder of every write, and the separators of a comma or a point locale.
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "aritmetica/Numeros.h" // Virgula, Ponto
#include "core/Lancamento.h"
#include "plot/Grafico.h"

using TPixel = std::pair<int32_t, int32_t>; // column, row

inline std::unique_ptr<TGrafico> NovoGrafico() {
    return std::make_unique<TGrafico>();
}

// Every pixel that is not navy.
inline std::set<TPixel> Acesos(const TSuperficie& s) {
    std::set<TPixel> r;
    for (int32_t y = 0; y < AlturaPlot; ++y)
        for (int32_t x = 0; x < LarguraPlot; ++x)
            if (s.Cor(x, y) != clNavy) r.insert({x, y});
    return r;
}

// The lit rows of one column, from the top.
inline std::vector<int32_t> LinhasDaColuna(const TSuperficie& s, int32_t x) {
    std::vector<int32_t> r;
    for (int32_t y = 0; y < AlturaPlot; ++y)
        if (s.Cor(x, y) != clNavy) r.push_back(y);
    return r;
}

inline std::vector<int32_t> Intervalo(int32_t de, int32_t ate) {
    std::vector<int32_t> r;
    for (int32_t y = de; y <= ate; ++y)
        r.push_back(y);
    return r;
}

struct TEscrita {
    int32_t x, y;
    uint32_t cor;
    bool operator==(const TEscrita&) const = default;
};

// Records the writes into a surface while it lives.
class TGravador {
public:
    explicit TGravador(TSuperficie& s) : s_(s) {
        s_.Observa(
            [](void* c, int32_t x, int32_t y, uint32_t cor) {
                static_cast<TGravador*>(c)->escritas.push_back({x, y, cor});
            },
            this);
    }
    ~TGravador() { s_.Observa(nullptr, nullptr); }
    std::vector<TEscrita> escritas;

private:
    TSuperficie& s_;
};

// Records of the worked launches, as the run leaves them (gravity field 98 is 9.80000019).
inline constexpr float G98 = 9.800000190734863f;

inline TLancamento ComGravidade(float Vx, float Vy, float tempo, float altura, float alcance,
                                int32_t pixels, int32_t metros, float angulo) {
    TLancamento l;
    l.Vx = Vx;
    l.Vy = Vy;
    l.TempoNoAr = tempo;
    l.AlturaMaxima = altura;
    l.Alcance = alcance;
    l.Gravidade = G98;
    l.Angulo = angulo;
    l.EscalaPixels = pixels;
    l.EscalaMetros = metros;
    return l;
}

inline TLancamento SemGravidade(float angulo) {
    TLancamento l;
    l.Angulo = angulo;
    return l;
}

inline const TLancamento L45_20 =
    ComGravidade(14.142135620117188f, 14.142135620117188f, 2.8861501216888428f, 10.204081535339355f,
                 40.81632614135742f, 7, 1, 45.0f);
inline const TLancamento L90_20 =
    ComGravidade(0.0f, 20.0f, 4.081632614135742f, 20.40816307067871f, 0.0f, 8, 1, 90.0f);
inline const TLancamento L899_20 =
    ComGravidade(0.03490603342652321f, 19.999969482421875f, 4.0816264152526855f,
                 20.408100128173828f, 0.14247338473796844f, 8, 1, 89.9000015258789f);
inline const TLancamento L70_20 =
    ComGravidade(6.84040308f, 18.7938519f, 3.83547997f, 18.0208607f, 26.2362289f, 9, 1, 70.0f);
