#!/bin/sh
# Prints why each skipped test of the last ctest run in BUILD was skipped: the message of a
# GTEST_SKIP and the "SKIP:" lines of the test scripts.
# Usage: pulados.sh BUILD
log=${1:?usage: pulados.sh BUILD}/Testing/Temporary/LastTest.log
[ -f "$log" ] || exit 0
awk '
  /^[0-9]+\/[0-9]+ Testing: / { teste = $3 }
  motivo { print "skipped: " teste ": " $0; motivo = 0 }
  /: Skipped$/ { motivo = 1 }
  /^SKIP: / { print "skipped: " teste ": " substr($0, 7) }
' "$log"
