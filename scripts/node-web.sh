#!/usr/bin/env bash
# Runs a WebAssembly program of the web build (its .js, beside its .wasm) under node, with the
# caller's standard input, arguments and exit status.
# Usage: node-web.sh PROGRAM [ARGUMENTS...]
# The emulator of the web build (cmake/wasm32-emscripten.cmake); tests see KOPLA_EMULADOR=node.
#
# - emscripten's loader reads the .wasm with node's fetch when node has one (node 18 and later),
#   which fails on a file path: fetch is turned off.
# - A program that is not a .js (a script, a host tool) is run as it is.
# - node is exec'd: nothing is left behind holding the caller's pipes.
set -euo pipefail

[ $# -ge 1 ] || { echo "usage: node-web.sh PROGRAM [ARGUMENTS...]" >&2; exit 2; }
programa=$1
shift
export KOPLA_EMULADOR=node
case $programa in
  *.js) ;;
  *) exec "$programa" "$@" ;;
esac
[ -f "$programa" ] || { echo "node-web.sh: no program $programa" >&2; exit 127; }
node=${KOPLA_NODE:-node}
opcoes=()
# --no-experimental-fetch exists only where fetch does.
if "$node" --no-experimental-fetch -e '' 2>/dev/null; then opcoes+=(--no-experimental-fetch); fi
exec "$node" "${opcoes[@]}" "$programa" "$@"
