#include "plataforma/CaixasQt.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <algorithm>
#include <cmath>

#include "plataforma/Caixas.h"
#include "plataforma/LinhasQt.h"

namespace {

// What a window manager adds around a box: borders, and a title bar with its buttons.
constexpr int BordasDaMoldura = 16;
constexpr int TituloDaMoldura = 48;
// Beyond this width a text wraps, for reading's sake, as Qt's own boxes do.
constexpr int LarguraDeLeitura = 500;

// The box's text, in the lines that LinhasQt.h breaks it into; read-only, no frame, on the box's
// own colours, and scrolling when it is taller than its place.
class TTextoDaCaixa : public QPlainTextEdit {
public:
    explicit TTextoDaCaixa(QWidget* pai) : QPlainTextEdit(pai) {
        setObjectName(QStringLiteral("kopla_texto_da_caixa"));
        setReadOnly(true);
        document()->setDocumentMargin(0);
        setFrameShape(QFrame::NoFrame);
        setLineWrapMode(QPlainTextEdit::NoWrap);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // The keys stay with the box's button.
        setFocusPolicy(Qt::NoFocus);
    }

    int AlturaDaLinha() const {
        return static_cast<int>(std::ceil(blockBoundingRect(document()->firstBlock()).height()));
    }
};

// A box whose caption fits in the title bar of an ordinary window manager, and whose text wraps
// at word boundaries, or inside a word too long for a line, within the screen, scrolling when
// it is taller than the screen.
class TCaixaQt : public QMessageBox {
public:
    explicit TCaixaQt(const TCaixa& caixa)
        : QMessageBox(caixa.icone == TIcone::Aviso ? QMessageBox::Warning : QMessageBox::Critical,
                      QString::fromStdString(caixa.titulo),
                      QString::fromStdString(caixa.exibido.empty() ? caixa.texto : caixa.exibido),
                      QMessageBox::Ok) {
        setTextFormat(Qt::PlainText);
        // A screen reader says the description of an alert that has no label to read: the text
        // view is none.
        setAccessibleDescription(TextoFaladoDaCaixa(text()));
        // A box must never keep the program alive once the main window is closed.
        setAttribute(Qt::WA_QuitOnClose, false);
        TrocaORotulo();
        // A screen reader speaks the message as it is: the isolate marks only order the display.
        if (rotulo_) rotulo_->setAccessibleName(QString::fromStdString(caixa.texto));
    }

protected:
    void showEvent(QShowEvent* evento) override {
        // Before Qt sizes the box from its layout and centres it.
        Dimensiona();
        QMessageBox::showEvent(evento);
    }

private:
    // Qt's label cuts a word wider than the box, and cannot scroll. The text goes into a
    // read-only text view in the label's place; the label keeps the text for Qt (copy, the
    // accessible name).
    void TrocaORotulo() {
        auto* grade = qobject_cast<QGridLayout*>(layout());
        rotulo_ = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const int indice = grade && rotulo_ ? grade->indexOf(rotulo_) : -1;
        if (indice < 0) return;
        int linha = 0, coluna = 0, linhas = 0, colunas = 0;
        grade->getItemPosition(indice, &linha, &coluna, &linhas, &colunas);

        texto_ = new TTextoDaCaixa(this);
        texto_->setFont(rotulo_->font());
        // Like the label: selectable with the mouse, or not at all, as the style has it.
        texto_->setTextInteractionFlags(static_cast<Qt::TextInteractionFlags>(
            style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, this)));
        QPalette cores = texto_->palette();
        cores.setColor(QPalette::Base, cores.color(QPalette::Window));
        cores.setColor(QPalette::Text, cores.color(QPalette::WindowText));
        texto_->setPalette(cores);
        rotulo_->hide();
        grade->addWidget(texto_, linha, coluna, linhas, colunas, Qt::AlignLeft | Qt::AlignTop);
    }

    // The room on the screen for the box itself, its frame left out.
    QRect Area() const {
        const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
        const QRect area = tela ? tela->availableGeometry() : QRect(0, 0, 1024, 768);
        return area.adjusted(BordasDaMoldura, TituloDaMoldura, -BordasDaMoldura, 0);
    }

