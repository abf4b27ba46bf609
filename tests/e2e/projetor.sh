#!/usr/bin/env bash
# kopla --projetor in a real X server under openbox, on the screens a classroom has, with and
# without a panel along the top edge (a dock that reserves 30 pixels): the window takes the
# largest factor of 2, 1,75, 1,5, 1,25 and 1 at which it fits the work area with its frame, and
# its frame, centred in the work area, lies inside it; the About dialog's frame too. Geometry is
# read back from the window manager (_NET_FRAME_EXTENTS, xwininfo).
#
# Usage: projetor.sh KOPLA
# Exit status: 0 passed, 1 failed, 77 skipped (a tool or python3-xlib is missing).
set -uo pipefail

kopla=${1:?usage: projetor.sh KOPLA}
aqui=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source-path=SCRIPTDIR source=comum.sh
source "$aqui/comum.sh"
readonly PAINEL=30

requer Xvfb xdotool xwininfo xwd convert od openbox xprop python3
if ! /usr/bin/python3 -c 'import Xlib' 2>/dev/null; then
    echo "SKIP: python3-xlib is not installed"
    exit $SKIP
fi

# The work area as openbox publishes it: sets ax, ay, al, aa.
area() {
    local valores
    valores=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
    [ -n "$valores" ] || return 1
    IFS=, read -r ax ay al aa _ <<<"$valores"
}
dentro() { # what: the frame mx, my, ml, ma inside the work area
    [ "$mx" -ge "$ax" ] && [ "$my" -ge "$ay" ] && [ $((mx + ml)) -le $((ax + al)) ] &&
        [ $((my + ma)) -le $((ay + aa)) ] ||
        falha "$1: frame ${ml}x${ma}+${mx}+${my} is not inside the work area ${al}x${aa}+${ax}+${ay}"
}

# screen, panel height (0: none), the factor expected
cenario() {
    local tela=$1 painel=$2 esperado=$3 etapa="$1${2:+ with a ${2}-pixel panel}"
    ax='' ay='' al='' aa=''  # never the last screen's
    [ "$painel" -eq 0 ] && etapa=$tela
    inicia_xvfb "$tela"
    inicia_openbox
    xdotool mousemove 0 0
    local pid_painel=''
    if [ "$painel" -gt 0 ]; then
        /usr/bin/python3 "$aqui/painel.py" "$painel" >"$dir/painel.log" 2>&1 &
        pid_painel=$!
        com_painel() { area && [ "$ay" -eq "$painel" ]; }
        espera 10 com_painel || falha "$etapa: openbox did not leave the panel out of the work area"
    fi
    espera 10 area || falha "$etapa: no _NET_WORKAREA"
    # shellcheck disable=SC2086
    env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$dir/runtime" ${KOPLA_ENVOLTORIO:-} "$kopla" \
        --projetor >"$dir/kopla.log" 2>&1 &
    pid_kopla=$!
    acha_janela
    # The client area at the factor: 632 x 433 times it.
    local l_esperada a_esperada
    l_esperada=$(awk -v f="$esperado" "BEGIN { printf \"%d\", $LARGURA * f + 0.5 }")
    a_esperada=$(awk -v f="$esperado" "BEGIN { printf \"%d\", $ALTURA * f + 0.5 }")
    [ "$l" = "$l_esperada" ] && [ "$a" = "$a_esperada" ] ||
        falha "$etapa: window ${l}x${a}, not ${l_esperada}x${a_esperada} (factor $esperado)"
    centrada() {
        moldura "$janela" || return 1
        local dx=$((2 * (mx - ax) + ml - al)) dy=$((2 * (my - ay) + ma - aa))
        # Qt places in its own pixels, each up to 2 of the screen's here.
        [ "${dx#-}" -le 4 ] && [ "${dy#-}" -le 4 ]
    }
    espera 5 centrada || falha "$etapa: frame ${ml:-?}x${ma:-?}+${mx:-?}+${my:-?} not centred in the work area ${al}x${aa}+${ax}+${ay}"
    moldura "$janela" && dentro "$etapa, main window"
    if [ "$tela" = 1366x768 ] && [ "$painel" -eq 0 ]; then
        sleep 0.5
        xwd -root -silent | convert xwd:- "$PWD/e2e-projetor-1366x768.png" 2>/dev/null
    fi
    # The About dialog ("Sobre..." clicked where it shows at this factor).
    local x y dialogo=''
    x=$(awk -v f="$esperado" 'BEGIN { printf "%d", 536 * f }')
    y=$(awk -v f="$esperado" 'BEGIN { printf "%d", 33 * f }')
    foca "$janela"
    xdotool mousemove --window "$janela" "$x" "$y" click 1
    acha_dialogo() {
        dialogo=$(xdotool search --onlyvisible --pid "$pid_kopla" --name '^KOPLA$' 2>/dev/null | grep -vx "$janela" | head -n 1)
        [ -n "$dialogo" ] && moldura "$dialogo"
    }
    if espera 10 acha_dialogo; then
        sleep 0.3
        moldura "$dialogo" && dentro "$etapa, About dialog"
        xdotool key Return
    else
        falha "$etapa: \"Sobre...\" opened no dialog"
    fi
    [ -n "$pid_painel" ] && kill "$pid_painel" 2>/dev/null
    termina
    trap - EXIT
    pid_kopla='' pid_openbox='' pid_xvfb='' dir=''
}

cenario 1024x768 0 1.5
cenario 1024x768 $PAINEL 1.5
cenario 1280x720 0 1.5
cenario 1280x720 $PAINEL 1.5
cenario 1366x768 0 1.5
cenario 1366x768 $PAINEL 1.5
cenario 1920x1080 0 2
cenario 1920x1080 $PAINEL 2
# 2 fits only without the panel.
cenario 1600x900 0 2
cenario 1600x900 $PAINEL 1.75
# A netbook.
cenario 1024x600 0 1.25
cenario 1024x600 $PAINEL 1.25

if [ "$falhas" -ne 0 ]; then
    echo "$falhas check(s) failed"
    exit 1
fi
echo "passed: --projetor picks the largest factor that fits, centred inside the work area, with and without a panel"
