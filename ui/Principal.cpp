#include "ui/Principal.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <cmath>
#include <limits>
#include <optional>

#include "aritmetica/Conversao.h"
#include "aritmetica/Erros.h"
#include "core/Entrada.h"
#include "core/Lancamento.h"
#include "core/Recusa.h"
#include "core/Simulacao.h"
#include "plataforma/Despacho.h"
#include "plataforma/Saida.h"
#include "plataforma/Separadores.h"
#include "plataforma/SeparadoresQt.h"
#include "plot/Passos.h"
#include "ui/Ampliacao.h"
#include "ui/Balao.h"
#include "ui/BarraDeStatus.h"
#include "ui/CopiaGrafico.h"
#include "ui/FSobre.h"
#include "ui/Fontes.h"
#include "ui/Leitor.h"
#include "ui/Lugar.h"
#include "ui/SpinEdit.h"

TFormPrincipal* FormPrincipal = nullptr;
uint8_t VirgulaAngulo = 0;
uint8_t VirgulaVelocidade = 0;

namespace {

const QColor CorNavy(0, 0, 128);
const QColor CorAmarela(255, 255, 0);
const QColor CorDosBotoes(64, 0, 128);
const QColor CorDasEntradas(207, 207, 231);
// The text of a locked input, which still shows the launch that is drawn: dark enough to read on
// a projector (above 8 : 1 on the inputs' colour), a shade lighter than the black of an open one.
const QColor CorDoTextoBloqueado(48, 48, 48);
// The text of an active title bar, on the navy of the result labels.
const QColor CorDoTextoDeTitulo(255, 255, 255);

QLabel* CriaRotulo(QWidget* pai, const char* nome, const QString& texto, int x, int y,
                   std::optional<QColor> fundo) {
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(QLatin1String(nome));
    rotulo->move(x, y);
    rotulo->adjustSize();
    if (fundo) {
        QPalette cores = rotulo->palette();
        cores.setColor(QPalette::Window, *fundo);
        rotulo->setPalette(cores);
        rotulo->setAutoFillBackground(true);
    }
    rotulo->hide();
    return rotulo;
}

QLabel* CriaRotuloDeResultado(QWidget* pai, const char* nome, const QRect& lugar) {
    auto* rotulo = new QLabel(pai);
    rotulo->setObjectName(QLatin1String(nome));
    rotulo->setGeometry(lugar);
    rotulo->setFont(FonteSansSerif(13, true));
    QPalette cores = rotulo->palette();
    cores.setColor(QPalette::Window, CorNavy);
    cores.setColor(QPalette::WindowText, CorDoTextoDeTitulo);
    rotulo->setPalette(cores);
    rotulo->setAutoFillBackground(true);
    rotulo->hide();
    return rotulo;
}

QPushButton* CriaBotao(QWidget* pai, const char* nome, const QString& texto, int x,
                       const QString& dica) {
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(QLatin1String(nome));
    botao->setGeometry(x, 13, 60, 40);
    botao->setFont(FonteVerdana(12, true));
    QPalette cores = botao->palette();
    // Only the enabled looks: a disabled button keeps the style's grey text.
    cores.setColor(QPalette::Active, QPalette::ButtonText, CorDosBotoes);
    cores.setColor(QPalette::Inactive, QPalette::ButtonText, CorDosBotoes);
    botao->setPalette(cores);
    botao->setCursor(Qt::PointingHandCursor);
    // A focused button takes Enter as well as Space.
    botao->setAutoDefault(true);
    if (!dica.isEmpty()) botao->setToolTip(dica);
    return botao;
}

QGroupBox* CriaGrupo(QWidget* pai, const char* nome, const QString& titulo, const QRect& lugar) {
    auto* grupo = new QGroupBox(titulo, pai);
    grupo->setObjectName(QLatin1String(nome));
    grupo->setGeometry(lugar);
    grupo->setFont(FonteSansSerif(11, true));
    return grupo;
}

void PreparaEntrada(QWidget* campo, const char* nome, const QRect& lugar, const QString& dica) {
    campo->setObjectName(QLatin1String(nome));
    campo->setGeometry(lugar);
    campo->setFont(FonteSansSerif(13, true));
    QPalette cores = campo->palette();
    cores.setColor(QPalette::Base, CorDasEntradas);
    cores.setColor(QPalette::Active, QPalette::Text, Qt::black);
    cores.setColor(QPalette::Inactive, QPalette::Text, Qt::black);
    cores.setColor(QPalette::Disabled, QPalette::Text, CorDoTextoBloqueado);
    campo->setPalette(cores);
    campo->setToolTip(dica);
}

// A refusal's two signs: the balloon, for its time, and the field's mark, until the user has come
// back to the field and edited it (typed fast, "4.5" becomes 45 and is drawn: the mark is still on
// the drawn launch's field).
void MostraRecusa(TBalao& balao, QWidget* campo, const QString& texto) {
    balao.Mostra(campo, texto);
    if (TMarcaDeRecusa* marca = TMarcaDeRecusa::De(campo)) marca->Marca();
}

bool EhEnter(const QKeyEvent& tecla) {
    const bool enter = tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
    const auto modificadores = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    return enter && !(tecla.modifiers() & modificadores);
}

// The locale's decimal separator as one character; none when it takes more than one.
std::optional<char32_t> SeparadorDecimal() {
    const QList<uint> codigos = QString::fromStdString(Separadores().decimal).toUcs4();
    if (codigos.size() != 1) return std::nullopt;
    return static_cast<char32_t>(codigos.front());
}

// The keypad's decimal key (X11's KP_Decimal, or KP_Separator on keypads that carry a comma).
bool EhDecimalDoTeclado(const QKeyEvent& tecla) {
    return (tecla.modifiers() & Qt::KeypadModifier) &&
           (tecla.key() == Qt::Key_Period || tecla.key() == Qt::Key_Comma) &&
           !tecla.text().isEmpty();
}

// The character that a key press types, as the key filters judge it; none for the editing and
// navigation keys and for the keys with Ctrl held (copy, cut, paste, undo), which the field
// handles as usual. Qt Test gives Ctrl+V the text "v", X11 the code 22; X11 gives Delete 127.
// Ctrl with Alt is AltGr on some systems, and types characters.
std::optional<char32_t> CaractereDaTecla(const QKeyEvent& tecla) {
    const auto modificadores = tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (modificadores == Qt::ControlModifier) return std::nullopt;
    const QString texto = tecla.text();
    if (texto.isEmpty()) return std::nullopt;
    if (tecla.key() == Qt::Key_Delete || texto == QChar(0x7F)) return std::nullopt;
    // As in spreadsheets, the keypad's decimal key types the locale's separator, whatever its
    // keycap says.
    if (EhDecimalDoTeclado(tecla)) {
        if (const auto separador = SeparadorDecimal()) return *separador;
    }
    const QList<uint> codigos = texto.toUcs4();
    // More than one character at once is none of the code page's characters: refused.
    if (codigos.size() != 1) return U'\uFFFD';
    return static_cast<char32_t>(codigos.front());
}

// Whether the input step converts and stores the field's text without an error (the angle's and
// the speed's conversion, which are the only ones that can fail).
bool TextoConverte(const QString& texto) {
    try {
        ArmazenaFloat(StrToFloat(texto.toStdString(), Separadores().decimal));
        return true;
    } catch (const Exception&) {
        return false;
    }
}

// The letter after "&" in a button's caption, in lower case; none when it has no access key.
QChar TeclaDeAcesso(const QString& texto) {
    for (qsizetype i = 0; i + 1 < texto.size(); ++i) {
        if (texto[i] != QLatin1Char('&')) continue;
        if (texto[i + 1] != QLatin1Char('&')) return texto[i + 1].toLower();
        ++i;
    }
    return {};
}

} // namespace

