#!/usr/bin/env bash
# How the program ends, in a real X server (Xvfb, without a window manager or under openbox):
# "&Sair" through a real Alt+S key event, and the close request a window manager's close box
# sends (WM_DELETE_WINDOW), each from the Open state and from the Locked state after a run; under
# openbox also its own close, Alt+F4. Every time the process must end within a few seconds, with
# status 0, and show no box on the way.
#
# Usage: saida-real.sh KOPLA [openbox]
# Exit status: 0 passed, 1 failed, 77 skipped (a tool is missing; without python3 only the
# close requests are skipped, and the rest still fails the test if it fails).
set -uo pipefail

kopla=${1:?usage: saida-real.sh KOPLA [openbox]}
gerente=${2:-}
aqui=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source-path=SCRIPTDIR source=comum.sh
source "$aqui/comum.sh"
readonly SEGUNDOS_PARA_TERMINAR=5

requer Xvfb xdotool xwininfo xwd convert od
[ "$gerente" = openbox ] && requer openbox xprop
tem_python=1
command -v python3 >/dev/null 2>&1 || tem_python=0

# Waits for the program to end and checks its status. While it runs, no window of it other
# than the main one may show: a box would mean a question or an error on the way out.
confere_fim() { # etapa
    local etapa=$1 caixa status
    local limite=$(($(date +%s%N) + SEGUNDOS_PARA_TERMINAR * 1000000000))
    while vivo "$pid_kopla"; do
        caixa=$(xdotool search --onlyvisible --pid "$pid_kopla" 2>/dev/null | grep -vx "$janela" |
            head -n 1)
        if [ -n "$caixa" ]; then
            falha "$etapa: a window \"$(xdotool getwindowname "$caixa")\" showed"
            break
        fi
        if [ "$(date +%s%N)" -ge "$limite" ]; then
            falha "$etapa: the program still runs after $SEGUNDOS_PARA_TERMINAR s"
            break
        fi
        sleep 0.1
    done
    if vivo "$pid_kopla"; then
        kill "$pid_kopla"
        wait "$pid_kopla"
        cat "$dir/kopla.log"
    else
        wait "$pid_kopla"
        status=$?
        [ "$status" -eq 0 ] || {
            falha "$etapa: the program ended with status $status"
            cat "$dir/kopla.log"
        }
    fi
    pid_kopla=''
}

cenario() { # modo (sair | fechar | gerente) estado (aberta | bloqueada)
    local modo=$1 estado=$2 etapa
    case $modo in
    sair) etapa='Alt+S' ;;
    fechar) etapa='WM_DELETE_WINDOW' ;;
    gerente) etapa="openbox's Alt+F4" ;;
    esac
    case $estado in
    aberta) etapa+=' in the Open state' ;;
    bloqueada) etapa+=' in the Locked state' ;;
    esac
    inicia_kopla "$kopla"
    acha_janela
    espera_pixel 30 200 "$NAVY" || falha "$etapa: the plot is not navy at start"
    foca "$janela" || falha "$etapa: could not focus the window"
    if [ "$estado" = bloqueada ]; then
        digita_lancamento 45 20
        # The trajectory's first pixel: the run was accepted and the inputs are locked.
        espera_pixel 31 380 "$AMARELO" || falha "$etapa: no trajectory after 45, 20, Enter"
    fi
    case $modo in
    sair) xdotool key alt+s ;;
    fechar) python3 "$aqui/fecha-janela.py" "$janela" || falha "$etapa: no close request sent" ;;
    gerente) xdotool key alt+F4 ;;
    esac
    confere_fim "$etapa"
}

inicia_xvfb
[ "$gerente" = openbox ] && inicia_openbox
# The pointer away from the window: a tooltip would count as a window that showed.
xdotool mousemove 0 0
cenario sair aberta
cenario sair bloqueada
if [ $tem_python -eq 1 ]; then
    cenario fechar aberta
    cenario fechar bloqueada
fi
if [ "$gerente" = openbox ]; then
    cenario gerente aberta
    cenario gerente bloqueada
fi

if [ "$falhas" -ne 0 ]; then
    echo "$falhas check(s) failed"
    exit 1
fi
if [ $tem_python -eq 0 ]; then
    echo "SKIP: python3 is not installed, so no close request was sent (Alt+S passed)"
    exit "$SKIP"
fi
echo "passed${gerente:+ under $gerente}: Alt+S and WM_DELETE_WINDOW${gerente:+ and Alt+F4}, from the Open and the Locked window, end with status 0"
