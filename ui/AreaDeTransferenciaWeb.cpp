// The copy in a browser page. Qt's own clipboard writes one clipboard item per format, which
// Chromium refuses, and only logs the refusal: the page (web/pagina.js) writes the picture and
// the line as one item, and where the browser refuses it says so and offers the file. On Qt's
// other platforms (the offscreen one, under node) the web build copies as the desktop does.
#include "ui/AreaDeTransferencia.h"

#include <emscripten.h>

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QMenu>

#include "ui/CopiaGrafico.h"
#include "ui/Principal.h"

// clang-format off
EM_JS(void, kopla_copia_imagem, (const char* png, int tamanho, const char* texto), {
  if (Module.koplaCopiaImagem)
    Module.koplaCopiaImagem(HEAPU8.slice(png, png + tamanho), UTF8ToString(texto));
});
EM_JS(void, kopla_baixa_imagem, (const char* png, int tamanho), {
  if (Module.koplaBaixaImagem) Module.koplaBaixaImagem(HEAPU8.slice(png, png + tamanho));
});
// clang-format on

namespace {
bool NaPagina() {
    return QGuiApplication::platformName() == QLatin1String("wasm");
}

QByteArray Png(const QImage& imagem) {
    QByteArray png;
    QBuffer saida(&png);
    saida.open(QIODevice::WriteOnly);
    imagem.save(&saida, "PNG");
    return png;
}
} // namespace

void PoeNaAreaDeTransferencia(const QImage& imagem, const QString& texto) {
    if (!NaPagina()) {
        PoeNaAreaDeTransferenciaDoQt(imagem, texto);
        return;
    }
    const QByteArray png = Png(imagem);
    kopla_copia_imagem(png.constData(), static_cast<int>(png.size()), texto.toUtf8().constData());
}

void AcrescentaItensDaCopia(QMenu& menu, const QImage& imagem) {
    if (!NaPagina()) return;
    menu.addAction(QStringLiteral("&Baixar imagem"), &menu, [imagem] {
        const QByteArray png = Png(imagem);
        kopla_baixa_imagem(png.constData(), static_cast<int>(png.size()));
    });
}
