#include "plataforma/LinhasQt.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

bool EhBranco(QChar c) {
    return c.isSpace() && c != u'\n';
}

// Calls f with each grapheme of the text, in order.
template <class F> void Grafemas(QStringView texto, F&& f) {
    QTextBoundaryFinder limites(QTextBoundaryFinder::Grapheme, texto.data(), texto.size());
    qsizetype inicio = 0;
    for (qsizetype fim = limites.toNextBoundary(); fim > 0; fim = limites.toNextBoundary()) {
        f(texto.sliced(inicio, fim - inicio));
        inicio = fim;
    }
}

// Widths in the font. A long word is measured grapheme by grapheme, their widths cached: a
// pasted word repeats few of them.
class TMedida {
public:
    explicit TMedida(const QFont& fonte) : metrica_(fonte) {}

    qreal Texto(QStringView texto) const { return metrica_.horizontalAdvance(texto.toString()); }

    qreal Grafema(QStringView grafema) {
        if (grafema.size() == 1) {
            const char16_t c = grafema.front().unicode();
            auto i = simples_.constFind(c);
            if (i == simples_.cend()) i = simples_.insert(c, metrica_.horizontalAdvance(QChar(c)));
            return *i;
        }
        const QString chave = grafema.toString();
        auto i = cache_.constFind(chave);
        if (i == cache_.cend()) i = cache_.insert(chave, metrica_.horizontalAdvance(chave));
        return *i;
    }

    qreal Palavra(QStringView palavra) {
        if (palavra.size() <= 64) return Texto(palavra);
        qreal soma = 0;
        Grafemas(palavra, [&](QStringView g) { soma += Grafema(g); });
        return soma;
    }

private:
    QFontMetricsF metrica_;
    QHash<char16_t, qreal> simples_;
    QHash<QString, qreal> cache_;
};

// Calls f(trecho, branco) with each run of blanks and each run of other characters.
template <class F> void Trechos(QStringView paragrafo, F&& f) {
    for (qsizetype i = 0; i < paragrafo.size();) {
        const bool branco = EhBranco(paragrafo[i]);
        qsizetype j = i;
        while (j < paragrafo.size() && EhBranco(paragrafo[j]) == branco)
            ++j;
        f(paragrafo.sliced(i, j - i), branco);
        i = j;
    }
}

// The length of the text's last grapheme.
qsizetype UltimoGrafema(const QString& texto) {
    QTextBoundaryFinder limites(QTextBoundaryFinder::Grapheme, texto);
    limites.toEnd();
    return texto.size() - limites.toPreviousBoundary();
}

} // namespace

int LarguraNatural(const QString& texto, const QFont& fonte) {
    TMedida medida(fonte);
    qreal maior = 0;
    for (const QStringView paragrafo : QStringView(texto).split(u'\n')) {
        qreal largura = 0;
        Trechos(paragrafo, [&](QStringView trecho, bool branco) {
            largura += branco ? medida.Texto(trecho) : medida.Palavra(trecho);
        });
        maior = std::max(maior, largura);
    }
    return static_cast<int>(std::ceil(maior));
}

QStringList QuebraEmLinhas(const QString& texto, const QFont& fonte, int largura) {
    TMedida medida(fonte);
    const qreal limite = std::max(largura, 1);
    QStringList linhas;
    for (const QStringView paragrafo : QStringView(texto).split(u'\n')) {
        QString linha;
        qreal ocupado = 0;
        QStringView brancos;
        const auto fecha = [&] {
            linhas << linha;
            linha.clear();
            ocupado = 0;
        };
        Trechos(paragrafo, [&](QStringView trecho, bool branco) {
            if (branco) {
                brancos = trecho;
                return;
            }
            const qreal antes = brancos.isEmpty() ? 0 : medida.Texto(brancos);
            const qreal palavra = medida.Palavra(trecho);
            if (ocupado + antes + palavra <= limite) {
                linha += brancos;
                linha += trecho;
                ocupado += antes + palavra;
            } else {
                // The blanks where the line breaks are left out.
                if (!linha.isEmpty()) fecha();
                if (palavra <= limite) {
                    linha += trecho;
                    ocupado = palavra;
                } else {
                    Grafemas(trecho, [&](QStringView g) {
                        const qreal largo = medida.Grafema(g);
                        if (ocupado + largo > limite && !linha.isEmpty()) fecha();
                        linha += g;
                        ocupado += largo;
                    });
                }
            }
            brancos = {};
        });
        // Blanks at the end of a line show nothing; they stay when they fit.
        if (!brancos.isEmpty() && ocupado + medida.Texto(brancos) <= limite) linha += brancos;
        linhas << linha;
    }

    // A line measured whole may come out wider than its parts (kerning): its last graphemes go
    // to the start of a line of their own.
    for (qsizetype k = 0; k < linhas.size(); ++k) {
        QString resto;
        while (linhas[k].size() > 1 && medida.Texto(linhas[k]) > limite) {
            const qsizetype n = UltimoGrafema(linhas[k]);
            if (n >= linhas[k].size()) break;
            resto.prepend(linhas[k].right(n));
            linhas[k].chop(n);
        }
        if (!resto.isEmpty()) linhas.insert(k + 1, resto);
    }
    return linhas;
}

QStringList IsolamentosPorLinha(QStringList linhas) {
    QString abertos; // the initiators still open, outermost first
    for (QString& linha : linhas) {
        const QString herdados = abertos;
        for (const QChar c : std::as_const(linha)) {
            if (c.unicode() >= 0x2066 && c.unicode() <= 0x2068)
                abertos += c;
            else if (c.unicode() == 0x2069 && !abertos.isEmpty())
                abertos.chop(1);
        }
        linha = herdados + linha + QString(abertos.size(), QChar(0x2069));
    }
    return linhas;
}
