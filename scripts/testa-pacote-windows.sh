#!/usr/bin/env bash
# The Windows packages as a school's IT and a teacher get them, under Wine, in a Windows of their
# own (a fresh WINEPREFIX): an older MSI installed silently and upgraded in place by this one, a
# downgrade refused, the files, Start-menu shortcuts and Apps & features entry in their places,
# every DLL import answered by the program's folder or by Windows, the program's icon, version
# record and --version, a launch typed into its window in a private X server (openbox), the plot
# equal to the Linux amd64 picture, a silent uninstall that leaves nothing behind, and the zip
# unpacked on a "USB stick" (drive E:) drawing the same plot. Pictures are kept in build-win/.
# Environment: BUILD_WIN (build-win), JOBS.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
raiz=$PWD
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/comum.sh
source tests/e2e/comum.sh
# shellcheck source-path=SCRIPTDIR source=pacote-comum.sh
source scripts/pacote-comum.sh

bash scripts/setup.sh windows || exit 1
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
requer "$wine" "$wineserver" wixl msiinfo unzip x86_64-w64-mingw32-objdump strings wrestool Xvfb \
    openbox xdotool xwininfo xwd convert compare od

build=$(realpath -m "${BUILD_WIN:-build-win}")
msi=$build/kopla-$versao-x64.msi
zip=$build/kopla-$versao-win64.zip
versao_antiga=1.1.99
autor=$(campo_cmake KOPLA_AUTOR)
executavel=$(campo_cmake KOPLA_EXECUTAVEL).exe

make --no-print-directory windows JOBS="${JOBS:-2}" >"$raiz/windows-pacote.log" 2>&1 || {
    tail -n 40 "$raiz/windows-pacote.log"
    echo "FAIL: make windows (windows-pacote.log)"
    exit 1
}
mv -f "$raiz/windows-pacote.log" "$build/pacote.log"
for f in "$msi" "$zip"; do [ -f "$f" ] || { echo "FAIL: no $f"; exit 1; }; done

inicia_xvfb
inicia_openbox
export WINEPREFIX=$dir/wine WINEDEBUG=-all WINEARCH=win64
# No Mono or Gecko (nothing here needs them, and Wine would offer to download them), and no
# menu entries written into this machine's desktop for the shortcuts the MSI makes.
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='
encerra_wine() { "$wineserver" -k 2>/dev/null; "$wineserver" -w 2>/dev/null; }
trap 'encerra_wine; termina' EXIT
"$wine" wineboot -i >"$dir/wineboot.log" 2>&1 || { cat "$dir/wineboot.log"; echo "FAIL: wineboot"; exit 1; }
# The Brazilian user the program is for: Windows's own locale set to Portuguese (Brazil), as the
# Linux picture's is (decimal comma).
internacional='HKCU\Control Panel\International'
for par in Locale=00000416 LocaleName=pt-BR 'sDecimal=,' 'sThousand=.'; do
    "$wine" reg add "$internacional" /v "${par%%=*}" /d "${par#*=}" /f >/dev/null 2>&1 ||
        falha "could not set ${par%%=*} in $internacional"
done
"$wineserver" -w
c=$WINEPREFIX/drive_c
sistema=$c/windows/system32
instalado="$c/Program Files/$TITULO"
desinstalacao='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
antes=$dir/antes.txt
(cd "$c" && find . | LC_ALL=C sort) >"$antes"

msiexec() { # log arguments...
    local log=$1
    shift
    "$wine" msiexec "$@" /qn /l*v "$(winepath -w "$log")" >/dev/null 2>&1
}
winepath() { "$wine" winepath "$@" 2>/dev/null | tr -d '\r'; }
# The Apps & features entries named like the program, one "key|version|publisher" a line.
entradas() {
    "$wine" reg query "$desinstalacao" /s 2>/dev/null | tr -d '\r' | awk -v nome="$TITULO" '
        /^HKEY_/ { if (achou) print chave "|" versao "|" editor; chave = $0; achou = 0; versao = editor = "" }
        $1 == "DisplayName" && substr($0, index($0, "REG_SZ") + 10) == nome { achou = 1 }
        $1 == "DisplayVersion" { versao = substr($0, index($0, "REG_SZ") + 10) }
        $1 == "Publisher" { editor = substr($0, index($0, "REG_SZ") + 10) }
        END { if (achou) print chave "|" versao "|" editor }'
}
# The folder the installer resolved for a directory property, as this machine sees it.
pasta_do_log() { # log property
    winepath -u "$(tr -d '\r\0' <"$1" | sed -n "s/^Property(S): $2 = //p" | tail -n 1)"
}

