#!/usr/bin/env bash
# The arm64 package (for a Raspberry Pi with Debian 12), cross-built here: checked by lintian,
# its control fields and file list read back, its program an arm64 binary that, run under
# qemu-user against the arm64 sysroot, answers --version and draws a launch in a private X
# server. When the amd64 package of the same tree is in build-deb/ (scripts/testa-pacote.sh
# leaves it there), both must hold the same files, depend on the same packages, and draw the
# same pixels.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
raiz=$PWD
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/comum.sh
source tests/e2e/comum.sh
# shellcheck source-path=SCRIPTDIR source=pacote-comum.sh
source scripts/pacote-comum.sh

requer dpkg-buildpackage lintian dpkg-deb file readelf qemu-aarch64 Xvfb xdotool xwininfo xwd convert compare od

deb="build-deb/kopla_${versao}_arm64.deb"
deb_amd64="build-deb/kopla_${versao}_amd64.deb"

mkdir -p build-deb
bash scripts/faz-pacote.sh arm64 >build-deb/pacote-arm64.log 2>&1 || {
    tail -n 40 build-deb/pacote-arm64.log
    echo "FAIL: the arm64 package did not build (build-deb/pacote-arm64.log)"
    exit 1
}
[ -f "$deb" ] || { echo "FAIL: no $deb"; exit 1; }
# The link into the libraries' cache, resolved: the sysroot's dpkg database names real paths.
sysroot_dir=$(realpath "$raiz/build-sysroot-arm64")

lintian --fail-on error,warning --info "$deb" || falha "lintian complains about $deb"

# The control fields.
for par in "Package=kopla" "Version=$versao" "Architecture=arm64" "Section=education"; do
    valor=$(dpkg-deb -f "$deb" "${par%%=*}")
    [ "$valor" = "${par#*=}" ] || falha "${par%%=*}: \"$valor\", not \"${par#*=}\""
done

# The files: each where a desktop looks for it, and the same list as the amd64 package's.
arquivos=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | sort)
while read -r f; do
    grep -qxF ".$f" <<<"$arquivos" || falha "$f is not in $deb"
done < <(arquivos_do_pacote)
if [ -f "$deb_amd64" ]; then
    diff <(dpkg-deb -c "$deb_amd64" | awk '{ print $6 }' | sort) - <<<"$arquivos" ||
        falha "the arm64 and amd64 packages hold different files"
fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/kopla-deb-arm64.XXXXXX") || exit 1
trap 'termina' EXIT
dpkg-deb -x "$deb" "$dir/raiz"
programa=$dir/raiz/usr/bin/kopla
descricao=$(file -b "$programa")
grep -q 'ELF 64-bit LSB .*ARM aarch64' <<<"$descricao" || falha "usr/bin/kopla is \"$descricao\""

# Depends: exactly the packages of the libraries the binary loads (found in the sysroot's own
# package database), plus the fonts the window is drawn with and Qt's own translations.
nomes_dependencias() { tr ',' '\n' | sed 's/(.*//; s/:.*//; s/^ *//; s/ *$//' | grep -v '^$' | sort -u; }
dependencias=$(dpkg-deb -f "$deb" Depends | nomes_dependencias)
esperadas=$( {
    readelf -d "$programa" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | while read -r so; do
        caminho=$(find "$sysroot_dir/sysroot/lib/aarch64-linux-gnu" \
            "$sysroot_dir/sysroot/usr/lib/aarch64-linux-gnu" -maxdepth 1 -name "$so" | head -n 1)
        [ -n "$caminho" ] || { echo "sem-dono:$so"; continue; }
        dpkg-query --admindir="$sysroot_dir/dpkg" --search "$caminho" 2>/dev/null |
            sed 's/:.*//' | head -n 1
    done
    echo fonts-liberation2
    echo fonts-dejavu-core
    echo qt6-translations-l10n
} | sort -u)
[ "$dependencias" = "$esperadas" ] ||
    falha "Depends names ${dependencias//$'\n'/ }; the binary needs ${esperadas//$'\n'/ }"
if [ -f "$deb_amd64" ]; then
    [ "$(dpkg-deb -f "$deb_amd64" Depends | nomes_dependencias)" = "$dependencias" ] ||
        falha "the arm64 and amd64 packages depend on different packages"
fi

# The arm64 program under qemu-user, with the sysroot's libraries.
export KOPLA_ENVOLTORIO="$raiz/scripts/qemu-arm64.sh $sysroot_dir/sysroot"
saida=$(timeout 60 "$raiz/scripts/qemu-arm64.sh" "$sysroot_dir/sysroot" "$programa" --version 2>&1)
[ "$saida" = "kopla $versao" ] || falha "kopla --version under qemu printed \"$saida\""

# Its window, and the launch of 45° at 20 m/s drawn (the emulator is slow to start: 60 s).
inicia_xvfb
inicia_kopla "$programa"
acha_janela
[ "$l" = "$LARGURA" ] && [ "$a" = "$ALTURA" ] || falha "window ${l}x${a}, not ${LARGURA}x${ALTURA}"
lanca_45_20
pixel_amarelo() { captura && [ "$(pixel 31 380)" = "$AMARELO" ]; }
if espera 60 pixel_amarelo; then
    sleep 1
    captura
    convert -size "${LARGURA}x${ALTURA}" -depth 8 "rgb:$dir/tela.rgb" "$raiz/build-deb/lancamento-arm64.png"
    # The same digits and pixels as the amd64 program's picture of the same launch.
    if [ -f build-deb/lancamento.png ]; then
        diferentes=$(compare -metric AE build-deb/lancamento.png build-deb/lancamento-arm64.png \
            null: 2>&1)
        [ "$diferentes" = 0 ] ||
            falha "$diferentes pixels differ from the amd64 package's picture (build-deb/lancamento*.png)"
    fi
else
    falha "no trajectory from the arm64 program after 45, 20, Enter"
    cat "$dir/kopla.log"
fi

[ "$falhas" -eq 0 ] && echo "PASS: package $deb" || echo "FAIL: $falhas check(s)"
[ "$falhas" -eq 0 ]
