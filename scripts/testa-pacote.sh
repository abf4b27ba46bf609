#!/usr/bin/env bash
# The Debian package as a teacher gets it: built, checked by lintian, installed with apt, its
# files in their places, the installed program started in a private X server (plain and through
# the desktop entry's projector action), then purged without leaving a file behind.
# Run as root (it installs and purges the package). Screenshots are kept in build-deb/.
# Usage: testa-pacote.sh [DEB]   with DEB, that package, built elsewhere, is tested as it is (on
#   Debian 13 by scripts/debian13.sh); its screenshots are kept beside it.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
raiz=$PWD
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/comum.sh
source tests/e2e/comum.sh
# shellcheck source-path=SCRIPTDIR source=pacote-comum.sh
source scripts/pacote-comum.sh

requer lintian Xvfb xdotool xwininfo xwd convert od python3 desktop-file-validate appstreamcli
[ "$(id -u)" -eq 0 ] || { echo "FAIL: run as root, it installs the package"; exit 1; }

if [ $# -gt 0 ]; then
    deb=$(realpath --relative-to=. "$1")
    [ -f "$deb" ] || { echo "FAIL: no $deb"; exit 1; }
    telas=$(dirname "$deb")
else
    requer dpkg-buildpackage
    deb="build-deb/kopla_${versao}_amd64.deb"
    telas=build-deb
    # make test has already run the unit tests.
    mkdir -p build-deb
    DEB_BUILD_OPTIONS=nocheck bash scripts/faz-pacote.sh amd64 >build-deb/pacote.log 2>&1 || {
        tail -n 40 build-deb/pacote.log
        echo "FAIL: the package did not build (build-deb/pacote.log)"
        exit 1
    }
    [ -f "$deb" ] || { echo "FAIL: no $deb"; exit 1; }
fi

# No error and no warning (docs/instalacao.md says what lintian reports).
lintian --fail-on error,warning --info "$deb" || falha "lintian complains about $deb"

export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq "./$deb" >/dev/null || { echo "FAIL: apt-get install ./$deb"; exit 1; }
trap 'apt-get purge -y -qq kopla >/dev/null 2>&1; termina' EXIT
lista=$(mktemp)
dpkg -L kopla >"$lista"

# The files, each where a desktop and a software centre look for it.
[ -x /usr/bin/kopla ] || falha "/usr/bin/kopla is not there"
entrada=/usr/share/applications/$id.desktop
metainfo=/usr/share/metainfo/$id.metainfo.xml
while read -r f; do
    [ -f "$f" ] && grep -qxF "$f" "$lista" || falha "$f is not installed by the package"
done < <(arquivos_do_pacote)
desktop-file-validate "$entrada" || falha "desktop-file-validate $entrada"
appstreamcli validate --no-net "$metainfo" >/dev/null || falha "appstreamcli validate $metainfo"

# The command line, where the program has one: it prints its name and version.
if saida=$(QT_QPA_PLATFORM=offscreen timeout 10 /usr/bin/kopla --version 2>/dev/null); then
    [ "$saida" = "kopla $versao" ] || falha "kopla --version printed \"$saida\""
else
    echo "note: /usr/bin/kopla --version did not answer (no command line yet)"
fi

# A screen that holds the projector's window, twice the size, whole.
inicia_xvfb 1920x1080
xwininfo -root >"$dir/raiz.txt"
tela_l=$(campo Width "$dir/raiz.txt")
tela_a=$(campo Height "$dir/raiz.txt")
# Centred: the margins on either side differ by at most the odd pixel, in the window's own
# pixels (the scale factor's device pixels each).
centrada() { # what scale
    local mx=$((tela_l - l - 2 * x0)) my=$((tela_a - a - 2 * y0))
    [ "${mx#-}" -le "$2" ] && [ "${my#-}" -le "$2" ] ||
        falha "$1 at $x0,$y0 (${l}x${a}) is not centred"
}
encerra_kopla() {
    kill "$pid_kopla"
    wait "$pid_kopla" 2>/dev/null
    pid_kopla=''
}

# The installed program: its window at the designed size, centred, and a launch drawn.
inicia_kopla /usr/bin/kopla
acha_janela
[ "$l" = "$LARGURA" ] && [ "$a" = "$ALTURA" ] || falha "window ${l}x${a}, not ${LARGURA}x${ALTURA}"
centrada "the window" 1
lanca_45_20
espera_pixel 31 380 "$AMARELO" || falha "no trajectory from /usr/bin/kopla after 45, 20, Enter"
convert -size "${LARGURA}x${ALTURA}" -depth 8 "rgb:$dir/tela.rgb" "$raiz/$telas/lancamento.png"
encerra_kopla
# The reference launch, pixel for pixel: the installed program against the Linux amd64 picture.
bash tests/e2e/mesma-figura.sh /usr/bin/kopla || falha "the installed program's plot differs from the reference"

# The projector action, its command line as the desktop runs it: everything twice the size.
exec_projetor=$(sed -n '/^\[Desktop Action projetor\]/,/^\[/s/^Exec=//p' "$entrada")
[ -n "$exec_projetor" ] || falha "the desktop entry has no projector action"
read -r -a comando <<<"$exec_projetor"
env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$dir/runtime" "${comando[@]}" >"$dir/kopla.log" 2>&1 &
pid_kopla=$!
acha_janela
[ "$l" = $((2 * LARGURA)) ] && [ "$a" = $((2 * ALTURA)) ] ||
    falha "projector window ${l}x${a}, not $((2 * LARGURA))x$((2 * ALTURA))"
centrada "the projector window" 2
# The plot's pixels doubled too: the trajectory's first pixel (31, 380) is a yellow 2x2 block
# at (62, 760), and the navy pixel above it (31, 379) a navy one.
cor() { convert "$dir/projetor.png" -format "%[hex:p{$1,$2}]" info: 2>/dev/null | cut -c1-6; }
projetor() {
    xwd -root -silent | convert xwd:- -crop "${l}x${a}+${x0}+${y0}" +repage "$dir/projetor.png" &&
        [ "$(cor 62 760)$(cor 63 761)" = "${AMARELO^^}${AMARELO^^}" ]
}
lanca_45_20
if espera 10 projetor; then
    [ "$(cor 62 758)$(cor 63 759)" = "${NAVY^^}${NAVY^^}" ] ||
        falha "projector window: the pixels above the trajectory's first are not navy"
else
    falha "projector window: no doubled trajectory after 45, 20, Enter"
fi
cp "$dir/projetor.png" "$raiz/$telas/projetor.png"
encerra_kopla

# Purged: the package is unknown to dpkg and none of its files is left; a folder is left only
# when another package owns it or something else lives in it.
apt-get purge -y -qq kopla >/dev/null || falha "apt-get purge kopla"
if dpkg-query -W -f='${Status}' kopla 2>/dev/null | grep -qv 'not-installed'; then
    falha "dpkg still knows kopla: $(dpkg-query -W -f='${Status}' kopla)"
fi
while read -r caminho; do
    if [ -d "$caminho" ]; then
        dpkg -S "$caminho" >/dev/null 2>&1 || [ -n "$(ls -A "$caminho")" ] ||
            falha "empty folder $caminho left behind"
    elif [ -e "$caminho" ] || [ -L "$caminho" ]; then
        falha "$caminho left behind"
    fi
done <"$lista"
rm -f "$lista"

[ "$falhas" -eq 0 ] && echo "PASS: package $deb" || echo "FAIL: $falhas check(s)"
[ "$falhas" -eq 0 ]