# An older build: the same folder plus a file the new version no longer has, at a lower version.
antiga=$dir/antiga/kopla-$versao_antiga-win64
mkdir -p "$dir/antiga"
unzip -q "$zip" -d "$dir/antiga" && mv "$dir/antiga/kopla-$versao-win64" "$antiga"
echo "$versao_antiga" >"$antiga/so-na-antiga.txt"
bash scripts/faz-pacote-windows.sh --msi "$antiga" "$versao_antiga" "$dir/kopla-$versao_antiga-x64.msi" \
    >"$dir/msi-antiga.log" 2>&1 || { cat "$dir/msi-antiga.log"; echo "FAIL: the older MSI did not build"; exit 1; }

msiexec "$dir/antiga.log" /i "$dir/kopla-$versao_antiga-x64.msi" ||
    falha "msiexec /i kopla-$versao_antiga-x64.msi /qn (the older one)"
[ -f "$instalado/so-na-antiga.txt" ] || falha "the older version is not in $instalado"
[ "$(entradas | cut -d'|' -f2)" = "$versao_antiga" ] ||
    falha "Apps & features after the older install: $(entradas)"

# The current one over it: one entry, its version, its files and none of the old ones.
msiexec "$dir/instala.log" /i "$(winepath -w "$msi")" || falha "msiexec /i kopla-$versao-x64.msi /qn"
lista=$(entradas)
[ "$(wc -l <<<"$lista")" = 1 ] || falha "Apps & features lists $(wc -l <<<"$lista") entries: $lista"
IFS='|' read -r chave versao_instalada editor <<<"$lista"
[ "$versao_instalada" = "$versao" ] || falha "Apps & features shows version \"$versao_instalada\""
[ "$editor" = "$autor" ] || falha "Apps & features shows publisher \"$editor\""
pacote=$dir/pacote
unzip -q "$zip" -d "$pacote"
diff -r "$pacote/kopla-$versao-win64" "$instalado" >"$dir/diff.txt" ||
    { cat "$dir/diff.txt"; falha "$instalado does not hold exactly the zip's files"; }

# The icon: the package's ARPPRODUCTICON, which Windows Installer keeps for the entry.
msiinfo export "$msi" Property | tr -d '\r' | grep -qx $'ARPPRODUCTICON\tkopla.ico' ||
    falha "the MSI sets no ARPPRODUCTICON"
icone=$("$wine" reg query 'HKCR\Installer\Products' /s 2>/dev/null | tr -d '\r' |
    sed -n 's/^ *ProductIcon *REG_SZ *//p' | head -n 1)
if [ -z "$icone" ]; then
    falha "Windows Installer kept no product icon"
else
    cmp -s "$(winepath -u "$icone")" data/icones/kopla.ico || falha "the product icon $icone is not data/icones/kopla.ico"
fi

# A downgrade is refused and leaves the current version in place.
if msiexec "$dir/rebaixa.log" /i "$dir/kopla-$versao_antiga-x64.msi"; then
    falha "kopla-$versao_antiga-x64.msi installed over $versao"
fi
[ "$(entradas | cut -d'|' -f2)" = "$versao" ] || falha "after the refused downgrade: $(entradas)"

