#include "plataforma/SeparadoresQt.h"

#include <QLocale>

TSeparadores SeparadoresDe(const QLocale& locale) {
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}
