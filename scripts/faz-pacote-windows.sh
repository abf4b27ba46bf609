#!/usr/bin/env bash
# Makes the Windows packages from the cross build in build-win/ (make windows):
#   build-win/kopla-<version>-win64.zip  the program's folder, to run from anywhere (a USB stick);
#   build-win/kopla-<version>-x64.msi    the same folder as a per-machine Windows Installer package.
# The DLLs shipped are those the program and the Qt plugins it loads import, followed through
# the DLLs found in the Qt prefix and the MinGW runtime's folders; whatever is not found there
# is Windows's own (scripts/testa-pacote-windows.sh checks both under Wine).
# Usage: scripts/faz-pacote-windows.sh
#        scripts/faz-pacote-windows.sh --msi FOLDER VERSION OUTPUT   (an MSI of any folder, at any
#        version: the package test builds an older one to upgrade from)
# Environment: BUILD_WIN (build-win).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath -m "${BUILD_WIN:-build-win}")
# shellcheck source-path=SCRIPTDIR source=pacote-comum.sh
source scripts/pacote-comum.sh

bash scripts/setup.sh windows
for ferramenta in wixl wixl-heat zip x86_64-w64-mingw32-objdump x86_64-w64-mingw32-strip; do
    command -v "$ferramenta" >/dev/null || { echo "$ferramenta is not installed (scripts/setup.sh windows)" >&2; exit 1; }
done
cache=$build/CMakeCache.txt
[ -f "$cache" ] || { echo "No $cache: make windows first." >&2; exit 1; }
valor_cache() { sed -n "s/^$1:[A-Z]*=//p" "$cache" | head -n 1; }

# The Windows Installer package of FOLDER at VERSION: the product from data/kopla.wxs.in (as CMake
# wrote it), the files from a fragment listing FOLDER, one component a file.
monta_msi() { # folder version output
    local pasta versao_msi saida trabalho
    pasta=$(realpath "$1") versao_msi=$2 saida=$(realpath -m "$3")
    trabalho=$(mktemp -d "${TMPDIR:-/tmp}/kopla-msi.XXXXXX")
    sed "s/^\( *<?define Versao = \)\"[^\"]*\"/\1\"$versao_msi\"/" "$build/data/kopla.wxs" >"$trabalho/kopla.wxs"
    grep -qF "<?define Versao = \"$versao_msi\"?>" "$trabalho/kopla.wxs" ||
        { echo "No Versao line in $build/data/kopla.wxs" >&2; exit 1; }
    cp data/icones/kopla.ico "$trabalho/"
    ln -s "$pasta" "$trabalho/programa"
    # wixl takes sources relative to the folder it runs in.
    (
        cd "$trabalho"
        find programa/ -type f | LC_ALL=C sort |
            wixl-heat --var var.Fonte --directory-ref INSTALLDIR --component-group Arquivos --win64 \
                -p programa/ >arquivos.wxs
        wixl -a x64 -D Fonte=programa -D Win64=yes -D Icone=kopla.ico -o "$saida" kopla.wxs arquivos.wxs
    )
    rm -rf "$trabalho"
}

