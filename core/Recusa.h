#pragma once
// Why an input refused a key or a paste, and the balloon text that tells the user what to type
// instead. The key filters stay as they are; this only words their refusals.
#include <string>

enum class TRecusa {
    OutraMarcaDecimal,    // "," under a point locale, "." under a comma locale
    SegundoSeparador,     // the field's number already has its decimal separator
    LetraOuSinal,         // anything else that is no digit, in the angle or speed field
    LetraNaGravidade,     // anything but digits and a leading minus, in the gravity field
    MarcaNaGravidade,     // a comma or a point in the gravity field, which takes whole numbers
    GravidadeNegativa,    // a minus in front of the gravity: no negative gravity is drawn
    GravidadeForaDaFaixa, // a digit that would take the gravity past the largest whole number
};

// A character that the angle or speed field's filter refused. `separador` is the locale's
// decimal separator as one character (0 when it takes more than one).
TRecusa RecusaDoCampoDeTexto(char32_t codigo, char32_t separador);

// A text that the gravity field refused to become (typed or pasted).
TRecusa RecusaDaGravidade(const std::string& produzido);

// The balloon's Portuguese text; `separador` as above, in UTF-8.
std::string TextoDoBalao(TRecusa recusa, const std::string& separador);
