#!/usr/bin/env bash
# Builds the Debian package with dpkg-buildpackage and gathers what it writes into build-deb/
# (dpkg-buildpackage itself leaves it in the checkout's parent folder).
# Usage: scripts/faz-pacote.sh [amd64|arm64]   Environment: DEB_BUILD_OPTIONS (e.g. nocheck), JOBS.
# arm64 is cross-built against the sysroot of scripts/sysroot-arm64.sh (made here when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
nativa=$(dpkg-architecture -qDEB_BUILD_ARCH)
arq="${1:-$nativa}"
sh scripts/confere-versao-deb.sh
versao=$(dpkg-parsechangelog -S Version)

opcoes="${DEB_BUILD_OPTIONS:-}"
extras=()
if [ "$arq" != "$nativa" ]; then
    case "$arq" in
    arm64) bash scripts/sysroot-arm64.sh ;;
    *)
        echo "Packages are built here for $nativa and arm64, not $arq." >&2
        exit 1
        ;;
    esac
    # The sysroot's libraries are unknown to this machine's dpkg, so dpkg-buildpackage cannot
    # check the build dependencies (-d); scripts/sysroot-arm64.sh installs them in the sysroot.
    # The tests do not run in a cross build: make test-arm64 runs them under qemu-user.
    opcoes="$opcoes nocheck"
    export DEB_BUILD_PROFILES="${DEB_BUILD_PROFILES:+$DEB_BUILD_PROFILES }nocheck"
    gnu=$(dpkg-architecture -a"$arq" -qDEB_HOST_GNU_TYPE 2>/dev/null)
    export CC="$gnu-gcc" CXX="$gnu-g++"
    extras+=(-d)
fi
case " $opcoes " in
*" parallel="*) ;;
*) opcoes="$opcoes parallel=${JOBS:-2}" ;;
esac
export DEB_BUILD_OPTIONS="${opcoes# }"

dpkg-buildpackage -b -us -uc --host-arch="$arq" "${extras[@]}"

mkdir -p build-deb
for f in ../kopla_"${versao}"_"${arq}".{deb,buildinfo,changes} ../kopla-dbgsym_"${versao}"_"${arq}".deb; do
    [ -e "$f" ] && mv -f "$f" build-deb/
done
echo "build-deb/kopla_${versao}_${arq}.deb"
