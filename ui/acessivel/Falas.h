#pragma once
// Words the program says to a screen reader and shows nowhere on screen.

// The gravity field's description, for the reader: what to type, shorter than its tooltip.
inline constexpr const char* DescricaoDaGravidade = "Digite a gravidade vezes 10: 98 para 9,8";
// The gravity field has put 0 in place of an empty or unreadable text.
inline constexpr const char* GravidadeFicouZero =
    "Gravidade sem número: fica 0, movimento uniforme";
// The commands whose end shows nothing new where the focus is.
inline constexpr const char* GraficoCopiado = "Gráfico copiado";
inline constexpr const char* GraficoApagado = "Gráfico apagado";
inline constexpr const char* Saindo = "Saindo do programa";