TFormPrincipal::TFormPrincipal(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint),
      grafico_(std::make_unique<TGrafico>()) {
    // Before any control exists: a screen reader may ask about each as soon as it is made.
    if (Leitor().Instala) Leitor().Instala();
    FormPrincipal = this;
    setObjectName(QStringLiteral("FormPrincipal"));
    setWindowTitle(QStringLiteral("KOPLA - Balistrel"));
    setFixedSize(LarguraPlot, AlturaPlot);
    setFont(FonteSansSerif(11));
    QPalette cores = palette();
    cores.setColor(QPalette::Window, CorNavy);
    setPalette(cores);
    // The plot image covers the whole client area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    CriaControles();
    if (Leitor().Prepara) Leitor().Prepara(*this);
    // Ctrl+C and the plot's context menu copy the picture.
    InstalaCopiaDoGrafico(*this);
    CentraNaTela();
    EditAngulo->setFocus(Qt::OtherFocusReason);
}

TFormPrincipal::~TFormPrincipal() {
    if (FormPrincipal == this) FormPrincipal = nullptr;
}

void TFormPrincipal::CriaControles() {
    const QColor faceDeBotao = QApplication::palette().color(QPalette::Button);

    LTopoEsquerdo =
        CriaRotulo(this, "LTopoEsquerdo", QStringLiteral("Topo (30,90)"), 30, 90, CorAmarela);
    LGrafico = CriaRotulo(this, "LGrafico", QStringLiteral("Gráfico"), 346, 255, std::nullopt);
    LTopoDireito =
        CriaRotulo(this, "LTopoDireito", QStringLiteral("Topo (600,90)"), 544, 90, CorAmarela);
    LOrigem = CriaRotulo(this, "LOrigem", QStringLiteral("Origem (30,380)"), 30, 380, CorAmarela);
    LFim = CriaRotulo(this, "LFim", QStringLiteral("Fim (600, 380)"), 550, 380, CorAmarela);
    LAltura = CriaRotuloDeResultado(this, "LAltura", QRect(544, 136, 49, 16));
    LAlcance = CriaRotuloDeResultado(this, "LAlcance", QRect(400, 385, 65, 16));

    Status = new TBarraDeStatus(this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setGeometry(0, 414, LarguraPlot, 19);
    Status->setFont(FonteSansSerif(11));
    QPalette coresDaBarra = Status->palette();
    coresDaBarra.setColor(QPalette::Window, faceDeBotao);
    Status->setPalette(coresDaBarra);
    using B = TBarraDeStatus::TBisel;
    const auto& paineis = grafico_->Textos.Paineis;
    auto texto = [&paineis](int i) { return QString::fromStdString(paineis[i]); };
    Status->DefinePaineis({
        {texto(0), 70, Qt::AlignHCenter, B::Rebaixado},
        {texto(1), 100, Qt::AlignLeft, B::Rebaixado},
        {texto(2), 5, Qt::AlignHCenter, B::Nenhum},
        {texto(3), 105, Qt::AlignHCenter, B::Rebaixado},
        {texto(4), 80, Qt::AlignHCenter, B::Rebaixado},
        {texto(5), 80, Qt::AlignHCenter, B::Rebaixado},
        {texto(6), 5, Qt::AlignLeft, B::Nenhum},
        {texto(7), 50, Qt::AlignHCenter, B::Nenhum},
    });

    PainelDeComandos = new QFrame(this);
    PainelDeComandos->setObjectName(QStringLiteral("PainelDeComandos"));
    // Wider than the window: only its first 632 pixels show, so no right bevel is in sight.
    PainelDeComandos->setGeometry(0, 0, 756, 60);
    PainelDeComandos->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PainelDeComandos->setLineWidth(1);
    QPalette coresDoPainel = PainelDeComandos->palette();
    coresDoPainel.setColor(QPalette::Window, faceDeBotao);
    PainelDeComandos->setPalette(coresDoPainel);
    PainelDeComandos->setAutoFillBackground(true);

    BGrafico = CriaBotao(PainelDeComandos, "BGrafico", QStringLiteral("&Gráfico"), 384,
                         QStringLiteral("Desenha o Gráfico"));
    BLimpar = CriaBotao(PainelDeComandos, "BLimpar", QStringLiteral("&Limpar"), 445,
                        QStringLiteral("Limpa o gráfico e os valores"));
    BLimpar->setEnabled(false);
    BSair = CriaBotao(PainelDeComandos, "BSair", QStringLiteral("&Sair"), 567,
                      QStringLiteral("Sair do programa"));
    BSobre = CriaBotao(PainelDeComandos, "BSobre", QStringLiteral("Sobre..."), 506, QString());

    gbAngulo =
        CriaGrupo(PainelDeComandos, "gbAngulo", QStringLiteral(" Ângulo "), QRect(16, 6, 110, 50));
    EditAngulo = new QLineEdit(gbAngulo);
    PreparaEntrada(EditAngulo, "EditAngulo", QRect(10, 19, 90, 24),
                   QStringLiteral("Informe aqui o ângulo. Deve ser maior que 0° e menor ou igual "
                                  "a 90°"));
    // The gravity field is wide enough for its largest number, 2147483647, beside its arrows: the
    // speed field gives it the room.
    gbVel = CriaGrupo(PainelDeComandos, "gbVel", QStringLiteral(" Velocidade Inicial "),
                      QRect(136, 6, 110, 50));
    gbGravidade = CriaGrupo(PainelDeComandos, "gbGravidade", QStringLiteral("Gravidade (x10)"),
                            QRect(255, 6, 124, 50));
    EditVelocidade = new QLineEdit(gbVel);
    PreparaEntrada(EditVelocidade, "EditVelocidade", QRect(10, 19, 90, 24),
                   QStringLiteral("Informe a velocidade inicial em metros por segundo"));
    EditGravidade = new TCSpinEdit(gbGravidade);
    PreparaEntrada(EditGravidade, "EditGravidade", QRect(10, 19, 104, 26),
                   QStringLiteral("Valor da força da gravidade. Ex.: g = 7,8, DIGITE:  78        "
                                  "(78 = 7,8 x 10)"));
    EditGravidade->setValue(98);
    Balao = new TBalao(this);
    new TMarcaDeRecusa(EditAngulo, EditAngulo);
    new TMarcaDeRecusa(EditVelocidade, EditVelocidade);
    new TMarcaDeRecusa(EditGravidade, EditGravidade->Editor());
    connect(EditGravidade, &TCSpinEdit::EntradaRecusada, this, [this](const QString& produzido) {
        const TRecusa recusa = RecusaDaGravidade(produzido.toStdString());
        MostraRecusa(*Balao, EditGravidade,
                     QString::fromStdString(TextoDoBalao(recusa, Separadores().decimal)));
    });

    connect(BGrafico, &QPushButton::clicked, this, &TFormPrincipal::BGraficoClick);
    connect(BLimpar, &QPushButton::clicked, this, &TFormPrincipal::BLimparClick);
    connect(BSair, &QPushButton::clicked, this, &TFormPrincipal::BSairClick);
    connect(BSobre, &QPushButton::clicked, this, &TFormPrincipal::BSobreClick);
    // A pasted text is judged whole by the conversion: no length limit (Qt's default is 32767).
    for (QLineEdit* campo : {EditAngulo, EditVelocidade, EditGravidade->Editor()})
        campo->setMaxLength(std::numeric_limits<int>::max());
    connect(EditAngulo, &QLineEdit::textChanged, this, [](const QString& texto) {
        AtualizaVirgula(texto.toStdString(), Separadores().decimal, VirgulaAngulo);
    });
    connect(EditVelocidade, &QLineEdit::textChanged, this, [](const QString& texto) {
        AtualizaVirgula(texto.toStdString(), Separadores().decimal, VirgulaVelocidade);
    });

    for (QObject* objeto :
         std::initializer_list<QObject*>{EditAngulo, EditVelocidade, EditGravidade,
                                         EditGravidade->Editor(), BGrafico, BLimpar, BSair, BSobre})
        objeto->installEventFilter(this);

    setTabOrder(EditAngulo, EditVelocidade);
    setTabOrder(EditVelocidade, EditGravidade);
    setTabOrder(EditGravidade, BGrafico);
    setTabOrder(BGrafico, BLimpar);
    setTabOrder(BLimpar, BSobre);
    setTabOrder(BSobre, BSair);
}

void TFormPrincipal::CentraNaTela() {
    const QScreen* tela = QGuiApplication::primaryScreen();
    if (!tela) return;
    // Without a window manager nothing else centres the window. With one, the frame is not known
    // before the window is shown: it is centred once the window manager has framed it. The area
    // is the screen's available one: desktop panels are left out.
    move(CentroNaArea(size(), tela->availableGeometry()));
    centrarMoldura_ = true;
}

void TFormPrincipal::CentraAMoldura() {
    if (!centrarMoldura_ || !isVisible()) return;
    const QRect moldura = frameGeometry();
    if (moldura.size() == size()) return;
    centrarMoldura_ = false;
    const QScreen* tela = screen();
    if (!tela) return;
    // A window's position is its frame's.
    move(CentroNaArea(moldura.size(), tela->availableGeometry()));
}

QImage TFormPrincipal::ImagemDoGrafico() const {
    return QImage(reinterpret_cast<const uchar*>(grafico_->Superficie.Dados()), LarguraPlot,
                  AlturaPlot, LarguraPlot * static_cast<qsizetype>(sizeof(uint32_t)),
                  QImage::Format_RGB32);
}

void TFormPrincipal::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    // At a device pixel ratio above 1 each plot pixel stays a sharp block.
    pintor.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // At a fractional ratio the blocks alternate in size, and so would a line's thickness.
    const QTransform dispositivo = pintor.deviceTransform();
    const qreal fator = dispositivo.m11();
    if (dispositivo.type() <= QTransform::TxScale && fator == dispositivo.m22() && fator > 1 &&
        fator != std::floor(fator)) {
        pintor.drawImage(QPointF(0, 0), AmpliaComTracoUniforme(ImagemDoGrafico(), fator, clNavy));
        return;
    }
    pintor.drawImage(QRect(0, 0, LarguraPlot, AlturaPlot), ImagemDoGrafico());
}

