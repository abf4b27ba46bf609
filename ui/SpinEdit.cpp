#include "ui/SpinEdit.h"

#include <QLineEdit>
#include <QProxyStyle>
#include <QWheelEvent>
#include <limits>

#include "aritmetica/Conversao.h"
#include "core/Regras.h"

namespace {

bool Inteiro(const QString& texto, int32_t& valor) {
    return LeInteiro(texto.toStdString(), valor);
}

// An arrow held down steps again first after 400 ms, then every 100 ms.
class TEstiloDasSetas : public QProxyStyle {
public:
    int styleHint(StyleHint dica, const QStyleOption* opcao, const QWidget* controle,
                  QStyleHintReturn* retorno) const override {
        if (dica == SH_SpinBox_ClickAutoRepeatThreshold) return 400;
        if (dica == SH_SpinBox_ClickAutoRepeatRate) return 100;
        return QProxyStyle::styleHint(dica, opcao, controle, retorno);
    }
};

} // namespace

TCSpinEdit::TCSpinEdit(QWidget* pai) : QSpinBox(pai) {
    // Plain digits whatever the user's locale: no group separators.
    setLocale(QLocale::c());
    setRange(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    setSingleStep(1);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    auto* estilo = new TEstiloDasSetas;
    estilo->setParent(this);
    setStyle(estilo);
    setFocusPolicy(Qt::StrongFocus);
    // The editor refuses what validate() calls invalid, typed or pasted, and says so.
    connect(lineEdit(), &QLineEdit::inputRejected, this,
            [this] { emit EntradaRecusada(recusado_); });
    // The editor holds the new text while validate() judges it: the old one is kept here.
    connect(lineEdit(), &QLineEdit::textChanged, this,
            [this](const QString& texto) { anterior_ = texto; });
}

int32_t TCSpinEdit::Value() {
    int32_t valor = 0;
    if (Inteiro(lineEdit()->text(), valor)) {
        if (valor != value()) setValue(valor);
        return valor;
    }
    setValue(0);
    if (lineEdit()->text() != QLatin1String("0")) lineEdit()->setText(QStringLiteral("0"));
    emit ZeroPosto();
    return 0;
}

QValidator::State TCSpinEdit::validate(QString& texto, int&) const {
    // The session's rule for the field (core/Regras.h).
    if (RecusaDoTextoDaGravidade(anterior_.toStdString(), texto.toStdString())) {
        recusado_ = texto;
        return QValidator::Invalid;
    }
    int32_t valor = 0;
    return Inteiro(texto, valor) ? QValidator::Acceptable : QValidator::Intermediate;
}

void TCSpinEdit::fixup(QString& texto) const {
    int32_t valor = 0;
    if (!Inteiro(texto, valor)) texto = QStringLiteral("0");
}

void TCSpinEdit::wheelEvent(QWheelEvent* evento) {
    if (!hasFocus()) {
        evento->ignore();
        return;
    }
    QSpinBox::wheelEvent(evento);
}

void TCSpinEdit::focusOutEvent(QFocusEvent* evento) {
    int32_t valor = 0;
    const bool numero = Inteiro(lineEdit()->text(), valor);
    QSpinBox::focusOutEvent(evento);
    if (!numero && lineEdit()->text() == QLatin1String("0")) emit ZeroPosto();
}

QAbstractSpinBox::StepEnabled TCSpinEdit::stepEnabled() const {
    StepEnabled passos = QSpinBox::stepEnabled();
    if (value() <= 0) passos &= ~StepDownEnabled;
    return passos;
}

int TCSpinEdit::valueFromText(const QString& texto) const {
    int32_t valor = 0;
    return Inteiro(texto, valor) ? valor : 0;
}

QString TCSpinEdit::textFromValue(int valor) const {
    return QString::number(valor);
}
