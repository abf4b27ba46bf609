#pragma once
// What the windows tell a screen reader's bridge, at the moments it needs them. The widgets call
// these; the bridge (ui/acessivel/, LigaAcessibilidade) fills them in at start, before any window
// exists. Until then each does nothing.
class TBarraDeStatus;
class TFormPrincipal;

// A command whose end shows nothing new where the keyboard focus is: the reader says it in words.
enum class TConfirmacao { GraficoCopiado, GraficoApagado, Saindo };

struct TLeitor {
    // Before a window makes its controls: a screen reader may ask about each as soon as it is made.
    void (*Instala)() = nullptr;
    // The main window's controls are made.
    void (*Prepara)(TFormPrincipal& janela) = nullptr;
    // The main window's texts changed (a run, Clear).
    void (*TextosMudaram)(TFormPrincipal& janela) = nullptr;
    // A status panel's text changed.
    void (*PainelMudou)(TBarraDeStatus& barra, int indice) = nullptr;
    // A command has done its work (before the focus moves on, or the program ends).
    void (*Confirma)(TFormPrincipal& janela, TConfirmacao feito) = nullptr;
};

// The bridge in force.
TLeitor& Leitor();
