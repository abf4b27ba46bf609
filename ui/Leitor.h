#pragma once
// What the windows tell a screen reader's bridge: the main window's signals carry these
// (TFormPrincipal::Confirmado); the bridge (ui/acessivel/) connects to them.

// A command whose end shows nothing new where the keyboard focus is: the reader says it in words.
enum class TConfirmacao { GraficoCopiado, GraficoApagado, Saindo };