void TFormPrincipal::changeEvent(QEvent* evento) {
    if (evento->type() == QEvent::LocaleChange) {
        LeSeparadores(locale());
        // A flag stands for a separator in its field's text: the new one may be absent.
        AtualizaVirgula(EditAngulo->text().toStdString(), Separadores().decimal, VirgulaAngulo);
        AtualizaVirgula(EditVelocidade->text().toStdString(), Separadores().decimal,
                        VirgulaVelocidade);
    }
    if (evento->type() == QEvent::ActivationChange) CentraAMoldura();
    QWidget::changeEvent(evento);
}

void TFormPrincipal::moveEvent(QMoveEvent* evento) {
    QWidget::moveEvent(evento);
    Balao->Esconde();
    CentraAMoldura();
}

void TFormPrincipal::AplicaTextos() {
    const TTextos& textos = grafico_->Textos;
    auto aplica = [](QLabel* rotulo, const TRotulo& r) {
        rotulo->setText(QString::fromStdString(r.Caption));
        rotulo->move(r.Left, r.Top);
        rotulo->adjustSize();
        rotulo->setVisible(r.Visible);
    };
    aplica(LAltura, textos.LAltura);
    aplica(LAlcance, textos.LAlcance);
    for (int i = 0; i < Status->Quantos(); ++i)
        Status->DefineTexto(i, QString::fromStdString(textos.Paineis[i]));
    if (Leitor().TextosMudaram) Leitor().TextosMudaram(*this);
}

