// kopla-cenarios: drives the real main window offscreen as one user would, one scenario per line
// of standard input, and prints what the window holds afterwards as one JSON line per scenario.
//
// Input line: ANGLE_TEXT <tab> SPEED_TEXT <tab> GRAVITY_TEXT <tab> SEPARATOR, where SEPARATOR is
// "," (decimal comma, thousands point) or "." (decimal point, thousands comma). The angle and speed
// texts go into their fields as a paste does (with --typed: typed key by key, through the key
// filter); the gravity text is typed into its field. Then "&Gráfico" is clicked; after an
// accepted command "&Limpar" is clicked too.
//
// Output keys, in this order: outcome, box, record, picture, panels, LAltura, LAlcance, locked,
// cleared. With --picture each JSON line is followed by the picture's lines and an empty line.
// Lines end in a line feed alone on every system.
//
// --window=DIR saves the whole window as it shows after each line's command, before "&Limpar",
// as DIR/LINE.png (the reference a browser's picture of the same launch is compared with).
//
// --x87-control=HEX (x86 only) loads that x87 control word before each scenario and fails the
// scenario if the program leaves another one: 0x27f is the word real Windows gives a program
// (53-bit precision), which the program must neither depend on nor change.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "aritmetica/Bits.h"
#include "core/Entrada.h"
#include "core/Lancamento.h"
#include "inicio/Aplicacao.h"
#include "plataforma/Caixas.h"
#include "plataforma/Separadores.h"
#include "plataforma/SeparadoresQt.h"
#include "plot/Superficie.h"
#include "ui/BarraDeStatus.h"
#include "ui/Principal.h"
#include "ui/SpinEdit.h"
#include "ui/acessivel/Acessibilidade.h"

namespace {

constexpr QRgb Navy = qRgb(0, 0, 128);

struct TCenario {
    std::string angulo;
    std::string velocidade;
    std::string gravidade;
    bool localeDePonto;
};

// Four fields separated by tabs; a trailing carriage return (a file from Windows) is dropped.
std::optional<TCenario> LeCenario(std::string linha) {
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    std::vector<std::string> campos;
    std::string::size_type inicio = 0;
    for (;;) {
        const auto tab = linha.find('\t', inicio);
        campos.push_back(linha.substr(inicio, tab - inicio));
        if (tab == std::string::npos) break;
        inicio = tab + 1;
    }
    if (campos.size() != 4 || (campos[3] != "," && campos[3] != ".")) return std::nullopt;
    return TCenario{campos[0], campos[1], campos[2], campos[3] == "."};
}

std::string Json(const std::string& texto) {
    std::string saida = "\"";
    for (const char c : texto) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            saida += "\\\"";
            break;
        case '\\':
            saida += "\\\\";
            break;
        case '\n':
            saida += "\\n";
            break;
        case '\r':
            saida += "\\r";
            break;
        case '\t':
            saida += "\\t";
            break;
        case '\b':
            saida += "\\b";
            break;
        case '\f':
            saida += "\\f";
            break;
        default:
            if (u < 0x20 || u == 0x7F) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", u);
                saida += escape;
            } else {
                saida += c; // UTF-8 passes through
            }
        }
    }
    return saida + "\"";
}

std::string Json(const QString& texto) {
    return Json(texto.toStdString());
}

std::string Json(bool valor) {
    return valor ? "true" : "false";
}

std::string Bits(float valor) {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", BitsComo<uint32_t>(valor));
    return Json(std::string(hex));
}

std::string Registro(const TLancamento& l) {
    return "{\"Vx\":" + Bits(l.Vx) + ",\"Vy\":" + Bits(l.Vy) + ",\"Alcance\":" + Bits(l.Alcance) +
           ",\"AlturaMaxima\":" + Bits(l.AlturaMaxima) + ",\"TempoNoAr\":" + Bits(l.TempoNoAr) +
           ",\"Gravidade\":" + Bits(l.Gravidade) + ",\"Angulo\":" + Bits(l.Angulo) +
           ",\"Velocidade\":" + Bits(l.Velocidade) +
           ",\"EscalaPixels\":" + std::to_string(l.EscalaPixels) +
           ",\"EscalaMetros\":" + std::to_string(l.EscalaMetros) + "}";
}

