#!/bin/sh
# Runs the scenario runner over an input file and compares its output with the expected lines.
# Usage: compara.sh INPUT EXPECTED [EMULATOR...] RUNNER [runner options...]
# Everything after EXPECTED is the command line, so a cross build puts its emulator in front.
# Byte for byte, line endings included: the runner ends its lines with a line feed alone on every
# system, Windows too (a carriage return there is a fault).
set -u
entrada=$1
esperado=$2
shift 2

obtido=$(mktemp "${TMPDIR:-/tmp}/kopla-cenarios.XXXXXX") || exit 1
trap 'rm -f "$obtido"' EXIT

"$@" <"$entrada" >"$obtido"
status=$?
if [ "$status" -ne 0 ]; then
  echo "kopla-cenarios ended with status $status" >&2
  exit 1
fi
diff -u "$esperado" "$obtido"
