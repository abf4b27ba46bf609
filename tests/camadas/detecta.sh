#!/bin/sh
# The layer check finds what it is for: a folder that includes one above it, a Qt adapter included
# below the window, and an include cycle, in a small tree made here.
set -u
confere=$(dirname "$0")/confere-camadas.py
arvore=$(mktemp -d)
trap 'rm -rf "$arvore"' EXIT
mkdir -p "$arvore/core" "$arvore/plot" "$arvore/ui" "$arvore/plataforma" "$arvore/sessao"
printf '#include "ui/Janela.h"\n' >"$arvore/core/Alto.h"
printf '#include "plot/Y.h"\n' >"$arvore/plot/X.h"
printf '#include "plot/X.h"\n' >"$arvore/plot/Y.h"
printf '#include "plataforma/CaixasQt.h"\n' >"$arvore/sessao/S.cpp"
: >"$arvore/ui/Janela.h"
: >"$arvore/plataforma/CaixasQt.h"
saida=$(python3 "$confere" "$arvore" 2>&1)
status=$?
falha=0
[ "$status" -eq 1 ] || { echo "exit status $status, not 1"; falha=1; }
for esperado in "core/Alto.h includes ui/Janela.h: core/ may not include ui/" \
  "include cycle: plot/X.h -> plot/Y.h -> plot/X.h" \
  "sessao/S.cpp includes plataforma/CaixasQt.h: a Qt adapter, above sessao/"; do
  printf '%s\n' "$saida" | grep -qF "$esperado" || { echo "not reported: $esperado"; falha=1; }
done
[ "$falha" -eq 0 ] || printf '%s\n' "$saida"
exit "$falha"
