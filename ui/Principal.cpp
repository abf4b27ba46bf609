#include "ui/Principal.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <limits>
#include <optional>

#include "plataforma/Despacho.h"
#include "plataforma/SeparadoresQt.h"
#include "ui/Balao.h"
#include "ui/BarraDeStatus.h"
#include "ui/CopiaGrafico.h"
#include "ui/FSobre.h"
#include "ui/FiltroDeEntrada.h"
#include "ui/Fontes.h"
#include "ui/Lugar.h"
#include "ui/PinturaDoGrafico.h"
#include "ui/SpinEdit.h"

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

} // namespace

TFormPrincipal::TFormPrincipal(TServicosDaJanela servicos, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint),
      servicos_(std::move(servicos)), sessao_(SeparadoresDe(locale()), servicos_.titulo) {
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
    LigaControles();
    // Ctrl+C and the plot's context menu copy the picture.
    InstalaCopiaDoGrafico(
        *this,
        [this]() -> std::optional<TPedidoDeCopia> {
            const std::optional<TCopia> copia = sessao_.Copia();
            if (!copia) return std::nullopt;
            const int topo = c_.PainelDeComandos->geometry().bottom() + 1;
            return TPedidoDeCopia{QRect(0, topo, width(), c_.Status->geometry().top() - topo),
                                  QString::fromStdString(copia->linha)};
        },
        [this] { emit Confirmado(TConfirmacao::GraficoCopiado); });
    CentraNaTela();
    c_.EditAngulo->setFocus(Qt::OtherFocusReason);
}

TFormPrincipal::~TFormPrincipal() {
    // The controls go first, while the session they tell of their edits is still there.
    qDeleteAll(findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly));
}

