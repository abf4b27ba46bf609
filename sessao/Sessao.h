#pragma once
// One launch session: what the program is, whatever face shows it (the Qt window, the browser
// page, the scenario runner, the fuzzer, the benchmarks, the tests). It owns the launch record,
// the three fields' texts and their decimal flags, whether the inputs are locked, the plot surface
// and its texts, and the separators in force, which the face passes in. Its commands are the
// window's; each returns one outcome (Desfecho.h), and what the window shows is a plain value
// (Vista.h). A face never builds a text of the session's: it shows what it gets.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "aritmetica/Formato.h"
#include "core/Entrada.h"
#include "core/Lancamento.h"
#include "core/Regras.h"
#include "plot/Grafico.h"
#include "sessao/Desfecho.h"
#include "sessao/Vista.h"

// The picture and the line a copy puts on the clipboard.
struct TCopia {
    const TGrafico& grafico; // the surface and the labels drawn on it
    std::string linha;       // the launch in one line (plot/Resumo.h)
};

class TSessao {
public:
    // `tituloDasCaixas` captions the error box: the application's title.
    explicit TSessao(const TSeparadores& separadores = {}, std::string tituloDasCaixas = "kopla");

    // "&Gráfico": reads the three fields, and draws the launch or says what to mend.
    TDesfecho Grafico();
    // "&Limpar": takes the last run off the picture, reopens and empties the angle and speed.
    TDesfecho Limpa();

    // Characters offered to a field cut at its selection: a key, a commit, a paste or a drop.
    // What the answer's `inserido` holds enters the field in the selection's place; the face
    // then tells the field's new text with MudaTexto.
    TDesfecho Oferece(TCampo campo, const TTrecho& trecho, const std::string& oferecido,
                      TOferta oferta);
    // The field's whole text after an edit the face carried out (an accepted offer, a deletion,
    // an undo, a program's own text).
    void MudaTexto(TCampo campo, const std::string& texto);
    // One step of the gravity, up (+1) or down (-1): Aceito with the new text, or Ignorado.
    TDesfecho PassoDaGravidade(int passo);
    // The gravity field loses the focus: a text that is no number becomes "0".
    TDesfecho SaiDaGravidade();

    // The balloon's words for a text the gravity field refused to become (its own widget judges
    // the whole text with RecusaDoTextoDaGravidade).
    std::string BalaoDaGravidade(const std::string& produzido) const;

    // The user's regional settings changed.
    void DefineSeparadores(const TSeparadores& separadores);
    const TSeparadores& Separadores() const { return grafico_.Separadores; }

    TVista Vista() const;
    // The plot surface and its texts, as the last command left them.
    const TGrafico& Desenho() const { return grafico_; }
    const TLancamento& Lancamento() const { return lancamento_; }
    const std::string& Texto(TCampo campo) const { return textos_[Indice(campo)]; }
    bool Bloqueada() const { return bloqueada_; }
    // The decimal flag of the angle or speed field: set when a typed separator passed, cleared
    // whenever the field's text holds none.
    uint8_t Virgula(TCampo campo) const;
    // Whether the gravity can step up or down from its value now.
    bool PodeSubir() const;
    bool PodeDescer() const;

    // The picture and the line to copy; none while no launch is shown.
    std::optional<TCopia> Copia() const;

private:
    static std::size_t Indice(TCampo campo) { return static_cast<std::size_t>(campo); }
    // The gravity's value as the Graph command reads it: its text becomes "0" when it is none.
    int32_t LeGravidade(bool& zeroPosto);
    TDesfecho Aviso(TTipoDesfecho tipo, const char* texto, TCampo campo) const;
    std::string Descricao() const;

    TLancamento lancamento_;
    TGrafico grafico_;
    std::array<std::string, 3> textos_{"", "", "98"};
    std::array<uint8_t, 2> virgulas_{0, 0};
    // The gravity's last value read from a whole-number text: the steps go from it.
    int32_t gravidade_ = 98;
    bool bloqueada_ = false;
    std::string tituloDasCaixas_;
};
