#!/bin/sh
# Prints why each skipped test of the last ctest run in BUILD was skipped: the message of a
# GTEST_SKIP, named after its case (a test program's share runs many), and the "SKIP:" lines of
# the test scripts, named after their test.
# Usage: pulados.sh BUILD
log=${1:?usage: pulados.sh BUILD}/Testing/Temporary/LastTest.log
[ -f "$log" ] || exit 0
awk '
  /^[0-9]+\/[0-9]+ Testing: / { teste = $3; caso = $3 }
  /^\[ RUN      \] / { caso = $4 }
  motivo { print "skipped: " caso ": " $0; motivo = 0 }
  /: Skipped$/ { motivo = 1 }
  /^SKIP: / { print "skipped: " teste ": " substr($0, 7) }
' "$log"
