// After a launch the inputs are locked, and still show the values that are drawn: their texts must
// be readable from the back of a classroom, on the window as shown and at the projector's sizes.
#include <QtMath>
#include <map>

#include "Janela.h"

namespace {

// Relative luminance and contrast ratio of two sRGB colours, as accessibility guidelines define
// them.
double Luminancia(QRgb cor) {
    auto canal = [](int valor) {
        const double c = valor / 255.0;
        return c <= 0.04045 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(qRed(cor)) + 0.7152 * canal(qGreen(cor)) + 0.0722 * canal(qBlue(cor));
}

double Contraste(QRgb a, QRgb b) {
    const double la = Luminancia(a), lb = Luminancia(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

struct Leitura {
    QRgb fundo;
    double contraste;   // the text pixel farthest from the background
    int pixelsLegiveis; // text pixels at 4.5 : 1 or more
};

// The field's inside (its frame left out) as the window's grabbed pixels show it.
Leitura LeCampo(const QImage& tela, qreal razao, const QWidget* janela, const QWidget* campo) {
    const QRect lugar(campo->mapTo(janela, QPoint(0, 0)), campo->size());
    const QRect dentro = lugar.adjusted(3, 3, -3, -3);
    const QRect pixels(qCeil(dentro.left() * razao), qCeil(dentro.top() * razao),
                       qFloor(dentro.width() * razao), qFloor(dentro.height() * razao));
    std::map<QRgb, int> contagem;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ++contagem[tela.pixel(x, y)];
    QRgb fundo = 0;
    int maior = 0;
    for (const auto& [cor, n] : contagem)
        if (n > maior) {
            fundo = cor;
            maior = n;
        }
    Leitura leitura{fundo, 1.0, 0};
    for (const auto& [cor, n] : contagem) {
        const double c = Contraste(cor, fundo);
        leitura.contraste = qMax(leitura.contraste, c);
        if (c >= 4.5) leitura.pixelsLegiveis += n;
    }
    return leitura;
}

TEST_F(JanelaTeste, OsCamposBloqueadosMostramOLancamentoLegivel) {
    const qreal razao = janela->devicePixelRatioF();
    Lanca(QStringLiteral("45"), QStringLiteral("20"), QStringLiteral("98"));
    ASSERT_TRUE(Bloqueada());
    const QImage tela = Tela();
    ASSERT_EQ(tela.width(), qRound(632 * razao));
    QWidget* const campos[] = {controles.EditAngulo, controles.EditVelocidade,
                               controles.EditGravidade->Editor()};
    for (QWidget* campo : campos) {
        SCOPED_TRACE(campo->objectName().toStdString() + " at ratio " + std::to_string(razao));
        const Leitura leitura = LeCampo(tela, razao, janela.get(), campo);
        // The field's own background, not the panel's.
        EXPECT_EQ(leitura.fundo, qRgb(207, 207, 231));
        EXPECT_GE(leitura.contraste, 4.5);
        // Whole strokes of the digits, not a stray pixel of their edges.
        EXPECT_GE(leitura.pixelsLegiveis, qRound(20 * razao * razao));
    }

    // Still locked: the keys change nothing, and Tab never stops on a field.
    for (QWidget* campo : campos) {
        const QString antes = static_cast<QLineEdit*>(campo)->text();
        QTest::keyClicks(campo, QStringLiteral("1"));
        EXPECT_EQ(static_cast<QLineEdit*>(campo)->text(), antes);
        EXPECT_FALSE(campo->isEnabled());
    }
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        for (QWidget* campo : campos)
            EXPECT_NE(QApplication::focusWidget(), campo) << i;
    }

    // The projector's sizes, each in a process of its own.
    if (razao == 1.0) {
        RodaDeNovoComFator("1.5");
        RodaDeNovoComFator("2");
    }
}

} // namespace