// One line "x,y,RRGGBB\n" per non-navy pixel, x increasing, then y increasing.
struct TFigura {
    long pixels = 0;
    uint64_t digest = 0xcbf29ce484222325ull;
    std::string linhas;
};

TFigura Figura(const QImage& imagem) {
    TFigura figura;
    for (int x = 0; x < imagem.width(); ++x) {
        for (int y = 0; y < imagem.height(); ++y) {
            const QRgb cor = imagem.pixel(x, y);
            if (cor == Navy) continue;
            char linha[40];
            const int n = std::snprintf(linha, sizeof linha, "%d,%d,%06X\n", x, y,
                                        static_cast<unsigned>(cor & 0xFFFFFFu));
            for (int i = 0; i < n; ++i) {
                figura.digest ^= static_cast<unsigned char>(linha[i]);
                figura.digest *= 0x100000001b3ull;
            }
            figura.linhas.append(linha, n);
            ++figura.pixels;
        }
    }
    return figura;
}

std::string Rotulo(const QLabel* rotulo) {
    return "{\"caption\":" + Json(rotulo->text()) + ",\"left\":" + std::to_string(rotulo->x()) +
           ",\"top\":" + std::to_string(rotulo->y()) + ",\"visible\":" + Json(rotulo->isVisible()) +
           "}";
}

bool Aberta(const TFormPrincipal& j) {
    return j.EditAngulo->isEnabled() && j.EditVelocidade->isEnabled() &&
           j.EditGravidade->isEnabled() && j.BGrafico->isEnabled() && !j.BLimpar->isEnabled();
}

bool Bloqueada(const TFormPrincipal& j) {
    return !j.EditAngulo->isEnabled() && !j.EditVelocidade->isEnabled() &&
           !j.EditGravidade->isEnabled() && !j.BGrafico->isEnabled() && j.BLimpar->isEnabled();
}

// What the box says of the command; nothing when the box is none of the program's.
std::optional<std::string> Desfecho(const std::vector<TCaixa>& caixas, bool bloqueada) {
    if (caixas.empty()) return bloqueada ? std::optional<std::string>("accepted") : std::nullopt;
    if (caixas.size() != 1) return std::nullopt;
    const TCaixa& caixa = caixas.front();
    if (caixa.icone == TIcone::Erro) return "error";
    if (caixa.titulo != TituloAviso) return std::nullopt;
    if (caixa.texto == TextoFaltaDado) return "empty";
    if (caixa.texto == TextoDadosInvalidos) return "invalid";
    if (caixa.texto == TextoNaoExibivel) return "unshowable";
    return std::nullopt;
}

class TExecutor {
public:
    explicit TExecutor(TFormPrincipal& janela) : janela_(janela) {
        antes_ = DefineMostraCaixa([this](const TCaixa& caixa) { caixas_.push_back(caixa); });
    }
    ~TExecutor() { DefineMostraCaixa(antes_); }
    void GuardaJanelaEm(const QString& pasta) { pastaDaJanela_ = pasta; }
    TExecutor(const TExecutor&) = delete;
    TExecutor& operator=(const TExecutor&) = delete;