void TFormPrincipal::CriaControles() {
    const QColor faceDeBotao = QApplication::palette().color(QPalette::Button);

    c_.LTopoEsquerdo =
        CriaRotulo(this, "LTopoEsquerdo", QStringLiteral("Topo (30,90)"), 30, 90, CorAmarela);
    c_.LGrafico = CriaRotulo(this, "LGrafico", QStringLiteral("Gráfico"), 346, 255, std::nullopt);
    c_.LTopoDireito =
        CriaRotulo(this, "LTopoDireito", QStringLiteral("Topo (600,90)"), 544, 90, CorAmarela);
    c_.LOrigem =
        CriaRotulo(this, "LOrigem", QStringLiteral("Origem (30,380)"), 30, 380, CorAmarela);
    c_.LFim = CriaRotulo(this, "LFim", QStringLiteral("Fim (600, 380)"), 550, 380, CorAmarela);
    c_.LAltura = CriaRotuloDeResultado(this, "LAltura", QRect(544, 136, 49, 16));
    c_.LAlcance = CriaRotuloDeResultado(this, "LAlcance", QRect(400, 385, 65, 16));

    c_.Status = new TBarraDeStatus(this);
    c_.Status->setObjectName(QStringLiteral("Status"));
    c_.Status->setGeometry(0, 414, LarguraPlot, 19);
    c_.Status->setFont(FonteSansSerif(11));
    QPalette coresDaBarra = c_.Status->palette();
    coresDaBarra.setColor(QPalette::Window, faceDeBotao);
    c_.Status->setPalette(coresDaBarra);
    using B = TBarraDeStatus::TBisel;
    const auto& paineis = sessao_.Desenho().Textos.Paineis;
    auto texto = [&paineis](int i) { return QString::fromStdString(paineis[i]); };
    c_.Status->DefinePaineis({
        {texto(0), 70, Qt::AlignHCenter, B::Rebaixado},
        {texto(1), 100, Qt::AlignLeft, B::Rebaixado},
        {texto(2), 5, Qt::AlignHCenter, B::Nenhum},
        {texto(3), 105, Qt::AlignHCenter, B::Rebaixado},
        {texto(4), 80, Qt::AlignHCenter, B::Rebaixado},
        {texto(5), 80, Qt::AlignHCenter, B::Rebaixado},
        {texto(6), 5, Qt::AlignLeft, B::Nenhum},
        {texto(7), 50, Qt::AlignHCenter, B::Nenhum},
    });

    c_.PainelDeComandos = new QFrame(this);
    c_.PainelDeComandos->setObjectName(QStringLiteral("PainelDeComandos"));
    // Wider than the window: only its first 632 pixels show, so no right bevel is in sight.
    c_.PainelDeComandos->setGeometry(0, 0, 756, 60);
    c_.PainelDeComandos->setFrameStyle(QFrame::Panel | QFrame::Raised);
    c_.PainelDeComandos->setLineWidth(1);
    QPalette coresDoPainel = c_.PainelDeComandos->palette();
    coresDoPainel.setColor(QPalette::Window, faceDeBotao);
    c_.PainelDeComandos->setPalette(coresDoPainel);
    c_.PainelDeComandos->setAutoFillBackground(true);

    c_.BGrafico = CriaBotao(c_.PainelDeComandos, "BGrafico", QStringLiteral("&Gráfico"), 384,
                            QStringLiteral("Desenha o Gráfico"));
    c_.BLimpar = CriaBotao(c_.PainelDeComandos, "BLimpar", QStringLiteral("&Limpar"), 445,
                           QStringLiteral("Limpa o gráfico e os valores"));
    c_.BLimpar->setEnabled(false);
    c_.BSair = CriaBotao(c_.PainelDeComandos, "BSair", QStringLiteral("&Sair"), 567,
                         QStringLiteral("Sair do programa"));
    c_.BSobre =
        CriaBotao(c_.PainelDeComandos, "BSobre", QStringLiteral("Sobre..."), 506, QString());

    c_.gbAngulo = CriaGrupo(c_.PainelDeComandos, "gbAngulo", QStringLiteral(" Ângulo "),
                            QRect(16, 6, 110, 50));
    c_.EditAngulo = new QLineEdit(c_.gbAngulo);
    PreparaEntrada(c_.EditAngulo, "EditAngulo", QRect(10, 19, 90, 24),
                   QStringLiteral("Informe aqui o ângulo. Deve ser maior que 0° e menor ou igual "
                                  "a 90°"));
    // The gravity field is wide enough for its largest number, 2147483647, beside its arrows: the
    // speed field gives it the room.
    c_.gbVel = CriaGrupo(c_.PainelDeComandos, "gbVel", QStringLiteral(" Velocidade Inicial "),
                         QRect(136, 6, 110, 50));
    c_.gbGravidade = CriaGrupo(c_.PainelDeComandos, "gbGravidade",
                               QStringLiteral("Gravidade (x10)"), QRect(255, 6, 124, 50));
    c_.EditVelocidade = new QLineEdit(c_.gbVel);
    PreparaEntrada(c_.EditVelocidade, "EditVelocidade", QRect(10, 19, 90, 24),
                   QStringLiteral("Informe a velocidade inicial em metros por segundo"));
    c_.EditGravidade = new TCSpinEdit(c_.gbGravidade);
    PreparaEntrada(c_.EditGravidade, "EditGravidade", QRect(10, 19, 104, 26),
                   QStringLiteral("Valor da força da gravidade. Ex.: g = 7,8, DIGITE:  78        "
                                  "(78 = 7,8 x 10)"));
    c_.EditGravidade->setValue(98);
    c_.Balao = new TBalao(this);
    new TMarcaDeRecusa(c_.EditAngulo, c_.EditAngulo);
    new TMarcaDeRecusa(c_.EditVelocidade, c_.EditVelocidade);
    new TMarcaDeRecusa(c_.EditGravidade, c_.EditGravidade->Editor());

    setTabOrder(c_.EditAngulo, c_.EditVelocidade);
    setTabOrder(c_.EditVelocidade, c_.EditGravidade);
    setTabOrder(c_.EditGravidade, c_.BGrafico);
    setTabOrder(c_.BGrafico, c_.BLimpar);
    setTabOrder(c_.BLimpar, c_.BSobre);
    setTabOrder(c_.BSobre, c_.BSair);
}

