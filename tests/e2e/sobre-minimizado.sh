#!/usr/bin/env bash
# The About dialog under openbox cannot leave the main window dead: it is transient for the main
# window (WM_TRANSIENT_FOR), and when the window manager minimises it anyway (xdotool
# windowminimize, as its title bar's button does) it comes back in sight at once; Enter then
# closes it and the main window takes its keys again (Alt+S ends the program, status 0).
#
# Usage: sobre-minimizado.sh KOPLA
# Exit status: 0 passed, 1 failed, 77 skipped (a tool is missing).
set -uo pipefail

kopla=${1:?usage: sobre-minimizado.sh KOPLA}
# shellcheck source-path=SCRIPTDIR source=comum.sh
source "$(dirname "${BASH_SOURCE[0]}")/comum.sh"

requer Xvfb xdotool xwininfo xwd convert od openbox xprop
inicia_xvfb
inicia_openbox
xdotool mousemove 0 0
inicia_kopla "$kopla"
acha_janela
foca "$janela" || falha "could not focus the window"

dialogo=''
acha_dialogo() {
    dialogo=$(xdotool search --onlyvisible --pid "$pid_kopla" --name '^KOPLA$' 2>/dev/null | grep -vx "$janela" |
        head -n 1)
    [ -n "$dialogo" ]
}
# "Sobre..." clicked with the mouse.
xdotool mousemove --window "$janela" 536 33 click 1
espera 10 acha_dialogo || {
    echo "FAIL: \"Sobre...\" opened no dialog"
    exit 1
}
transiente=$(xprop -id "$dialogo" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # //p')
[ -n "$transiente" ] && [ $((transiente)) -eq $((janela)) ] ||
    falha "the dialog is not transient for the main window (WM_TRANSIENT_FOR: ${transiente:-none})"

normal() {
    xprop -id "$dialogo" WM_STATE 2>/dev/null | grep -q 'window state: Normal' &&
        xwininfo -id "$dialogo" | grep -q 'IsViewable'
}
for vez in 1 2; do
    xdotool windowminimize "$dialogo"
    # Give the window manager the time to minimise it before looking for it again.
    sleep 0.5
    espera 5 normal || falha "minimised ($vez), the dialog did not come back"
done

xdotool windowactivate --sync "$dialogo" 2>/dev/null
xdotool key Return
sem_dialogo() { ! acha_dialogo; }
espera 5 sem_dialogo || falha "Enter did not close the dialog"
foca "$janela" || falha "could not focus the main window after the dialog"
xdotool key alt+s
espera 5 eval '! vivo "$pid_kopla"' || falha "the main window took no Alt+S after the dialog"
if ! vivo "$pid_kopla"; then
    wait "$pid_kopla"
    status=$?
    pid_kopla=''
    [ "$status" -eq 0 ] || falha "the program ended with status $status"
fi

if [ "$falhas" -ne 0 ]; then
    echo "$falhas check(s) failed"
    exit 1
fi
echo "passed: the About dialog is transient for the main window and comes back when minimised"
