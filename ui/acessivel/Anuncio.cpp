/*
 * Passes short messages to a screen reader through a hidden child widget of the window, made once
 * and reused. Each message becomes its accessible name before an event points the reader to it.
 * Requests for that name are counted, which tells the farewell when to stop waiting.
 */
#include "ui/acessivel/Anuncio.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

class TAcessivelAnuncio : public QAccessibleWidget {
public:
    explicit TAcessivelAnuncio(TAnuncio* anuncio)
        : QAccessibleWidget(anuncio, QAccessible::Notification) {}

    QString text(QAccessible::Text tipo) const override {
        if (tipo == QAccessible::Name) static_cast<TAnuncio*>(widget())->NotaLeitura();
        return QAccessibleWidget::text(tipo);
    }
};

TAnuncio* AnuncioDa(QWidget& janela) {
    auto* anuncio = janela.findChild<TAnuncio*>(QString(), Qt::FindDirectChildrenOnly);
    return anuncio ? anuncio : new TAnuncio(&janela);
}

// How long the last words may keep the program: what a loaded desktop's reader takes to ask.
constexpr int EsperaMaxima = 2000;
// After the words are asked for, the rest of what the reader asks about them.
constexpr int EsperaDepois = 300;

} // namespace

TAnuncio::TAnuncio(QWidget* janela) : QWidget(janela) {
    setObjectName(QStringLiteral("Anuncio"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Hidden explicitly, or showing the window would show this child too.
    hide();
}

QAccessibleInterface* CriaAcessivelAnuncio(TAnuncio* anuncio) {
    return new TAcessivelAnuncio(anuncio);
}

void Anuncia(QWidget& janela, const QString& texto) {
    TAnuncio* anuncio = AnuncioDa(janela);
    anuncio->setAccessibleName(texto);
    emit anuncio->Dito(texto);
    if (!QAccessible::isActive()) return;
    QAccessibleEvent evento(anuncio, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&evento);
}

void AnunciaAntesDeSair(QWidget& janela, const QString& texto) {
    TAnuncio* anuncio = AnuncioDa(janela);
    // Taken before announcing, since a reader may ask while the event is being delivered.
    const int antes = anuncio->Lido();
    Anuncia(janela, texto);
    if (!QAccessible::isActive()) return;
    QElapsedTimer relogio;
    relogio.start();
    QEventLoop laco;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, &laco, [&] {
        if (relogio.elapsed() >= EsperaMaxima) laco.quit();
        if (anuncio->Lido() == antes) return;
        // Stopping the timer also ends the EsperaMaxima check: words noticed at 1980 ms still get
        // their 300, ending the wait near 2280.
        vigia.stop();
        QTimer::singleShot(EsperaDepois, &laco, &QEventLoop::quit);
    });
    vigia.start(20);
    // Keys and clicks are held back, so none starts a command during the wait.
    laco.exec(QEventLoop::ExcludeUserInputEvents);
}
