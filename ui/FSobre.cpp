#include "ui/FSobre.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "Versao.h"
#include "ui/Fontes.h"
#include "ui/Lugar.h"

namespace {

// The title-bar colour of the classic desktop scheme; Qt's palette has no role for it.
constexpr QRgb CorTituloAtivo = qRgb(10, 36, 106);

// A label of the panel at its designed corner, sized to its text.
QLabel* Rotulo(QWidget* painel, const QString& texto, const QFont& fonte, QRgb cor, int x, int y) {
    auto* rotulo = new QLabel(painel);
    rotulo->setTextFormat(Qt::PlainText);
    rotulo->setText(texto);
    rotulo->setFont(fonte);
    rotulo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, QColor(cor));
    rotulo->setPalette(paleta);
    rotulo->move(x, y);
    rotulo->adjustSize();
    return rotulo;
}

} // namespace

TFormSobre::TFormSobre(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QStringLiteral("KOPLA"));
    setFixedSize(292, 203);
    // The designed place on the screen, wherever the main window stands; moved into the
    // screen's available area where the frame, as a window manager usually draws it, would
    // cross its edge (a small screen, the projector's scale).
    move(300, 194);
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        const QSize moldura = size() + QSize(MolduraHorizontal, MolduraVertical);
        move(LugarNaArea(QRect(QPoint(300, 194), moldura), tela->availableGeometry()));
    }
    setWindowModality(Qt::ApplicationModal);
    // Every way of closing ends here: the dialog never merely hides.
    setAttribute(Qt::WA_DeleteOnClose);

    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, paleta.color(QPalette::Button));
    setPalette(paleta);
    setAutoFillBackground(true);
    setFont(FonteVerdana(11, true));

    BFechar = new QPushButton(QStringLiteral("Fechar"), this);
    BFechar->setGeometry(200, 168, 75, 25);
    BFechar->setCursor(Qt::PointingHandCursor);
    BFechar->setDefault(true);
    BFechar->setAutoDefault(true);
    connect(BFechar, &QPushButton::clicked, this, &TFormSobre::BFecharClick);

    PainelSobre = new QFrame(this);
    PainelSobre->setGeometry(8, 8, 273, 153);
    PainelSobre->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PainelSobre->setLineWidth(1);
    QPalette paletaPainel = PainelSobre->palette();
    paletaPainel.setColor(QPalette::Window, QColor(CorTituloAtivo));
    PainelSobre->setPalette(paletaPainel);
    PainelSobre->setAutoFillBackground(true);

    const QRgb branco = qRgb(255, 255, 255);
    LNomeCurto =
        Rotulo(PainelSobre, QStringLiteral("KOPLA"), FonteVerdana(15, true), branco, 24, 16);
    LNomeLongo = Rotulo(PainelSobre, QStringLiteral("BALISTREL"), FonteSansSerif(13, true),
                        qRgb(255, 255, 0), 24, 36);
    // LNomeLongo keeps its designed width and grows downward when its text needs more lines.
    LNomeLongo->setWordWrap(true);
    LNomeLongo->resize(193, LNomeLongo->heightForWidth(193));
    LAutor = Rotulo(PainelSobre, QString::fromUtf8(Versao::Autor).toUpper(),
                    FonteSansSerif(13, true), branco, 20, 107);
    LContato = Rotulo(PainelSobre, QString::fromUtf8(Versao::Contato), FonteSansSerif(13, true),
                      branco, 56, 128);

    // A screen reader reads the dialog's texts as its description when it opens.
    setAccessibleDescription(
        QStringList{LNomeCurto->text(), LNomeLongo->text(), LAutor->text(), LContato->text()}.join(
            QStringLiteral(". ")));

    // "Fechar" is the only control that takes the focus.
    BFechar->setFocus();
}

TFormSobre::~TFormSobre() = default;

void TFormSobre::BFecharClick() {
    close();
}

void TFormSobre::keyPressEvent(QKeyEvent* evento) {
    // Esc closes it, as every other dialog the user knows: through close(), the one road that
    // frees the dialog.
    if (evento->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void TFormSobre::changeEvent(QEvent* evento) {
    QDialog::changeEvent(evento);
    if (evento->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
        QTimer::singleShot(0, this, [this] {
            setWindowState(windowState() & ~Qt::WindowMinimized);
            show();
            activateWindow();
        });
}

void MostraSobre(QWidget* dono) {
    // A new dialog at every opening; exec() returns once it is closed, and the close has freed
    // it. The main window is its parent only so that it is transient for it (WM_TRANSIENT_FOR):
    // window managers keep it above that window and treat it as its dialog.
    auto* dialogo = new TFormSobre(dono);
    dialogo->exec();
}
