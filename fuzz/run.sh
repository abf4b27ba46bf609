#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/) and runs each for a bounded time from its
# committed seed corpus, fuzz/corpus/<target>/. New inputs go into a scratch copy of the corpus;
# findings are written to build-fuzz/achados/<target>/. Exits non-zero on any finding.
#
#   FUZZ_SECONDS  seconds of fuzzing per target (default 60)
#   FUZZ_BUILD    build directory (default build-fuzz at the top of the repository)
set -euo pipefail

raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD:-$raiz/build-fuzz}"
segundos="${FUZZ_SECONDS:-60}"
alvos=(conversao entrada)

cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DKOPLA_FUZZ=ON \
    -DKOPLA_TESTS=OFF >/dev/null
cmake --build "$build" --target "${alvos[@]/#/fuzz_}" -j "$(nproc)"

trabalho="$(mktemp -d)"
trap 'rm -rf "$trabalho"' EXIT
mkdir -p "$build/registros"

# Any finding (crash, failed property, sanitizer report, slow unit, leak) ends libFuzzer with a
# non-zero status.
opcoes=(-error_exitcode=77 -timeout_exitcode=78 -timeout=10 -rss_limit_mb=2560
    -print_final_stats=1)

falhou=0
for alvo in "${alvos[@]}"; do
    exe="$build/fuzz/fuzz_$alvo"
    achados="$build/achados/$alvo"
    registro="$build/registros/$alvo.log"
    mkdir -p "$achados" "$trabalho/$alvo"
    cp -R "$raiz/fuzz/corpus/$alvo/." "$trabalho/$alvo/"

    echo "== fuzz_$alvo: the seeds at full length, then ${segundos}s of fuzzing"
    # First every seed whole, the 1 MB texts included: a conversion slower than linear in the
    # length of the text shows up as a slow unit (-timeout). Then fuzzing at lengths that keep
    # the runs fast.
    if "$exe" "${opcoes[@]}" -runs=0 -max_len=2000000 -artifact_prefix="$achados/" \
        "$trabalho/$alvo" >"$registro" 2>&1 &&
        "$exe" "${opcoes[@]}" -max_total_time="$segundos" -max_len=65536 \
            -artifact_prefix="$achados/" "$trabalho/$alvo" >>"$registro" 2>&1; then
        grep -E '^(Done|stat::(number_of_executed_units|slowest_unit_time_sec))' "$registro" |
            sed 's/^/   /'
    else
        falhou=1
        echo "!! fuzz_$alvo found a problem (whole log: $registro; inputs in $achados/):"
        grep -E -A4 '^(FALHA|==[0-9]+==|SUMMARY|ALARM|.*runtime error)' "$registro" | head -40
        ls -1 "$achados" | sed 's/^/   /'
    fi
done
exit "$falhou"
