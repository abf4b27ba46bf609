#include "inicio/JanelaPrincipal.h"

#include "ui/Principal.h"
#include "ui/acessivel/Acessibilidade.h"

std::unique_ptr<TFormPrincipal> CriaJanelaPrincipal(TServicosDaJanela servicos) {
    // Before any control exists: a screen reader may ask about each as soon as it is made.
    LigaAcessibilidade();
    auto janela = std::make_unique<TFormPrincipal>(std::move(servicos));
    LigaAcessibilidade(*janela);
    return janela;
}
