// The projector's factor: the largest of 2, 1,75, 1,5 and 1,25 at which the window, 632 x 433 times
// the factor, with its frame, fits the work area; 1 when none does.
#include <gtest/gtest.h>

#include "inicio/Projetor.h"

namespace {

TEST(Projetor, OMaiorFatorQueCabeNaAreaUtil) {
    struct Caso {
        TAreaUtil area;
        double fator;
    };
    const Caso casos[] = {
        {{1920, 1080, 2, 21}, 2},
        {{1920, 1050, 2, 21}, 2},
        {{1600, 900, 2, 21}, 2},
        {{1600, 870, 2, 21}, 1.75},
        {{1366, 768, 2, 21}, 1.5},
        {{1280, 720, 2, 21}, 1.5},
        {{1024, 768, 2, 21}, 1.5},
        {{1024, 600, 2, 21}, 1.25},
        {{800, 600, 2, 21}, 1.25},
        {{800, 560, 2, 21}, 1},
        {{640, 480, 2, 21}, 1},
        {{1280, 1024, 0, 0}, 2},
        // Exactly filled, and one pixel short.
        {{1264, 866, 0, 0}, 2},
        {{1264, 865, 0, 0}, 1.75},
        {{1280, 906, 16, 40}, 2},
        {{1280, 905, 16, 40}, 1.75},
        // A 150 % desktop: its logical pixels are fewer.
        {{1280, 690, 16, 40}, 1.5},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(FatorDoProjetor(caso.area), caso.fator)
            << caso.area.largura << "x" << caso.area.altura << " frame "
            << caso.area.molduraHorizontal << "," << caso.area.molduraVertical;
}

} // namespace
