#!/usr/bin/env bash
# The golden scenarios and the guide's activities with the Windows scenario runner of build-win/
# (make windows) under Wine: every golden as Wine starts the program, and again from the x87 word
# real Windows starts with (53-bit precision, 0x27F). The quick Windows check of CI; make
# test-windows runs the whole suite.
# Usage: cenarios-windows.sh [BUILD_WIN]
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
build=$(realpath -m "${1:-build-win}")
executor=$build/tools/kopla-cenarios.exe
[ -f "$executor" ] || { echo "No $executor: run make windows first" >&2; exit 1; }
wine=(bash scripts/wine-windows.sh "$executor")
export QT_QPA_PLATFORM=offscreen

falhas=0
confere() { # name, then compara.sh's input, expected and runner options
    local nome=$1
    shift
    if sh tests/cenarios/compara.sh "$1" "$2" "${wine[@]}" "${@:3}"; then
        echo "PASS: $nome"
    else
        echo "FAIL: $nome"
        falhas=$((falhas + 1))
    fi
}
c=tests/cenarios
for x87 in "" --x87-control=0x27f; do
    sufixo=${x87:+.x87_53bits}
    confere "cenarios.exemplos$sufixo" $c/entradas.tsv $c/esperadas.jsonl $x87
    confere "cenarios.digitadas$sufixo" $c/digitadas.tsv $c/digitadas-esperadas.jsonl --typed $x87
    confere "cenarios.figura$sufixo" $c/figura.tsv $c/figura-esperada.txt --picture $x87
    confere "cenarios.discriminantes$sufixo" $c/discriminantes.tsv $c/discriminantes-esperadas.jsonl $x87
done
if /usr/bin/python3 tests/guia/confere-atividades.py docs/guia-do-professor.md "${wine[@]}"; then
    echo "PASS: guia.atividades"
else
    echo "FAIL: guia.atividades"
    falhas=$((falhas + 1))
fi
[ "$falhas" -eq 0 ] || { echo "$falhas Windows scenario checks failed" >&2; exit 1; }
