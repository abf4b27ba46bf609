# What the end-to-end scripts share: a private Xvfb, with or without a window manager (openbox),
# the program started in it, its window found by caption, the screen's pixels of its client area,
# and what the window manager says of a window: its frame and its caption.
# Sourced by a bash script that runs under `set -uo pipefail`.
# shellcheck shell=bash
# The colours, janela, l, a are for the sourcing script; the inner functions run through espera.
# shellcheck disable=SC2034,SC2317

readonly SKIP=77
readonly LARGURA=632 ALTURA=433
readonly TITULO='KOPLA - Balistrel'
readonly BRANCO=ffffff AMARELO=ffff00 NAVY=000080

# Skips the test (status 77) when one of the tools is missing.
requer() {
    local ferramenta
    for ferramenta in "$@"; do
        if ! command -v "$ferramenta" >/dev/null 2>&1; then
            echo "SKIP: $ferramenta is not installed"
            exit $SKIP
        fi
    done
}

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

dir=''
pid_xvfb=''
pid_kopla=''
pid_openbox=''
termina() {
    local pid
    for pid in "$pid_kopla" "$pid_openbox" "$pid_xvfb"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null
    done
    for pid in "$pid_kopla" "$pid_openbox" "$pid_xvfb"; do
        [ -n "$pid" ] && wait "$pid" 2>/dev/null
    done
    [ -n "$dir" ] && rm -rf "$dir"
}

# A scratch directory and an X server of our own, both gone when the script ends.
inicia_xvfb() { # [screen size, 1024x768]
    local tela=${1:-1024x768}
    dir=$(mktemp -d "${TMPDIR:-/tmp}/kopla-e2e.XXXXXX") || exit 1
    trap termina EXIT
    # Xvfb picks a free display itself and writes its number to the given descriptor. Without
    # -noreset it resets whenever its last client leaves, and a client that connects meanwhile
    # is refused.
    Xvfb -displayfd 3 -screen 0 "${tela}x24" -nolisten tcp -noreset 3>"$dir/display" \
        2>"$dir/xvfb.log" &
    pid_xvfb=$!
    if ! espera 10 test -s "$dir/display"; then
        echo "FAIL: Xvfb did not start"
        cat "$dir/xvfb.log"
        exit 1
    fi
    DISPLAY=":$(head -n 1 "$dir/display")"
    export DISPLAY
    mkdir -m 700 "$dir/runtime"
}

# openbox on our X server, with its system-wide configuration (none of the user's), until the
# script ends. Ready once it names itself on the root window and has published the work area:
# on a loaded machine the work area comes a moment after the name, and a program started in
# between finds none.
inicia_openbox() {
    XDG_CONFIG_HOME="$dir/config" XDG_CACHE_HOME="$dir/cache" openbox --sm-disable \
        >"$dir/openbox.log" 2>&1 &
    pid_openbox=$!
    gerente() {
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
            xprop -root _NET_WORKAREA 2>/dev/null | grep -q ' = '
    }
    if ! espera 10 gerente; then
        echo "FAIL: openbox did not start"
        cat "$dir/openbox.log"
        exit 1
    fi
}

# Gives a window the keyboard focus: through the window manager when there is one. Done once X's
# input focus is on it, where the keys go: under Wine the program takes the focus itself, a
# moment after the window manager has made its window the active one, and keys typed meanwhile
# are lost.
foca() { # janela
    if [ -n "$pid_openbox" ]; then
        xdotool windowactivate --sync "$1" || return 1
    else
        xdotool windowfocus --sync "$1" || return 1
    fi
    tem_o_foco() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
    espera 5 tem_o_foco "$1"
}

# The window's frame as the window manager reports it (_NET_FRAME_EXTENTS: left, right, top,
# bottom), around its client area; sets mx, my, ml, ma (place and size) and mt (the top, the
# title bar). Fails when the window manager has not framed it.
moldura() { # janela
    local info extensoes esquerda direita baixo
    info=$(xwininfo -id "$1") || return 1
    extensoes=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
    [ -n "$extensoes" ] || return 1
    IFS=, read -r esquerda direita mt baixo <<<"$extensoes"
    mx=$(($(campo 'Absolute upper-left X' <(echo "$info")) - esquerda))
    my=$(($(campo 'Absolute upper-left Y' <(echo "$info")) - mt))
    ml=$(($(campo Width <(echo "$info")) + esquerda + direita))
    ma=$(($(campo Height <(echo "$info")) + mt + baixo))
}

