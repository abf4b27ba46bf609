#!/usr/bin/env bash
# The program in a real X server, driven by real X11 key events: Xvfb, without a window manager
# or under openbox; xdotool for the keys, xwd, import and ImageMagick for the screenshots, xprop
# for what the window manager says of the windows.
#
# Usage: janela-real.sh KOPLA [openbox]
# Exit status: 0 passed, 1 failed, 77 skipped (a tool is missing).
set -uo pipefail

kopla=${1:?usage: janela-real.sh KOPLA [openbox]}
gerente=${2:-}
aqui=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source-path=SCRIPTDIR source=comum.sh
source "$aqui/comum.sh"
readonly TITULO_AVISO='Erro na Entrada de Dados'

requer Xvfb xdotool xwininfo xwd convert od
[ "$gerente" = openbox ] && requer openbox xprop import python3 xclip
inicia_xvfb
[ "$gerente" = openbox ] && inicia_openbox
inicia_kopla "$kopla"
acha_janela

xwininfo -root >"$dir/raiz.txt"
tela_l=$(campo Width "$dir/raiz.txt")
tela_a=$(campo Height "$dir/raiz.txt")
[ "$l" = "$LARGURA" ] && [ "$a" = "$ALTURA" ] || falha "client area ${l}x${a}, not ${LARGURA}x${ALTURA}"
# Centred: the whole window, its frame where a window manager gives it one; the margins on either
# side differ by at most the odd pixel.
if [ "$gerente" = openbox ]; then
    espera 10 moldura "$janela" || falha "openbox gave the window no frame"
    [ "$(nome_da_janela "$janela")" = "$TITULO" ] ||
        falha "the window manager shows the caption \"$(nome_da_janela "$janela")\""
    [ "$ma" -gt "$a" ] || falha "the frame (${ml}x${ma}) has no title bar"
else
    mx=$x0 my=$y0 ml=$l ma=$a
fi
# Under Wine the program centres the frame Windows would draw, whose caption is taller than
# openbox's, and which nobody draws without a window manager: what X shows is then off by up to
# that caption's height (23 pixels) from top to bottom, never from side to side.
folga_y=1
case ${KOPLA_ENVOLTORIO:-} in *wine*) folga_y=24 ;; esac
centrada() { # x y largura altura
    local margem_x=$((tela_l - $3 - 2 * $1)) margem_y=$((tela_a - $4 - 2 * $2))
    [ "${margem_x#-}" -le 1 ] && [ "${margem_y#-}" -le "$folga_y" ]
}
# The window manager may place the frame once more after it is shown.
if [ "$gerente" = openbox ]; then
    centrada_agora() { moldura "$janela" && centrada "$mx" "$my" "$ml" "$ma"; }
    espera 5 centrada_agora
    acha_janela
fi
centrada "$mx" "$my" "$ml" "$ma" ||
    falha "window at $mx,$my (${ml}x${ma} with its frame) is not centred on the ${tela_l}x${tela_a} screen"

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

foca "$janela" || falha "could not focus the window"
digita_lancamento 45 20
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

