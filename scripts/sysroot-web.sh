#!/usr/bin/env bash
# Builds the WebAssembly libraries of the web build from Debian's own source packages: Qt's qtbase,
# GMP and MPFR (fetched with apt-get source, from the mirror the machine's apt is set up with), and
# GoogleTest from /usr/src/googletest, all with Debian's emscripten and cmake/wasm32-emscripten.cmake.
#
# Usage: sysroot-web.sh
# The libraries go to the cache (scripts/cache-bibliotecas.sh) as web-KEY, the KEY made of the
# source versions, this script, its patches, the toolchain file and emcc's version;
# build-sysroot-web links to it. The prefix is built for its final path and installed into a
# temporary folder first, which becomes the entry only when whole.
# Our mends of the sources are scripts/patches-web/<source package>/NN-name.patch, each with its
# reason in its first line.
#
# The entry also holds emsdk/, the layout of an Emscripten SDK that Qt looks for (EMSDK), made of
# Debian's emscripten: its compiler commands there run Debian's emcc with the machine's Python and
# find Debian's node modules whatever node is first on the PATH.
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
remendos=$raiz/scripts/patches-web
toolchain=$raiz/cmake/wasm32-emscripten.cmake
JOBS=${JOBS:-$(nproc)}
FONTES=(qt6-base gmp mpfr4)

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

# The SDK layout: .emscripten names the compiler's folder (Qt reads EMSCRIPTEN_ROOT from it and
# runs emcc there), upstream/emscripten holds Debian's emscripten and our compiler commands.
emsdk=$em_obra/emsdk
em=$emsdk/upstream/emscripten
mkdir -p "$em"
for f in /usr/share/emscripten/* /usr/share/emscripten/.emscripten; do ln -s "$f" "$em/"; done
cat >"$emsdk/.emscripten" <<'EOF'
# Qt's layout of an Emscripten SDK, over Debian's emscripten (/usr/share/emscripten).
EMSCRIPTEN_ROOT = 'upstream/emscripten'
LLVM_ROOT = '/usr/bin'
BINARYEN_ROOT = '/usr'
NODE_JS = '/usr/bin/node'
EOF
for c in emcc em++ emar emranlib em-config emconfigure emmake emcmake; do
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
export EMSDK=$emsdk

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
export CC=$em/emcc CXX=$em/em++ AR=$em/emar RANLIB=$em/emranlib CC_FOR_BUILD=gcc
t0=$(date +%s)
(cd "$obra/gmp" && ./configure -q --host=none --build=x86_64-pc-linux-gnu --disable-assembly \
  --prefix="$prefixo" --enable-static --disable-shared \
  && make -s -j"$JOBS" && make -s install DESTDIR="$destino") >"$obra/gmp.log" 2>&1 ||
  { tail -40 "$obra/gmp.log"; exit 1; }
(cd "$obra/mpfr4" && ./configure -q --host=wasm32-unknown-emscripten --build=x86_64-pc-linux-gnu \
  --prefix="$prefixo" --enable-static --disable-shared --with-gmp="$em_obra" \
  && make -s -j"$JOBS" && make -s install DESTDIR="$destino") >"$obra/mpfr.log" 2>&1 ||
  { tail -40 "$obra/mpfr.log"; exit 1; }
unset CC CXX AR RANLIB CC_FOR_BUILD
echo "GMP and MPFR: $(($(date +%s) - t0)) s"

# No threads in the program: GoogleTest without them.
cmake -S /usr/src/googletest -B "$obra/googletest" -G Ninja -Wno-dev --log-level=WARNING \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefixo" \
  -DBUILD_GMOCK=ON -DBUILD_SHARED_LIBS=OFF -Dgtest_disable_pthreads=ON
cmake --build "$obra/googletest" -j "$JOBS" >/dev/null
DESTDIR=$destino cmake --install "$obra/googletest" >/dev/null

# qtbase, static: only Core, Gui, Widgets, OpenGL (the wasm platform draws through WebGL) and Test,
# the wasm and offscreen platforms (offscreen runs the tests under node). Qt turns precompiled
# headers off for WebAssembly; on, they halve the build.
desligados=(
  sql network dbus vulkan printsupport concurrent xml tabletevent thread
  jpeg gif zstd icu glib pkg_config androiddeployqt
)
embutidos=(zlib png pcre2 harfbuzz freetype doubleconversion)
opcoes=()
for f in "${desligados[@]}"; do opcoes+=("-DFEATURE_$f=OFF"); done
for f in "${embutidos[@]}"; do opcoes+=("-DFEATURE_system_$f=OFF"); done
t0=$(date +%s)
cmake -S "$obra/qt6-base" -B "$obra/qt" -G Ninja -Wno-dev --log-level=WARNING \
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefixo" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_SHARED_LIBS=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF \
  -DBUILD_WITH_PCH=ON -DFEATURE_precompile_header=ON \
  -DFEATURE_freetype=ON "${opcoes[@]}" >"$obra/qt-configure.log" 2>&1 || { tail -60 "$obra/qt-configure.log"; exit 1; }
cmake --build "$obra/qt" -j "$JOBS" >"$obra/qt-build.log" 2>&1 || { grep -m20 -B2 -A10 'error' "$obra/qt-build.log"; exit 1; }
DESTDIR=$destino cmake --install "$obra/qt" >/dev/null
echo "qtbase: $(($(date +%s) - t0)) s"

cache_publica web "$chave" "$em_obra" $(($(date +%s) - inicio))
rm -rf "$obra"
