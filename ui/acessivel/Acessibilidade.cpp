#include "ui/acessivel/Acessibilidade.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "plot/TextoDoGrafico.h"
#include "ui/BarraDeStatus.h"
#include "ui/Controles.h"
#include "ui/Leitor.h"
#include "ui/Principal.h"
#include "ui/SpinEdit.h"
#include "ui/acessivel/AcessivelBalao.h"
#include "ui/acessivel/AcessivelBarra.h"
#include "ui/acessivel/AcessivelBotao.h"
#include "ui/acessivel/AcessivelCampo.h"
#include "ui/acessivel/AcessivelSpin.h"
#include "ui/acessivel/Anuncio.h"
#include "ui/acessivel/Falas.h"

namespace {

// Set on the window's design labels, which are never shown: no reader should meet them.
constexpr const char* ForaDoLeitor = "koplaForaDoLeitor";

// The main window as a frame (the role a screen reader takes for a window), its children in
// reading order: the command panel, the plot, the result labels, the status bar.
class TAcessivelJanela : public QAccessibleWidget {
public:
    explicit TAcessivelJanela(QWidget* janela) : QAccessibleWidget(janela, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(Filhos().size()); }

    QAccessibleInterface* child(int indice) const override {
        const std::vector<QWidget*> filhos = Filhos();
        if (indice < 0 || indice >= static_cast<int>(filhos.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(filhos[indice]);
    }

    int indexOfChild(const QAccessibleInterface* filho) const override {
        if (!filho) return -1;
        const std::vector<QWidget*> filhos = Filhos();
        const auto onde = std::find(filhos.begin(), filhos.end(), filho->object());
        return onde == filhos.end() ? -1 : static_cast<int>(onde - filhos.begin());
    }

    QAccessibleInterface* focusChild() const override {
        if (TAreaDoGrafico* area = Area(); area && area->TemOFoco())
            return QAccessible::queryAccessibleInterface(area);
        return QAccessibleWidget::focusChild();
    }

    QAccessible::State state() const override {
        QAccessible::State estado = QAccessibleWidget::state();
        // When the window itself holds the keyboard focus, the plot holds the reader's.
        estado.focused = false;
        return estado;
    }

private:
    TAreaDoGrafico* Area() const {
        return widget()->findChild<TAreaDoGrafico*>(QString(), Qt::FindDirectChildrenOnly);
    }

    std::vector<QWidget*> Filhos() const {
        std::vector<QWidget*> filhos;
        for (QObject* objeto : widget()->children()) {
            auto* filho = qobject_cast<QWidget*>(objeto);
            // A hidden child (a result label before a launch, or after Limpar) is left out
            // until it shows. A reader that met it hidden keeps it invisible: when it shows, Qt
            // tells the reader it is showing, never that it is visible, and Orca's flat review
            // wants both.
            if (filho && !filho->isWindow() && !filho->isHidden() &&
                !filho->property(ForaDoLeitor).toBool())
                filhos.push_back(filho);
        }
        // Top to bottom as the window shows them; the rest keep the order of creation.
        auto ordem = [](const QWidget* w) {
            const QString nome = w->objectName();
            if (nome == QLatin1String("PainelDeComandos")) return 0;
            if (qobject_cast<const TAreaDoGrafico*>(w)) return 1;
            if (nome == QLatin1String("LAltura")) return 2;
            if (nome == QLatin1String("LAlcance")) return 3;
            if (nome == QLatin1String("Status")) return 4;
            return 5;
        };
        std::stable_sort(filhos.begin(), filhos.end(),
                         [&](const QWidget* a, const QWidget* b) { return ordem(a) < ordem(b); });
        return filhos;
    }
};

// The plot's text alternative: a chart that takes the reader's focus while the window holds
// the keyboard's.
class TAcessivelGrafico : public QAccessibleWidget {
public:
    explicit TAcessivelGrafico(TAreaDoGrafico* area)
        : QAccessibleWidget(area, QAccessible::Chart) {}

    QAccessible::State state() const override {
        QAccessible::State estado = QAccessibleWidget::state();
        estado.focusable = true;
        estado.focused = static_cast<const TAreaDoGrafico*>(widget())->TemOFoco();
        estado.readOnly = true;
        return estado;
    }
};

// A text field that gets the focus by Tab reports its caret and selection while it takes the
// focus, before Qt reports the focus itself. Orca (43) takes that caret report for the focus,
// silently, and then finds nothing new to say when the focus is reported: the first Tab into
// a field said nothing. The caret is reported once more after the focus: Orca then drops the
// first report as outdated, reads the field on the focus and ignores the repeat, which is where
// it already knows the caret to be.
class TCursorDepoisDoFoco : public QObject {
public:
    explicit TCursorDepoisDoFoco(QLineEdit* campo) : QObject(campo), campo_(campo) {
        campo->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::FocusIn && QAccessible::isActive())
            QTimer::singleShot(0, this, [this] {
                if (!campo_->hasFocus()) return;
                QAccessibleTextCursorEvent cursor(campo_, campo_->cursorPosition());
                QAccessible::updateAccessibility(&cursor);
            });
        return false;
    }

private:
    QLineEdit* campo_;
};

void SemRuido(QAccessibleEvent* evento) {
    if (!SegueAoLeitor(evento)) return;
    const QAccessible::UpdateHandler este = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(evento);
    QAccessible::installUpdateHandler(este);
}

// What the reader says for a command that shows nothing new where the focus is.
void ConfirmaAoLeitor(TFormPrincipal& janela, TConfirmacao feito) {
    switch (feito) {
    case TConfirmacao::GraficoCopiado:
        Anuncia(janela, QString::fromUtf8(GraficoCopiado));
        break;
    case TConfirmacao::GraficoApagado:
        Anuncia(janela, QString::fromUtf8(GraficoApagado));
        break;
    case TConfirmacao::Saindo:
        AnunciaAntesDeSair(janela, QString::fromUtf8(Saindo));
        break;
    }
}

QAccessibleInterface* Fabrica(const QString& classe, QObject* objeto) {
    auto* w = qobject_cast<QWidget*>(objeto);
    if (!w) return nullptr;
    if (classe == QLatin1String("TFormPrincipal")) return new TAcessivelJanela(w);
    // A spin field's inner editor stays out of the tree, as Qt keeps it.
    if (classe == QLatin1String("QLineEdit") && !qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
        return CriaAcessivelCampo(static_cast<QLineEdit*>(w));
    if (classe == QLatin1String("QPushButton") && w->window()->inherits("TFormPrincipal"))
        return CriaAcessivelBotao(static_cast<QPushButton*>(w));
    if (classe == QLatin1String("TAreaDoGrafico"))
        return new TAcessivelGrafico(static_cast<TAreaDoGrafico*>(w));
    // A refused key's balloon: a notification, which a reader says as it shows.
    if (classe == QLatin1String("TBalao"))
        return new QAccessibleWidget(w, QAccessible::Notification);
    if (classe == QLatin1String("TAnuncio")) return CriaAcessivelAnuncio(static_cast<TAnuncio*>(w));
    if (classe == QLatin1String("TBarraDeStatus"))
        return CriaAcessivelBarra(static_cast<TBarraDeStatus*>(w));
    if (classe == QLatin1String("TCSpinEdit"))
        return CriaAcessivelSpin(static_cast<TCSpinEdit*>(w));
    // Qt takes every plain QFrame for a frame, the role of a window, and a reader would then take
    // the command panel for the window. Ours are only a look: panels.
    if (classe == QLatin1String("QFrame")) return new QAccessibleWidget(w, QAccessible::Pane);
    return nullptr;
}

} // namespace

bool SegueAoLeitor(QAccessibleEvent* evento) {
    // The control whose focus the reader was told of last.
    static QPointer<QObject> focoDito;
    if (evento->type() == QAccessible::Focus) focoDito = evento->object();
    if (evento->type() != QAccessible::TextSelectionChanged) return true;
    auto* editor = qobject_cast<QLineEdit*>(evento->object());
    if (!editor) return true;
    // A field deselects its text when it loses the focus, and a reader then says "text
    // unselected" of the field the user has just left, over the name of the next one. A field
    // that the Tab key enters selects its text before the reader is told of the focus, and the
    // reader then says the text twice, the first time before the field's name.
    QObject* campo = editor;
    if (qobject_cast<QAbstractSpinBox*>(editor->parentWidget())) campo = editor->parentWidget();
    return editor->hasFocus() && focoDito == campo;
}

TAreaDoGrafico::TAreaDoGrafico(QWidget* janela) : QWidget(janela) {
    setObjectName(QStringLiteral("AreaDoGrafico"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QString::fromUtf8(NomeDoGrafico));
    setAccessibleDescription(QString::fromUtf8(GraficoVazio));
    // Under every other control: it paints nothing and must cover nothing.
    lower();
    janela->installEventFilter(this);
}

bool TAreaDoGrafico::TemOFoco() const {
    return parentWidget() && parentWidget()->hasFocus();
}

bool TAreaDoGrafico::eventFilter(QObject* objeto, QEvent* evento) {
    // Qt announces the window itself, a frame that a reader does not read; the plot is announced
    // once the command that moved the focus has finished and its texts are in place.
    if (objeto == parentWidget() && evento->type() == QEvent::FocusIn)
        QTimer::singleShot(0, this, &TAreaDoGrafico::AnunciaFoco);
    return QWidget::eventFilter(objeto, evento);
}

void TAreaDoGrafico::AnunciaFoco() {
    if (!QAccessible::isActive() || !TemOFoco()) return;
    QAccessibleEvent evento(this, QAccessible::Focus);
    QAccessible::updateAccessibility(&evento);
}

void LigaAcessibilidade() {
    InstalaAcessibilidade();
}

void LigaAcessibilidade(TFormPrincipal& janela) {
    PreparaAcessibilidade(janela);
    TFormPrincipal* alvo = &janela;
    QObject::connect(&janela, &TFormPrincipal::TextosMudaram, &janela,
                     [alvo] { AtualizaDescricaoDoGrafico(*alvo); });
    QObject::connect(&janela, &TFormPrincipal::Confirmado, &janela,
                     [alvo](TConfirmacao feito) { ConfirmaAoLeitor(*alvo, feito); });
    TBarraDeStatus* barra = ControlesDe(janela).Status;
    QObject::connect(barra, &TBarraDeStatus::PainelMudou, barra,
                     [barra](int indice) { AnunciaPainel(*barra, indice); });
}

void InstalaAcessibilidade() {
    QAccessible::installFactory(Fabrica);
    static const bool semRuido = [] {
        QAccessible::installUpdateHandler(SemRuido);
        return true;
    }();
    (void)semRuido;
}

void PreparaAcessibilidade(TFormPrincipal& janela) {
    InstalaAcessibilidade();
    const TControlesDaJanela c = ControlesDe(janela);
    for (QWidget* rotulo : {c.LOrigem, c.LTopoEsquerdo, c.LTopoDireito, c.LFim, c.LGrafico})
        rotulo->setProperty(ForaDoLeitor, true);

    // The fields are named by their captions, without the blanks that pad them on screen; their
    // hints (tool tips) describe them, as those of the buttons do.
    const std::pair<QGroupBox*, QWidget*> campos[] = {
        {c.gbAngulo, c.EditAngulo}, {c.gbVel, c.EditVelocidade}, {c.gbGravidade, c.EditGravidade}};
    for (const auto& [grupo, campo] : campos) {
        grupo->setAccessibleName(grupo->title().trimmed());
        campo->setAccessibleName(grupo->title().trimmed());
    }
    // Its tooltip is an example the eye takes in at once and the ear over long seconds.
    c.EditGravidade->setAccessibleDescription(QString::fromUtf8(DescricaoDaGravidade));
    TFormPrincipal* alvo = &janela;
    QObject::connect(c.EditGravidade, &TCSpinEdit::ZeroPosto, &janela,
                     [alvo] { Anuncia(*alvo, QString::fromUtf8(GravidadeFicouZero)); });
    new TCursorDepoisDoFoco(c.EditAngulo);
    new TCursorDepoisDoFoco(c.EditVelocidade);
    // "Sobre..." shows no hint.
    c.BSobre->setAccessibleDescription(
        QStringLiteral("Mostra o nome do programa, o autor e o contato"));

    // The part of the plot that shows: between the command panel and the status bar.
    auto* area = new TAreaDoGrafico(&janela);
    area->setGeometry(QRect(QPoint(0, c.PainelDeComandos->geometry().bottom() + 1),
                            QPoint(janela.width() - 1, c.Status->geometry().top() - 1)));

    AtualizaDescricaoDoGrafico(janela);
    FalaOsBaloes(janela);
}

void AtualizaDescricaoDoGrafico(TFormPrincipal& janela) {
    auto* area = janela.findChild<TAreaDoGrafico*>(QString(), Qt::FindDirectChildrenOnly);
    if (!area) return;
    const QString descricao = QString::fromStdString(janela.Sessao().Vista().descricao);
    // Qt tells the reader of every change.
    if (area->accessibleDescription() != descricao) area->setAccessibleDescription(descricao);
}
