#pragma once
// A status bar of fixed panels, each ending at a given right edge, the last running to the end of
// the bar. Panels are addressed by index, as the result texts address them.
#include <QString>
#include <QWidget>
#include <vector>

class TBarraDeStatus : public QWidget {
    Q_OBJECT
public:
    enum class TBisel { Nenhum, Rebaixado };

    struct TPainel {
        QString Texto;
        int Largura;
        Qt::Alignment Alinhamento;
        TBisel Bisel;
    };

    explicit TBarraDeStatus(QWidget* pai = nullptr);

    void DefinePaineis(std::vector<TPainel> paineis);
    int Quantos() const { return static_cast<int>(paineis_.size()); }
    const TPainel& Painel(int indice) const { return paineis_.at(indice); }

    QString Texto(int indice) const { return paineis_.at(indice).Texto; }
    void DefineTexto(int indice, const QString& texto);

    // The panel's place in the bar: from the previous panel's right edge to its own (the last
    // one to the end of the bar), less the gap between panels.
    QRect RetanguloDoPainel(int indice) const;
    // Where the panel's text is drawn; longer texts are cut at its edges.
    QRect AreaDoTexto(int indice) const;

signals:
    // A panel's text changed (a screen reader's bridge says it).
    void PainelMudou(int indice);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    std::vector<TPainel> paineis_;
};
