#include "plataforma/Saida.h"

#include <cstdlib>
#include <utility>

namespace {
TTermina& Seam() {
    static TTermina termina = [](int status) { std::exit(status); };
    return termina;
}
} // namespace

void TerminaProcesso(int status) {
    Seam()(status);
}

TTermina DefineTerminaProcesso(TTermina termina) {
    return std::exchange(Seam(), std::move(termina));
}
