#!/usr/bin/env bash
# The Windows emulator wrapper never leaves its caller waiting: on a fresh Wine prefix the first
# program starts Wine's background services, which outlive it. Read through a pipe (standard
# output and error together, as ctest and x=$(...) read it), the program's output must end when
# the program does, the first time and the next.
set -uo pipefail
raiz=$(cd "$(dirname "$0")/../.." && pwd)
[ -x /usr/lib/wine/wine64 ] || { echo "SKIP: no Wine (scripts/setup.sh windows installs it)"; exit 77; }
tmp=$(mktemp -d)
export WINEPREFIX=$tmp/wine-prefixo
# The wrapper wants the libraries' folder; cmd.exe, Wine's own, needs none of them.
export KOPLA_PREFIXO_WINDOWS=$tmp/bibliotecas
mkdir -p "$KOPLA_PREFIXO_WINDOWS/bin"
termina() { /usr/lib/wine/wineserver -k 2>/dev/null; rm -rf "$tmp"; }
trap termina EXIT

for vez in primeira segunda; do
  inicio=$SECONDS
  saida=$(timeout 240 bash -c '"$1/scripts/wine-windows.sh" cmd /c echo kopla-$2 2>&1 | cat' _ "$raiz" "$vez")
  status=$?
  [ $status -eq 0 ] || { echo "FAIL ($vez): the pipe was still open after 240 s (status $status)"; exit 1; }
  [[ $saida == *kopla-$vez* ]] || { echo "FAIL ($vez): the program's output was [$saida]"; exit 1; }
  echo "$vez: the output ended with the program, $((SECONDS - inicio)) s"
done
