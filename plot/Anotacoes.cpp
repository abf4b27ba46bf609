#include "plot/Anotacoes.h"

#include <string>

#include "aritmetica/Conversao.h"
#include "aritmetica/Extendido.h"
#include "aritmetica/Formato.h"
#include "aritmetica/Truncagem.h"

void MostraTempoEEscala(TTextos& textos, const TLancamento& lanc, const TSeparadores& separadores) {
    if (lanc.Gravidade > 0.0f) {
        // Each step keeps the float32 of the extended product; the unit is chosen on that value,
        // before the number is cut to three decimals.
        const TExtendido umSessentaAvos = TExtendido(1) / TExtendido(60);
        float x = lanc.TempoNoAr;
        std::string unidade = " segundos";
        if (x >= 60.0f) {
            unidade = " minutos";
            x = (TExtendido(x) * umSessentaAvos).ParaFloat();
            if (x >= 60.0f) {
                unidade = " horas";
                x = (TExtendido(x) * umSessentaAvos).ParaFloat();
                if (x >= 24.0f) {
                    unidade = " dias";
                    x = (TExtendido(x) * (TExtendido(1) / TExtendido(24))).ParaFloat();
                }
            }
        }
        textos.Paineis[1] = FormataResultado(x, separadores) + unidade;
        textos.Paineis[4] = IntToStr(lanc.EscalaMetros);
        textos.Paineis[5] = IntToStr(lanc.EscalaPixels);
    } else {
        // Uniform motion is drawn unscaled: one metre to one pixel.
        textos.Paineis[1] = "M.U.";
        textos.Paineis[4] = IntToStr(1);
        textos.Paineis[5] = IntToStr(1);
    }
}

void MostraResultados(TTextos& textos, const TLancamento& lanc, int32_t count,
                      const TSeparadores& separadores) {
    TRotulo& altura = textos.LAltura;
    TRotulo& alcance = textos.LAlcance;
    if (lanc.Gravidade > 0.0f) {
        altura.Caption =
            "Altura máxima = " + FormataResultado(lanc.AlturaMaxima, separadores) + " metros";
        altura.Left = count / 2 + 30;
        // Twenty rows above the apex's row.
        // The scale keeps the apex within the box, so the row is well inside int32.
        const TExtendido apice = (TExtendido(lanc.EscalaPixels) * TExtendido(lanc.AlturaMaxima)) /
                                 TExtendido(lanc.EscalaMetros);
        altura.Top = TruncaInt32(((TExtendido(380) - apice) - TExtendido(20)).ParaFloat());
        altura.Visible = true;
        alcance.Caption = "Alcance = " + FormataResultado(lanc.Alcance, separadores) + " metros";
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
