#!/usr/bin/env bash
# Builds the Debian package with dpkg-buildpackage and gathers what it writes into build-deb/
# (dpkg-buildpackage itself leaves it in the checkout's parent folder).
# Usage: scripts/faz-pacote.sh [amd64]   Environment: DEB_BUILD_OPTIONS (e.g. nocheck), JOBS.
set -euo pipefail
cd "$(dirname "$0")/.."
arq="${1:-amd64}"
if [ "$arq" != "$(dpkg-architecture -qDEB_BUILD_ARCH)" ]; then
    # A cross build needs that architecture's Qt and MPFR from a sysroot, not yet wired in here.
    echo "Only $(dpkg-architecture -qDEB_BUILD_ARCH) packages are built here, not $arq." >&2
    exit 1
fi
sh scripts/confere-versao-deb.sh
versao=$(dpkg-parsechangelog -S Version)

opcoes="${DEB_BUILD_OPTIONS:-}"
case " $opcoes " in
*" parallel="*) ;;
*) opcoes="$opcoes parallel=${JOBS:-2}" ;;
esac
export DEB_BUILD_OPTIONS="${opcoes# }"

dpkg-buildpackage -b -us -uc --host-arch="$arq"

mkdir -p build-deb
for f in ../kopla_"${versao}"_"${arq}".{deb,buildinfo,changes} ../kopla-dbgsym_"${versao}"_"${arq}".deb; do
    [ -e "$f" ] && mv -f "$f" build-deb/
done
echo "build-deb/kopla_${versao}_${arq}.deb"
