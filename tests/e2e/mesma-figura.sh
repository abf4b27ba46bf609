#!/usr/bin/env bash
# The plot of 45°, 20 m/s, gravity 98 as the screen shows it, in a real X server (Xvfb), against
# the picture of the Linux amd64 program (figura-45-20-98.png, the plot's part of the window:
# below the buttons, above the status bar). Every build must show it pixel for pixel: axes, trace
# and the two result labels. The differing pixels are counted apart inside the labels' boxes and
# outside them, and the screen's plot is kept beside the test when they differ.
#
# Usage: mesma-figura.sh KOPLA [openbox]  (FIGURA_NOVA=1: write the reference from this build)
# Under Wine a window takes keys only with a window manager: give openbox there.
# Exit status: 0 passed, 1 failed, 77 skipped (a tool is missing).
set -uo pipefail

kopla=${1:?usage: mesma-figura.sh KOPLA [openbox]}
gerente=${2:-}
aqui=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=comum.sh
source "$aqui/comum.sh"
referencia=$aqui/figura-45-20-98.png
readonly TOPO=60 BASE=414 # the plot's rows on screen: below the buttons' panel, above the status bar
# The result labels of this launch (left, top, as the golden scenario records them), each given
# the widest box its text could take.
readonly ROTULOS="172,288,220,16 157,385,220,16"

requer Xvfb xdotool xwininfo xwd convert od python3
inicia_xvfb
if [ "$gerente" = openbox ]; then
    requer openbox xprop
    inicia_openbox
fi
# The Brazilian user the program is for: decimal comma.
inicia_kopla "$kopla" LC_ALL=pt_BR.UTF-8
acha_janela
espera_pixel 30 200 "$NAVY" || falha "the plot is not navy at start"
foca "$janela" || falha "could not focus the window"
digita_lancamento 45 20
espera_pixel 31 380 "$AMARELO" || falha "no trajectory after 45, 20, Enter"
# The labels are shown after the trace: the same screen twice in a row.
estavel() {
    cp "$dir/tela.rgb" "$dir/antes.rgb" && sleep 0.3 && captura && cmp -s "$dir/antes.rgb" "$dir/tela.rgb"
}
espera 10 estavel || falha "the window kept changing after the launch"
[ "$falhas" -eq 0 ] || exit 1

convert -size "${LARGURA}x${ALTURA}" -depth 8 "rgb:$dir/tela.rgb" -crop "${LARGURA}x$((BASE - TOPO))+0+${TOPO}" \
    +repage "$dir/figura.png"
if [ -n "${FIGURA_NOVA:-}" ]; then
    cp "$dir/figura.png" "$referencia" && echo "reference written: $referencia"
    exit 0
fi
convert "$referencia" -depth 8 "rgb:$dir/referencia.rgb"
convert "$dir/figura.png" -depth 8 "rgb:$dir/figura.rgb"
python3 - "$dir/referencia.rgb" "$dir/figura.rgb" "$LARGURA" "$TOPO" "$ROTULOS" <<'FIM' || falha "the plot differs from the Linux amd64 picture"
import sys
ref, obt = (open(f, "rb").read() for f in sys.argv[1:3])
largura, topo = int(sys.argv[3]), int(sys.argv[4])
caixas = [tuple(map(int, c.split(","))) for c in sys.argv[5].split()]
if len(ref) != len(obt):
    sys.exit(f"plot of {len(obt)} bytes, the reference has {len(ref)}")
dentro = fora = 0
primeiro = None
for i in range(0, len(ref), 3):
    if ref[i:i + 3] != obt[i:i + 3]:
        x, y = (i // 3) % largura, (i // 3) // largura + topo
        if any(l <= x < l + w and t <= y < t + h for l, t, w, h in caixas):
            dentro += 1
        else:
            fora += 1
            primeiro = primeiro or (x, y)
print(f"differing pixels: {fora} outside the result labels, {dentro} inside them"
      + (f" (first outside at {primeiro[0]},{primeiro[1]})" if primeiro else ""))
sys.exit(1 if fora or dentro else 0)
FIM
if [ "$falhas" -ne 0 ]; then
    cp "$dir/figura.png" "$PWD/e2e-mesma-figura.png" && echo "  the screen's plot kept in $PWD/e2e-mesma-figura.png"
    exit 1
fi
echo "the plot equals the Linux amd64 picture"
