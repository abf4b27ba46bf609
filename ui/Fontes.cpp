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
#if defined(_WIN32)
    // FreeType's light hinting, which Debian's fontconfig gives the same faces on Linux (Qt's
    // FreeType engine hints fully on Windows by default).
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
    // Windows has not the faces: they come with the program, beside it.
#if defined(_WIN32)
    const QDir pasta(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& arquivo : pasta.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(pasta.filePath(arquivo));
#endif
}
