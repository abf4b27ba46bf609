#include "plataforma/CaixasQt.h"

#include <QEventLoop>
#include <QMessageBox>

#include "plataforma/Caixas.h"

QMessageBox* CriaCaixa(const TCaixa& caixa) {
    const auto icone = caixa.icone == TIcone::Aviso ? QMessageBox::Warning : QMessageBox::Critical;
    auto* box = new QMessageBox(icone, QString::fromStdString(caixa.titulo),
                                QString::fromStdString(caixa.texto), QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    // A box must never keep the program alive once the main window is closed.
    box->setAttribute(Qt::WA_QuitOnClose, false);
    return box;
}

namespace {

void MostraNaTela(const TCaixa& caixa) {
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

} // namespace

void InstalaCaixasQt() {
    DefineMostraCaixa(MostraNaTela);
}