bool TFormPrincipal::eventFilter(QObject* objeto, QEvent* evento) {
    const bool campoDeTexto = objeto == EditAngulo || objeto == EditVelocidade;
    const bool entrada =
        campoDeTexto || objeto == EditGravidade || objeto == EditGravidade->Editor();
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (entrada && EhEnter(*tecla)) {
            // The Graph button is the window's default button.
            if (BGrafico->isEnabled()) BGrafico->click();
            return true;
        }
        if (campoDeTexto) return FiltraTeclaDeTexto(objeto, tecla);
        if (auto* botao = qobject_cast<QPushButton*>(objeto))
            return FiltraTeclaDeBotao(botao, tecla);
    } else if (evento->type() == QEvent::InputMethod && campoDeTexto) {
        return FiltraMetodoDeEntrada(objeto, static_cast<QInputMethodEvent*>(evento));
    }
    return QWidget::eventFilter(objeto, evento);
}

bool TFormPrincipal::FiltraTeclaDeTexto(QObject* campo, QKeyEvent* evento) {
    const std::optional<char32_t> caractere = CaractereDaTecla(*evento);
    if (!caractere) return false;
    char32_t Key = *caractere;
    if (campo == EditAngulo)
        EditAnguloKeyPress(Key);
    else
        EditVelocidadeKeyPress(Key);
    if (Key == 0) {
        AvisaRecusa(static_cast<QLineEdit*>(campo), *caractere);
        return true;
    }
    const QString digitado = QString::fromUcs4(&Key, 1);
    if (digitado == evento->text()) return false;
    // The keypad's decimal key with another character on it: the field gets the separator.
    static_cast<QLineEdit*>(campo)->insert(digitado);
    return true;
}

