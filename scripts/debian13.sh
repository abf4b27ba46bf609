#!/usr/bin/env bash
# Debian 13 (trixie) in a chroot on a Debian 12 machine: the whole suite there, as `make test`
# runs it on a Debian 13 desktop, and the Debian package built here installed on a fresh Debian 13
# and tested there (scripts/testa-pacote.sh).
#
# Usage: debian13.sh suite          the README's make test in the chroot, into build-debian13/
#        debian13.sh pacote [DEB]   DEB (built on this machine; by default build-deb/'s, made by
#                                   scripts/faz-pacote.sh when missing) tested on a fresh Debian 13
#        debian13.sh entra [CMD...] a shell (or CMD) in a throwaway copy of the suite's chroot
#
# The chroot lives in the cache outside the clone (scripts/cache-bibliotecas.sh) as
# debian13-KEY, linked as build-sysroot-debian13. It holds two trees, each debootstrap's minbase
# from the machine's own Debian mirror with the pt_BR.UTF-8 locale generated, as a desktop has:
#   pacote/  only the package test's tools (X server, xdotool, lintian...): a fresh system that
#            the package must bring its own libraries to;
#   suite/   that, and everything scripts/setup.sh installs.
# The KEY is a hash of this script, setup.sh, the Debian 13 sources and the versions Debian 13's
# apt resolves for setup.sh's packages: a new package version in the archive makes a new chroot.
# A run never changes the entry: it works on an overlay of it, thrown away at the end, with the
# clone bind-mounted at its own path. Downloaded packages are kept in the cache's apt-debian13/.
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
readonly VERSAO=trixie
acao=${1:?usage: debian13.sh suite | pacote [DEB] | entra [COMMAND...]}
shift

[ "$(id -u)" -eq 0 ] || { echo "debian13.sh: run as root (debootstrap, chroot, mount)" >&2; exit 1; }
bash "$raiz/scripts/setup.sh" debian13
# shellcheck source=cache-bibliotecas.sh
. "$raiz/scripts/cache-bibliotecas.sh"

# What the package test uses besides the package (scripts/testa-pacote.sh, tests/e2e/comum.sh).
FERRAMENTAS_DO_PACOTE=(
  xvfb xauth xdotool x11-utils x11-apps imagemagick python3 lintian desktop-file-utils appstream
  procps
)

# The machine's Debian entries (its release, -updates, -security), with Debian 13 for the
# machine's release: deb822 stanzas on standard output. Other vendors' entries are left out.
fontes_debian13() {
  local nome
  nome=$(. /etc/os-release && echo "$VERSION_CODENAME")
  python3 "$raiz/scripts/fontes-apt.py" | python3 -c '
import re, sys
de, para = sys.argv[1], sys.argv[2]
for estrofe in sys.stdin.read().split("\n\n"):
    campos = dict(re.findall(r"^(\w[\w-]*):[ ]?(.*(?:\n[ \t].*)*)", estrofe, re.M))
    suites = campos.get("Suites", "").split()
    if not suites or any(not re.fullmatch(re.escape(de) + r"(-updates|-security)?", s)
                         for s in suites):
        continue
    campos["Types"] = "deb"
    campos["Suites"] = " ".join(s.replace(de, para, 1) for s in suites)
    # A value that starts on the next line (an inline keyring) keeps no blank after the colon.
    print("\n".join(n + ":" + ("" if v.startswith("\n") else " ") + v
                    for n, v in campos.items()))
    print()
' "$nome" "$VERSAO"
}

