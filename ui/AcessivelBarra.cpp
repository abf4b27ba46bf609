#include "ui/AcessivelBarra.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/BarraDeStatus.h"

namespace {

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

} // namespace

QAccessibleInterface* CriaAcessivelBarra(TBarraDeStatus* barra) {
    return new TAcessivelBarra(barra);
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