    // The width the caption needs: its text in a title bar's font, and room for four buttons
    // the height of the title bar and a margin at each end.
    int LarguraDoTitulo() const {
        QFont fonte = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        if (fonte.pixelSize() > 0)
            fonte.setPixelSize(std::max(fonte.pixelSize(), 13));
        else
            fonte.setPointSizeF(std::max(fonte.pointSizeF(), 10.0));
        fonte.setBold(true);
        const QFontMetrics medida(fonte);
        const int botao = medida.height() + 12;
        return medida.horizontalAdvance(windowTitle()) + 4 * botao + 2 * 12;
    }

    // The box's own size, from the layout's with the text at the given size.
    QSize Tamanho(int largura, int altura) {
        texto_->setFixedSize(largura, altura);
        layout()->invalidate();
        return layout()->totalMinimumSize();
    }

    void Dimensiona() {
        if (!texto_) return;
        rotulo_->hide();
        const QRect area = Area();
        const QFont fonte = texto_->font();

        // Each line on one line up to the reading width; a wider text wraps there.
        const int natural = LarguraNatural(text(), fonte);
        int largura = std::min(natural + 1, std::min(LarguraDeLeitura, area.width() / 2));
        // The caption needs the box this wide; the text takes the room it leaves. The screen
        // is the limit of both.
        const QSize semTexto = Tamanho(largura, 0);
        largura = std::max(
            largura + std::min(std::max(semTexto.width(), LarguraDoTitulo()), area.width()) -
                semTexto.width(),
            1);

        // Too tall for the screen, the text scrolls, its scroll bar within the same width. Its
        // lines are at least as many as its width makes at this one.
        const int alturaMaxima = area.height() - semTexto.height();
        const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, texto_);
        const auto coloca = [&](int larguraDasLinhas) {
            const QStringList linhas =
                IsolamentosPorLinha(QuebraEmLinhas(text(), fonte, larguraDasLinhas));
            texto_->setPlainText(linhas.join(u'\n'));
            // The view scrolls unless it is a pixel taller than its lines.
            return static_cast<int>(linhas.size()) * texto_->AlturaDaLinha() + 1;
        };
        const bool rola =
            static_cast<long long>(natural / largura) * QFontMetrics(fonte).height() > alturaMaxima;
        int altura = coloca(rola ? largura - barra : largura);
        if (!rola && altura > alturaMaxima) altura = coloca(largura - barra);
        if (altura > alturaMaxima) {
            const int linha = texto_->AlturaDaLinha();
            altura = std::max(alturaMaxima / linha, 1) * linha;
            largura = std::max(largura, barra + 1);
        }
        texto_->setFixedSize(largura, altura);
    }

    QLabel* rotulo_ = nullptr;
    TTextoDaCaixa* texto_ = nullptr;
};

} // namespace

QString TextoFaladoDaCaixa(const QString& textoDaCaixa) {
    // The marks that isolate a quoted text's direction on screen say nothing: a reader would
    // spell them out.
    QString texto = textoDaCaixa;
    texto.remove(QRegularExpression(QStringLiteral("[\u2066-\u2069]")));
    // About half a minute of speech.
    constexpr qsizetype Abertura = 160;
    constexpr qsizetype Fecho = 60;
    if (texto.size() <= Abertura + Fecho + 40) return texto;
    // The closing words start after a blank, so that none is heard cut.
    qsizetype inicioDoFecho = texto.size() - Fecho;
    const qsizetype branco = texto.indexOf(QLatin1Char(' '), inicioDoFecho);
    if (branco >= 0) inicioDoFecho = branco + 1;
    const qsizetype omitidos = inicioDoFecho - Abertura;
    return texto.left(Abertura) +
           QStringLiteral("… (mais %1 caracteres) … ")
               .arg(QLocale().toString(static_cast<qlonglong>(omitidos))) +
           texto.mid(inicioDoFecho);
}

QMessageBox* CriaCaixa(const TCaixa& caixa) {
    return new TCaixaQt(caixa);
}

void MostraCaixaQt(const TCaixa& caixa) {
    QMessageBox* box = CriaCaixa(caixa);
    if (caixa.icone == TIcone::Aviso) {
        // The input warnings have no owner: the main window stays usable while one is open,
        // yet the command that opened it waits until it is closed.
        box->setWindowModality(Qt::NonModal);
        QEventLoop espera;
        QObject::connect(box, &QMessageBox::finished, &espera, &QEventLoop::quit);
        box->show();
        espera.exec();
    } else {
        box->setWindowModality(Qt::ApplicationModal);
        box->exec();
    }
    delete box;
}
