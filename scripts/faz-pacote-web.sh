#!/usr/bin/env bash
# Makes the browser's package from the web build (make web): build-web/kopla-<version>-web.zip,
# the page's folder (build-web/pagina/) as kopla-<version>-web/, to put on any static web server.
# Environment: BUILD_WEB (build-web).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath -m "${BUILD_WEB:-build-web}")
campo_cmake() { sed -n "s/^set($1 \"\\(.*\\)\"[) ].*/\\1/p" CMakeLists.txt | head -n 1; }
versao=$(campo_cmake KOPLA_VERSAO_PRODUTO)
pagina=$build/pagina
command -v zip >/dev/null || { echo "zip is not installed (scripts/setup.sh web)" >&2; exit 1; }
for f in index.html pagina.js baixa.js atualizacao.js pagina.css sw.js manifest.webmanifest \
         versao.json kopla-tamanhos.js kopla.js.gz \
         kopla.wasm.gz kopla.svg kopla-32.png; do
    [ -s "$pagina/$f" ] || { echo "No $pagina/$f: build the page first (make web)." >&2; exit 1; }
done
nome=kopla-$versao-web
trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT
cp -r "$pagina" "$trabalho/$nome"
# The same bytes for the same files: fixed dates, no extra fields.
find "$trabalho/$nome" -exec touch -d '2000-01-01 00:00:00' {} +
rm -f "$build/$nome.zip"
(cd "$trabalho" && find "$nome" -type f | LC_ALL=C sort | zip -q -X -9 "$build/$nome.zip" -@)
echo "$build/$nome.zip ($(du -k "$build/$nome.zip" | cut -f1) KiB)"
