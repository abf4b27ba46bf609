#!/usr/bin/env bash
# The program in a real X server, driven by real X11 key events: Xvfb without a window manager,
# xdotool for the keys, xwd and ImageMagick for the screenshots.
#
# Usage: janela-real.sh KOPLA
# Exit status: 0 passed, 1 failed, 77 skipped (a tool is missing).
set -uo pipefail

kopla=${1:?usage: janela-real.sh KOPLA}
readonly SKIP=77
readonly LARGURA=632 ALTURA=433
readonly TITULO='KOPLA - Balistrel'
readonly TITULO_AVISO='Erro na Entrada de Dados'

for ferramenta in Xvfb xdotool xwininfo xwd convert od; do
    if ! command -v "$ferramenta" >/dev/null 2>&1; then
        echo "SKIP: $ferramenta is not installed"
        exit $SKIP
    fi
done

dir=$(mktemp -d "${TMPDIR:-/tmp}/kopla-e2e.XXXXXX") || exit 1
pid_xvfb=''
pid_kopla=''
termina() {
    [ -n "$pid_kopla" ] && kill "$pid_kopla" 2>/dev/null
    [ -n "$pid_xvfb" ] && kill "$pid_xvfb" 2>/dev/null
    [ -n "$pid_kopla" ] && wait "$pid_kopla" 2>/dev/null
    [ -n "$pid_xvfb" ] && wait "$pid_xvfb" 2>/dev/null
    rm -rf "$dir"
}
trap termina EXIT

falhas=0
falha() {
    echo "FAIL: $*"
    falhas=$((falhas + 1))
}

# Runs the command every 0.1 s until it succeeds or the seconds run out.
espera() {
    local limite=$(($(date +%s%N) + $1 * 1000000000))
    shift
    until "$@"; do
        [ "$(date +%s%N)" -ge "$limite" ] && return 1
        sleep 0.1
    done
}

# Xvfb picks a free display itself and writes its number to the given descriptor.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
pid_xvfb=$!
if ! espera 10 test -s "$dir/display"; then
    echo "FAIL: Xvfb did not start"
    cat "$dir/xvfb.log"
    exit 1
fi
export DISPLAY=":$(head -n 1 "$dir/display")"

runtime="$dir/runtime"
mkdir -m 700 "$runtime"
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" QT_SCALE_FACTOR=1 "$kopla" >"$dir/kopla.log" 2>&1 &
pid_kopla=$!

acha_janela() {
    janela=$(xdotool search --onlyvisible --name "^${TITULO}\$" 2>/dev/null | head -n 1)
    [ -n "$janela" ]
}
if ! espera 10 acha_janela; then
    echo "FAIL: no window captioned \"$TITULO\""
    cat "$dir/kopla.log"
    exit 1
fi

# Place and size: no window manager, so no frame, and the window is its client area.
campo() { sed -n "s/^ *$1: *//p" "$2"; }
xwininfo -root >"$dir/raiz.txt"
xwininfo -id "$janela" >"$dir/janela.txt"
tela_l=$(campo Width "$dir/raiz.txt")
tela_a=$(campo Height "$dir/raiz.txt")
x0=$(campo 'Absolute upper-left X' "$dir/janela.txt")
y0=$(campo 'Absolute upper-left Y' "$dir/janela.txt")
l=$(campo Width "$dir/janela.txt")
a=$(campo Height "$dir/janela.txt")
[ "$l" = "$LARGURA" ] && [ "$a" = "$ALTURA" ] || falha "client area ${l}x${a}, not ${LARGURA}x${ALTURA}"
# Centred: the margins on either side differ by at most the odd pixel.
margem_x=$((tela_l - l - 2 * x0))
margem_y=$((tela_a - a - 2 * y0))
[ "${margem_x#-}" -le 1 ] && [ "${margem_y#-}" -le 1 ] ||
    falha "window at $x0,$y0 (${l}x${a}) is not centred on the ${tela_l}x${tela_a} screen"

# The screen's pixels of the client area, 3 bytes a pixel, row by row.
captura() {
    xwd -root -silent | convert xwd:- -crop "${LARGURA}x${ALTURA}+${x0}+${y0}" +repage \
        -depth 8 "rgb:$dir/tela.rgb"
}
# The colour of client pixel (x, y) in the last capture, as rrggbb.
pixel() {
    od -An -tx1 -j $((3 * ($2 * LARGURA + $1))) -N 3 "$dir/tela.rgb" | tr -d ' \n'
}
# Captures until client pixel (x, y) has the colour.
espera_pixel() {
    local x=$1 y=$2 cor=$3
    pixel_e() { captura && [ "$(pixel "$x" "$y")" = "$cor" ]; }
    espera 10 pixel_e
}
guarda_tela() {
    convert -size "${LARGURA}x${ALTURA}" -depth 8 "rgb:$dir/tela.rgb" "$PWD/e2e-$1.png" 2>/dev/null &&
        echo "  screenshot kept in $PWD/e2e-$1.png"
}

readonly BRANCO=ffffff AMARELO=ffff00 NAVY=000080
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
        obtida=$(pixel $ponto)
        [ "$obtida" = "$cor" ] || falha "$etapa: pixel ($ponto) is $obtida, not $cor"
    done
    [ "$falhas" -eq "$antes" ]
}

# At start: a navy plot.
espera_pixel 30 200 $NAVY || falha "the plot is not navy at start"
confere "at start" $NAVY "${eixos[@]}" "${parabola[@]}" || guarda_tela inicio

# No window manager: give the window the keyboard focus directly.
xdotool windowfocus --sync "$janela" || falha "could not focus the window"
xdotool type --delay 40 45
xdotool key Tab
xdotool type --delay 40 20
xdotool key Return
if espera_pixel 31 380 $AMARELO; then
    ok=0
    confere "after 45, 20, Enter" $BRANCO "${eixos[@]}" || ok=1
    confere "after 45, 20, Enter" $AMARELO "${parabola[@]}" || ok=1
    confere "after 45, 20, Enter" $NAVY "${fora[@]}" || ok=1
    [ $ok -eq 0 ] || guarda_tela grafico
else
    falha "no trajectory after 45, 20, Enter"
    guarda_tela grafico
fi

# Clear through its access key.
xdotool key alt+l
if espera_pixel 31 380 $NAVY; then
    confere "after Alt+L" $NAVY "${eixos[@]}" "${parabola[@]}" "${fora[@]}" || guarda_tela limpo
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
