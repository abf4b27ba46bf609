#include "ui/FSobre.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "Versao.h"
#include "ui/acessivel/Acessibilidade.h"
#include "ui/Fontes.h"
#include "ui/Lugar.h"
#include "ui/Principal.h"
#include "inicio/Projetor.h"

TFormSobre* FormSobre = nullptr;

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
    // Before any control exists: a screen reader may ask about each as soon as it is made.
    InstalaAcessibilidade();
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

    BitBtn1 = new QPushButton(QStringLiteral("Fechar"), this);
    BitBtn1->setGeometry(200, 168, 75, 25);
    BitBtn1->setCursor(Qt::PointingHandCursor);
    BitBtn1->setDefault(true);
    BitBtn1->setAutoDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormSobre::BitBtn1Click);

    Panel1 = new QFrame(this);
    Panel1->setGeometry(8, 8, 273, 153);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    QPalette paletaPainel = Panel1->palette();
    paletaPainel.setColor(QPalette::Window, QColor(CorTituloAtivo));
    Panel1->setPalette(paletaPainel);
    Panel1->setAutoFillBackground(true);

    const QRgb branco = qRgb(255, 255, 255);
    Label1 = Rotulo(Panel1, QStringLiteral("KOPLA"), FonteVerdana(15, true), branco, 24, 16);
    Label2 = Rotulo(Panel1, QStringLiteral("BALISTREL"), FonteSansSerif(13, true),
                    qRgb(255, 255, 0), 24, 36);
    // Label2 keeps its designed width and grows downward when its text needs more lines.
    Label2->setWordWrap(true);
    Label2->resize(193, Label2->heightForWidth(193));
    Label3 = Rotulo(Panel1, QString::fromUtf8(Versao::Autor).toUpper(), FonteSansSerif(13, true),
                    branco, 20, 107);
    Label4 = Rotulo(Panel1, QString::fromUtf8(Versao::Contato), FonteSansSerif(13, true), branco,
                    56, 128);

    // A screen reader reads the dialog's texts as its description when it opens.
    setAccessibleDescription(
        QStringList{Label1->text(), Label2->text(), Label3->text(), Label4->text()}.join(
            QStringLiteral(". ")));

    // "Fechar" is the only control that takes the focus.
    BitBtn1->setFocus();
}

TFormSobre::~TFormSobre() {
    if (FormSobre == this) FormSobre = nullptr;
}

void TFormSobre::BitBtn1Click() {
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

void MostraSobre() {
    // A new dialog at every opening; exec() returns once it is closed, and the close has freed
    // it. The main window is its parent only so that it is transient for it (WM_TRANSIENT_FOR):
    // window managers keep it above that window and treat it as its dialog.
    FormSobre = new TFormSobre(FormPrincipal);
    FormSobre->exec();
}
