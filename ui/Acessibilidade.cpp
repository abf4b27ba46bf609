#include "ui/Acessibilidade.h"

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

#include "ui/BarraDeStatus.h"
#include "ui/Principal.h"
#include "ui/SpinEdit.h"
#include "ui/TextoDoGrafico.h"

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
            if (filho && !filho->isWindow() && !filho->property(ForaDoLeitor).toBool())
                filhos.push_back(filho);
        }
        // Top to bottom as the window shows them; the rest keep the order of creation.
        auto ordem = [](const QWidget* w) {
            const QString nome = w->objectName();
            if (nome == QLatin1String("Panel1")) return 0;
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

// One panel of the status bar, which paints its panels itself: a label with the panel's text.
class TAcessivelPainel : public QAccessibleInterface {
public:
    TAcessivelPainel(TBarraDeStatus* barra, int indice) : barra_(barra), indice_(indice) {}

    bool isValid() const override { return barra_ && indice_ < barra_->Quantos(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return barra_ ? barra_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(barra_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text tipo) const override {
        if (!isValid() || tipo != QAccessible::Name) return {};
        return barra_->Texto(indice_);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = barra_->RetanguloDoPainel(indice_);
        return QRect(barra_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State estado;
        estado.readOnly = true;
        if (!barra_ || !barra_->isVisible()) estado.invisible = true;
        return estado;
    }

private:
    QPointer<TBarraDeStatus> barra_;
    int indice_;
};

// The status bar, its panels as its children. The narrow spacers without bevel or text are left
// out: they say nothing.
class TAcessivelBarra : public QAccessibleWidget {
public:
    explicit TAcessivelBarra(TBarraDeStatus* barra)
        : QAccessibleWidget(barra, QAccessible::StatusBar) {}

    ~TAcessivelBarra() override {
        // The panels live as long as the bar's own interface; the cache may have freed them
        // already when the program ends.
        for (const auto& [id, painel] : paineis_)
            if (QAccessible::accessibleInterface(id) == painel)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return static_cast<int>(Mostrados().size()); }

    QAccessibleInterface* child(int indice) const override {
        const std::vector<int> mostrados = Mostrados();
        if (indice < 0 || indice >= static_cast<int>(mostrados.size())) return nullptr;
        return Painel(mostrados[indice]);
    }

    int indexOfChild(const QAccessibleInterface* filho) const override {
        const std::vector<int> mostrados = Mostrados();
        for (size_t i = 0; i < mostrados.size(); ++i)
            if (Painel(mostrados[i]) == filho) return static_cast<int>(i);
        return -1;
    }

    // The interface of the panel of this index, none for a spacer.
    QAccessibleInterface* Painel(int indice) const {
        const std::vector<int> mostrados = Mostrados();
        if (std::find(mostrados.begin(), mostrados.end(), indice) == mostrados.end())
            return nullptr;
        if (paineis_.size() < static_cast<size_t>(Barra()->Quantos()))
            paineis_.resize(Barra()->Quantos(), {0, nullptr});
        auto& [id, painel] = paineis_[indice];
        if (!painel) {
            painel = new TAcessivelPainel(Barra(), indice);
            id = QAccessible::registerAccessibleInterface(painel);
        }
        return painel;
    }

private:
    TBarraDeStatus* Barra() const { return static_cast<TBarraDeStatus*>(widget()); }

    std::vector<int> Mostrados() const {
        std::vector<int> mostrados;
        for (int i = 0; i < Barra()->Quantos(); ++i) {
            const auto& painel = Barra()->Painel(i);
            if (painel.Bisel != TBarraDeStatus::TBisel::Nenhum || !painel.Texto.isEmpty())
                mostrados.push_back(i);
        }
        return mostrados;
    }

    mutable std::vector<std::pair<QAccessible::Id, QAccessibleInterface*>> paineis_;
};

// The gravity field: a spin field that may be typed into, so a reader treats it as editable
// text with a value. Qt keeps the inner editor out of the tree and gives it no text interface:
// the field answers for its text itself.
class TAcessivelSpin : public QAccessibleWidget,
                       public QAccessibleValueInterface,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit TAcessivelSpin(TCSpinEdit* campo) : QAccessibleWidget(campo, QAccessible::SpinBox) {}

    QString text(QAccessible::Text tipo) const override {
        if (tipo == QAccessible::Value) return Campo()->text();
        return QAccessibleWidget::text(tipo);
    }

    QAccessible::State state() const override {
        QAccessible::State estado = QAccessibleWidget::state();
        if (!Editor()->isReadOnly()) estado.editable = true;
        return estado;
    }

    void* interface_cast(QAccessible::InterfaceType tipo) override {
        switch (tipo) {
        case QAccessible::ValueInterface:
            return static_cast<QAccessibleValueInterface*>(this);
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface*>(this);
        default:
            return QAccessibleWidget::interface_cast(tipo);
        }
    }

    // The value.
    QVariant currentValue() const override { return Campo()->value(); }
    void setCurrentValue(const QVariant& valor) override { Campo()->setValue(valor.toInt()); }
    QVariant maximumValue() const override { return Campo()->maximum(); }
    QVariant minimumValue() const override { return Campo()->minimum(); }
    QVariant minimumStepSize() const override { return Campo()->singleStep(); }

    // The text, the caret and the selection: the inner editor's.
    QString text(int inicio, int fim) const override {
        return Editor()->text().mid(inicio, fim - inicio);
    }
    int characterCount() const override { return static_cast<int>(Editor()->text().size()); }
    int cursorPosition() const override { return Editor()->cursorPosition(); }
    void setCursorPosition(int posicao) override { Editor()->setCursorPosition(posicao); }
    int selectionCount() const override { return Editor()->hasSelectedText() ? 1 : 0; }
    void selection(int indice, int* inicio, int* fim) const override {
        *inicio = *fim = 0;
        if (indice != 0 || !Editor()->hasSelectedText()) return;
        *inicio = Editor()->selectionStart();
        *fim = Editor()->selectionEnd();
    }
    void addSelection(int inicio, int fim) override { setSelection(0, inicio, fim); }
    void removeSelection(int indice) override {
        if (indice == 0) Editor()->deselect();
    }
    void setSelection(int indice, int inicio, int fim) override {
        if (indice == 0) Editor()->setSelection(inicio, fim - inicio);
    }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* inicio, int* fim) const override {
        *inicio = 0;
        *fim = characterCount();
        return {};
    }

    void deleteText(int inicio, int fim) override { replaceText(inicio, fim, QString()); }
    void insertText(int posicao, const QString& texto) override {
        replaceText(posicao, posicao, texto);
    }
    void replaceText(int inicio, int fim, const QString& texto) override {
        Editor()->setText(Editor()->text().replace(inicio, fim - inicio, texto));
    }

private:
    TCSpinEdit* Campo() const { return static_cast<TCSpinEdit*>(widget()); }
    QLineEdit* Editor() const { return Campo()->Editor(); }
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

QAccessibleInterface* Fabrica(const QString& classe, QObject* objeto) {
    auto* w = qobject_cast<QWidget*>(objeto);
    if (!w) return nullptr;
    if (classe == QLatin1String("TFormPrincipal")) return new TAcessivelJanela(w);
    if (classe == QLatin1String("TAreaDoGrafico"))
        return new TAcessivelGrafico(static_cast<TAreaDoGrafico*>(w));
    if (classe == QLatin1String("TBarraDeStatus"))
        return new TAcessivelBarra(static_cast<TBarraDeStatus*>(w));
    if (classe == QLatin1String("TCSpinEdit"))
        return new TAcessivelSpin(static_cast<TCSpinEdit*>(w));
    // Qt takes every plain QFrame for a frame, the role of a window, and a reader would then take
    // the command panel for the window. Ours are only a look: panels.
    if (classe == QLatin1String("QFrame")) return new QAccessibleWidget(w, QAccessible::Pane);
    return nullptr;
}

} // namespace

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

void InstalaAcessibilidade() {
    QAccessible::installFactory(Fabrica);
}

void PreparaAcessibilidade(TFormPrincipal& janela) {
    InstalaAcessibilidade();
    for (QWidget* rotulo :
         {janela.Label1, janela.Label2, janela.Label3, janela.Label6, janela.Label7})
        rotulo->setProperty(ForaDoLeitor, true);

    // The fields are named by their captions, without the blanks that pad them on screen; their
    // hints (tool tips) describe them, as those of the buttons do.
    const std::pair<QGroupBox*, QWidget*> campos[] = {{janela.gbAngulo, janela.EditAngulo},
                                                      {janela.gbVel, janela.EditVelocidade},
                                                      {janela.gbGravidade, janela.EditGravidade}};
    for (const auto& [grupo, campo] : campos) {
        grupo->setAccessibleName(grupo->title().trimmed());
        campo->setAccessibleName(grupo->title().trimmed());
    }
    new TCursorDepoisDoFoco(janela.EditAngulo);
    new TCursorDepoisDoFoco(janela.EditVelocidade);
    // "Sobre..." shows no hint.
    janela.BitBtn1->setAccessibleDescription(
        QStringLiteral("Mostra o nome do programa, o autor e o contato"));

    // The part of the plot that shows: between the command panel and the status bar.
    auto* area = new TAreaDoGrafico(&janela);
    area->setGeometry(QRect(QPoint(0, janela.Panel1->geometry().bottom() + 1),
                            QPoint(janela.width() - 1, janela.Status->geometry().top() - 1)));
    AtualizaDescricaoDoGrafico(janela);
}

void AtualizaDescricaoDoGrafico(TFormPrincipal& janela) {
    auto* area = janela.findChild<TAreaDoGrafico*>(QString(), Qt::FindDirectChildrenOnly);
    if (!area) return;
    const TEntradasDoGrafico entradas{janela.EditAngulo->text().toStdString(),
                                      janela.EditVelocidade->text().toStdString(),
                                      janela.EditGravidade->text().toStdString()};
    const QString descricao =
        QString::fromStdString(DescricaoDoGrafico(janela.Grafico().Textos, entradas));
    // Qt tells the reader of every change.
    if (area->accessibleDescription() != descricao) area->setAccessibleDescription(descricao);
}

void AnunciaPainel(TBarraDeStatus& barra, int indice) {
    if (!QAccessible::isActive()) return;
    auto* interface = dynamic_cast<TAcessivelBarra*>(QAccessible::queryAccessibleInterface(&barra));
    if (!interface) return;
    if (QAccessibleInterface* painel = interface->Painel(indice)) {
        QAccessibleEvent evento(painel, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&evento);
    }
}
