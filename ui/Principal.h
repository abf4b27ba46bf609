#pragma once
// The main window: the inputs, the commands, the result labels and the status bar, over the plot
// surface of the launch session that the window owns. Each command goes to the session; the window
// shows the outcome (a box, the focus on the field to mend, a balloon) and copies what the session
// shows into its widgets, in one repaint.
#include <QImage>
#include <QWidget>
#include <cstdint>

#include "sessao/Sessao.h"
#include "ui/Controles.h"
#include "ui/Leitor.h"
#include "ui/Servicos.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMoveEvent;
class QPushButton;
class TBalao;
class TBarraDeStatus;
class TCSpinEdit;
class TFiltroDeEntrada;

class TFormPrincipal : public QWidget {
    Q_OBJECT
public:
    explicit TFormPrincipal(TServicosDaJanela servicos, QWidget* owner = nullptr);
    ~TFormPrincipal() override;

    void BGraficoClick();
    void BSairClick();
    void BLimparClick();
    void BSobreClick();

    // The launch session the window shows.
    const TSessao& Sessao() const { return sessao_; }
    // The plot surface and the result texts of the last run.
    const TGrafico& Grafico() const { return sessao_.Desenho(); }
    // The plot image as the window paints it (shares the pixels).
    QImage ImagemDoGrafico() const;

signals:
    // For a screen reader's bridge (ui/acessivel/): the window's texts changed (a run, Clear); a
    // command has done its work (before the focus moves on, or the program ends).
    void TextosMudaram();
    void Confirmado(TConfirmacao feito);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void moveEvent(QMoveEvent* evento) override;

private:
    // The controls; ControlesDe (ui/Controles.h) finds the same ones by their names.
    TControlesDaJanela c_{};

    void CriaControles();
    void LigaControles();
    void CentraNaTela();
    // Centres the frame, title bar included, once the window manager has given the window one.
    void CentraAMoldura();
    // The field the session names.
    QWidget* Campo(TCampo campo) const;
    // What the session shows: the fields' texts, the locked or open controls, the labels and the
    // status panels.
    void AplicaVista();
    void AplicaTextos(const TTextos& textos);
    // Disables EditAngulo, EditVelocidade, BGrafico and EditGravidade, in this order.
    void BloqueiaEntradas();
    void AbreEntradas();
    // Tells the user, under the field, that a character was refused and what to type instead.
    void MostraRecusa(QWidget* campo, const QString& balao);

    TServicosDaJanela servicos_;
    TSessao sessao_;
    TFiltroDeEntrada* filtro_ = nullptr;
    bool centrarMoldura_ = false;
};
