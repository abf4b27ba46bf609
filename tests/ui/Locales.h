#pragma once
// The window under a comma locale and under a point locale, and the names of the tests that run
// under each.
#include <QLocale>
#include <ostream>
#include <string>
#include <tuple>

#include "Janela.h"

struct Locale {
    const char* nome;
    QLocale locale;
    QChar separador;
    QChar outra; // the other mark, which this locale's conversion does not read
};

inline const Locale LocaleDeVirgula{"Virgula", QLocale(QLocale::Portuguese, QLocale::Brazil), u',',
                                    u'.'};
inline const Locale LocaleDePonto{"Ponto", QLocale(QLocale::English, QLocale::UnitedStates), u'.',
                                  u','};

inline void PrintTo(const Locale& l, std::ostream* saida) {
    *saida << l.nome;
}

class JanelaNoLocaleTeste : public JanelaTeste {
protected:
    void DefineLocale(const Locale& l) {
        janela->setLocale(l.locale);
        ASSERT_EQ(janela->Sessao().Separadores().decimal, QString(l.separador).toStdString());
    }
};

// A parameterised test's name: its parameters' names joined by "_" — a locale's, a field's by
// its index (0 the angle, 1 the speed), a case's.
inline std::string ParteDoNome(const Locale& l) {
    return l.nome;
}
inline std::string ParteDoNome(int campo) {
    return campo == 0 ? "Angulo" : "Velocidade";
}
template <class Caso> std::string ParteDoNome(const Caso& caso) {
    return caso.nome;
}

struct NomeDosParametros {
    template <class P> std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return std::apply(
            [](const auto&... partes) {
                std::string nome;
                ((nome += (nome.empty() ? "" : "_") + ParteDoNome(partes)), ...);
                return nome;
            },
            info.param);
    }
};
