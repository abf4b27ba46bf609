#!/usr/bin/env bash
# The Linux amd64 plot surface for the launches the browser tests type, saved by the native
# scenario runner (it links no Qt): DIR/1.ppm .. DIR/4.ppm, 632 × 433, binary PPM.
#   1: 45, 20, 98 (decimal comma)   2: the same with the decimal point
#   3: 22,5, 20, 98 (comma)         4: 22.5, 20, 98 (point)
# The runner is built in the clone's native build (build/) when it is missing.
# Usage: referencias.sh NATIVE_KOPLA_CENARIOS DIR
set -euo pipefail
cenarios=${1:?usage: referencias.sh NATIVE_KOPLA_CENARIOS DIR}
pasta=${2:?usage: referencias.sh NATIVE_KOPLA_CENARIOS DIR}
raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
if [ ! -x "$cenarios" ]; then
  echo "building the native scenario runner: $cenarios"
  nativo=$(dirname "$(dirname "$cenarios")")
  [ -f "$nativo/CMakeCache.txt" ] || cmake -S "$raiz" -B "$nativo" -G Ninja >/dev/null
  nice -n 5 cmake --build "$nativo" --target kopla-cenarios -j 6
fi
rm -rf "$pasta"
mkdir -p "$pasta"
printf '45\t20\t98\t,\n45\t20\t98\t.\n22,5\t20\t98\t,\n22.5\t20\t98\t.\n' |
  "$cenarios" --typed --surface="$pasta" >"$pasta/cenarios.jsonl"
for n in 1 2 3 4; do
  [ -s "$pasta/$n.ppm" ] || { echo "no surface saved for line $n" >&2; exit 1; }
done
grep -c '"outcome":"accepted"' "$pasta/cenarios.jsonl" | grep -qx 4 || {
  echo "the reference launches were not all accepted:" >&2; cat "$pasta/cenarios.jsonl" >&2; exit 1; }
echo "references: $pasta"
