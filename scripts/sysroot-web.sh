#!/usr/bin/env bash
# Builds the WebAssembly libraries of the web build from Debian's own source packages: GMP and MPFR
# (fetched with apt-get source, from the mirror the machine's apt is set up with) and GoogleTest
# from /usr/src/googletest, all with Debian's emscripten and cmake/wasm32-emscripten.cmake. No Qt:
# in a browser the page is HTML over the Qt-free session core (web/modulo/).
#
# Usage: sysroot-web.sh
# The libraries go to the cache (scripts/cache-bibliotecas.sh) as web-KEY, the KEY made of the
# source versions, this script, its patches, the toolchain file and emcc's version;
# build-sysroot-web links to it. The prefix is built for its final path and installed into a
# temporary folder first, which becomes the entry only when whole.
# Our mends of the sources are scripts/patches-web/<source package>/NN-name.patch, each with its
# reason in its first line.
#
# The entry also holds em/, the compiler commands the toolchain file names: they run Debian's emcc
# with the machine's Python and find Debian's node modules whatever node is first on the PATH.
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
remendos=$raiz/scripts/patches-web
toolchain=$raiz/cmake/wasm32-emscripten.cmake
JOBS=${JOBS:-$(nproc)}
FONTES=(gmp mpfr4)
bash "$raiz/scripts/setup.sh" web
# shellcheck source=cache-bibliotecas.sh
. "$raiz/scripts/cache-bibliotecas.sh"
cache_trava web
apt_de_fontes "$KOPLA_CACHE/apt-web"

dscs=()
for p in "${FONTES[@]}"; do
  d=$(dsc_de "$p")
  dscs+=("$d")
done
chave=$({
  echo "${dscs[*]}"
  cat "$0" "$toolchain"
  find "$remendos" -type f -name '*.patch' | sort | xargs cat
  EMSDK_PYTHON=/usr/bin/python3 emcc --version | head -n 1
  dpkg-query -W -f='${Version}\n' emscripten
} | cache_chave)
cache_quente web "$chave" && exit 0

echo "web libraries: building ${dscs[*]} (key $chave)"
inicio=$(date +%s)
baixa_fontes "${dscs[@]}"
obra=$(cache_obra web "$chave")
prefixo=$(cache_entrada web "$chave")
# Installed as DESTDIR/prefix, then DESTDIR/prefix becomes the entry.
destino=$obra/destino
em_obra=$destino$prefixo
export KOPLA_PREFIXO_EM_OBRA=$em_obra

# The compiler commands, in em/ of the entry.
em=$em_obra/em
mkdir -p "$em"
for c in emcc em++ emar emranlib emconfigure emmake; do
  cat >"$em/$c" <<EOF
#!/bin/sh
# Debian's $c with the machine's own Python (not whichever python3 is first on the PATH) and
# Debian's node modules (acorn), which a node from elsewhere does not search.
export EMSDK_PYTHON=/usr/bin/python3
export NODE_PATH=/usr/share/nodejs\${NODE_PATH:+:\$NODE_PATH}
exec /usr/bin/python3 /usr/share/emscripten/$c.py "\$@"
EOF
  chmod +x "$em/$c"
done

for d in "${dscs[@]}"; do
  pacote=${d%%_*}
  dpkg-source --no-check -x "$FONTES_DIR/$d" "$obra/$pacote" >/dev/null
  for r in "$remendos/$pacote"/*.patch; do
    [ -f "$r" ] || continue
    patch -d "$obra/$pacote" -p1 --quiet <"$r"
  done
done

# GMP and MPFR as static libraries. GMP has no assembly for WebAssembly: its generic C code, with
# 32-bit limbs; its helper programs are built for this machine.
# Built for size (-Oz): the page downloads them; the results are the same at any level.
export CC=$em/emcc CXX=$em/em++ AR=$em/emar RANLIB=$em/emranlib CC_FOR_BUILD=gcc CFLAGS=-Oz
t0=$(date +%s)
(cd "$obra/gmp" && ./configure -q --host=none --build=x86_64-pc-linux-gnu --disable-assembly \
  --prefix="$prefixo" --enable-static --disable-shared \
  && make -s -j"$JOBS" && make -s install DESTDIR="$destino") >"$obra/gmp.log" 2>&1 ||
  { tail -40 "$obra/gmp.log"; exit 1; }
(cd "$obra/mpfr4" && ./configure -q --host=wasm32-unknown-emscripten --build=x86_64-pc-linux-gnu \
  --prefix="$prefixo" --enable-static --disable-shared --with-gmp="$em_obra" \
  && make -s -j"$JOBS" && make -s install DESTDIR="$destino") >"$obra/mpfr.log" 2>&1 ||
  { tail -40 "$obra/mpfr.log"; exit 1; }
unset CC CXX AR RANLIB CC_FOR_BUILD CFLAGS
echo "GMP and MPFR: $(($(date +%s) - t0)) s"

# No threads in the program: GoogleTest without them.
cmake -S /usr/src/googletest -B "$obra/googletest" -G Ninja -Wno-dev --log-level=WARNING \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefixo" \
  -DBUILD_GMOCK=ON -DBUILD_SHARED_LIBS=OFF -Dgtest_disable_pthreads=ON
cmake --build "$obra/googletest" -j "$JOBS" >/dev/null
DESTDIR=$destino cmake --install "$obra/googletest" >/dev/null

cache_publica web "$chave" "$em_obra" $(($(date +%s) - inicio))
rm -rf "$obra"