    // Returns false when the window did something that no outcome of the contract describes;
    // the line is printed all the same, with the outcome "unknown".
    bool Executa(const TCenario& cenario, bool comFigura, bool digitado) {
        const bool separadoresOk = DefineSeparadores(cenario.localeDePonto);
        caixas_.clear();
        if (digitado) {
            Digita(janela_.EditAngulo, cenario.angulo);
            Digita(janela_.EditVelocidade, cenario.velocidade);
        } else {
            Cola(janela_.EditAngulo, cenario.angulo);
            Cola(janela_.EditVelocidade, cenario.velocidade);
        }
        DigitaGravidade(cenario.gravidade);
        QTest::mouseClick(janela_.BGrafico, Qt::LeftButton);

        const bool bloqueada = Bloqueada(janela_);
        const std::optional<std::string> desfecho = Desfecho(caixas_, bloqueada);
        const TFigura figura = Figura(janela_.ImagemDoGrafico());
        ++linha_;
        if (!pastaDaJanela_.isEmpty() &&
            !janela_.grab().toImage().save(pastaDaJanela_ + QStringLiteral("/%1.png").arg(linha_)))
            return false;
        std::string saida = "{\"outcome\":" + Json(desfecho.value_or("unknown"));
        saida += ",\"box\":" + Json(caixas_.empty() ? std::string() : caixas_.front().texto);
        saida += ",\"record\":" + Registro(Lancamento);
        char digest[17];
        std::snprintf(digest, sizeof digest, "%016llx",
                      static_cast<unsigned long long>(figura.digest));
        saida += ",\"picture\":{\"pixels\":" + std::to_string(figura.pixels) +
                 ",\"digest\":" + Json(std::string(digest)) + "}";
        saida += ",\"panels\":[" + Json(janela_.Status->Texto(1)) + "," +
                 Json(janela_.Status->Texto(4)) + "," + Json(janela_.Status->Texto(5)) + "]";
        saida += ",\"LAltura\":" + Rotulo(janela_.LAltura);
        saida += ",\"LAlcance\":" + Rotulo(janela_.LAlcance);
        saida += ",\"locked\":" + Json(bloqueada);
        saida += ",\"cleared\":";
        if (desfecho == "accepted") {
            QTest::mouseClick(janela_.BLimpar, Qt::LeftButton);
            saida += Json(Limpa());
        } else {
            saida += "null";
        }
        saida += "}\n";
        std::cout << saida;
        if (comFigura) std::cout << figura.linhas << '\n';
        std::cout.flush();
        return desfecho.has_value() && separadoresOk;
    }

private:
    // As the user's regional settings reach the window: its locale, and with it the separators
    // that the conversion and the result format use.
    bool DefineSeparadores(bool localeDePonto) {
        const QLocale locale = localeDePonto ? QLocale(QLocale::English, QLocale::UnitedStates)
                                             : QLocale(QLocale::Portuguese, QLocale::Brazil);
        janela_.setLocale(locale);
        const TSeparadores esperados =
            localeDePonto ? TSeparadores{".", ","} : TSeparadores{",", "."};
        if (Separadores().decimal == esperados.decimal && Separadores().milhar == esperados.milhar)
            return true;
        std::cerr << "kopla-cenarios: the window did not take the separators of its locale\n";
        return false;
    }

    // A paste replaces the whole text and bypasses the key filter.
    static void Cola(QLineEdit* campo, const std::string& texto) {
        campo->selectAll();
        campo->insert(QString::fromStdString(texto));
    }

    // Typed into the emptied field, key by key: the key filter judges each one.
    static void Digita(QLineEdit* campo, const std::string& texto) {
        campo->setFocus(Qt::OtherFocusReason);
        campo->selectAll();
        QTest::keyClick(campo, Qt::Key_Backspace);
        QTest::keyClicks(campo, QString::fromStdString(texto));
    }

    // Typed: the field's own validation judges every key. The field takes no minus from a user;
    // a negative gravity's minus is set, and its digits typed after it, so the scenarios still
    // show what the input step does with one.
    void DigitaGravidade(const std::string& texto) {
        TCSpinEdit* campo = janela_.EditGravidade;
        campo->setFocus(Qt::OtherFocusReason);
        campo->selectAll();
        QTest::keyClick(campo, Qt::Key_Backspace);
        std::string digitos = texto;
        if (!digitos.empty() && digitos[0] == '-') {
            campo->Editor()->setText(QStringLiteral("-"));
            digitos.erase(0, 1);
        }
        QTest::keyClicks(campo, QString::fromStdString(digitos));
    }

    bool Limpa() const {
        const QImage imagem = janela_.ImagemDoGrafico();
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x)
                if (imagem.pixel(x, y) != Navy) return false;
        const QLabel* rotulos[] = {janela_.LAltura, janela_.LAlcance};
        for (const QLabel* rotulo : rotulos)
            if (rotulo->isVisible() || !rotulo->text().isEmpty()) return false;
        for (int painel : {1, 4, 5})
            if (!janela_.Status->Texto(painel).isEmpty()) return false;
        return Aberta(janela_);
    }

    TFormPrincipal& janela_;
    QString pastaDaJanela_;
    long linha_ = 0;
    std::vector<TCaixa> caixas_;
    TMostraCaixa antes_;
};

