#!/usr/bin/env bash
# Copying the picture in a real X server (Xvfb, no window manager) with real X11 key and mouse
# events: after a launch, Ctrl+C, the plot's context menu on a right click and on the Menu key
# each put on the clipboard a PNG equal to the plot area of a screenshot and the launch's line,
# and leave the window as it was; in the Open state Ctrl+C copies only a field's text.
#
# Usage: copia-real.sh KOPLA
# Exit status: 0 passed, 1 failed, 77 skipped (a tool is missing).
set -uo pipefail

kopla=${1:?usage: copia-real.sh KOPLA}
# shellcheck source-path=SCRIPTDIR source=comum.sh
source "$(dirname "${BASH_SOURCE[0]}")/comum.sh"

# The plot area: between the command panel (rows 0 to 59) and the status bar (from row 414).
readonly TOPO=60 ALTURA_AREA=354
readonly LINHA='Ângulo 45; Velocidade Inicial 20 m/s; Gravidade 9,8 m/s²; Tempo no ar 2,886 segundos; Altura máxima = 10,204 metros; Alcance = 40,816 metros; Escala (metro/pixel) 1 : 7'
readonly SENTINELA='sentinela'

requer Xvfb xdotool xwininfo xwd convert identify od cmp xclip
inicia_xvfb
# A comma locale for the program; Qt reads it even where the C library lacks it.
inicia_kopla "$kopla" LC_ALL=pt_BR.UTF-8
acha_janela

texto_copiado() { xclip -selection clipboard -o 2>/dev/null; }
# The clipboard taken by xclip, which serves it until another owner takes it.
poe_sentinela() {
    printf '%s' "$SENTINELA" | xclip -selection clipboard -i >/dev/null 2>&1
    espera 5 sentinela_posta || falha "could not put the sentinel on the clipboard"
}
sentinela_posta() { [ "$(texto_copiado)" = "$SENTINELA" ]; }
texto_e() { [ "$(texto_copiado)" = "$1" ]; }

# A window of the program other than the main one: the context menu.
menu=''
acha_menu() {
    menu=$(xdotool search --onlyvisible --pid "$pid_kopla" 2>/dev/null | grep -vx "$janela" |
        head -n 1)
    [ -n "$menu" ]
}
sem_menu() { ! acha_menu; }

# The plot area of the last capture, 3 bytes a pixel.
recorta_area() { # file
    tail -c +$((TOPO * LARGURA * 3 + 1)) "$dir/tela.rgb" | head -c $((ALTURA_AREA * LARGURA * 3)) >"$1"
}

# The clipboard holds the line and a PNG equal to the plot area of the screenshot.
confere_copia() { # etapa
    local etapa=$1
    if ! espera 5 texto_e "$LINHA"; then
        falha "$etapa: the clipboard's text is \"$(texto_copiado)\", not the launch's line"
        return
    fi
    if ! xclip -selection clipboard -t image/png -o >"$dir/copia.png" 2>"$dir/xclip.log"; then
        falha "$etapa: no image/png on the clipboard: $(cat "$dir/xclip.log")"
        return
    fi
    local tamanho
    tamanho=$(identify -format '%wx%h' "$dir/copia.png" 2>/dev/null)
    [ "$tamanho" = "${LARGURA}x${ALTURA_AREA}" ] ||
        falha "$etapa: the image is ${tamanho:-no PNG}, not ${LARGURA}x${ALTURA_AREA}"
    convert "$dir/copia.png" -depth 8 "rgb:$dir/copia.rgb"
    if ! cmp -s "$dir/area.rgb" "$dir/copia.rgb"; then
        falha "$etapa: the image differs from the plot area of the screenshot"
        cp "$dir/copia.png" "$PWD/e2e-copia.png" && echo "  copy kept in $PWD/e2e-copia.png"
        guarda_tela copia-tela
    fi
}

# The window looks as it did before the copy.
confere_tela_igual() { # etapa
    captura
    cmp -s "$dir/tela.rgb" "$dir/antes.rgb" || {
        falha "$1: the window changed"
        guarda_tela depois
    }
}

# A launch with real keys: 45, Tab, 20, Enter.
xdotool windowfocus --sync "$janela" || falha "could not focus the window"
digita_lancamento 45 20
espera_pixel 31 380 "$AMARELO" || {
    falha "no trajectory after 45, 20, Enter"
    exit 1
}
# The labels are painted with the picture; let the repaint settle before the reference capture.
sleep 0.5
captura
cp "$dir/tela.rgb" "$dir/antes.rgb"
recorta_area "$dir/area.rgb"

# Ctrl+C with the focus on the window.
poe_sentinela
xdotool key ctrl+c
confere_copia "Ctrl+C"
confere_tela_igual "Ctrl+C"

# A right click over the plot, then the item's access letter.
poe_sentinela
xdotool mousemove --window "$janela" 316 216 click 3
if espera 5 acha_menu; then
    xdotool key c
    espera 5 sem_menu || falha "the menu stayed open after its item"
    confere_copia "right click, C"
else
    falha "no context menu on a right click over the plot"
fi
confere_tela_igual "right click, C"

# A right click over the command panel offers nothing.
xdotool mousemove --window "$janela" 316 30 click 3
sleep 0.5
if acha_menu; then
    falha "a menu opened on a right click over the command panel"
    xdotool key Escape
fi

# The Menu key, then Enter on the item it readies.
poe_sentinela
xdotool key Menu
if espera 5 acha_menu; then
    xdotool key Return
    espera 5 sem_menu || falha "the menu stayed open after Enter"
    confere_copia "Menu, Enter"
else
    falha "no context menu on the Menu key"
fi
confere_tela_igual "Menu, Enter"

# Open again (Alt+L): the focus is in the empty angle field. There Ctrl+C copies the field's
# text; on the Graph button it copies nothing.
xdotool key alt+l
espera_pixel 31 380 "$NAVY" || falha "Alt+L did not clear the plot"
poe_sentinela
xdotool type --delay 40 45
xdotool key ctrl+a ctrl+c
espera 5 texto_e 45 || falha "Ctrl+C in the angle field gave \"$(texto_copiado)\", not 45"
xclip -selection clipboard -o -t TARGETS 2>/dev/null | grep -q '^image/' &&
    falha "Ctrl+C in the angle field put an image on the clipboard"
poe_sentinela
xdotool key Tab Tab Tab ctrl+c
sleep 0.5
sentinela_posta || falha "Ctrl+C on the Graph button in the Open state copied \"$(texto_copiado)\""

if [ "$falhas" -ne 0 ]; then
    echo "$falhas check(s) failed"
    exit 1
fi
echo "passed: Ctrl+C, the right-click menu and the Menu key copy the plot area and the line"
