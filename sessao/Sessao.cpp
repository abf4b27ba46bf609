/*
 * Carries out one launch session's commands over shared state: the three field texts, the decimal
 * flags, the last gravity read, the launch record, the plot surface and the lock. Grafico turns
 * the texts into the launch record, judges it, and either answers with a box or draws and locks;
 * Limpa undoes that and unlocks. Editing takes two calls in order: Oferece only judges the
 * characters, then MudaTexto stores the field's resulting text. Commands refused by the lock
 * return a default outcome, whose type is Ignorado.
 */
#include "sessao/Sessao.h"

#include <utility>

#include "aritmetica/Conversao.h"
#include "aritmetica/Erros.h"
#include "core/Simulacao.h"
#include "plot/Passos.h"
#include "plot/Resumo.h"
#include "plot/TextoDoGrafico.h"

TSessao::TSessao(const TSeparadores& separadores, std::string tituloDasCaixas)
    : tituloDasCaixas_(std::move(tituloDasCaixas)) {
    // The surface holds the session's only copy of the separators; Separadores() reads it back
    // from there.
    grafico_.Separadores = separadores;
}

// Keeps text and gravidade_ in step: a readable text stays as typed, anything else turns both to
// zero. It only ever raises zeroPosto, so the caller must start it at false.
int32_t TSessao::LeGravidade(bool& zeroPosto) {
    if (const std::optional<int32_t> valor = ValorDaGravidade(textos_[2])) {
        gravidade_ = *valor;
        return *valor;
    }
    // Empty, a lone minus: the field reads 0 and shows it.
    textos_[2].assign(1, '0');
    gravidade_ = 0;
    zeroPosto = true;
    return 0;
}

TDesfecho TSessao::Aviso(TTipoDesfecho tipo, const char* texto, TCampo campo) const {
    TDesfecho desfecho;
    desfecho.tipo = tipo;
    desfecho.caixa = CaixaDeAviso(texto);
    desfecho.campo = campo;
    return desfecho;
}

TDesfecho TSessao::Grafico() {
    if (bloqueada_) return {};
    const std::string& angulo = textos_[0];
    const std::string& velocidade = textos_[1];
    bool zeroPosto = false;
    // The gravity is read only past the check for empty fields: reading may set its text to "0".
    const bool falta = angulo.empty() || velocidade.empty();
    const int32_t gravidade = falta ? 0 : LeGravidade(zeroPosto);

    TEntrada entrada;
    try {
        entrada = LeDadosDeEntrada(angulo, velocidade, gravidade, Separadores(), lancamento_);
    } catch (const Exception& erro) {
        TDesfecho desfecho;
        desfecho.tipo = TTipoDesfecho::ErroDeConversao;
        desfecho.caixa = CaixaDeErro(erro.what(), erro.Citado(), tituloDasCaixas_);
        // The angle is converted first: the speed is at fault only when the angle converts.
        bool anguloConverte = true;
        // Repeats the angle's conversion alone to find the culprit: "abc" with speed "10" throws
        // here and names the angle, while "45" with "abc" passes and names the speed. The float32
        // store belongs in the try too, since a number can parse and still not fit.
        try {
            ArmazenaFloat(StrToFloat(angulo, Separadores().decimal));
        } catch (const Exception&) {
            anguloConverte = false;
        }
        desfecho.campo = anguloConverte ? TCampo::Velocidade : TCampo::Angulo;
        desfecho.zeroPosto = zeroPosto;
        return desfecho;
    }

    TDesfecho desfecho;
    if (entrada == TEntrada::Vazia) {
        desfecho = Aviso(TTipoDesfecho::FaltaDado, TextoFaltaDado,
                         angulo.empty() ? TCampo::Angulo : TCampo::Velocidade);
    } else if (entrada == TEntrada::Invalida) {
        const TLancamento& l = lancamento_;
        // value() throws when no field is out of range, so this relies on PrimeiroForaDaFaixa
        // judging by the same limits that gave Invalida.
        desfecho = Aviso(TTipoDesfecho::DadosInvalidos, TextoDadosInvalidos,
                         PrimeiroForaDaFaixa(l.Angulo, l.Velocidade, l.Gravidade).value());
    } else if (!LancamentoExibivel(lancamento_.Angulo, lancamento_.Velocidade,
                                   lancamento_.Gravidade)) {
        // No one field is at fault: the inputs are mended from the first.
        desfecho = Aviso(TTipoDesfecho::NaoExibivel, TextoNaoExibivel, TCampo::Angulo);
    } else {
        // Only this branch locks; after a warning or an error the inputs stay open for mending.
        bloqueada_ = true;
        TPassosGrafico passos(grafico_, lancamento_, [this] { bloqueada_ = true; });
        SimulaLancamento(lancamento_, lancamento_.Angulo, lancamento_.Velocidade, passos);
        desfecho.tipo = TTipoDesfecho::Desenhado;
    }
    // Set last because the branches above assign a whole new outcome, which would wipe an earlier
    // value.
    desfecho.zeroPosto = zeroPosto;
    return desfecho;
}