bool TFormPrincipal::FiltraMetodoDeEntrada(QObject* campo, QInputMethodEvent* evento) {
    // Dead keys and input methods deliver their characters here, not as key presses.
    if (reenviando_ || evento->commitString().isEmpty()) return false;
    const QString recebido = evento->commitString();
    QString aceito;
    std::optional<char32_t> recusado;
    for (const uint codigo : recebido.toUcs4()) {
        char32_t Key = codigo;
        // Each character is judged with those accepted before it already in the text.
        JulgaCaractere(static_cast<QLineEdit*>(campo), Key, aceito);
        if (Key != 0)
            aceito += QString::fromUcs4(&Key, 1);
        else if (!recusado)
            recusado = codigo;
    }
    if (aceito == recebido) return false;
    AvisaRecusa(static_cast<QLineEdit*>(campo), *recusado);
    QInputMethodEvent filtrado(evento->preeditString(), evento->attributes());
    filtrado.setCommitString(aceito, evento->replacementStart(), evento->replacementLength());
    reenviando_ = true;
    QCoreApplication::sendEvent(campo, &filtrado);
    reenviando_ = false;
    return true;
}

bool TFormPrincipal::FiltraTeclaDeBotao(QPushButton*, QKeyEvent* evento) {
    // While a button has the focus, an access key's letter alone clicks its button.
    if (evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (evento->text().size() != 1) return false;
    const QChar letra = evento->text().front().toLower();
    for (QPushButton* botao : {BGrafico, BLimpar, BSair}) {
        if (TeclaDeAcesso(botao->text()) != letra) continue;
        if (botao->isEnabled()) botao->click();
        return true;
    }
    return false;
}

void TFormPrincipal::EditAnguloKeyPress(char32_t& Key) {
    JulgaCaractere(EditAngulo, Key);
}

void TFormPrincipal::EditVelocidadeKeyPress(char32_t& Key) {
    JulgaCaractere(EditVelocidade, Key);
}

void TFormPrincipal::JulgaCaractere(QLineEdit* campo, char32_t& Key, const QString& antes) {
    // The text as the key would leave it: the selection replaced, or the character inserted at
    // the caret, after what the same input already put there.
    const QString texto = campo->text();
    const int inicio = campo->hasSelectedText() ? campo->selectionStart() : campo->cursorPosition();
    const int tamanho = campo->hasSelectedText() ? campo->selectedText().size() : 0;
    const QString produzido =
        texto.left(inicio) + antes + QString::fromUcs4(&Key, 1) + texto.mid(inicio + tamanho);
    uint8_t& virgula = campo == EditAngulo ? VirgulaAngulo : VirgulaVelocidade;
    if (!TeclaAceita(Key, Separadores().decimal, produzido.toStdString(), virgula)) Key = 0;
}

void TFormPrincipal::AvisaRecusa(QLineEdit* campo, char32_t recusado) {
    const TRecusa recusa = RecusaDoCampoDeTexto(recusado, SeparadorDecimal().value_or(0));
    MostraRecusa(*Balao, campo,
                 QString::fromStdString(TextoDoBalao(recusa, Separadores().decimal)));
}

void TFormPrincipal::BGraficoClick() {
    std::optional<TEntrada> entrada;
    bool exibivel = true;
    Despacha([this, &entrada, &exibivel] {
        // The gravity field is read only past the check for empty fields, as the input step
        // reads it: reading may set its text to "0".
        const bool falta = EditAngulo->text().isEmpty() || EditVelocidade->text().isEmpty();
        const int32_t gravidade = falta ? 0 : EditGravidade->Value();
        entrada =
            LeDadosDeEntrada(EditAngulo->text().toStdString(), EditVelocidade->text().toStdString(),
                             gravidade, Separadores(), Lancamento);
        if (entrada != TEntrada::Aceita) return;
        if (!LancamentoExibivel(Lancamento.Angulo, Lancamento.Velocidade, Lancamento.Gravidade)) {
            exibivel = false;
            MostraAviso(TextoNaoExibivel);
            return;
        }
        BloqueiaEntradas();
        BLimpar->setEnabled(true);
        TPassosGrafico passos(*grafico_, Lancamento, [] { BloqueiaEntradas(); });
        SimulaLancamento(Lancamento, Lancamento.Angulo, Lancamento.Velocidade, passos);
    });
    // Every box is about the inputs: back to the field the user mends, so the next keys go there.
    if (!entrada)
        VoltaAoCampoComErro();
    else if (*entrada == TEntrada::Vazia)
        VoltaAoCampoVazio();
    else if (*entrada == TEntrada::Invalida)
        VoltaAoCampoForaDaFaixa();
    else if (!exibivel)
        // No one field is at fault: the inputs are mended from the first.
        EditAngulo->setFocus(Qt::OtherFocusReason);
    // The run wrote only into the image and the texts: show them in one repaint.
    AplicaTextos();
    update();
}

void TFormPrincipal::VoltaAoCampoComErro() {
    for (QLineEdit* campo : {EditAngulo, EditVelocidade}) {
        if (!TextoConverte(campo->text())) {
            campo->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void TFormPrincipal::VoltaAoCampoVazio() {
    QLineEdit* campo = EditAngulo->text().isEmpty() ? EditAngulo : EditVelocidade;
    campo->setFocus(Qt::OtherFocusReason);
}

void TFormPrincipal::VoltaAoCampoForaDaFaixa() {
    const auto campo =
        PrimeiroForaDaFaixa(Lancamento.Angulo, Lancamento.Velocidade, Lancamento.Gravidade);
    if (!campo) return;
    QWidget* const campos[] = {EditAngulo, EditVelocidade, EditGravidade};
    campos[static_cast<int>(*campo)]->setFocus(Qt::OtherFocusReason);
}

void TFormPrincipal::BLimparClick() {
    Despacha([this] {
        LimpaGrafico();
        BLimpar->setEnabled(false);
        if (Leitor().Confirma) Leitor().Confirma(*this, TConfirmacao::GraficoApagado);
        EditAngulo->setFocus(Qt::OtherFocusReason);
    });
}

void TFormPrincipal::BSairClick() {
    if (Leitor().Confirma) Leitor().Confirma(*this, TConfirmacao::Saindo);
    TerminaProcesso(0);
}

void TFormPrincipal::BSobreClick() {
    Despacha([] { MostraSobre(FormPrincipal); });
}

void BloqueiaEntradas() {
    TFormPrincipal& janela = *FormPrincipal;
    QWidget* const entradas[] = {janela.EditAngulo, janela.EditVelocidade, janela.BGrafico,
                                 janela.EditGravidade};
    // Disabling the focused control would hand the focus on to "Sobre...", where the next Enter
    // would open the About dialog. The window keeps it instead; Tab goes on from there.
    if (QWidget* foco = janela.focusWidget()) {
        for (QWidget* controle : entradas) {
            if (foco == controle || controle->isAncestorOf(foco)) {
                janela.setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
    for (QWidget* controle : entradas)
        controle->setEnabled(false);
}

void LimpaGrafico() {
    TFormPrincipal& janela = *FormPrincipal;
    ApagaGrafico(janela.Grafico(), Lancamento);
    janela.AplicaTextos();
    janela.EditAngulo->setEnabled(true);
    janela.EditVelocidade->setEnabled(true);
    janela.BGrafico->setEnabled(true);
    janela.EditGravidade->setEnabled(true);
    // Emptied fields hold no comma: their comma flags clear. They are emptied as new, with no undo
    // history, which Ctrl+Z would bring back and which grows with every typed or pasted
    // character. The gravity keeps its text, with its history emptied too.
    janela.EditAngulo->setText(QString());
    janela.EditVelocidade->setText(QString());
    QLineEdit* gravidade = janela.EditGravidade->Editor();
    gravidade->setText(gravidade->text());
    // A new launch starts with no refusal on show.
    for (QWidget* campo :
         {static_cast<QWidget*>(janela.EditAngulo), static_cast<QWidget*>(janela.EditVelocidade),
          static_cast<QWidget*>(janela.EditGravidade)})
        if (TMarcaDeRecusa* marca = TMarcaDeRecusa::De(campo)) marca->Desmarca();
    janela.update();
}