# Every mount made, undone in the reverse order on every way out.
montagens=()
processos_em() { # FOLDER: the processes whose root is inside the folder
  local p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$1" ] && echo "${p#/proc/}"
  done
  return 0
}
desmonta() {
  local i pids
  # What a test left running inside (an X server, a bus) is ended first, by its id: a folder in
  # use cannot be unmounted.
  for i in "${montagens[@]}"; do
    [[ $i == */proc ]] || continue
    pids=$(processos_em "${i%/proc}")
    if [ -n "$pids" ]; then
      # shellcheck disable=SC2086
      kill $pids 2>/dev/null || true
      sleep 1
      # shellcheck disable=SC2086
      kill -9 $pids 2>/dev/null || true
    fi
  done
  for ((i = ${#montagens[@]} - 1; i >= 0; i--)); do
    umount "${montagens[i]}" 2>/dev/null || umount -l "${montagens[i]}" || true
  done
  montagens=()
}
# A signal ends the script through its EXIT trap, which undoes the mounts.
trap 'exit 130' INT TERM HUP
monta() { # what where [options]
  mkdir -p "$2"
  mount "${@:3}" "$1" "$2"
  montagens+=("$2")
}
# A chroot's system folders, and the download cache shared by every build of the chroot.
monta_sistema() { # ROOT
  monta proc "$1/proc" -t proc
  monta /sys "$1/sys" --bind
  monta /dev "$1/dev" --bind
  monta /dev/pts "$1/dev/pts" --bind
  monta shm "$1/dev/shm" -t tmpfs
  mkdir -p "$KOPLA_CACHE/apt-debian13/debs"
  monta "$KOPLA_CACHE/apt-debian13/debs" "$1/var/cache/apt/archives" --bind
}
# A command as root in the chroot, in a clean environment; LANG is a Brazilian desktop's once
# its locale is generated.
lingua=C.UTF-8
no_chroot() { # ROOT COMMAND...
  chroot "$1" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG="$lingua" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    DEBIAN_FRONTEND=noninteractive "${@:2}"
}

# --- the cache entry ------------------------------------------------------------------------

cache_trava debian13
apt_dir=$KOPLA_CACHE/apt-debian13
mkdir -p "$apt_dir"/{lists/partial,cache/archives/partial,partes,debootstrap}
fontes_debian13 >"$apt_dir/partes/debian13.sources.novo"
mv "$apt_dir/partes/debian13.sources.novo" "$apt_dir/partes/debian13.sources"
# debootstrap's mirror: the first URI of the entry of the release itself.
espelho=$(awk -v s="$VERSAO" '/^URIs:/ { u = $2 } /^Suites:/ { for (i = 2; i <= NF; i++)
  if ($i == s) { print u; exit } }' "$apt_dir/partes/debian13.sources")
[ -n "$espelho" ] || { echo "debian13.sh: the machine's apt has no Debian mirror" >&2; exit 1; }
: >"$apt_dir/status"
APT=(
  -o Dir::State="$apt_dir" -o Dir::State::Lists="$apt_dir/lists"
  -o Dir::State::status="$apt_dir/status" -o Dir::Cache="$apt_dir/cache"
  -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/partes"
  -o Dir::Etc::Preferences=/dev/null -o Dir::Etc::PreferencesParts=/dev/null
  -o Debug::NoLocking=1 -o APT::Sandbox::User=root -o APT::Install-Recommends=0 -qq
)
apt-get "${APT[@]}" update
mapfile -t pacotes_da_suite < <(bash "$raiz/scripts/setup.sh" --lista)
versoes=$(apt-get "${APT[@]}" install -s locales "${FERRAMENTAS_DO_PACOTE[@]}" \
  "${pacotes_da_suite[@]}" | sed -n 's/^Inst \([^ ]*\) (\([^ ]*\) .*/\1=\2/p')
[ -n "$versoes" ] || { echo "debian13.sh: Debian 13's apt resolved no packages" >&2; exit 1; }
chave=$({
  echo "$versoes"
  cat "$apt_dir/partes/debian13.sources" "$0" "$raiz/scripts/setup.sh"
} | cache_chave)

# A tree of debootstrap's minbase with the Debian 13 sources, the pt_BR.UTF-8 locale and the
# packages named.
faz_arvore() { # ROOT PACKAGE...
  local r=$1
  debootstrap --variant=minbase --cache-dir="$apt_dir/debootstrap" "$VERSAO" "$r" "$espelho" \
    >"$r.debootstrap.log" 2>&1 || { tail -n 20 "$r.debootstrap.log"; return 1; }
  rm -f "$r/etc/apt/sources.list"
  cp "$apt_dir/partes/debian13.sources" "$r/etc/apt/sources.list.d/debian.sources"
  monta_sistema "$r"
  no_chroot "$r" apt-get update -qq
  no_chroot "$r" apt-get install -y -qq --no-install-recommends locales "${@:2}" >/dev/null
  # As a Brazilian desktop is set up: the locale generated and the system's default.
  sed -i 's/^# *\(pt_BR.UTF-8 UTF-8\)/\1/' "$r/etc/locale.gen"
  grep -q '^pt_BR.UTF-8 UTF-8' "$r/etc/locale.gen" || echo 'pt_BR.UTF-8 UTF-8' >>"$r/etc/locale.gen"
  no_chroot "$r" locale-gen >/dev/null
  echo LANG=pt_BR.UTF-8 >"$r/etc/default/locale"
  desmonta
}

if ! cache_quente debian13 "$chave"; then
  inicio=$(date +%s)
  # cache_obra removes what a killed build left: never while something is mounted in it.
  if grep -qF " $KOPLA_CACHE/.obra-debian13-" /proc/mounts; then
    echo "debian13.sh: a killed build's folder in $KOPLA_CACHE keeps mounts; unmount them first" >&2
    exit 1
  fi
  obra=$(cache_obra debian13 "$chave")
  trap desmonta EXIT
  echo "debian13 chroot: debootstrap of $VERSAO from the machine's mirror, then the packages"
  faz_arvore "$obra/pacote" "${FERRAMENTAS_DO_PACOTE[@]}"
  cp -a "$obra/pacote" "$obra/suite"
  monta_sistema "$obra/suite"
  cp "$raiz/scripts/setup.sh" "$obra/suite/tmp/setup.sh"
  no_chroot "$obra/suite" bash /tmp/setup.sh >/dev/null
  rm -f "$obra/suite/tmp/setup.sh"
  desmonta
  trap - EXIT
  rm -f "$obra"/*.debootstrap.log
  cache_publica debian13 "$chave" "$obra" $(($(date +%s) - inicio))
fi
entrada=$(cache_entrada debian13 "$chave")
lingua=pt_BR.UTF-8
# The lock is held to the end: a build of another key would remove this entry under the run.

# --- a run: an overlay of one tree, thrown away ---------------------------------------------

temporario=$(mktemp -d "${TMPDIR:-/tmp}/kopla-debian13.XXXXXX")
limpa() {
  desmonta
  # Removed only once nothing is mounted inside: never through a bind mount into the clone.
  if grep -qF " $temporario/" /proc/mounts; then
    echo "debian13.sh: $temporario keeps mounts; left in place" >&2
  else
    rm -rf "$temporario"
  fi
}
trap limpa EXIT
# ROOT becomes a throwaway copy of the tree, with the clone at its own path.
copia() { # TREE
  mkdir -p "$temporario"/{em_cima,trabalho,raiz}
  monta overlay "$temporario/raiz" -t overlay \
    -o "lowerdir=$entrada/$1,upperdir=$temporario/em_cima,workdir=$temporario/trabalho"
  monta_sistema "$temporario/raiz"
  monta "$raiz" "$temporario/raiz$raiz" --bind
  cp /etc/resolv.conf "$temporario/raiz/etc/resolv.conf" 2>/dev/null || true
}
r=$temporario/raiz

case $acao in
suite)
  copia suite
  echo "Debian 13: $(no_chroot "$r" sh -c '. /etc/os-release; echo "$PRETTY_NAME"')," \
    "Qt $(no_chroot "$r" dpkg-query -W -f='${Version}' qt6-base-dev)," \
    "$(no_chroot "$r" sh -c 'g++ --version | head -n 1')"
  # The README's command, setup.sh included (it finds every package there).
  no_chroot "$r" make -C "$raiz" test BUILD=build-debian13 JOBS="${JOBS:-$(nproc)}"
  ;;
pacote)
  if [ $# -gt 0 ]; then
    deb=$(realpath "$1")
  else
    deb=$raiz/build-deb/kopla_$(cd "$raiz" && dpkg-parsechangelog -S Version)_amd64.deb
    if [ ! -f "$deb" ]; then
      mkdir -p "$raiz/build-deb"
      (cd "$raiz" && DEB_BUILD_OPTIONS=nocheck bash scripts/faz-pacote.sh amd64) \
        >"$raiz/build-deb/pacote.log" 2>&1 || { tail -n 40 "$raiz/build-deb/pacote.log"; exit 1; }
    fi
  fi
  [ -f "$deb" ] || { echo "debian13.sh: no $deb" >&2; exit 1; }
  case $deb in "$raiz"/*) ;; *) echo "debian13.sh: $deb is not inside the clone" >&2; exit 1 ;; esac
  copia pacote
  echo "Debian 13: the package built on $(. /etc/os-release && echo "$PRETTY_NAME"), on a fresh" \
    "$(no_chroot "$r" sh -c '. /etc/os-release; echo "$PRETTY_NAME"')"
  # Its screenshots go beside it, in a folder of their own.
  mkdir -p "$raiz/build-debian13/pacote"
  cp "$deb" "$raiz/build-debian13/pacote/"
  no_chroot "$r" bash "$raiz/scripts/testa-pacote.sh" "$raiz/build-debian13/pacote/$(basename "$deb")"
  ;;
entra)
  copia suite
  if [ $# -gt 0 ]; then no_chroot "$r" "$@"; else no_chroot "$r" bash -c "cd '$raiz' && exec bash -i"; fi
  ;;
*)
  echo "usage: debian13.sh suite | pacote [DEB] | entra [COMMAND...]" >&2
  exit 1
  ;;
esac
