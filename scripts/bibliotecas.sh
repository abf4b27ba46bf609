#!/usr/bin/env bash
# Builds every cross target's libraries into the cache (scripts/cache-bibliotecas.sh), all at once
# at the lowest priority, and tells for each whether it was warm or how long it took.
# Usage: bibliotecas.sh [TARGET...]     (by default every target: arm64 windows web)
# Each target's output goes to $KOPLA_CACHE/TARGET.log; a failing one prints its end. The status is
# that of the worst.
set -uo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
alvos=("$@")
[ ${#alvos[@]} -gt 0 ] || alvos=(arm64 windows web)
# shellcheck source=cache-bibliotecas.sh
. "$raiz/scripts/cache-bibliotecas.sh"
export KOPLA_CACHE

# The packages first, one apt at a time.
for a in "${alvos[@]}"; do bash "$raiz/scripts/setup.sh" "$a" || exit 1; done

declare -A processos
for a in "${alvos[@]}"; do
  nice -n 19 bash "$raiz/scripts/sysroot-$a.sh" >"$KOPLA_CACHE/$a.log" 2>&1 &
  processos[$a]=$!
done
status=0
for a in "${alvos[@]}"; do
  if wait "${processos[$a]}"; then
    tail -n 1 "$KOPLA_CACHE/$a.log"
  else
    tail -n 40 "$KOPLA_CACHE/$a.log"
    echo "FAIL: the $a libraries (scripts/sysroot-$a.sh; $KOPLA_CACHE/$a.log)" >&2
    status=1
  fi
done
exit $status
