#!/usr/bin/env bash
# The program in a real X server, driven by real X11 key events: Xvfb without a window manager,
# xdotool for the keys, xwd and ImageMagick for the screenshots.
#
# Usage: janela-real.sh [EMULATOR...] KOPLA   (a cross build puts its emulator in front)
# Exit status: 0 passed, 1 failed, 77 skipped (a tool is missing).
set -uo pipefail

[ $# -ge 1 ] || { echo "usage: janela-real.sh [EMULATOR...] KOPLA" >&2; exit 2; }
kopla=("$@")
# shellcheck source-path=SCRIPTDIR source=comum.sh
source "$(dirname "${BASH_SOURCE[0]}")/comum.sh"
readonly TITULO_AVISO='Erro na Entrada de Dados'

requer Xvfb xdotool xwininfo xwd convert od
inicia_xvfb
inicia_kopla "${kopla[@]}"
acha_janela

# Place and size: no window manager, so no frame, and the window is its client area.
xwininfo -root >"$dir/raiz.txt"
tela_l=$(campo Width "$dir/raiz.txt")
tela_a=$(campo Height "$dir/raiz.txt")
[ "$l" = "$LARGURA" ] && [ "$a" = "$ALTURA" ] || falha "client area ${l}x${a}, not ${LARGURA}x${ALTURA}"
# Centred: the margins on either side differ by at most the odd pixel.
margem_x=$((tela_l - l - 2 * x0))
margem_y=$((tela_a - a - 2 * y0))
[ "${margem_x#-}" -le 1 ] && [ "${margem_y#-}" -le 1 ] ||
    falha "window at $x0,$y0 (${l}x${a}) is not centred on the ${tela_l}x${tela_a} screen"

# Plot pixels of 45°, 20 m/s, gravity 98, away from the two result labels (LAltura stands at
# 172, 288 and LAlcance at 157, 385).
eixos=("30 380" "30 200" "30 81" "30 76" "23 90" "37 90" "300 380" "600 373" "600 387" "614 380")
parabola=("31 380" "32 379" "33 378" "34 377" "35 376" "162 309" "183 309" "314 379" "315 380"
    "316 380")
fora=("31 379" "161 309" "184 309" "601 373" "615 380" "30 75" "29 200")

confere() { # etapa cor pontos...
    local etapa=$1 cor=$2 ponto obtida antes=$falhas
    shift 2
    for ponto in "$@"; do
        obtida=$(pixel $ponto) # x and y: two words
        [ "$obtida" = "$cor" ] || falha "$etapa: pixel ($ponto) is $obtida, not $cor"
    done
    [ "$falhas" -eq "$antes" ]
}

# At start: a navy plot.
espera_pixel 30 200 "$NAVY" || falha "the plot is not navy at start"
confere "at start" "$NAVY" "${eixos[@]}" "${parabola[@]}" || guarda_tela inicio

# No window manager: give the window the keyboard focus directly.
xdotool windowfocus --sync "$janela" || falha "could not focus the window"
xdotool type --delay 40 45
xdotool key Tab
xdotool type --delay 40 20
xdotool key Return
if espera_pixel 31 380 "$AMARELO"; then
    ok=0
    confere "after 45, 20, Enter" "$BRANCO" "${eixos[@]}" || ok=1
    confere "after 45, 20, Enter" "$AMARELO" "${parabola[@]}" || ok=1
    confere "after 45, 20, Enter" "$NAVY" "${fora[@]}" || ok=1
    [ $ok -eq 0 ] || guarda_tela grafico
else
    falha "no trajectory after 45, 20, Enter"
    guarda_tela grafico
fi

# Clear through its access key.
xdotool key alt+l
if espera_pixel 31 380 "$NAVY"; then
    confere "after Alt+L" "$NAVY" "${eixos[@]}" "${parabola[@]}" "${fora[@]}" || guarda_tela limpo
else
    falha "Alt+L did not clear the plot"
    guarda_tela limpo
fi

# Clear left the focus in the empty angle field: Enter refuses the empty input with a box.
xdotool key Return
acha_aviso() { xdotool search --onlyvisible --name "^${TITULO_AVISO}\$" >/dev/null 2>&1; }
espera 10 acha_aviso || falha "Enter with empty fields brought no box \"$TITULO_AVISO\""

if [ "$falhas" -ne 0 ]; then
    echo "$falhas check(s) failed"
    exit 1
fi
echo "passed: window ${l}x${a} at $x0,$y0; run, clear and refusal as expected"
