#include "ui/BarraDeStatus.h"

#include <QPainter>

namespace {
constexpr int Intervalo = 2; // between two panels
constexpr int Topo = 2;      // above the panels
} // namespace

TBarraDeStatus::TBarraDeStatus(QWidget* pai) : QWidget(pai) {
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
}

void TBarraDeStatus::DefinePaineis(std::vector<TPainel> paineis) {
    paineis_ = std::move(paineis);
    update();
}

void TBarraDeStatus::DefineTexto(int indice, const QString& texto) {
    TPainel& painel = paineis_.at(indice);
    if (painel.Texto == texto) return;
    painel.Texto = texto;
    update(RetanguloDoPainel(indice));
    emit PainelMudou(indice);
}

QRect TBarraDeStatus::RetanguloDoPainel(int indice) const {
    int esquerda = 0;
    for (int i = 0; i < indice; ++i)
        esquerda += paineis_.at(i).Largura;
    const bool ultimo = indice == Quantos() - 1;
    const int direita = ultimo ? width() : esquerda + paineis_.at(indice).Largura;
    return QRect(QPoint(esquerda, Topo),
                 QPoint(direita - 1 - (ultimo ? 0 : Intervalo), height() - 1));
}

QRect TBarraDeStatus::AreaDoTexto(int indice) const {
    return RetanguloDoPainel(indice).adjusted(2, 1, -2, -1);
}

void TBarraDeStatus::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    const QPalette& cores = palette();
    for (int i = 0; i < Quantos(); ++i) {
        const TPainel& painel = paineis_[i];
        const QRect r = RetanguloDoPainel(i);
        if (painel.Bisel == TBisel::Rebaixado) {
            pintor.setPen(cores.color(QPalette::Dark));
            pintor.drawLine(r.topLeft(), r.topRight());
            pintor.drawLine(r.topLeft(), r.bottomLeft());
            pintor.setPen(cores.color(QPalette::Light));
            pintor.drawLine(r.bottomLeft(), r.bottomRight());
            pintor.drawLine(r.topRight(), r.bottomRight());
        }
        if (painel.Texto.isEmpty()) continue;
        const QRect area = AreaDoTexto(i);
        pintor.save();
        pintor.setClipRect(area);
        pintor.setPen(cores.color(QPalette::WindowText));
        pintor.drawText(area, static_cast<int>(painel.Alinhamento | Qt::AlignVCenter),
                        painel.Texto);
        pintor.restore();
    }
}
