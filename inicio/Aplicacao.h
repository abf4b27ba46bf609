#pragma once
// The application's identity: names, version, desktop id and icon, from the one version source.
class QApplication;
class QLocale;
class QTranslator;

// Names, icon, and Qt's own texts in the system's language.
void ConfiguraAplicacao(QApplication& app);

// Installs Qt's own translations (the fields' context menus, the spin box's steps) for the
// locale's languages; the translator, owned by the application, or none when Qt has no catalogue
// for them.
QTranslator* CarregaTraducoesDoQt(const QLocale& locale);
