/*
 * Builds the message boxes as plain values and shows nothing itself.
 */
#include "plataforma/Caixas.h"

TCaixa CaixaDeAviso(const std::string& texto) {
    return {TituloAviso, texto, TIcone::Aviso};
}

TCaixa CaixaDeErro(const std::string& mensagem, const std::string& citado,
                   const std::string& titulo) {
    std::string texto = mensagem;
    // Unsigned, so an accented letter's last UTF-8 byte also sorts after '.'; ')' and '!' sort
    // before it.
    if (!texto.empty() && static_cast<unsigned char>(texto.back()) > '.') texto += '.';
    std::string exibido;
    const std::string aspas = "'" + citado + "'";
    // Without a quoted match exibido stays empty, and the box shows texto.
    if (const auto onde = texto.find(aspas); !citado.empty() && onde != std::string::npos) {
        exibido = texto;
        exibido.replace(onde, aspas.size(), "'\u2068" + citado + "\u2069'");
    }
    return {titulo, texto, TIcone::Erro, exibido};
}
