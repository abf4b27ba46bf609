#include "plataforma/SeparadoresQt.h"

#include <QLocale>

#include "plataforma/Separadores.h"

void LeSeparadores(const QLocale& locale) {
    Separadores().decimal = locale.decimalPoint().toStdString();
    Separadores().milhar = locale.groupSeparator().toStdString();
}

void LeSeparadoresDoSistema() {
    LeSeparadores(QLocale::system());
}
