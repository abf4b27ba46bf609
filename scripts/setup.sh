#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the screenshots need.
# Does nothing when they are all there already.
# Usage: setup.sh [arm64|windows|web]   (arm64 adds the cross compiler and qemu-user for the arm64 build;
#   windows the MinGW-w64 cross compiler, Wine, and what the Windows libraries and packages are made with;
#   web Debian's emscripten, node's modules for it, Chromium for the browser tests and the compressors)
set -euo pipefail

PACOTES=(
  g++ cmake ninja-build make
  qt6-base-dev libxcb1-dev libmpfr-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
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
apt-get install -y -qq --no-install-recommends "${faltam[@]}"
npm_da_pagina "${1:-}"