void TFormPrincipal::LigaControles() {
    // Every edit of a field reaches the session, which holds the texts a command reads.
    connect(c_.EditAngulo, &QLineEdit::textChanged, this, [this](const QString& texto) {
        sessao_.MudaTexto(TCampo::Angulo, texto.toStdString());
    });
    connect(c_.EditVelocidade, &QLineEdit::textChanged, this, [this](const QString& texto) {
        sessao_.MudaTexto(TCampo::Velocidade, texto.toStdString());
    });
    // The spin box sets its editor's text with the editor's signals blocked (a step, a value the
    // program sets) and tells it itself; a text on the way to a number only the editor tells.
    auto gravidadeMudou = [this] {
        sessao_.MudaTexto(TCampo::Gravidade, c_.EditGravidade->Editor()->text().toStdString());
    };
    connect(c_.EditGravidade->Editor(), &QLineEdit::textChanged, this, gravidadeMudou);
    connect(c_.EditGravidade, &QSpinBox::textChanged, this, gravidadeMudou);
    // Leaving the field shows the number it reads in plain digits ("0098" becomes "98") without
    // either signal.
    connect(c_.EditGravidade, &QAbstractSpinBox::editingFinished, this, gravidadeMudou);
    connect(c_.EditGravidade, &TCSpinEdit::EntradaRecusada, this, [this](const QString& produzido) {
        MostraRecusa(c_.EditGravidade,
                     QString::fromStdString(sessao_.BalaoDaGravidade(produzido.toStdString())));
    });
    filtro_ = new TFiltroDeEntrada(sessao_,
                                   {c_.EditAngulo,
                                    c_.EditVelocidade,
                                    c_.EditGravidade,
                                    c_.BGrafico,
                                    {c_.BGrafico, c_.BLimpar, c_.BSair},
                                    {c_.BGrafico, c_.BLimpar, c_.BSair, c_.BSobre}},
                                   this);
    connect(filtro_, &TFiltroDeEntrada::Recusada, this, &TFormPrincipal::MostraRecusa);

    connect(c_.BGrafico, &QPushButton::clicked, this, &TFormPrincipal::BGraficoClick);
    connect(c_.BLimpar, &QPushButton::clicked, this, &TFormPrincipal::BLimparClick);
    connect(c_.BSair, &QPushButton::clicked, this, &TFormPrincipal::BSairClick);
    connect(c_.BSobre, &QPushButton::clicked, this, &TFormPrincipal::BSobreClick);
    // A pasted text is judged whole by the conversion: no length limit (Qt's default is 32767).
    for (QLineEdit* campo : {c_.EditAngulo, c_.EditVelocidade, c_.EditGravidade->Editor()})
        campo->setMaxLength(std::numeric_limits<int>::max());
    sessao_.MudaTexto(TCampo::Gravidade, c_.EditGravidade->text().toStdString());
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
    return ImagemDaSuperficie(sessao_.Desenho().Superficie);
}

void TFormPrincipal::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    PintaSuperficie(pintor, sessao_.Desenho().Superficie);
}

void TFormPrincipal::changeEvent(QEvent* evento) {
    if (evento->type() == QEvent::LocaleChange) sessao_.DefineSeparadores(SeparadoresDe(locale()));
    if (evento->type() == QEvent::ActivationChange) CentraAMoldura();
    QWidget::changeEvent(evento);
}

void TFormPrincipal::moveEvent(QMoveEvent* evento) {
    QWidget::moveEvent(evento);
    c_.Balao->Esconde();
    CentraAMoldura();
}

QWidget* TFormPrincipal::Campo(TCampo campo) const {
    switch (campo) {
    case TCampo::Angulo:
        return c_.EditAngulo;
    case TCampo::Velocidade:
        return c_.EditVelocidade;
    case TCampo::Gravidade:
        break;
    }
    return c_.EditGravidade;
}

void TFormPrincipal::AplicaTextos(const TTextos& textos) {
    auto aplica = [](QLabel* rotulo, const TRotulo& r) {
        rotulo->setText(QString::fromStdString(r.Caption));
        rotulo->move(r.Left, r.Top);
        rotulo->adjustSize();
        rotulo->setVisible(r.Visible);
    };
    aplica(c_.LAltura, textos.LAltura);
    aplica(c_.LAlcance, textos.LAlcance);
    for (int i = 0; i < c_.Status->Quantos(); ++i)
        c_.Status->DefineTexto(i, QString::fromStdString(textos.Paineis[i]));
    emit TextosMudaram();
}

