#pragma once
// Whether a nested event loop (a box's or a dialog's exec(), QMenu::exec()) can wait for the user
// where the program runs. In a browser page (Qt's wasm platform) it cannot: the browser delivers
// no event while the program's code runs, and the loop would spin for ever. There a box, the About
// dialog or a menu is shown and the command goes on; what follows it takes effect when the user
// closes it. Everywhere else, the offscreen platform under node included, the loop waits.
#include <optional>

bool EsperaEmLacoAninhado();

// Forces the answer (tests: the page's way on the offscreen platform); std::nullopt gives the
// platform's back.
void DefineEsperaEmLacoAninhado(std::optional<bool> espera);
