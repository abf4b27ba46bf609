#pragma once
// The input rules of the three fields as plain functions of what a field holds and what is
// offered to it: the text before and after the selection (or the caret), and the characters that
// a key, an input method's commit or a paste would put in the selection's place. Every face asks
// these before a character enters a field; the window's widgets and the page's inputs only carry
// out the answer.
#include <cstdint>
#include <optional>
#include <string>

#include "aritmetica/Formato.h"
#include "core/Entrada.h"
#include "core/Recusa.h"

// How the characters are offered.
enum class TOferta {
    Tecla,      // one typed key
    Composicao, // an input method's or an on-screen keyboard's commit: one or more characters
    Colagem,    // a paste or a drop
};

// A field's text cut at its selection (empty at the caret), in UTF-8.
struct TTrecho {
    std::string antes;
    std::string selecionado;
    std::string depois;
    std::string Texto() const { return antes + selecionado + depois; }
};

// The answer: what enters the field in the selection's place (possibly only part of what was
// offered, or nothing) and, when anything was refused, why.
struct TEdicao {
    std::string inserido; // UTF-8
    std::optional<TRecusa> recusa;
    bool Aceita() const { return !recusa; }
};

// The angle or speed field. A key and a commit are judged one character at a time (each with
// those accepted before it already in the text): digits, the locale's decimal separator while
// the number holds at most one, and control characters pass. A paste enters whole: the Graph
// command's conversion judges it. `virgula` is the field's decimal flag, set when a typed
// separator passes.
TEdicao OfereceAoCampoDeTexto(const TTrecho& campo, const std::string& oferecido, TOferta oferta,
                              const std::string& separador, uint8_t& virgula);

// The gravity field: the text it would become, whole (`anterior` is its text now). A minus put in
// front by the user is refused, and so is any text that is no whole number within int32 nor on
// the way to one (empty, a lone minus).
std::optional<TRecusa> RecusaDoTextoDaGravidade(const std::string& anterior,
                                                const std::string& produzido);

// The same for an offer: all of it or nothing enters.
TEdicao OfereceAGravidade(const TTrecho& campo, const std::string& oferecido);

// The gravity field's value: its text read as a whole number; none when it is none.
std::optional<int32_t> ValorDaGravidade(const std::string& texto);

// The gravity's steps (the arrows, the arrow keys, the wheel): one up or one down from `valor`,
// the field's last value. Down stops at 0, up at the largest int32; none when the step cannot
// be taken.
std::optional<int32_t> PassoDaGravidade(int32_t valor, int passo);
