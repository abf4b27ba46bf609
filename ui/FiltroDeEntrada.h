#pragma once
// The keys and the input methods' text of the main window's inputs and buttons: every character a
// key or a commit would put into the angle or speed field is offered to the session first, and
// what it refuses never enters; Enter in an input gives the Graph command; a button with the
// focus takes its access key's letter alone.
#include <QObject>
#include <QString>
#include <vector>

class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QWidget;
class TCSpinEdit;
class TSessao;

class TFiltroDeEntrada : public QObject {
    Q_OBJECT
public:
    struct TControles {
        QLineEdit* angulo;
        QLineEdit* velocidade;
        TCSpinEdit* gravidade;
        QPushButton* grafico;
        // The buttons whose access key's letter alone clicks them while a button has the focus.
        std::vector<QPushButton*> comLetra;
        std::vector<QPushButton*> todos;
    };

    // Installs itself on the controls; lives as long as `pai`.
    TFiltroDeEntrada(TSessao& sessao, TControles controles, QObject* pai);

signals:
    // A key or a commit was refused, wholly or in part: the balloon's words, under `campo`.
    void Recusada(QWidget* campo, const QString& balao);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool FiltraTeclaDeTexto(QLineEdit* campo, QKeyEvent* evento);
    bool FiltraMetodoDeEntrada(QLineEdit* campo, QInputMethodEvent* evento);
    bool FiltraTeclaDeBotao(QKeyEvent* evento);

    TSessao& sessao_;
    TControles controles_;
    QLineEdit* editorDaGravidade_;
    bool reenviando_ = false;
};
