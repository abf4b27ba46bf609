#include "plataforma/Caixas.h"

#include <cstdio>
#include <utility>

namespace {

// Until the window shell installs its boxes (CaixasQt.h), a box is printed.
void ImprimeCaixa(const TCaixa& caixa) {
    std::fprintf(stderr, "[%s] %s\n", caixa.titulo.c_str(), caixa.texto.c_str());
}

TMostraCaixa& Seam() {
    static TMostraCaixa mostra = ImprimeCaixa;
    return mostra;
}

std::string& Titulo() {
    static std::string titulo = "kopla";
    return titulo;
}

} // namespace

void MostraCaixa(const TCaixa& caixa) {
    // A copy: the box may run a nested event loop during which the seam is replaced.
    TMostraCaixa mostra = Seam();
    mostra(caixa);
}

TMostraCaixa DefineMostraCaixa(TMostraCaixa mostra) {
    return std::exchange(Seam(), std::move(mostra));
}

TCaixa CaixaDeAviso(const std::string& texto) {
    return {TituloAviso, texto, TIcone::Aviso};
}

void MostraAviso(const std::string& texto) {
    MostraCaixa(CaixaDeAviso(texto));
}

void MostraErro(const std::string& mensagem, const std::string& citado) {
    MostraCaixa(CaixaDeErro(mensagem, citado, Titulo()));
}

TCaixa CaixaDeErro(const std::string& mensagem, const std::string& citado,
                   const std::string& titulo) {
    std::string texto = mensagem;
    if (!texto.empty() && static_cast<unsigned char>(texto.back()) > '.') texto += '.';
    std::string exibido;
    const std::string aspas = "'" + citado + "'";
    if (const auto onde = texto.find(aspas); !citado.empty() && onde != std::string::npos) {
        exibido = texto;
        exibido.replace(onde, aspas.size(), "'\u2068" + citado + "\u2069'");
    }
    return {titulo, texto, TIcone::Erro, exibido};
}

void DefineTituloAplicacao(const std::string& titulo) {
    Titulo() = titulo;
}

const std::string& TituloAplicacao() {
    return Titulo();
}