# The Start menu's entries, where the installer put them (Wine resolves the per-machine
# ProgramMenuFolder to the user's own menu), each starting the installed program.
menu=$(pasta_do_log "$dir/instala.log" ProgramMenuFolder)
alvo="C:\\Program Files\\$TITULO\\$executavel"
for atalho in "$TITULO" "$TITULO (projetor)"; do
    lnk=$menu/$atalho.lnk
    if [ -f "$lnk" ]; then
        textos=$({ strings -a "$lnk"; strings -a -el "$lnk"; })
        grep -qixF "$alvo" <<<"$textos" || falha "$atalho.lnk does not start $alvo"
        if [ "$atalho" = "$TITULO" ]; then
            grep -qx -- '--projetor' <<<"$textos" && falha "$atalho.lnk passes --projetor"
        else
            grep -qx -- '--projetor' <<<"$textos" || falha "$atalho.lnk does not pass --projetor"
        fi
    else
        falha "no Start-menu shortcut \"$lnk\""
    fi
done
guia="C:\\Program Files\\$TITULO\\guia\\guia-do-professor.html"
if [ -f "$menu/Guia do professor.lnk" ]; then
    textos=$({ strings -a "$menu/Guia do professor.lnk"; strings -a -el "$menu/Guia do professor.lnk"; })
    grep -qixF "$guia" <<<"$textos" || falha "Guia do professor.lnk does not open $guia"
    [ -f "$instalado/guia/guia-do-professor.html" ] && [ -f "$instalado/guia/guia-do-professor.md" ] ||
        falha "the teacher's guide is not installed in $instalado/guia"
else
    falha "no Start-menu shortcut \"$menu/Guia do professor.lnk\""
fi

# Every DLL import of every program and DLL shipped is answered by the program's folder or by
# Windows itself (its DLLs, or an API set, which its loader maps to them); every DLL beside the
# program is imported by something shipped (Qt's plugins, which Qt loads by name, live in their
# own folders).
tem() { [[ $2 == [Aa][Pp][Ii]-[Mm][Ss]-[Ww][Ii][Nn]-* ]] && [ "$1" = "$sistema" ] ||
    [ -n "$(find "$1" -maxdepth 1 -iname "$2" -print -quit)" ]; }
importadas=$dir/importadas.txt
: >"$importadas"
while read -r binario; do
    while read -r dll; do
        echo "${dll,,}" >>"$importadas"
        tem "$instalado" "$dll" || tem "$sistema" "$dll" ||
            falha "${binario#"$instalado"/} imports $dll, found neither beside the program nor in Windows"
    done < <(x86_64-w64-mingw32-objdump -p "$binario" | sed -n 's/^[[:space:]]*DLL Name: //p')
