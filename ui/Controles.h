#pragma once
// The main window's controls, found by their object names: what a bridge over the window (the
// screen reader's) and the window tests reach. The window keeps its controls to itself; these are
// the same widgets, named as the window names them.
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TBalao;
class TBarraDeStatus;
class TCSpinEdit;

struct TControlesDaJanela {
    TBarraDeStatus* Status;
    QLabel* LTopoEsquerdo;
    QLabel* LGrafico;
    QLabel* LTopoDireito;
    QLabel* LOrigem;
    QLabel* LFim;
    QLabel* LAltura;
    QLabel* LAlcance;
    QFrame* PainelDeComandos;
    QPushButton* BGrafico;
    QPushButton* BLimpar;
    QPushButton* BSair;
    QPushButton* BSobre;
    QGroupBox* gbAngulo;
    QLineEdit* EditAngulo;
    QGroupBox* gbVel;
    QGroupBox* gbGravidade;
    QLineEdit* EditVelocidade;
    TCSpinEdit* EditGravidade;
    TBalao* Balao;
};

// Every one found in `janela`, the main window; none missing there.
TControlesDaJanela ControlesDe(const QWidget& janela);
