#include "ui/Fontes.h"

#include <QStringList>

namespace {

QFont Fonte(const QStringList& faces, int pixels, bool negrito) {
    QFont fonte;
    fonte.setFamilies(faces);
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setPixelSize(pixels);
    fonte.setBold(negrito);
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