# The caption as the window manager shows it (_NET_WM_NAME).
nome_da_janela() { # janela
    xprop -id "$1" _NET_WM_NAME 2>/dev/null | sed -n 's/^[^=]* = "\(.*\)"$/\1/p'
}

# The width in pixels of the caption that openbox drew in the window's title bar (run moldura
# first): the columns of light text pixels between the title bar's icon on the left and its
# three buttons on the right.
largura_do_titulo() { # janela
    import -window root "$dir/titulo.png" &&
        convert "$dir/titulo.png" -crop "${ml}x${mt}+${mx}+${my}" +repage -colorspace gray \
            -threshold 85% -negate txt:- |
        awk -F'[,:]' -v de=$((mt + 4)) -v ate=$((ml - 3 * mt)) \
            'NR > 1 && $1 >= de && $1 <= ate && /gray\(0\)|#000000|black/ { print $1 }' |
        sort -n | awk 'NR == 1 { p = $1 } { u = $1 } END { print (NR ? u - p + 1 : 0) }'
}

# A launch typed as a user types it, into the focused window: the angle, Tab, the speed, Enter.
digita_lancamento() { # angulo velocidade
    xdotool type --delay 40 "$1"
    xdotool key Tab
    xdotool type --delay 40 "$2"
    xdotool key Return
}

# Alive: neither gone nor a zombie waiting to be reaped.
vivo() { # pid
    local estado
    { read -r _ _ estado _ <"/proc/$1/stat"; } 2>/dev/null && [ "$estado" != Z ]
}

# executable [VARIABLE=VALUE...]; in a cross build KOPLA_ENVOLTORIO holds the emulator's command,
# its words split at blanks.
inicia_kopla() {
    # shellcheck disable=SC2086
    env "${@:2}" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$dir/runtime" QT_SCALE_FACTOR=1 \
        ${KOPLA_ENVOLTORIO:-} "$1" \
        >"$dir/kopla.log" 2>&1 &
    pid_kopla=$!
}

# Waits for the main window of the program last started; sets janela (its id) and x0, y0, l, a
# (its place and size).
acha_janela() {
    procura() {
        janela=$(xdotool search --all --onlyvisible --pid "$pid_kopla" --name "^${TITULO}\$" \
            2>/dev/null | head -n 1)
        [ -n "$janela" ]
    }
    procura_enquanto_vivo() { procura || ! vivo "$pid_kopla"; }
    # An emulator (qemu, Wine) starts the program more slowly: Wine's first program also starts
    # its background services.
    local segundos=10
    [ -n "${KOPLA_ENVOLTORIO:-}" ] && segundos=60
    if ! espera "$segundos" procura_enquanto_vivo || [ -z "$janela" ]; then
        echo "FAIL: no window captioned \"$TITULO\""
        if ! vivo "$pid_kopla"; then
            wait "$pid_kopla"
            echo "the program had ended, status $?"
        fi
        cat "$dir/kopla.log"
        exit 1
    fi
    # The program centres itself once it is shown, and on a loaded machine (Wine above all) that
    # move can land after the window is found: its place is taken once it stays put.
    local antes=''
    parado() {
        xwininfo -id "$janela" >"$dir/janela.txt" 2>/dev/null || return 1
        local agora
        agora=$(grep -E 'Absolute upper-left|Width|Height' "$dir/janela.txt")
        [ "$agora" = "$antes" ] && return 0
        antes=$agora
        sleep 0.3
        return 1
    }
    espera "$segundos" parado || echo "note: the window was still moving after $segundos s"
    x0=$(campo 'Absolute upper-left X' "$dir/janela.txt")
    y0=$(campo 'Absolute upper-left Y' "$dir/janela.txt")
    l=$(campo Width "$dir/janela.txt")
    a=$(campo Height "$dir/janela.txt")
}

# A field of xwininfo's report.
campo() { sed -n "s/^ *$1: *//p" "$2"; }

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
