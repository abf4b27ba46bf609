#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine, with the Qt and MinGW DLLs on its path.
# Usage: wine-windows.sh PROGRAM [ARGUMENTS...]
# The emulator of the Windows build (cmake/x86_64-w64-mingw32.cmake); tests see KOPLA_EMULADOR=wine.
#
# - The Wine prefix is the build's own (WINE_PREFIXO in the nearest folder above the program that
#   holds a CMakeCache.txt, else the libraries' folder), made on first use without Wine's dialogs;
#   WINEPREFIX chooses another.
# - Wine keeps Unix variables named QT_* from Windows programs and hands WINEQT_* over as QT_*:
#   every QT_* variable goes over that way. QT_QPA_PLATFORM=xcb, the X11 display of the Linux
#   tests, is Wine's display there: the windows platform.
# - The libraries' DLLs are found through WINEPATH; the fonts the program ships come with it.
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
bibliotecas=${KOPLA_PREFIXO_WINDOWS:-$raiz/build-sysroot-windows}
prefixo=$bibliotecas/prefixo
[ -d "$prefixo/bin" ] || { echo "wine-windows.sh: no Windows libraries in $prefixo" >&2; exit 1; }
[ $# -ge 1 ] || { echo "usage: wine-windows.sh PROGRAM [ARGUMENTS...]" >&2; exit 2; }
programa=$1

# A Unix path as Wine sees it: drive Z: is the root.
windows() { local p; p=$(realpath -m "$1"); printf 'Z:%s' "${p//\//\\}"; }

if [ -z "${WINEPREFIX:-}" ]; then
  pasta=$(cd "$(dirname "$programa")" && pwd)
  while [ "$pasta" != / ] && [ ! -f "$pasta/CMakeCache.txt" ]; do pasta=$(dirname "$pasta"); done
  [ "$pasta" = / ] && pasta=$bibliotecas
  export WINEPREFIX=$pasta/wine-prefixo
fi
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko to install, no menu entries written into the user's desktop.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml,winemenubuilder.exe=}
export WINEARCH=win64

wine=/usr/lib/wine/wine64
# The prefix, once, whoever comes first (ctest starts many programs at once). The server is
# started here, apart from our caller's output: a server started by a program would inherit the
# program's pipes and keep ctest waiting on them after the program ends.
mkdir -p "$(dirname "$WINEPREFIX")"
{
  flock 9
  if [ ! -f "$WINEPREFIX/.pronto" ]; then
    "$wine" wineboot --init </dev/null >/dev/null 2>&1
    /usr/lib/wine/wineserver -w
    touch "$WINEPREFIX/.pronto"
  fi
} 9>"$WINEPREFIX.lock"
/usr/lib/wine/wineserver -p </dev/null >/dev/null 2>&1 &
wait $! || true

caminhos=("$prefixo/bin" /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib)
WINEPATH=$(for c in "${caminhos[@]}"; do windows "$c"; printf ';'; done)
export WINEPATH=${WINEPATH%;}

[ "${QT_QPA_PLATFORM:-}" = xcb ] && QT_QPA_PLATFORM=windows
export QT_PLUGIN_PATH
QT_PLUGIN_PATH=$(windows "$prefixo/plugins")
while IFS='=' read -r nome _; do
  case $nome in
    QT_*) export "WINE$nome=${!nome}" ;;
  esac
done < <(env | grep -a '^QT_[A-Za-z0-9_]*=')
export KOPLA_EMULADOR=wine
exec "$wine" "$@"
