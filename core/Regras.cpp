#include "core/Regras.h"

#include <limits>

#include "aritmetica/Conversao.h"

namespace {

// The UTF-8 sequence that starts at texto[i], as one code point; malformed bytes read as U+FFFD,
// one byte at a time. An overlong form, a surrogate and a value beyond U+10FFFF are malformed:
// else the bytes C0 B0 would pass as the digit 0 and enter the field.
char32_t LeCaractere(const std::string& texto, std::size_t& i) {
    const auto byte = [&texto](std::size_t j) { return static_cast<unsigned char>(texto[j]); };
    const unsigned char primeiro = byte(i);
    int resto = 0;
    char32_t codigo = 0;
    if (primeiro < 0x80) {
        ++i;
        return primeiro;
    } else if ((primeiro & 0xE0) == 0xC0) {
        resto = 1;
        codigo = primeiro & 0x1F;
    } else if ((primeiro & 0xF0) == 0xE0) {
        resto = 2;
        codigo = primeiro & 0x0F;
    } else if ((primeiro & 0xF8) == 0xF0) {
        resto = 3;
        codigo = primeiro & 0x07;
    } else {
        ++i;
        return U'\uFFFD';
    }
    if (i + resto >= texto.size()) {
        ++i;
        return U'\uFFFD';
    }
    for (int k = 1; k <= resto; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return U'\uFFFD';
        }
        codigo = (codigo << 6) | (byte(i + k) & 0x3F);
    }
    constexpr char32_t menor[] = {0, 0x80, 0x800, 0x10000};
    if (codigo < menor[resto] || (codigo >= 0xD800 && codigo <= 0xDFFF) || codigo > 0x10FFFF) {
        ++i;
        return U'\uFFFD';
    }
    i += resto + 1;
    return codigo;
}

// The locale's decimal separator as one character; 0 when it takes more than one.
char32_t UmCaractere(const std::string& separador) {
    std::size_t i = 0;
    if (separador.empty()) return 0;
    const char32_t codigo = LeCaractere(separador, i);
    return i == separador.size() ? codigo : 0;
}

std::size_t Caracteres(const std::string& texto) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < texto.size(); ++n)
        LeCaractere(texto, i);
    return n;
}

} // namespace

TEdicao OfereceAoCampoDeTexto(const TTrecho& campo, const std::string& oferecido, TOferta oferta,
                              const std::string& separador, uint8_t& virgula) {
    if (oferta == TOferta::Colagem) return {oferecido, std::nullopt};
    const char32_t decimal = UmCaractere(separador);
    // A key types one character: more than one at once is none of the code page's characters.
    if (oferta == TOferta::Tecla && Caracteres(oferecido) != 1)
        return {{}, RecusaDoCampoDeTexto(U'\uFFFD', decimal)};
    TEdicao edicao;
    for (std::size_t i = 0; i < oferecido.size();) {
        const std::size_t inicio = i;
        const char32_t codigo = LeCaractere(oferecido, i);
        const std::string caractere = oferecido.substr(inicio, i - inicio);
        // The text as this character would leave it, after those accepted before it.
        const std::string produzido = campo.antes + edicao.inserido + caractere + campo.depois;
        if (TeclaAceita(codigo, separador, produzido, virgula))
            edicao.inserido += caractere;
        else if (!edicao.recusa)
            edicao.recusa = RecusaDoCampoDeTexto(codigo, decimal);
    }
    return edicao;
}

std::optional<TRecusa> RecusaDoTextoDaGravidade(const std::string& anterior,
                                                const std::string& produzido) {
    const bool menosNovo =
        !produzido.empty() && produzido[0] == '-' && (anterior.empty() || anterior[0] != '-');
    // An empty field and a lone minus are on the way to a number, and read as 0 meanwhile.
    if (menosNovo || !TextoGravidadeAceito(produzido)) return RecusaDaGravidade(produzido);
    return std::nullopt;
}

TEdicao OfereceAGravidade(const TTrecho& campo, const std::string& oferecido) {
    const std::optional<TRecusa> recusa =
        RecusaDoTextoDaGravidade(campo.Texto(), campo.antes + oferecido + campo.depois);
    if (recusa) return {{}, recusa};
    return {oferecido, std::nullopt};
}

std::optional<int32_t> ValorDaGravidade(const std::string& texto) {
    int32_t valor = 0;
    if (!LeInteiro(texto, valor)) return std::nullopt;
    return valor;
}

std::optional<int32_t> PassoDaGravidade(int32_t valor, int passo) {
    if (passo > 0 && valor < std::numeric_limits<int32_t>::max()) return valor + 1;
    if (passo < 0 && valor > 0) return valor - 1;
    return std::nullopt;
}
