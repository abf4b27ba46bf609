#!/bin/sh
# Runs the scenario runner over an input file and compares its output with the expected lines.
# Usage: compara.sh RUNNER INPUT EXPECTED [runner options...]
set -u
executor=$1
entrada=$2
esperado=$3
shift 3

obtido=$(mktemp "${TMPDIR:-/tmp}/kopla-cenarios.XXXXXX") || exit 1
trap 'rm -f "$obtido"' EXIT

"$executor" "$@" <"$entrada" >"$obtido"
status=$?
if [ "$status" -ne 0 ]; then
  echo "kopla-cenarios ended with status $status" >&2
  exit 1
fi
diff -u "$esperado" "$obtido"
