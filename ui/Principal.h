#pragma once
// The main window: the inputs, the commands, the result labels and the status bar, over the plot
// image that the window owns and paints. The drawing code writes only into the image; after a
// command the window shows the image and the texts in one repaint.
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "plot/Grafico.h"

class QFrame;
class QGroupBox;
class QInputMethodEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMoveEvent;
class QPushButton;
class TBalao;
class TBarraDeStatus;
class TCSpinEdit;

class TFormPrincipal : public QWidget {
    Q_OBJECT
public:
    explicit TFormPrincipal(QWidget* owner = nullptr);
    ~TFormPrincipal() override;

    // The controls, public so that the free functions of the program, the tests and the
    // scenario tools reach them through FormPrincipal.
    TBarraDeStatus* Status;
    QLabel* LTopoEsquerdo; // "Topo (30,90)"
    QLabel* LGrafico;      // "Gráfico"
    QLabel* LTopoDireito;  // "Topo (600,90)"
    QLabel* LOrigem;       // "Origem (30,380)"
    QLabel* LFim;          // "Fim (600, 380)"
    QLabel* LAltura;
    QLabel* LAlcance;
    // The panel of the inputs and the commands, along the top.
    QFrame* PainelDeComandos;
    QPushButton* BGrafico;
    QPushButton* BLimpar;
    QPushButton* BSair;
    QPushButton* BSobre; // "Sobre..."
    QGroupBox* gbAngulo;
    QLineEdit* EditAngulo;
    QGroupBox* gbVel;
    QGroupBox* gbGravidade;
    QLineEdit* EditVelocidade;
    TCSpinEdit* EditGravidade;
    // The note under a field that refused a key or a paste.
    TBalao* Balao;

    void BGraficoClick();
    void BSairClick();
    void BLimparClick();
    // Key is the typed character; set to 0, the field never sees it.
    void EditAnguloKeyPress(char32_t& Key);
    void EditVelocidadeKeyPress(char32_t& Key);
    void BSobreClick();

    // The plot image and the result texts of the last run.
    TGrafico& Grafico() { return *grafico_; }
    // The plot image as the window paints it (shares the pixels).
    QImage ImagemDoGrafico() const;
    // Shows the result texts in the labels and the status panels.
    void AplicaTextos();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void moveEvent(QMoveEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CriaControles();
    bool FiltraTeclaDeTexto(QObject* campo, QKeyEvent* evento);
    bool FiltraMetodoDeEntrada(QObject* campo, QInputMethodEvent* evento);
    bool FiltraTeclaDeBotao(QPushButton* botao, QKeyEvent* evento);
    void CentraNaTela();
    // After an error box: the focus to the text field whose text caused it.
    void VoltaAoCampoComErro();
    // After the empty-field warning: the focus to the first empty field.
    void VoltaAoCampoVazio();
    // After the out-of-range warning: the focus to the first field out of range.
    void VoltaAoCampoForaDaFaixa();
    // Centres the frame, title bar included, once the window manager has given the window one.
    void CentraAMoldura();
    // The key filter of a text field for one typed character; `antes` is what the same input
    // inserts before it.
    void JulgaCaractere(QLineEdit* campo, char32_t& Key, const QString& antes = QString());
    // Tells the user, under the field, that a character was refused and what to type instead.
    void AvisaRecusa(QLineEdit* campo, char32_t recusado);

    std::unique_ptr<TGrafico> grafico_;
    bool reenviando_ = false;
    bool centrarMoldura_ = false;
};

// The one main window.
extern TFormPrincipal* FormPrincipal;

// The comma flags of the angle and speed fields: set when the key filter lets a typed decimal
// separator through (the comma, under a comma locale), cleared whenever the field's text holds no
// separator.
extern uint8_t VirgulaAngulo;
extern uint8_t VirgulaVelocidade;

// Disables EditAngulo, EditVelocidade, BGrafico and EditGravidade, in this order.
void BloqueiaEntradas();

// Takes the last run off the window and reopens the inputs (Clear).
void LimpaGrafico();
