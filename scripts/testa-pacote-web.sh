#!/usr/bin/env bash
# The browser's package as a school's server gives it: build-web/kopla-<version>-web.zip (make web)
# unpacked into a fresh folder, its files checked, served on 127.0.0.1 by python3 -m http.server
# (what the README tells a teacher to try it with), and the typed 45° / 20 m/s / 98 launch in
# headless Chromium against the Linux amd64 program's own window (tests/navegador/), the program
# received at its gzip size.
# Environment: BUILD_WEB (build-web). Exit status: 0 passed, 1 failed, 77 skipped (no Chromium).
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
build=$(realpath -m "${BUILD_WEB:-build-web}")
campo_cmake() { sed -n "s/^set($1 \"\\(.*\\)\"[) ].*/\\1/p" CMakeLists.txt | head -n 1; }
versao=$(campo_cmake KOPLA_VERSAO_PRODUTO)
nome=kopla-$versao-web
zip=$build/$nome.zip
falha() { echo "FAIL: $*"; exit 1; }
[ -f "$zip" ] || falha "no $zip (make web)"
command -v chromium >/dev/null || { echo "skipped: no Chromium (bash scripts/setup.sh web)"; exit 77; }

trabalho=$(mktemp -d)
servidor=
termina() {
    [ -n "$servidor" ] && kill "$servidor" 2>/dev/null && wait "$servidor" 2>/dev/null
    rm -rf "$trabalho"
}
trap termina EXIT
unzip -q "$zip" -d "$trabalho/escola" || falha "unzip $zip"
pasta=$trabalho/escola/$nome
esperados="atualizacao.js baixa.js index.html kopla-32.png kopla-tamanhos.js kopla.js.gz kopla.svg kopla.wasm.gz manifest.webmanifest pagina.css pagina.js sw.js versao.json"
obtidos=$(cd "$pasta" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//')
[ "$obtidos" = "$esperados" ] || falha "the package holds: $obtidos; expected: $esperados"
# No resource from another site: the folder alone is the whole page.
if grep -EnH "(src|href)=[\"']?(https?:)?//" "$pasta"/index.html; then falha "index.html names another site"; fi
echo "package: $zip ($(du -k "$zip" | cut -f1) KiB), files: $obtidos"

porta=$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
/usr/bin/python3 -m http.server --bind 127.0.0.1 --directory "$pasta" "$porta" >"$trabalho/servidor.log" 2>&1 &
servidor=$!
for _ in $(seq 50); do
    /usr/bin/python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$porta/index.html')" 2>/dev/null && break
    sleep 0.1
done
bash tests/navegador/referencias.sh "${KOPLA_CENARIOS_NATIVO:-$PWD/build/tools/kopla-cenarios}" \
    "$trabalho/referencias" || falha "the amd64 references"
# transferencia: the bytes the browser received are the folder's, the program's at its gzip size.
/usr/bin/python3 tests/navegador/testa_pagina.py --url "http://127.0.0.1:$porta/" --pagina "$pasta" \
    --referencias "$trabalho/referencias" --saida "$build" lancamento transferencia
status=$?
[ "$status" -eq 0 ] && echo "PASS: the package, served by python3 -m http.server, sends the program at its gzip size and draws the amd64 plot"
exit "$status"
