// Qt's own texts, in the context menus of the fields and of the gravity field, follow the
// system's language once Qt's translations are loaded.
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QTranslator>
#include <memory>

#include "Janela.h"
#include "inicio/Aplicacao.h"

namespace {

QStringList TextosDoMenu(QMenu& menu) {
    QStringList textos;
    for (const QAction* acao : menu.actions())
        if (!acao->isSeparator()) textos << acao->text().remove(u'&').section(u'\t', 0, 0);
    return textos;
}

TEST_F(JanelaTeste, OsTextosDoQtSeguemALinguaDoSistema) {
    struct Caso {
        QLocale locale;
        const char* desfazer; // the text field's first item
        const char* aumentar; // the gravity field's step up
        bool catalogo;        // Qt has one for the language (English is Qt's own)
    };
    const Caso casos[] = {
        {QLocale(QLocale::Portuguese, QLocale::Brazil), "Desfazer", "Passo acima", true},
        {QLocale(QLocale::German, QLocale::Germany), "Rückgängig", "Inkrementieren", true},
        {QLocale(QLocale::English, QLocale::UnitedStates), "Undo", "Step up", false},
    };
    for (const Caso& caso : casos) {
        QTranslator* tradutor = CarregaTraducoesDoQt(caso.locale);
        ASSERT_EQ(tradutor != nullptr, caso.catalogo)
            << caso.locale.name().toStdString() << ": Debian's qt6-translations-l10n missing?";
        std::unique_ptr<QMenu> menu(controles.EditAngulo->createStandardContextMenu());
        const QStringList texto = TextosDoMenu(*menu);
        EXPECT_EQ(texto.value(0), QString::fromUtf8(caso.desfazer))
            << texto.join(u'|').toStdString();
        // The gravity field's own menu, read while it is open.
        QStringList daGravidade;
        QTimer::singleShot(0, [&daGravidade] {
            if (auto* aberto = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                daGravidade = TextosDoMenu(*aberto);
                aberto->close();
            }
        });
        QContextMenuEvent pedido(QContextMenuEvent::Mouse, QPoint(5, 5),
                                 controles.EditGravidade->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(controles.EditGravidade, &pedido);
        EXPECT_TRUE(daGravidade.contains(QString::fromUtf8(caso.aumentar)))
            << daGravidade.join(u'|').toStdString();
        if (tradutor) QCoreApplication::removeTranslator(tradutor);
        delete tradutor;
    }
}

} // namespace