#if defined(__x86_64__) || defined(__i386__)
#define KOPLA_CONTROLE_X87 1
void CarregaControleX87(uint16_t palavra) {
    __asm__ volatile("fldcw %0" : : "m"(palavra));
}
uint16_t ControleX87() {
    uint16_t palavra;
    __asm__ volatile("fnstcw %0" : "=m"(palavra));
    return palavra;
}
#endif

int Uso() {
    std::cerr << "usage: kopla-cenarios [--picture] [--typed] [--x87-control=HEX] [--window=DIR]"
                 " < scenarios\n"
                 "  one scenario a line: ANGLE<tab>SPEED<tab>GRAVITY<tab>SEPARATOR (',' or '.')\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    bool comFigura = false;
    bool digitado = false;
#ifdef KOPLA_CONTROLE_X87
    std::optional<uint16_t> controleX87;
#endif
    QString pastaDaJanela;
    constexpr std::string_view opcaoJanela = "--window=";
    constexpr std::string_view opcaoX87 = "--x87-control=0x";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argumento = argv[i];
        if (argumento == "--picture") {
            comFigura = true;
        } else if (argumento == "--typed") {
            digitado = true;
        } else if (argumento.starts_with(opcaoJanela) && argumento.size() > opcaoJanela.size()) {
            pastaDaJanela = QString::fromLocal8Bit(argumento.substr(opcaoJanela.size()));
        } else if (argumento.starts_with(opcaoX87)) {
#ifdef KOPLA_CONTROLE_X87
            const std::string_view hex = argumento.substr(opcaoX87.size());
            uint16_t palavra = 0;
            const auto [fim, erro] =
                std::from_chars(hex.data(), hex.data() + hex.size(), palavra, 16);
            if (erro != std::errc() || fim != hex.data() + hex.size()) return Uso();
            controleX87 = palavra;
#else
            std::cerr << "kopla-cenarios: no x87 on this processor\n";
            return 2;
#endif
        } else {
            return Uso();
        }
    }
#ifdef _WIN32
    // Binary, so that a line ends in a line feed alone, as on Linux.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir execucao(QDir::tempPath() + QStringLiteral("/kopla-cenarios-XXXXXX"));
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && execucao.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(execucao.path()));

    QApplication app(argc, argv);
    ConfiguraAplicacao(app);
    // As the program starts: the separators of the user's settings, the screen reader's bridge,
    // then the window.
    LeSeparadoresDoSistema();
    LigaAcessibilidade();
    TFormPrincipal janela;
    janela.show();
    janela.activateWindow();
    if (!QTest::qWaitForWindowActive(&janela)) {
        std::cerr << "kopla-cenarios: the main window did not become active\n";
        return 1;
    }
    TExecutor executor(janela);
    executor.GuardaJanelaEm(pastaDaJanela);

    int status = 0;
    std::string linha;
    for (long numero = 1; std::getline(std::cin, linha); ++numero) {
        const std::optional<TCenario> cenario = LeCenario(linha);
        if (!cenario) {
            std::cerr << "kopla-cenarios: line " << numero
                      << ": expected ANGLE<tab>SPEED<tab>GRAVITY<tab>SEPARATOR (',' or '.')\n";
            return 2;
        }
#ifdef KOPLA_CONTROLE_X87
        if (controleX87) CarregaControleX87(*controleX87);
#endif
        if (!executor.Executa(*cenario, comFigura, digitado)) {
            std::cerr << "kopla-cenarios: line " << numero << ": unexpected state of the window\n";
            status = 1;
        }
#ifdef KOPLA_CONTROLE_X87
        if (controleX87 && ControleX87() != *controleX87) {
            std::cerr << "kopla-cenarios: line " << numero << ": the x87 control word is 0x"
                      << std::hex << ControleX87() << std::dec << " afterwards, not 0x" << std::hex
                      << *controleX87 << std::dec << "\n";
            status = 1;
        }
#endif
    }
    return status;
}
