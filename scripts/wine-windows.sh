#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine, with the Qt and MinGW DLLs on its path.
# Usage: wine-windows.sh PROGRAM [ARGUMENTS...]
# The emulator of the Windows build (cmake/x86_64-w64-mingw32.cmake); tests see KOPLA_EMULADOR=wine.
#
# - The Wine prefix is the build's own (wine-prefixo in the nearest folder above the program that
#   holds a CMakeCache.txt, else build-wine/wine-prefixo), made on first use without Wine's dialogs;
#   WINEPREFIX chooses another.
# - Wine keeps Unix variables named QT_* from Windows programs and hands WINEQT_* over as QT_*:
#   every QT_* variable goes over that way. QT_QPA_PLATFORM=xcb, the X11 display of the Linux
#   tests, is Wine's display there: the windows platform.
# - The libraries' DLLs are found through WINEPATH; the fonts the program ships come with it.
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
prefixo=${KOPLA_PREFIXO_WINDOWS:-$raiz/build-sysroot-windows}
[ -d "$prefixo/bin" ] || { echo "wine-windows.sh: no Windows libraries in $prefixo" >&2; exit 1; }
[ $# -ge 1 ] || { echo "usage: wine-windows.sh PROGRAM [ARGUMENTS...]" >&2; exit 2; }
programa=$1

# A Unix path as Wine sees it: drive Z: is the root.
windows() { local p; p=$(realpath -m "$1"); printf 'Z:%s' "${p//\//\\}"; }

if [ -z "${WINEPREFIX:-}" ]; then
  pasta=$(cd "$(dirname "$programa")" && pwd)
  while [ "$pasta" != / ] && [ ! -f "$pasta/CMakeCache.txt" ]; do pasta=$(dirname "$pasta"); done
  [ "$pasta" = / ] && pasta=$raiz/build-wine
  export WINEPREFIX=$pasta/wine-prefixo
fi
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko to install, no menu entries written into the user's desktop.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml,winemenubuilder.exe=}
export WINEARCH=win64

wine=/usr/lib/wine/wine64
# The prefix, once, whoever comes first (ctest starts many programs at once); then the server and
# Wine's background services (services.exe, winedevice, plugplay, svchost), started here with
# their output on /dev/null. Started by a program, they would inherit its standard output and
# error and keep open a pipe its caller reads until it ends (x=$(wine-windows.sh p), ctest).
mkdir -p "$(dirname "$WINEPREFIX")"
servicos_do_prefixo() {
  local p
  for p in $(pgrep -f '^C:.windows.system32.services\.exe' || true); do
    { tr '\0' '\n' <"/proc/$p/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && return 0
  done
  return 1
}
{
  flock 9
  if [ ! -f "$WINEPREFIX/.pronto" ]; then
    "$wine" wineboot --init </dev/null >/dev/null 2>&1
    /usr/lib/wine/wineserver -w
    touch "$WINEPREFIX/.pronto"
  fi
  # Neither the server nor the services may keep the lock.
  if ! servicos_do_prefixo; then
    /usr/lib/wine/wineserver -p </dev/null >/dev/null 2>&1 9>&- &
    wait $! || true
    "$wine" cmd /c exit </dev/null >/dev/null 2>&1 9>&- || true
  fi
} 9>"$WINEPREFIX.lock"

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
