#!/usr/bin/env bash
# A copied picture outlives the program, in a real X server under openbox with a clipboard
# manager (gerente-da-area.py): after a launch and Ctrl+C, the program is ended by "&Sair"
# (Alt+S), by openbox's Alt+F4 and by a close box's request (WM_DELETE_WINDOW); each time it
# must end with status 0 and hand the clipboard over, so that the manager then serves the same
# PNG and the launch's line.
#
# Usage: copia-apos-saida.sh KOPLA
# Exit status: 0 passed, 1 failed, 77 skipped (a tool or python3-xlib is missing).
set -uo pipefail

kopla=${1:?usage: copia-apos-saida.sh KOPLA}
aqui=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source-path=SCRIPTDIR source=comum.sh
source "$aqui/comum.sh"
readonly LINHA='Ângulo 45; Velocidade Inicial 20 m/s; Gravidade 9,8 m/s²; Tempo no ar 2,886 segundos; Altura máxima = 10,204 metros; Alcance = 40,816 metros; Escala (metro/pixel) 1 : 7'

requer Xvfb xdotool xwininfo xwd convert cmp xclip openbox xprop python3
if ! /usr/bin/python3 -c 'import Xlib' 2>/dev/null; then
    echo "SKIP: python3-xlib is not installed"
    exit $SKIP
fi

inicia_xvfb
inicia_openbox
xdotool mousemove 0 0
/usr/bin/python3 "$aqui/gerente-da-area.py" "$dir/gerente-pronto" >"$dir/gerente.log" 2>&1 &
pid_gerente=$!
trap 'kill "$pid_gerente" 2>/dev/null; wait "$pid_gerente" 2>/dev/null; termina' EXIT
espera 10 test -s "$dir/gerente-pronto" || {
    echo "FAIL: the clipboard manager did not start"
    cat "$dir/gerente.log"
    exit 1
}

texto_copiado() { xclip -selection clipboard -o 2>/dev/null; }
texto_e() { [ "$(texto_copiado)" = "$1" ]; }

cenario() { # modo (sair | gerente | fechar)
    local modo=$1 etapa status
    case $modo in
    sair) etapa='Alt+S' ;;
    gerente) etapa="openbox's Alt+F4" ;;
    fechar) etapa='WM_DELETE_WINDOW' ;;
    esac
    # Someone else's text on the clipboard first: what the manager serves later is this run's.
    printf 'antes' | xclip -selection clipboard -i >/dev/null 2>&1
    inicia_kopla "$kopla" LC_ALL=pt_BR.UTF-8
    acha_janela
    foca "$janela" || falha "$etapa: could not focus the window"
    digita_lancamento 45 20
    espera_pixel 31 380 "$AMARELO" || falha "$etapa: no trajectory after 45, 20, Enter"
    xdotool key ctrl+c
    if ! espera 5 texto_e "$LINHA"; then
        falha "$etapa: Ctrl+C did not copy the launch's line"
        return
    fi
    xclip -selection clipboard -t image/png -o >"$dir/copiada.png" 2>/dev/null
    case $modo in
    sair) xdotool key alt+s ;;
    gerente) xdotool key alt+F4 ;;
    fechar) python3 "$aqui/fecha-janela.py" "$janela" || falha "$etapa: no close request sent" ;;
    esac
    if ! espera 10 eval '! vivo "$pid_kopla"'; then
        falha "$etapa: the program still runs"
        kill "$pid_kopla"
    fi
    wait "$pid_kopla"
    status=$?
    pid_kopla=''
    [ "$status" -eq 0 ] || falha "$etapa: the program ended with status $status"
    # The program is gone: whatever the clipboard holds now, the manager serves.
    texto_e "$LINHA" ||
        falha "$etapa: after the end the clipboard's text is \"$(texto_copiado)\" ($(tail -n 1 "$dir/gerente.log"))"
    if ! xclip -selection clipboard -t image/png -o >"$dir/guardada.png" 2>/dev/null; then
        falha "$etapa: after the end the clipboard has no image/png ($(tail -n 1 "$dir/gerente.log"))"
    elif ! cmp -s "$dir/copiada.png" "$dir/guardada.png"; then
        falha "$etapa: the PNG kept by the manager differs from the one copied"
    fi
}

cenario sair
cenario gerente
cenario fechar

if [ "$falhas" -ne 0 ]; then
    echo "$falhas check(s) failed"
    cat "$dir/gerente.log"
    exit 1
fi
echo "passed: after Alt+S, Alt+F4 and WM_DELETE_WINDOW the clipboard manager holds the PNG and the line"
