#!/usr/bin/env bash
# Builds the Windows x86-64 libraries of the cross build from Debian's own source packages: Qt's
# qtbase, GMP and MPFR (fetched with apt-get source), and GoogleTest from /usr/src/googletest, all
# with Debian's MinGW-w64 (posix threads) and cmake/x86_64-w64-mingw32.cmake. A private apt
# configuration (its own sources list with the deb-src lines, state, lists and cache) fetches the
# sources: the machine's own apt configuration is never touched.
#
# Usage: sysroot-windows.sh       (folder: KOPLA_PREFIXO_WINDOWS, by default build-sysroot-windows)
# The libraries go to FOLDER/prefixo-KEY, the KEY made of the source versions and of this script's
# and its patches' hash; FOLDER/prefixo links to the current one. A prefix with the same key is
# reused; any other is made anew (and the old ones removed once the new one is ready).
# Our mends of the sources are scripts/patches-windows/<source package>/NN-name.patch, each with its
# reason in its first line.
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
dir=${KOPLA_PREFIXO_WINDOWS:-$raiz/build-sysroot-windows}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
apt_dir=$dir/apt
remendos=$raiz/scripts/patches-windows
toolchain=$raiz/cmake/x86_64-w64-mingw32.cmake
JOBS=${JOBS:-$(nproc)}
FONTES=(qt6-base gmp mpfr4)

bash "$raiz/scripts/setup.sh" windows

# The private apt: Debian 12's source lines, verified with the archive's keyring.
mkdir -p "$apt_dir"/{lists/partial,cache/archives/partial,etc/parts}
chave_arquivo=/usr/share/keyrings/debian-archive-keyring.gpg
cat >"$apt_dir/etc/sources.list" <<FIM
deb-src [signed-by=$chave_arquivo] http://deb.debian.org/debian bookworm main
deb-src [signed-by=$chave_arquivo] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=$chave_arquivo] http://deb.debian.org/debian-security bookworm-security main
FIM
: >"$apt_dir/status"
APT=(
  -o Dir::State="$apt_dir" -o Dir::State::Lists="$apt_dir/lists"
  -o Dir::State::status="$apt_dir/status" -o Dir::Cache="$apt_dir/cache"
  -o Dir::Etc::SourceList="$apt_dir/etc/sources.list" -o Dir::Etc::SourceParts="$apt_dir/etc/parts"
  -o Debug::NoLocking=1 -o APT::Sandbox::User=root -qq
)
if ! compgen -G "$apt_dir/lists/*Sources*" >/dev/null || [ -n "${KOPLA_ATUALIZA_FONTES:-}" ]; then
  apt-get "${APT[@]}" update
fi

# The version apt would fetch: the name of each package's .dsc.
dscs=()
for p in "${FONTES[@]}"; do
  dsc=$(apt-get "${APT[@]}" source --print-uris "$p" | sed -n "s/^'[^']*' \(${p}_[^ ]*\.dsc\) .*/\1/p")
  [ -n "$dsc" ] || { echo "Windows libraries: apt knows no source of $p" >&2; exit 1; }
  dscs+=("$dsc")
done
chave=$({
  echo "${dscs[*]}"
  cat "$0"
  find "$remendos" -type f -name '*.patch' | sort | xargs cat
} | sha256sum | cut -c1-16)
prefixo=$dir/prefixo-$chave

if [ -f "$prefixo/.pronto" ]; then
  ln -sfn "prefixo-$chave" "$dir/prefixo"
  exit 0
fi

echo "Windows libraries: building ${dscs[*]} into $prefixo"
inicio=$(date +%s)
mkdir -p "$dir/fontes"
(cd "$dir/fontes" && for d in "${dscs[@]}"; do
  [ -f "$d" ] || apt-get "${APT[@]}" source --download-only "${d%%_*}"
done)

obra=$dir/obra
rm -rf "$obra" "$prefixo"
mkdir -p "$obra" "$prefixo"
export KOPLA_PREFIXO_EM_OBRA=$prefixo
for d in "${dscs[@]}"; do
  pacote=${d%%_*}
  dpkg-source --no-check -x "$dir/fontes/$d" "$obra/$pacote" >/dev/null
  for r in "$remendos/$pacote"/*.patch; do
    [ -f "$r" ] || continue
    patch -d "$obra/$pacote" -p1 --quiet <"$r"
  done
done

# GMP and MPFR as static libraries: nothing more to ship.
hospede=x86_64-w64-mingw32
export CC=$hospede-gcc-posix CXX=$hospede-g++-posix AR=$hospede-gcc-ar-posix RANLIB=$hospede-gcc-ranlib-posix
(cd "$obra/gmp" && ./configure -q --host=$hospede --prefix="$prefixo" --enable-static --disable-shared \
  && make -s -j"$JOBS" && make -s install) >"$obra/gmp.log" 2>&1 || { tail -40 "$obra/gmp.log"; exit 1; }
(cd "$obra/mpfr4" && ./configure -q --host=$hospede --prefix="$prefixo" --enable-static --disable-shared \
  --enable-thread-safe --with-gmp="$prefixo" \
  && make -s -j"$JOBS" && make -s install) >"$obra/mpfr.log" 2>&1 || { tail -40 "$obra/mpfr.log"; exit 1; }
unset CC CXX AR RANLIB

cmake -S /usr/src/googletest -B "$obra/googletest" -G Ninja -Wno-dev --log-level=WARNING \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefixo" \
  -DBUILD_GMOCK=ON -DBUILD_SHARED_LIBS=OFF
cmake --build "$obra/googletest" -j "$JOBS" >/dev/null
cmake --install "$obra/googletest" >/dev/null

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
cmake --install "$obra/qt" >/dev/null

rm -rf "$obra"
echo "${dscs[*]}" >"$prefixo/.pronto"
ln -sfn "prefixo-$chave" "$dir/prefixo"
for velho in "$dir"/prefixo-*; do
  [ "$velho" = "$prefixo" ] || rm -rf "$velho"
done
echo "Windows libraries ready in $(($(date +%s) - inicio)) s: $(du -sh "$prefixo" | cut -f1)"
