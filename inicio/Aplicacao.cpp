#include "inicio/Aplicacao.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "Versao.h"
#include "ui/Fontes.h"

void ConfiguraAplicacao(QApplication& app) {
    // The icon is compiled into a static library: its registration must be pulled in by hand.
    Q_INIT_RESOURCE(kopla);

    // The name stays the executable's: it titles the error boxes.
    app.setApplicationName(QString::fromUtf8(Versao::Executavel));
    app.setApplicationVersion(QString::fromUtf8(Versao::VersaoProduto));
    app.setOrganizationName(QString::fromUtf8(Versao::Autor));
    app.setOrganizationDomain(QString::fromUtf8(Versao::Dominio));
    // Ties the windows to the installed desktop entry (its name and icon in the task bar).
    app.setDesktopFileName(QString::fromUtf8(Versao::IdAplicacao));

    QIcon icone(QStringLiteral(":/kopla/kopla-32.png"));
    if (QImageReader::supportedImageFormats().contains("svg"))
        icone.addFile(QStringLiteral(":/kopla/kopla.svg"));
    app.setWindowIcon(icone);

    CarregaFontesDoPrograma();
    CarregaTraducoesDoQt(QLocale::system());
}

QTranslator* CarregaTraducoesDoQt(const QLocale& locale) {
    // Qt's own catalogue where Qt keeps it (Debian's qt6-translations-l10n), else next to the
    // program, where the Windows package puts it.
    const QString pastas[] = {
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
    };
    for (const QString& pasta : pastas) {
        auto* tradutor = new QTranslator(QCoreApplication::instance());
        if (tradutor->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), pasta) &&
            QCoreApplication::installTranslator(tradutor))
            return tradutor;
        delete tradutor;
    }
    return nullptr;
}
