// The projector's room in a browser page: the browser window's inner size below the page's title
// line, in CSS pixels (Qt's logical pixels at factor 1). The window is drawn full size in its
// canvas, with no frame.
#include <emscripten.h>

#include "inicio/Projetor.h"

// clang-format off
EM_JS(void, kopla_area_util, (int* largura, int* altura), {
  var area = Module.koplaAreaUtil ? Module.koplaAreaUtil() : [window.innerWidth, window.innerHeight];
  HEAP32[largura >> 2] = area[0];
  HEAP32[altura >> 2] = area[1];
});
// clang-format on

std::optional<TAreaUtil> LeAreaUtil() {
    int largura = 0;
    int altura = 0;
    kopla_area_util(&largura, &altura);
    if (largura <= 0 || altura <= 0) return std::nullopt;
    return TAreaUtil{largura, altura, 0, 0};
}
