/*
 * Gathers the window's widgets into one struct of pointers, each looked up by type and object
 * name. The pointers are borrowed: the widgets stay owned by their parents, so the struct must not
 * be used after the window is gone.
 */
#include "ui/Controles.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/Balao.h"
#include "ui/BarraDeStatus.h"
#include "ui/SpinEdit.h"

namespace {

template <class T> T* Achado(const QWidget& janela, const char* nome) {
    T* controle = janela.findChild<T*>(QLatin1String(nome));
    // Checked in debug builds only; elsewhere a missing name, or one on another type, yields null.
    Q_ASSERT_X(controle, "ControlesDe", nome);
    return controle;
}

} // namespace

TControlesDaJanela ControlesDe(const QWidget& janela) {
    // Filled by position, in the struct's declaration order: two labels swapped here would still
    // compile and trade places unnoticed.
    return {
        Achado<TBarraDeStatus>(janela, "Status"),    Achado<QLabel>(janela, "LTopoEsquerdo"),
        Achado<QLabel>(janela, "LGrafico"),          Achado<QLabel>(janela, "LTopoDireito"),
        Achado<QLabel>(janela, "LOrigem"),           Achado<QLabel>(janela, "LFim"),
        Achado<QLabel>(janela, "LAltura"),           Achado<QLabel>(janela, "LAlcance"),
        Achado<QFrame>(janela, "PainelDeComandos"),  Achado<QPushButton>(janela, "BGrafico"),
        Achado<QPushButton>(janela, "BLimpar"),      Achado<QPushButton>(janela, "BSair"),
        Achado<QPushButton>(janela, "BSobre"),       Achado<QGroupBox>(janela, "gbAngulo"),
        Achado<QLineEdit>(janela, "EditAngulo"),     Achado<QGroupBox>(janela, "gbVel"),
        Achado<QGroupBox>(janela, "gbGravidade"),    Achado<QLineEdit>(janela, "EditVelocidade"),
        Achado<TCSpinEdit>(janela, "EditGravidade"), Achado<TBalao>(janela, "Balao"),
    };
}
