#include "plot/Anotacoes.h"

#include <string>

#include "plataforma/Conversao.h"
#include "plataforma/Formato.h"
#include "plataforma/Separadores.h"

void MostraTempoEEscala(TTextos& textos, const TLancamento& lanc) {
    if (lanc.Gravidade > 0.0f) {
        // Each step keeps the float32 of the extended product; the unit is chosen on that value,
        // before the number is cut to three decimals.
        float x = lanc.TempoNoAr;
        std::string unidade = " segundos";
        if (x >= 60.0f) {
            unidade = " minutos";
            x = static_cast<float>(static_cast<long double>(x) * (1.0L / 60));
            if (x >= 60.0f) {
                unidade = " horas";
                x = static_cast<float>(static_cast<long double>(x) * (1.0L / 60));
                if (x >= 24.0f) {
                    unidade = " dias";
                    x = static_cast<float>(static_cast<long double>(x) * (1.0L / 24));
                }
            }
        }
        textos.Paineis[1] = FormataResultado(x, Separadores()) + unidade;
        textos.Paineis[4] = IntToStr(lanc.EscalaMetros);
        textos.Paineis[5] = IntToStr(lanc.EscalaPixels);
    } else {
        // Uniform motion is drawn unscaled: one metre to one pixel.
        textos.Paineis[1] = "M.U.";
        textos.Paineis[4] = IntToStr(1);
        textos.Paineis[5] = IntToStr(1);
    }
}

void MostraResultados(TTextos& textos, const TLancamento& lanc, int32_t count) {
    TRotulo& altura = textos.LAltura;
    TRotulo& alcance = textos.LAlcance;
    if (lanc.Gravidade > 0.0f) {
        altura.Caption =
            "Altura máxima = " + FormataResultado(lanc.AlturaMaxima, Separadores()) + " metros";
        altura.Left = count / 2 + 30;
        // Twenty rows above the apex's row.
        const long double apice =
            (static_cast<long double>(lanc.EscalaPixels) * lanc.AlturaMaxima) / lanc.EscalaMetros;
        altura.Top = static_cast<int32_t>(static_cast<float>((380.0L - apice) - 20.0L));
        altura.Visible = true;
        alcance.Caption = "Alcance = " + FormataResultado(lanc.Alcance, Separadores()) + " metros";
        alcance.Left = (count + 30) / 2;
        alcance.Visible = true;
    } else if (lanc.Angulo == 90.0f) {
        alcance.Left = 100;
        alcance.Caption = "Alcance = 0";
        alcance.Visible = true;
        altura.Left = 300;
        altura.Top = 110;
        altura.Caption = "Movimento Uniforme";
        altura.Visible = true;
    } else {
        // LAltura stays hidden: a slanted uniform motion has no height to report.
        alcance.Caption = "Movimento Uniforme";
        alcance.Left = 100;
        alcance.Visible = true;
    }
}