done < <(find "$instalado" -type f \( -iname '*.exe' -o -iname '*.dll' \))
for dll in "$instalado"/*.dll; do
    grep -qxF "$(basename "${dll,,}")" "$importadas" || falha "$(basename "$dll") is shipped but nothing imports it"
done
for plugin in platforms/qwindows.dll styles/qwindowsvistastyle.dll; do
    [ -f "$instalado/$plugin" ] || falha "no Qt plugin $plugin"
done
[ -n "$(find "$instalado/translations" -name 'qtbase_pt_BR.qm' 2>/dev/null)" ] ||
    falha "no Qt translations in $instalado/translations"

# The program's own icon and version record, as Explorer shows them (data/kopla.rc.in).
wrestool -x -t14 "$instalado/$executavel" >"$dir/programa.ico" 2>/dev/null
[ "$(compare -metric AE "$dir/programa.ico" data/icones/kopla.ico null: 2>&1)" = 0 ] ||
    falha "$executavel does not carry data/icones/kopla.ico"
registro=$(strings -n 1 -a -el "$instalado/$executavel")
for par in "ProductVersion=$versao" "CompanyName=$autor" "ProductName=$(campo_cmake KOPLA_NOME_LONGO)" \
    "OriginalFilename=$executavel"; do
    grep -A1 -xF "${par%%=*}" <<<"$registro" | tail -n 1 | grep -qxF "${par#*=}" ||
        falha "the version record of $executavel has no ${par%%=*} \"${par#*=}\""
done

saida=$(timeout 60 "$wine" "$instalado/$executavel" --version 2>/dev/null | tr -d '\r')
[ "$saida" = "kopla $versao" ] || falha "kopla.exe --version printed \"$saida\""

# The window under a window manager (openbox): its client area at the designed size, and a
# launch typed in drawn; the picture is kept in build-win/.
KOPLA_ENVOLTORIO=$wine inicia_kopla "$instalado/$executavel"
acha_janela
if [ "$l" != "$LARGURA" ] || [ "$a" != "$ALTURA" ]; then
    falha "window ${l}x${a}, not ${LARGURA}x${ALTURA}"
fi
lanca_45_20
if espera_pixel 31 380 "$AMARELO"; then
    sleep 1
    captura
    convert -size "${LARGURA}x${ALTURA}" -depth 8 "rgb:$dir/tela.rgb" "$build/lancamento-windows.png"
else
    falha "no trajectory from the installed program after 45, 20, Enter"
    cat "$dir/kopla.log"
fi
kill "$pid_kopla" 2>/dev/null
wait "$pid_kopla" 2>/dev/null
pid_kopla=''

# The plot of the same launch (gravity 98) against the Linux amd64 picture, pixel for pixel,
# result labels included (tests/e2e/mesma-figura.sh, in an X server of its own with openbox).
mesma_figura() { # name program
    local pasta
    pasta=$(mktemp -d "$dir/figura.XXXXXX")
    if ! (cd "$pasta" && KOPLA_ENVOLTORIO=$wine bash "$raiz/tests/e2e/mesma-figura.sh" "$2" openbox) >"$pasta/log" 2>&1; then
        cat "$pasta/log"
        falha "$1: the plot differs from the Linux amd64 picture"
        [ -f "$pasta/e2e-mesma-figura.png" ] && cp "$pasta/e2e-mesma-figura.png" "$build/figura-$1.png"
    fi
}
mesma_figura msi "$instalado/$executavel"

# Uninstalled: no entry, no folder, no shortcut, no key of ours, and the same files on C: as
# before the first install, less Windows Installer's own cache folder (there from the start on
# Windows, made by the first install under Wine).
msiexec "$dir/remove.log" /x "$(winepath -w "$msi")" || falha "msiexec /x kopla-$versao-x64.msi /qn"
[ -z "$(entradas)" ] || falha "Apps & features still lists $(entradas)"
[ ! -e "$instalado" ] || falha "$instalado left behind"
for atalho in "$TITULO" "$TITULO (projetor)" "Guia do professor"; do
    [ ! -e "$menu/$atalho.lnk" ] || falha "shortcut $atalho.lnk left behind"
done
"$wine" reg query "HKLM\\Software\\$(campo_cmake KOPLA_NOME_CURTO)" >/dev/null 2>&1 &&
    falha "HKLM\\Software\\$(campo_cmake KOPLA_NOME_CURTO) left behind"
"$wine" reg query "$chave" >/dev/null 2>&1 && falha "$chave left behind"
(cd "$c" && find . | LC_ALL=C sort) | grep -vx './windows/Installer' | diff "$antes" - >"$dir/restos.txt" ||
    { cat "$dir/restos.txt"; falha "the uninstall left C: different from before the install"; }

# The zip, unpacked on a stick the program has never seen (drive E:), runs as it is.
mkdir -p "$dir/pendrive"
ln -s "$dir/pendrive" "$WINEPREFIX/dosdevices/e:"
unzip -q "$zip" -d "$dir/pendrive"
unidade="E:\\kopla-$versao-win64\\$executavel"
[ -f "$dir/pendrive/kopla-$versao-win64/$executavel" ] || falha "no $executavel in the zip's folder"
saida=$(timeout 60 "$wine" "$unidade" --version 2>/dev/null | tr -d '\r')
[ "$saida" = "kopla $versao" ] || falha "E:\\...\\$executavel --version printed \"$saida\""
mesma_figura zip "$unidade"

[ "$falhas" -eq 0 ] && echo "PASS: packages $(basename "$msi") and $(basename "$zip")" ||
    echo "FAIL: $falhas check(s)"
[ "$falhas" -eq 0 ]
