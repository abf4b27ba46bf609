#pragma once
// The plot's text alternative, for a screen reader: what the window shows of the last run, in
// words, with the very texts of the labels and the status panels (same numbers, same separators).
#include <string>
#include <vector>

#include "plot/Textos.h"

// The plot's accessible name.
inline constexpr const char* NomeDoGrafico = "Gráfico da trajetória";
// Its description while no run is shown (at start and after Clear).
inline constexpr const char* GraficoVazio = "Gráfico vazio";

// What was launched: the input fields' texts as they stand after the run.
struct TEntradasDoGrafico {
    std::string Angulo;
    std::string Velocidade;
    std::string Gravidade;
};

// The results first (height, range, time of flight, scale), then what was launched; GraficoVazio
// when the texts show no run.
std::string DescricaoDoGrafico(const TTextos& textos, const TEntradasDoGrafico& entradas);

// What the status bar says to a screen reader, each result with its unit: the time of flight,
// the scale, then the height and range labels that show ("Tempo no ar: 2,886 segundos", "Escala:
// 1 metro para 7 pixels", "Altura máxima = 10,204 metros", "Alcance = 40,816 metros"). While no
// run is shown, the bar's own texts.
std::vector<std::string> ItensDaBarraDeStatus(const TTextos& textos);
