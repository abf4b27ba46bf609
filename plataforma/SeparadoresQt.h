#pragma once
// Reads the number separators of the user's regional settings into Separadores().
class QLocale;

void LeSeparadores(const QLocale& locale);

// QLocale::system(): at start, and again on QEvent::LocaleChange.
void LeSeparadoresDoSistema();
