#!/usr/bin/env bash
# Builds the Windows x86-64 libraries of the cross build from Debian's own source packages: Qt's
# qtbase, GMP and MPFR (fetched with apt-get source, from the mirror the machine's apt is set up
# with), and GoogleTest from /usr/src/googletest, all with Debian's MinGW-w64 (posix threads) and
# cmake/x86_64-w64-mingw32.cmake.
#
# Usage: sysroot-windows.sh
# The libraries go to the cache (scripts/cache-bibliotecas.sh) as windows-KEY, the KEY made of the
# source versions, this script, its patches, the toolchain file and the compiler's version;
# build-sysroot-windows links to it. The prefix is built for its final path and installed into a
# temporary folder first, which becomes the entry only when whole.
# Our mends of the sources are scripts/patches-windows/<source package>/NN-name.patch, each with its
# reason in its first line.
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
remendos=$raiz/scripts/patches-windows
toolchain=$raiz/cmake/x86_64-w64-mingw32.cmake
JOBS=${JOBS:-$(nproc)}
FONTES=(qt6-base gmp mpfr4)
hospede=x86_64-w64-mingw32

bash "$raiz/scripts/setup.sh" windows
# shellcheck source=cache-bibliotecas.sh
. "$raiz/scripts/cache-bibliotecas.sh"
cache_trava windows
apt_de_fontes "$KOPLA_CACHE/apt-windows"

dscs=()
for p in "${FONTES[@]}"; do
  d=$(dsc_de "$p")
  dscs+=("$d")
done
chave=$({
  echo "${dscs[*]}"
  cat "$0" "$toolchain"
  find "$remendos" -type f -name '*.patch' | sort | xargs cat
  $hospede-g++-posix --version | head -n 1
} | cache_chave)
cache_quente windows "$chave" && exit 0

echo "Windows libraries: building ${dscs[*]} (key $chave)"
inicio=$(date +%s)
baixa_fontes "${dscs[@]}"
obra=$(cache_obra windows "$chave")
prefixo=$(cache_entrada windows "$chave")
# Installed as DESTDIR/prefix, then DESTDIR/prefix becomes the entry.
destino=$obra/destino
em_obra=$destino$prefixo
export KOPLA_PREFIXO_EM_OBRA=$em_obra
for d in "${dscs[@]}"; do
  pacote=${d%%_*}
  dpkg-source --no-check -x "$FONTES_DIR/$d" "$obra/$pacote" >/dev/null
  for r in "$remendos/$pacote"/*.patch; do
    [ -f "$r" ] || continue
    patch -d "$obra/$pacote" -p1 --quiet <"$r"
  done
done

# GMP and MPFR as static libraries: nothing more to ship.
export CC=$hospede-gcc-posix CXX=$hospede-g++-posix AR=$hospede-gcc-ar-posix RANLIB=$hospede-gcc-ranlib-posix
(cd "$obra/gmp" && ./configure -q --host=$hospede --prefix="$prefixo" --enable-static --disable-shared \
  && make -s -j"$JOBS" && make -s install DESTDIR="$destino") >"$obra/gmp.log" 2>&1 ||
  { tail -40 "$obra/gmp.log"; exit 1; }
(cd "$obra/mpfr4" && ./configure -q --host=$hospede --prefix="$prefixo" --enable-static --disable-shared \
  --enable-thread-safe --with-gmp="$em_obra" \
  && make -s -j"$JOBS" && make -s install DESTDIR="$destino") >"$obra/mpfr.log" 2>&1 ||
  { tail -40 "$obra/mpfr.log"; exit 1; }
unset CC CXX AR RANLIB

cmake -S /usr/src/googletest -B "$obra/googletest" -G Ninja -Wno-dev --log-level=WARNING \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefixo" \
  -DBUILD_GMOCK=ON -DBUILD_SHARED_LIBS=OFF
cmake --build "$obra/googletest" -j "$JOBS" >/dev/null
DESTDIR=$destino cmake --install "$obra/googletest" >/dev/null

# qtbase: only Core, Gui, Widgets and Test, the windows, offscreen and minimal platforms and the
# vista style. FreeType (bundled) lets the windows platform render text with the same engine as on
# Linux (fontengine=freetype). DirectWrite 3's font database needs Direct2D, which is off.
desligados=(
  sql network dbus opengl vulkan printsupport concurrent xml tabletevent direct2d directwrite3
  jpeg gif zstd icu glib pkg_config androiddeployqt
)
embutidos=(zlib png pcre2 harfbuzz freetype doubleconversion)
opcoes=()
for f in "${desligados[@]}"; do opcoes+=("-DFEATURE_$f=OFF"); done
for f in "${embutidos[@]}"; do opcoes+=("-DFEATURE_system_$f=OFF"); done
cmake -S "$obra/qt6-base" -B "$obra/qt" -G Ninja -Wno-dev --log-level=WARNING \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefixo" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_SHARED_LIBS=ON -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DINPUT_opengl=no \
  -DFEATURE_freetype=ON "${opcoes[@]}" >"$obra/qt-configure.log" 2>&1 || { tail -60 "$obra/qt-configure.log"; exit 1; }
cmake --build "$obra/qt" -j "$JOBS" >"$obra/qt-build.log" 2>&1 || { grep -m20 -B2 -A10 'error' "$obra/qt-build.log"; exit 1; }
DESTDIR=$destino cmake --install "$obra/qt" >/dev/null

cache_publica windows "$chave" "$em_obra" $(($(date +%s) - inicio))
rm -rf "$obra"
