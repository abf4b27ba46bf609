#!/usr/bin/env bash
# The library scripts' source lines come from the machine's own apt sources: the fixture holds
# both formats (one-line and deb822) with what apt skips (comments, deb-src lines, a disabled
# stanza, files whose names apt does not read), and the conversion must give exactly the
# expected deb-src entries, which apt itself must then read as source indexes.
set -euo pipefail
aqui=$(cd "$(dirname "$0")" && pwd)
raiz=$(cd "$aqui/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

python3 "$raiz/scripts/fontes-apt.py" --lista "$aqui/fontes/sources.list" \
  --partes "$aqui/fontes/partes" >"$tmp/saida.sources"
diff -u "$aqui/fontes/esperado.sources" "$tmp/saida.sources"

# apt reads the result: every entry gives its source indexes, and nothing else is asked for.
mkdir -p "$tmp/apt/lists/partial" "$tmp/apt/partes"
cp "$tmp/saida.sources" "$tmp/apt/partes/kopla.sources"
: >"$tmp/apt/status"
apt-get -o Dir::State="$tmp/apt" -o Dir::State::Lists="$tmp/apt/lists" \
  -o Dir::State::status="$tmp/apt/status" -o Dir::Cache="$tmp/apt" \
  -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$tmp/apt/partes" \
  -o Debug::NoLocking=1 update --print-uris >"$tmp/uris"
esperados=(
  espelho.example/debian/dists/bookworm/main/source/Sources
  espelho.example/debian/dists/bookworm/contrib/source/Sources
  espelho.example/debian-security/dists/bookworm-security/main/source/Sources
  /srv/local/./Sources
  deb822.example/debian/dists/bookworm/main/source/Sources
  deb822-dois.example/debian/dists/bookworm-updates/main/source/Sources
  escola.example/debian/dists/bookworm-updates/non-free-firmware/source/Sources
  chave-embutida.example/debian/dists/bookworm/main/source/Sources
)
for u in "${esperados[@]}"; do
  grep -qF "$u" "$tmp/uris" || { echo "apt asks for no $u"; exit 1; }
done
if grep -E 'nao-lida|desligada|comentada|so-fontes|/binary-' "$tmp/uris"; then
  echo "apt asks for an index of an entry that is not a machine's enabled deb entry"
  exit 1
fi

# A broken line is an error, not an empty list that would send apt nowhere.
printf 'deb [signed-by=/x http://sem-fim.example/debian bookworm main\n' >"$tmp/quebrada.list"
if python3 "$raiz/scripts/fontes-apt.py" --lista "$tmp/quebrada.list" --partes "$tmp/nada" 2>/dev/null; then
  echo "a deb line without its ']' was taken"
  exit 1
fi
printf '# nothing\n' >"$tmp/vazia.list"
if python3 "$raiz/scripts/fontes-apt.py" --lista "$tmp/vazia.list" --partes "$tmp/nada" 2>/dev/null; then
  echo "no deb entry at all was taken"
  exit 1
fi
echo "fontes-apt: the fixture's deb entries became the expected deb-src entries"
