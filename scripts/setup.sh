#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the screenshots need.
# Does nothing when they are all there already.
# Tried on Debian 12 (bookworm) and Debian 13 (trixie): every name below exists on both. Where a
# tool's version differs between releases, the unversioned package of Debian's defaults is named
# (libclang-rt-dev is the runtime of the release's own clang: 14 on Debian 12, 19 on Debian 13).
# Usage: setup.sh [arm64|windows|web|debian13]   (arm64 adds the cross compiler and qemu-user for the arm64 build;
#   windows the MinGW-w64 cross compiler, Wine, and what the Windows libraries and packages are made with;
#   web Debian's emscripten, node's modules for it, Chromium for the browser tests and the compressors;
#   debian13 debootstrap, which makes the Debian 13 chroot of scripts/debian13.sh)
#        setup.sh --lista [TARGET]   prints the packages' names, one a line, and installs nothing.
set -euo pipefail

lista=0
if [ "${1:-}" = --lista ]; then
  lista=1
  shift
fi

PACOTES=(
  g++ cmake ninja-build make
  qt6-base-dev libxcb1-dev libmpfr-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev
  fonts-liberation2 fonts-dejavu-core
  xvfb xauth xdotool xclip x11-apps x11-utils imagemagick python3 python3-xlib
  qt6-translations-l10n
  at-spi2-core dbus python3-pyatspi openbox
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  desktop-file-utils appstream
  debhelper dpkg-dev lintian
)
if [ "${1:-}" = arm64 ]; then
  PACOTES+=(g++-aarch64-linux-gnu qemu-user file)
fi
if [ "${1:-}" = windows ]; then
  PACOTES+=(
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64 wine fonts-wine
    patch perl xz-utils zip unzip msitools wixl icoutils qt6-translations-l10n python3-markdown
  )
fi

if [ "${1:-}" = web ]; then
  PACOTES+=(
    emscripten binaryen node-acorn patch perl xz-utils zip unzip brotli gzip
    chromium python3-websocket webkit2gtk-driver xvfb firefox-esr
  )
fi

if [ "${1:-}" = debian13 ]; then
  PACOTES+=(debootstrap)
fi

# The page's tests and measurement take axe-core and Lighthouse from npm, into the libraries'
# cache (tests/navegador finds them there); npm itself is Debian's where the machine has none.
if [ "${1:-}" = web ] && ! command -v npm >/dev/null; then PACOTES+=(npm); fi
npm_da_pagina() {
  [ "${1:-}" = web ] || return 0
  local pasta=${KOPLA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kopla}/npm-web
  [ -f "$pasta/node_modules/axe-core/axe.min.js" ] && [ -x "$pasta/node_modules/.bin/lighthouse" ] && return 0
  echo "npm: axe-core and lighthouse into $pasta"
  npm install --no-audit --no-fund --silent --prefix "$pasta" axe-core@4.10.2 lighthouse@12.2.3 ||
    echo "npm: axe-core and lighthouse could not be installed; the page's accessibility test skips" >&2
}

if [ $lista = 1 ]; then
  printf '%s\n' "${PACOTES[@]}"
  exit 0
fi

faltam=()
for p in "${PACOTES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    faltam+=("$p")
  fi
done

[ ${#faltam[@]} -eq 0 ] && { npm_da_pagina "${1:-}"; exit 0; }

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing Debian packages: ${faltam[*]}" >&2
  echo "Run this as root (or: sudo apt-get install ${faltam[*]})." >&2
  exit 1
fi

echo "Installing: ${faltam[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
# A name this release's archive does not know is said by name, with the release, before apt's
# own refusal.
. /etc/os-release
for p in "${faltam[@]}"; do
  if ! apt-cache show "$p" >/dev/null 2>&1; then
    echo "setup.sh: Debian ${VERSION_ID:-?} (${VERSION_CODENAME:-?}) has no package $p" >&2
  fi
done
apt-get install -y -qq --no-install-recommends "${faltam[@]}"
npm_da_pagina "${1:-}"
