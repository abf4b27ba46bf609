#!/usr/bin/env bash
# A refused key typed at an ordinary speed (150 ms a key, real X11 events in Xvfb) under pt_BR:
# "4.5", Tab, "20", Enter draws a 45° launch, and the screenshot taken right after the plot is
# drawn still shows the refusal: the angle field in the mark's colour (the speed field, which
# refused nothing, in the inputs' own colour), and the balloon's window still shown under it.
#
# Usage: recusa-vista.sh KOPLA
# Exit status: 0 passed, 1 failed, 77 skipped (a tool is missing).
set -uo pipefail

kopla=${1:?usage: recusa-vista.sh KOPLA}
aqui=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source-path=SCRIPTDIR source=comum.sh
source "$aqui/comum.sh"
readonly MARCA=ffe66e ENTRADA=cfcfe7
# Client pixels inside the angle and speed fields, right of their text; the balloon's top left
# corner, 2 pixels under the angle field's left end.
readonly ANGULO_X=106 ANGULO_Y=37 VELOCIDADE_X=226 VELOCIDADE_Y=37 BALAO_X=26 BALAO_Y=51

requer Xvfb xdotool xwininfo xwd convert od awk
inicia_xvfb
inicia_kopla "$kopla" LC_ALL=pt_BR.UTF-8
acha_janela
espera_pixel 30 200 "$NAVY" || falha "the plot is not navy at start"
foca "$janela" || falha "could not focus the window"
xdotool type --delay 150 "4.5"
sleep 0.15
xdotool key --delay 150 Tab
xdotool type --delay 150 "20"
sleep 0.15
xdotool key Return
espera_pixel 31 380 "$AMARELO" || falha "no trajectory after 4.5, Tab, 20, Enter"
captura
[ "$(pixel $ANGULO_X $ANGULO_Y)" = "$MARCA" ] ||
    falha "the angle field is $(pixel $ANGULO_X $ANGULO_Y), not marked ($MARCA), on the drawn launch"
[ "$(pixel $VELOCIDADE_X $VELOCIDADE_Y)" = "$ENTRADA" ] ||
    falha "the speed field is $(pixel $VELOCIDADE_X $VELOCIDADE_Y), not $ENTRADA"
# The balloon is a window of its own, at the root; shown, not only made.
balao=$(xwininfo -root -tree 2>/dev/null |
    awk -v lugar="+$((x0 + BALAO_X))+$((y0 + BALAO_Y))" 'index($0, lugar " ") { print $1; exit }')
[ -n "$balao" ] && xwininfo -id "$balao" 2>/dev/null | grep -q 'Map State: IsViewable' ||
    falha "no balloon shown under the angle field when the launch is drawn"
if [ "$falhas" -ne 0 ]; then
    guarda_tela recusa-vista
    echo "$falhas check(s) failed"
    exit 1
fi
echo "passed: the refusal of \".\" still on screen when the 45° launch is drawn"