if [ "$gerente" = openbox ]; then
    # Each box under the window manager: its caption, as openbox shows it, whole in the title bar
    # (as wide as openbox draws the same caption in a window surely wide enough), and the box
    # within the screen.
    # The width openbox gives a caption in a window surely wide enough for it.
    largura_de_referencia() { # caption
        local id='' pid_ref
        python3 "$aqui/janela-de-referencia.py" "$1" 800 >"$dir/referencia" &
        pid_ref=$!
        tem_id() { id=$(head -n 1 "$dir/referencia" 2>/dev/null) && [ -n "$id" ]; }
        if espera 10 tem_id && espera 5 moldura "$id"; then
            foca "$id"
            sleep 0.5
            largura_do_titulo "$id"
        else
            echo 0
        fi
        kill "$pid_ref" 2>/dev/null
        wait "$pid_ref" 2>/dev/null
    }
    caixa=''
    acha_caixa() {
        caixa=$(xdotool search --onlyvisible --pid "$pid_kopla" 2>/dev/null | grep -vx "$janela" |
            head -n 1)
        [ -n "$caixa" ]
    }
    confere_caixa() { # name caption
        local nome=$1 titulo=$2 visto largura
        if ! espera 15 acha_caixa; then
            falha "$nome: no box"
            return
        fi
        espera 5 moldura "$caixa" || falha "$nome: openbox gave the box no frame"
        visto=$(nome_da_janela "$caixa")
        [ "$visto" = "$titulo" ] || falha "$nome: the box's caption is \"$visto\", not \"$titulo\""
        foca "$caixa"
        sleep 0.5
        largura=$(largura_do_titulo "$caixa")
        local inteira caixa_ml=$ml
        inteira=$(largura_de_referencia "$titulo")
        [ "$inteira" -gt 0 ] || falha "$nome: no caption drawn in the reference window"
        [ $((largura - inteira)) -ge -1 ] && [ $((largura - inteira)) -le 1 ] ||
            falha "$nome: the caption takes ${largura} px of the title bar, ${inteira} px whole (box ${caixa_ml} px wide)"
        [ "$mx" -ge 0 ] && [ "$my" -ge 0 ] && [ $((mx + ml)) -le "$tela_l" ] &&
            [ $((my + ma)) -le "$tela_a" ] ||
            falha "$nome: the box (${ml}x${ma} at $mx,$my) passes the screen's edge"
        foca "$caixa"
        # GUARDA_CAIXAS: a folder where each box is kept as a picture, frame included.
        if [ -n "${GUARDA_CAIXAS:-}" ]; then
            sleep 0.5
            import -window root "$dir/caixa.png" &&
                convert "$dir/caixa.png" -crop "${ml}x${ma}+${mx}+${my}" +repage \
                    "$GUARDA_CAIXAS/$nome.png"
        fi
        xdotool key Return
        sumiu() { ! xdotool search --onlyvisible --pid "$pid_kopla" 2>/dev/null | grep -qx "$caixa"; }
        espera 5 sumiu || falha "$nome: Enter did not close the box"
    }

    confere_caixa caixa-falta-dado "$TITULO_AVISO"
    foca "$janela"
    xdotool type --delay 40 0
    xdotool key Tab
    xdotool type --delay 40 5
    xdotool key Return
    confere_caixa caixa-dados-invalidos "$TITULO_AVISO"
    foca "$janela"
    xdotool key shift+Tab ctrl+a
    xdotool type --delay 40 45
    xdotool key Tab ctrl+a
    xdotool type --delay 40 4000000
    xdotool key Return
    confere_caixa caixa-nao-exibivel "$TITULO_AVISO"
    # A pasted text of 40 000 characters that is no number: the error box, captioned with the
    # program's name (its file's, without Windows's ".exe").
    python3 -c "print('2' + '0' * 39998 + 'x', end='')" | xclip -selection clipboard
    foca "$janela"
    xdotool key ctrl+a ctrl+v Return
    confere_caixa caixa-erro-longo "$(basename "$kopla" .exe)"
fi

# The keypad's decimal key (X11's KP_Decimal, a point on its cap) types the locale's separator:
# under a comma locale 44, KP_Decimal, 5 is 44,5 and launches; were the key refused, 445 would
# bring the second warning box.
kill "$pid_kopla"
wait "$pid_kopla" 2>/dev/null
inicia_kopla "$kopla" LC_ALL=pt_BR.UTF-8
acha_janela
espera_pixel 30 200 "$NAVY" || falha "comma locale: the plot is not navy at start"
foca "$janela" || falha "comma locale: could not focus the window"
xdotool type --delay 40 44
xdotool key KP_Decimal
xdotool type --delay 40 5
xdotool key Tab
xdotool type --delay 40 20
xdotool key Return
espera_pixel 31 380 "$AMARELO" || falha "comma locale: no trajectory after 44 KP_Decimal 5, 20, Enter"
xdotool search --onlyvisible --name "^${TITULO_AVISO}\$" >/dev/null 2>&1 &&
    falha "comma locale: 44 KP_Decimal 5 brought a warning box"

if [ "$falhas" -ne 0 ]; then
    echo "$falhas check(s) failed"
    exit 1
fi
echo "passed${gerente:+ under $gerente}: window ${l}x${a} at $x0,$y0; run, clear, refusal and the keypad's separator as expected"