TDesfecho TSessao::Limpa() {
    if (!bloqueada_) return {};
    ApagaGrafico(grafico_, lancamento_);
    bloqueada_ = false;
    // Emptied fields hold no separator: their flags clear. The gravity keeps its text.
    MudaTexto(TCampo::Angulo, {});
    MudaTexto(TCampo::Velocidade, {});
    TDesfecho desfecho;
    desfecho.tipo = TTipoDesfecho::Apagado;
    desfecho.campo = TCampo::Angulo;
    return desfecho;
}

TDesfecho TSessao::Oferece(TCampo campo, const TTrecho& trecho, const std::string& oferecido,
                           TOferta oferta) {
    if (bloqueada_) return {};
    const std::string& separador = Separadores().decimal;
    // virgulas_ has two slots, for angle and speed; testing for gravity first keeps its index, 2,
    // out of that array.
    const TEdicao edicao =
        campo == TCampo::Gravidade
            ? OfereceAGravidade(trecho, oferecido)
            : OfereceAoCampoDeTexto(trecho, oferecido, oferta, separador, virgulas_[Indice(campo)]);
    TDesfecho desfecho;
    desfecho.campo = campo;
    // Filled before the verdict is looked at, so an offer refused in part still reports the part
    // that enters.
    desfecho.inserido = edicao.inserido;
    if (edicao.Aceita()) {
        desfecho.tipo = TTipoDesfecho::Aceito;
    } else {
        desfecho.tipo = TTipoDesfecho::Recusado;
        desfecho.balao = TextoDoBalao(*edicao.recusa, separador);
    }
    return desfecho;
}

void TSessao::MudaTexto(TCampo campo, const std::string& texto) {
    textos_[Indice(campo)] = texto;
    if (campo == TCampo::Gravidade) {
        // A text with no value leaves gravidade_ alone: after "12" is deleted to "", the steps
        // still go from 12.
        if (const std::optional<int32_t> valor = ValorDaGravidade(texto)) gravidade_ = *valor;
    } else {
        AtualizaVirgula(texto, Separadores().decimal, virgulas_[Indice(campo)]);
    }
}

TDesfecho TSessao::PassoDaGravidade(int passo) {
    if (bloqueada_) return {};
    // The :: reaches the free function; the bare name would find this one-argument member instead.
    const std::optional<int32_t> valor = ::PassoDaGravidade(gravidade_, passo);
    if (!valor) return {};
    MudaTexto(TCampo::Gravidade, IntToStr(*valor));
    TDesfecho desfecho;
    desfecho.tipo = TTipoDesfecho::Aceito;
    desfecho.campo = TCampo::Gravidade;
    return desfecho;
}

TDesfecho TSessao::SaiDaGravidade() {
    TDesfecho desfecho;
    desfecho.campo = TCampo::Gravidade;
    const std::optional<int32_t> valor = ValorDaGravidade(textos_[2]);
    // The field shows the number it reads, in plain digits; "0" in place of none.
    const std::string texto = valor ? IntToStr(*valor) : "0";
    // Already in plain form: nothing is stored and the outcome stays Ignorado. A lone "-" goes on
    // and becomes "0" with zeroPosto set.
    if (texto == textos_[2]) return desfecho;
    desfecho.zeroPosto = !valor;
    MudaTexto(TCampo::Gravidade, texto);
    if (!valor) gravidade_ = 0;
    desfecho.tipo = TTipoDesfecho::Aceito;
    return desfecho;
}

std::string TSessao::BalaoDaGravidade(const std::string& produzido) const {
    return TextoDoBalao(RecusaDaGravidade(produzido), Separadores().decimal);
}

// The texts are not rewritten, only their flags: "4,5" stays so when the decimal becomes ".", and
// its flag clears.
void TSessao::DefineSeparadores(const TSeparadores& separadores) {
    grafico_.Separadores = separadores;
    // A flag stands for a separator in its field's text: the new one may be absent.
    AtualizaVirgula(textos_[0], separadores.decimal, virgulas_[0]);
    AtualizaVirgula(textos_[1], separadores.decimal, virgulas_[1]);
}

uint8_t TSessao::Virgula(TCampo campo) const {
    return campo == TCampo::Gravidade ? 0 : virgulas_[Indice(campo)];
}

// Asks the same function as the step command, so the answer matches what a step would do.
bool TSessao::PodeSubir() const {
    return !bloqueada_ && ::PassoDaGravidade(gravidade_, +1).has_value();
}

bool TSessao::PodeDescer() const {
    return !bloqueada_ && ::PassoDaGravidade(gravidade_, -1).has_value();
}

std::string TSessao::Descricao() const {
    return DescricaoDoGrafico(grafico_.Textos, {textos_[0], textos_[1], textos_[2]});
}

TVista TSessao::Vista() const {
    TVista vista;
    vista.bloqueada = bloqueada_;
    vista.angulo = textos_[0];
    vista.velocidade = textos_[1];
    vista.gravidade = textos_[2];
    vista.textos = grafico_.Textos;
    vista.descricao = Descricao();
    return vista;
}

std::optional<TCopia> TSessao::Copia() const {
    if (!bloqueada_) return std::nullopt;
    const TEntradasMostradas entradas{textos_[0], textos_[1], gravidade_};
    // TCopia refers to the live surface instead of copying it, so it must not outlive the session,
    // and a later command changes the picture it shows.
    return TCopia{grafico_, ResumeLancamento(entradas, grafico_.Textos, Separadores())};
}
