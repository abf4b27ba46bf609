#include "ui/Fontes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QStringList>

namespace {

QFont Fonte(const QStringList& faces, int pixels, bool negrito) {
    QFont fonte;
    fonte.setFamilies(faces);
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setPixelSize(pixels);
    fonte.setBold(negrito);
#if defined(_WIN32) || defined(__EMSCRIPTEN__)
    // FreeType's light hinting, which Debian's fontconfig gives the same faces on Linux (Qt's
    // FreeType engine hints fully on Windows and in a browser by default).
    fonte.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    return fonte;
}

} // namespace

QFont FonteSansSerif(int pixels, bool negrito) {
    return Fonte(
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")},
        pixels, negrito);
}

QFont FonteVerdana(int pixels, bool negrito) {
    return Fonte({QStringLiteral("DejaVu Sans"), QStringLiteral("Verdana")}, pixels, negrito);
}

void CarregaFontesDoPrograma() {
    // Neither Windows nor a browser has the faces: they come with the program, beside it on
    // Windows, in the program's own file system in a page (cmake/Web.cmake).
#if defined(_WIN32) || defined(__EMSCRIPTEN__)
    const QDir pasta(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& arquivo : pasta.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(pasta.filePath(arquivo));
#endif
}