if [ "${1:-}" = --msi ]; then
    [ $# -eq 4 ] || { echo "Usage: $0 --msi FOLDER VERSION OUTPUT" >&2; exit 2; }
    monta_msi "$2" "$3" "$4"
    exit 0
fi

programa=$build/inicio/$(campo_cmake KOPLA_EXECUTAVEL).exe
[ -f "$programa" ] || { echo "No $programa: make windows first." >&2; exit 1; }
[ -f "$build/data/kopla.wxs" ] || { echo "No $build/data/kopla.wxs: configure build-win again." >&2; exit 1; }

# The Qt prefix the build was made against, and the MinGW runtime's DLLs.
qt=$(valor_cache Qt6_DIR)
qt=${qt%/lib/cmake/Qt6}
compilador=$(sed -n 's/^set(CMAKE_CXX_COMPILER "\(.*\)")$/\1/p' "$build"/CMakeFiles/*/CMakeCXXCompiler.cmake | head -n 1)
[ -x "$compilador" ] || { echo "No C++ compiler named in $build/CMakeFiles" >&2; exit 1; }
pastas_dll=("$qt/bin" "$(dirname "$("$compilador" -print-libgcc-file-name)")" /usr/x86_64-w64-mingw32/lib)
# The plugins Qt loads by name at start: the Windows platform and the native widget style.
plugins=(platforms/qwindows.dll styles/qwindowsvistastyle.dll)

nome=kopla-$versao-win64
pasta=$build/pacote/$nome
rm -rf "$build/pacote"
mkdir -p "$pasta"

importa() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'; }
acha_dll() { # name: its path in the DLL folders, whatever the case of the import
    local d
    for d in "${pastas_dll[@]}"; do
        find "$d" -maxdepth 1 -type f -iname "$1" -print -quit
    done | head -n 1
}

# Breadth first through the imports; each DLL found is copied beside the program once.
de_pacotes=() # those of this machine's packages (the MinGW runtime)
fila=("$programa")
cp "$programa" "$pasta/"
for p in "${plugins[@]}"; do
    [ -f "$qt/plugins/$p" ] || { echo "No Qt plugin $qt/plugins/$p" >&2; exit 1; }
    mkdir -p "$pasta/$(dirname "$p")"
    cp "$qt/plugins/$p" "$pasta/$p"
    fila+=("$qt/plugins/$p")
done
while [ ${#fila[@]} -gt 0 ]; do
    binario=${fila[0]}
    fila=("${fila[@]:1}")
    while read -r dll; do
        caminho=$(acha_dll "$dll")
        [ -n "$caminho" ] || continue # Windows's own
        destino=$pasta/$(basename "$caminho")
        [ -e "$destino" ] && continue
        cp "$caminho" "$destino"
        [[ $caminho == "$qt"/* ]] || de_pacotes+=("$caminho")
        fila+=("$caminho")
    done < <(importa "$binario")
done
# The version's date, not the clock, goes into every stripped file's header and every file's
# date, so that the same build gives the same zip.
data=$(date -u -d "$(campo_cmake KOPLA_DATA_VERSAO) 12:00:00" +%s)
find "$pasta" -iname '*.dll' -o -iname '*.exe' | while read -r b; do
    SOURCE_DATE_EPOCH=$data x86_64-w64-mingw32-strip --strip-unneeded "$b"
done

# The faces the window is drawn with, which the build put beside the program with their
# licences, and Qt's own texts in Portuguese.
fontes=$(dirname "$programa")/fonts
compgen -G "$fontes/*.ttf" >/dev/null || { echo "No fonts in $fontes" >&2; exit 1; }
cp -r "$fontes" "$pasta/fonts"
mkdir -p "$pasta/translations"
cp /usr/share/qt6/translations/qtbase_pt*.qm "$pasta/translations/"

# The teacher's guide, as written and as a page that any browser opens (the Start menu's "Guia do
# professor"), with every picture it shows.
mkdir -p "$pasta/guia"
cp docs/guia-do-professor.md "$pasta/guia/"
figuras=$(/usr/bin/python3 scripts/guia-html.py docs/guia-do-professor.md "$pasta/guia/guia-do-professor.html") || {
    echo "Could not write the guide's page (python3-markdown)" >&2
    exit 1
}
for figura in $figuras; do
    cp "docs/$figura" "$pasta/guia/"
done

# The licences: the program's, and Debian's copyright file of each source the folder holds code
# or data from (the MinGW runtime's DLLs by their packages; Qt, GMP and MPFR, built here from
# Debian's sources, by a package of the same source on this machine).
licencas=$pasta/licencas
mkdir -p "$licencas"
cp LICENSE "$licencas/kopla.txt"
copyright() { # package, name of the copy
    cp "/usr/share/doc/$1/copyright" "$licencas/$2.txt"
}
da_fonte() { # source package: an installed binary package of it that carries the copyright file
    local p
    for p in $(dpkg-query -W -f '${source:Package} ${Package} ${db:Status-Abbrev}\n' |
        awk -v f="$1" '$1 == f && $3 == "ii" { print $2 }'); do
        if [ -f "/usr/share/doc/$p/copyright" ]; then
            echo "$p"
            return
        fi
    done
}
for fonte in qt6-base gmp mpfr4 qt6-translations; do
    p=$(da_fonte "$fonte")
    [ -n "$p" ] || { echo "No installed package of $fonte carries its copyright file" >&2; exit 1; }
    copyright "$p" "$fonte"
done
for dll in "${de_pacotes[@]}"; do
    p=$(dpkg -S "$dll" | head -n 1 | cut -d: -f1)
    copyright "$p" "$p"
done

find "$pasta" -exec touch -d "@$data" {} +
rm -f "$build/$nome.zip"
(cd "$build/pacote" && find "$nome" | LC_ALL=C sort | zip -q -X -9 "$build/$nome.zip" -@)

monta_msi "$pasta" "$versao" "$build/kopla-$versao-x64.msi"
echo "$build/$nome.zip"
echo "$build/kopla-$versao-x64.msi"
