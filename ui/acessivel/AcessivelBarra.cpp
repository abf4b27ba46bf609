#include "ui/acessivel/AcessivelBarra.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <algorithm>
#include <utility>
#include <vector>

#include "plot/TextoDoGrafico.h"
#include "ui/BarraDeStatus.h"

namespace {

// The panels each item of the bar stands on: the time of flight on its caption and value, the
// scale on its caption and numbers, the labels' results on the legend, which the units they
// carry make unneeded.
constexpr int PainelDoTempo[] = {0, 1};
constexpr int PainelDaEscala[] = {3, 4, 5};
constexpr int PainelDaLegenda = 7;

// What the window shows: the bar's panels and the result labels beside it.
TTextos TextosMostrados(const TBarraDeStatus& barra) {
    TTextos textos;
    for (int i = 0; i < std::min<int>(barra.Quantos(), textos.Paineis.size()); ++i)
        textos.Paineis[i] = barra.Texto(i).toStdString();
    if (const QWidget* janela = barra.parentWidget()) {
        for (auto [rotulo, nome] :
             {std::pair{&textos.LAltura, "LAltura"}, std::pair{&textos.LAlcance, "LAlcance"}}) {
            const auto* r =
                janela->findChild<QLabel*>(QLatin1String(nome), Qt::FindDirectChildrenOnly);
            if (!r) continue;
            rotulo->Caption = r->text().toStdString();
            rotulo->Visible = !r->isHidden();
        }
    }
    return textos;
}

// One item of the status bar: a label with one result and its unit, over the panels that show it.
// Its text is its name, read-only: Orca 48 reads a label's text, not its name, where it reads
// the bar (Orca+KP_Enter twice), and leaves out a label without text.
class TAcessivelItem : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    TAcessivelItem(TBarraDeStatus* barra, int indice) : barra_(barra), indice_(indice) {}

    void* interface_cast(QAccessible::InterfaceType tipo) override {
        return tipo == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : nullptr;
    }
    QString text(int inicio, int fim) const override {
        return text(QAccessible::Name).mid(inicio, fim - inicio);
    }
    int characterCount() const override { return text(QAccessible::Name).size(); }
    void selection(int, int* inicio, int* fim) const override { *inicio = *fim = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* inicio, int* fim) const override {
        *inicio = 0;
        *fim = characterCount();
        return {};
    }

    bool isValid() const override { return barra_ && indice_ < Quantos(); }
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
        return QString::fromStdString(ItensDaBarraDeStatus(TextosMostrados(*barra_))[indice_]);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) return {};
        QRect r;
        const auto junta = [this, &r](const auto& paineis) {
            for (int painel : paineis)
                if (painel < barra_->Quantos()) r |= barra_->RetanguloDoPainel(painel);
        };
        if (indice_ == 0) {
            junta(PainelDoTempo);
        } else if (indice_ == 1) {
            junta(PainelDaEscala);
        } else if (PainelDaLegenda >= barra_->Quantos()) {
            r = barra_->rect();
        } else {
            // The legend's place, shared among the items after the first two.
            const QRect legenda = barra_->RetanguloDoPainel(PainelDaLegenda);
            const int partes = Quantos() - 2;
            const int largura = legenda.width() / partes;
            r = QRect(legenda.left() + (indice_ - 2) * largura, legenda.top(), largura,
                      legenda.height());
        }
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
    int Quantos() const {
        return static_cast<int>(ItensDaBarraDeStatus(TextosMostrados(*barra_)).size());
    }

    QPointer<TBarraDeStatus> barra_;
    int indice_;
};

// The status bar, its results as its children.
class TAcessivelBarra : public QAccessibleWidget {
public:
    explicit TAcessivelBarra(TBarraDeStatus* barra)
        : QAccessibleWidget(barra, QAccessible::StatusBar) {}

    ~TAcessivelBarra() override {
        // The items live as long as the bar's own interface; the cache may have freed them
        // already when the program ends.
        for (const auto& [id, item] : itens_)
            if (QAccessible::accessibleInterface(id) == item)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override {
        return static_cast<int>(ItensDaBarraDeStatus(TextosMostrados(*Barra())).size());
    }

    QAccessibleInterface* child(int indice) const override {
        if (indice < 0 || indice >= childCount()) return nullptr;
        return Item(indice);
    }

    int indexOfChild(const QAccessibleInterface* filho) const override {
        for (int i = 0; i < childCount(); ++i)
            if (Item(i) == filho) return i;
        return -1;
    }

    QAccessibleInterface* Item(int indice) const {
        if (itens_.size() <= static_cast<size_t>(indice)) itens_.resize(indice + 1, {0, nullptr});
        auto& [id, item] = itens_[indice];
        if (!item) {
            item = new TAcessivelItem(Barra(), indice);
            id = QAccessible::registerAccessibleInterface(item);
        }
        return item;
    }

private:
    TBarraDeStatus* Barra() const { return static_cast<TBarraDeStatus*>(widget()); }

    mutable std::vector<std::pair<QAccessible::Id, QAccessibleInterface*>> itens_;
};

} // namespace

QAccessibleInterface* CriaAcessivelBarra(TBarraDeStatus* barra) {
    return new TAcessivelBarra(barra);
}

void AnunciaPainel(TBarraDeStatus& barra, int indice) {
    if (!QAccessible::isActive()) return;
    auto* interface = dynamic_cast<TAcessivelBarra*>(QAccessible::queryAccessibleInterface(&barra));
    if (!interface) return;
    const auto em = [indice](const auto& paineis) {
        return std::find(std::begin(paineis), std::end(paineis), indice) != std::end(paineis);
    };
    const int item = em(PainelDoTempo) ? 0 : em(PainelDaEscala) ? 1 : -1;
    if (item < 0 || item >= interface->childCount()) return;
    QAccessibleEvent evento(interface->Item(item), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&evento);
}
