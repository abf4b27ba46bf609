#pragma once
// The number separators of a locale: the user's regional settings as a window's locale holds them
// (QLocale::system() at start; a window gets QEvent::LocaleChange when they change).
#include "aritmetica/Formato.h"

class QLocale;

TSeparadores SeparadoresDe(const QLocale& locale);
