#pragma once
// The application's identity: names, version, desktop id and icon, from the one version source.
class QApplication;

void ConfiguraAplicacao(QApplication& app);