void TFormPrincipal::AplicaVista() {
    const TVista vista = sessao_.Vista();
    if (vista.bloqueada) {
        BloqueiaEntradas();
        c_.BLimpar->setEnabled(true);
        AplicaTextos(vista.textos);
        return;
    }
    AplicaTextos(vista.textos);
    AbreEntradas();
    const std::pair<QLineEdit*, const std::string*> campos[] = {
        {c_.EditAngulo, &vista.angulo}, {c_.EditVelocidade, &vista.velocidade}};
    for (const auto& [campo, texto] : campos) {
        const QString novo = QString::fromStdString(*texto);
        if (campo->text() != novo) campo->setText(novo);
    }
    c_.BLimpar->setEnabled(false);
}

void TFormPrincipal::BloqueiaEntradas() {
    QWidget* const entradas[] = {c_.EditAngulo, c_.EditVelocidade, c_.BGrafico, c_.EditGravidade};
    // Disabling the focused control would hand the focus on to "Sobre...", where the next Enter
    // would open the About dialog. The window keeps it instead; Tab goes on from there.
    if (QWidget* foco = focusWidget()) {
        for (QWidget* controle : entradas) {
            if (foco == controle || controle->isAncestorOf(foco)) {
                setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
    for (QWidget* controle : entradas)
        controle->setEnabled(false);
}

void TFormPrincipal::AbreEntradas() {
    for (QWidget* controle : std::initializer_list<QWidget*>{c_.EditAngulo, c_.EditVelocidade,
                                                             c_.BGrafico, c_.EditGravidade})
        controle->setEnabled(true);
}

// A refusal's two signs: the balloon, for its time, and the field's mark, until the user has come
// back to the field and edited it (typed fast, "4.5" becomes 45 and is drawn: the mark is still on
// the drawn launch's field).
void TFormPrincipal::MostraRecusa(QWidget* campo, const QString& balao) {
    c_.Balao->Mostra(campo, balao);
    if (TMarcaDeRecusa* marca = TMarcaDeRecusa::De(campo)) marca->Marca();
}

void TFormPrincipal::BGraficoClick() {
    const TDesfecho desfecho = sessao_.Grafico();
    if (desfecho.tipo == TTipoDesfecho::Ignorado) return;
    // The gravity's text as the command read it: "0" in place of no number, before any box.
    const QString gravidade = QString::fromStdString(sessao_.Texto(TCampo::Gravidade));
    if (c_.EditGravidade->text() != gravidade) c_.EditGravidade->Editor()->setText(gravidade);
    if (desfecho.zeroPosto) emit c_.EditGravidade->ZeroPosto();
    if (desfecho.caixa) {
        servicos_.mostraCaixa(*desfecho.caixa);
        // Every box is about the inputs: back to the field the user mends, so the next keys go
        // there.
        if (desfecho.campo) Campo(*desfecho.campo)->setFocus(Qt::OtherFocusReason);
    }
    // The run wrote only into the surface and the texts: show them in one repaint.
    AplicaVista();
    update();
}

void TFormPrincipal::BLimparClick() {
    const TDesfecho desfecho = sessao_.Limpa();
    if (desfecho.tipo != TTipoDesfecho::Apagado) return;
    AplicaVista();
    // The emptied fields are emptied as new, with no undo history, which Ctrl+Z would bring back
    // and which grows with every typed or pasted character. The gravity keeps its text, with its
    // history emptied too.
    c_.EditAngulo->setText(QString());
    c_.EditVelocidade->setText(QString());
    QLineEdit* gravidade = c_.EditGravidade->Editor();
    gravidade->setText(gravidade->text());
    // A new launch starts with no refusal on show.
    for (QWidget* campo :
         std::initializer_list<QWidget*>{c_.EditAngulo, c_.EditVelocidade, c_.EditGravidade})
        if (TMarcaDeRecusa* marca = TMarcaDeRecusa::De(campo)) marca->Desmarca();
    update();
    emit Confirmado(TConfirmacao::GraficoApagado);
    c_.EditAngulo->setFocus(Qt::OtherFocusReason);
}

void TFormPrincipal::BSairClick() {
    emit Confirmado(TConfirmacao::Saindo);
    servicos_.termina(0);
}

void TFormPrincipal::BSobreClick() {
    Despacha(servicos_.mostraCaixa, servicos_.titulo, [this] { MostraSobre(this); });
}
