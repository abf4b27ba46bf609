#include "ui/FiltroDeEntrada.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "sessao/Sessao.h"
#include "ui/SpinEdit.h"

namespace {

bool EhEnter(const QKeyEvent& tecla) {
    const bool enter = tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
    const auto modificadores = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    return enter && !(tecla.modifiers() & modificadores);
}

// The keypad's decimal key (X11's KP_Decimal, or KP_Separator on keypads that carry a comma).
bool EhDecimalDoTeclado(const QKeyEvent& tecla) {
    return (tecla.modifiers() & Qt::KeypadModifier) &&
           (tecla.key() == Qt::Key_Period || tecla.key() == Qt::Key_Comma) &&
           !tecla.text().isEmpty();
}

// The text that a key press types, as the session judges it; none for the editing and navigation
// keys and for the keys with Ctrl held (copy, cut, paste, undo), which the field handles as usual.
// Qt Test gives Ctrl+V the text "v", X11 the code 22; X11 gives Delete 127. Ctrl with Alt is AltGr
// on some systems, and types characters.
std::optional<QString> TextoDaTecla(const QKeyEvent& tecla, const QString& separador) {
    const auto modificadores = tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (modificadores == Qt::ControlModifier) return std::nullopt;
    const QString texto = tecla.text();
    if (texto.isEmpty()) return std::nullopt;
    if (tecla.key() == Qt::Key_Delete || texto == QChar(0x7F)) return std::nullopt;
    // As in spreadsheets, the keypad's decimal key types the locale's separator, whatever its
    // keycap says.
    if (EhDecimalDoTeclado(tecla) && separador.toUcs4().size() == 1) return separador;
    return texto;
}

// The field's text cut at its selection, or at the caret.
TTrecho Trecho(const QLineEdit& campo) {
    const QString texto = campo.text();
    const int inicio = campo.hasSelectedText() ? campo.selectionStart() : campo.cursorPosition();
    const int tamanho = campo.hasSelectedText() ? campo.selectedText().size() : 0;
    return {texto.left(inicio).toStdString(), texto.mid(inicio, tamanho).toStdString(),
            texto.mid(inicio + tamanho).toStdString()};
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

TFiltroDeEntrada::TFiltroDeEntrada(TSessao& sessao, TControles controles, QObject* pai)
    : QObject(pai), sessao_(sessao), controles_(std::move(controles)),
      editorDaGravidade_(controles_.gravidade->Editor()) {
    QObject* objetos[] = {controles_.angulo, controles_.velocidade, controles_.gravidade,
                          editorDaGravidade_};
    for (QObject* objeto : objetos)
        objeto->installEventFilter(this);
    for (QPushButton* botao : controles_.todos)
        botao->installEventFilter(this);
}

bool TFiltroDeEntrada::eventFilter(QObject* objeto, QEvent* evento) {
    QLineEdit* campoDeTexto = nullptr;
    if (objeto == controles_.angulo) campoDeTexto = controles_.angulo;
    if (objeto == controles_.velocidade) campoDeTexto = controles_.velocidade;
    // Only compared, never called: the controls may be on their way out (the window's end).
    const bool entrada =
        campoDeTexto || objeto == controles_.gravidade || objeto == editorDaGravidade_;
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (entrada && EhEnter(*tecla)) {
            // The Graph button is the window's default button.
            if (controles_.grafico->isEnabled()) controles_.grafico->click();
            return true;
        }
        if (campoDeTexto) return FiltraTeclaDeTexto(campoDeTexto, tecla);
        if (qobject_cast<QPushButton*>(objeto)) return FiltraTeclaDeBotao(tecla);
    } else if (evento->type() == QEvent::InputMethod && campoDeTexto) {
        return FiltraMetodoDeEntrada(campoDeTexto, static_cast<QInputMethodEvent*>(evento));
    }
    return QObject::eventFilter(objeto, evento);
}

bool TFiltroDeEntrada::FiltraTeclaDeTexto(QLineEdit* campo, QKeyEvent* evento) {
    const QString separador = QString::fromStdString(sessao_.Separadores().decimal);
    const std::optional<QString> texto = TextoDaTecla(*evento, separador);
    if (!texto) return false;
    const TCampo qual = campo == controles_.angulo ? TCampo::Angulo : TCampo::Velocidade;
    const TDesfecho desfecho =
        sessao_.Oferece(qual, Trecho(*campo), texto->toStdString(), TOferta::Tecla);
    if (desfecho.tipo == TTipoDesfecho::Recusado) {
        emit Recusada(campo, QString::fromStdString(desfecho.balao));
        return true;
    }
    if (desfecho.tipo != TTipoDesfecho::Aceito) return true;
    const QString inserido = QString::fromStdString(desfecho.inserido);
    if (inserido == evento->text()) return false;
    // The keypad's decimal key with another character on it: the field gets the separator.
    campo->insert(inserido);
    return true;
}

bool TFiltroDeEntrada::FiltraMetodoDeEntrada(QLineEdit* campo, QInputMethodEvent* evento) {
    // Dead keys and input methods deliver their characters here, not as key presses.
    if (reenviando_ || evento->commitString().isEmpty()) return false;
    const QString recebido = evento->commitString();
    const TCampo qual = campo == controles_.angulo ? TCampo::Angulo : TCampo::Velocidade;
    const TDesfecho desfecho =
        sessao_.Oferece(qual, Trecho(*campo), recebido.toStdString(), TOferta::Composicao);
    const QString aceito = QString::fromStdString(desfecho.inserido);
    if (desfecho.tipo == TTipoDesfecho::Aceito && aceito == recebido) return false;
    if (desfecho.tipo == TTipoDesfecho::Recusado)
        emit Recusada(campo, QString::fromStdString(desfecho.balao));
    QInputMethodEvent filtrado(evento->preeditString(), evento->attributes());
    filtrado.setCommitString(aceito, evento->replacementStart(), evento->replacementLength());
    reenviando_ = true;
    QCoreApplication::sendEvent(campo, &filtrado);
    reenviando_ = false;
    return true;
}

bool TFiltroDeEntrada::FiltraTeclaDeBotao(QKeyEvent* evento) {
    // While a button has the focus, an access key's letter alone clicks its button.
    if (evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (evento->text().size() != 1) return false;
    const QChar letra = evento->text().front().toLower();
    for (QPushButton* botao : controles_.comLetra) {
        if (TeclaDeAcesso(botao->text()) != letra) continue;
        if (botao->isEnabled()) botao->click();
        return true;
    }
    return false;
}
