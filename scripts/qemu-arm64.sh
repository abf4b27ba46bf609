#!/bin/sh
# Runs an arm64 program under qemu-user with its libraries, Qt plugins and fonts from the sysroot.
# Usage: qemu-arm64.sh SYSROOT PROGRAM [ARGUMENTS...]
# The emulator of the arm64 build (cmake/aarch64-linux-gnu.cmake); tests see KOPLA_EMULADOR set.
set -eu
sysroot=$(cd "$1" && pwd)
shift
export QEMU_LD_PREFIX="$sysroot"
# qemu's -L prefix redirects file opens, not Qt's scan of its plugin folders.
export QT_PLUGIN_PATH="$sysroot/usr/lib/aarch64-linux-gnu/qt6/plugins"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# The sysroot's fonts, with their cache inside the sysroot (see sysroot-arm64.sh).
export FONTCONFIG_FILE="$sysroot/etc/fonts/kopla-arm64.conf"
export KOPLA_EMULADOR=qemu-aarch64
exec qemu-aarch64 -L "$sysroot" "$@"
