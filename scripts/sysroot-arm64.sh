#!/usr/bin/env bash
# Makes an arm64 sysroot from Debian's own arm64 packages, for the cross build and for running the
# tests under qemu-user. The machine's dpkg never learns about arm64: adding that architecture
# would make apt upgrade the machine's own libc to match. Instead a private apt (its own
# architecture, state, lists and cache, the machine's sources) resolves the packages' whole
# dependency closure, downloads it, and each package is unpacked with dpkg-deb -x.
#
# Usage: sysroot-arm64.sh
# The sysroot goes to the cache (scripts/cache-bibliotecas.sh) as arm64-KEY, the KEY made of the
# resolved packages' versions and this script; build-sysroot-arm64 links to it. It holds sysroot/
# and dpkg/, a dpkg database of what the sysroot holds, its paths written inside the entry's final
# folder: the arm64 package's build asks it which package owns each library (dpkg-shlibdeps
# --admindir). The downloaded .deb files are kept in the cache's apt-arm64/debs, so a new package
# set only fetches what is new.
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)

# What the build links against and what the tests load at run time. The fonts are the host's
# too, but inside the sysroot qemu finds the arm64 fontconfig's configuration next to them.
PACOTES=(
  qt6-base-dev libxcb1-dev libgtest-dev libgmock-dev libmpfr-dev libgmp-dev libstdc++-12-dev
  fonts-liberation2 fonts-dejavu-core
)

bash "$raiz/scripts/setup.sh" arm64
# shellcheck source=cache-bibliotecas.sh
. "$raiz/scripts/cache-bibliotecas.sh"
cache_trava arm64
apt_dir=$KOPLA_CACHE/apt-arm64

mkdir -p "$apt_dir"/{lists/partial,cache/archives/partial,debs}
: >"$apt_dir/status"
APT=(
  -o APT::Architecture=arm64 -o APT::Architectures::=arm64
  -o Dir::State="$apt_dir" -o Dir::State::Lists="$apt_dir/lists"
  -o Dir::State::status="$apt_dir/status" -o Dir::Cache="$apt_dir/cache"
  -o Debug::NoLocking=1 -o APT::Sandbox::User=root -o APT::Install-Recommends=0 -qq
)

apt-get "${APT[@]}" update
# With an empty status every package of the closure is to be installed: one "Inst" line each.
lista=$(apt-get "${APT[@]}" install -s "${PACOTES[@]}" |
  sed -n 's/^Inst \([^ ]*\) (\([^ ]*\) .*/\1=\2/p')
[ -n "$lista" ] || { echo "arm64 sysroot: apt resolved no packages" >&2; exit 1; }
chave=$({
  echo "$lista"
  cat "$0"
} | cache_chave)
cache_quente arm64 "$chave" && exit 0
inicio=$(date +%s)

# Only what is not in the download cache yet. A .deb's name carries its version with the epoch's
# colon written %3a.
faltam=()
for p in $lista; do
  nome=${p%%=*}
  versao=${p#*=}
  if ! compgen -G "$apt_dir/debs/${nome}_${versao/:/%3a}_*.deb" >/dev/null; then
    faltam+=("$p")
  fi
done
if [ ${#faltam[@]} -gt 0 ]; then
  echo "arm64 sysroot: downloading ${#faltam[@]} packages"
  (cd "$apt_dir/debs" && apt-get "${APT[@]}" download "${faltam[@]}")
fi

# Unpacked in a temporary folder; the paths written into files are those of the final entry.
obra=$(cache_obra arm64 "$chave")
final=$(cache_entrada arm64 "$chave")
sysroot=$obra/sysroot
admin=$obra/dpkg
echo "arm64 sysroot: unpacking $(wc -w <<<"$lista") packages (key $chave)"
mkdir -p "$sysroot" "$admin/info" "$admin/updates"
echo arm64 >"$admin/arch"
# The multiarch layout of the info folder, where files are named "name:arch.*".
echo 1 >"$admin/info/format"
: >"$admin/status"
controle=$(mktemp -d)
trap 'rm -rf "$controle"' EXIT
for p in $lista; do
  nome=${p%%=*}
  versao=${p#*=}
  for deb in "$apt_dir/debs/${nome}_${versao/:/%3a}_"*.deb; do
    # dpkg names a package's files "name:arch.*" only when many architectures may share it.
    info=$nome
    [ "$(dpkg-deb -f "$deb" Multi-Arch)" = same ] && info="$nome:$(dpkg-deb -f "$deb" Architecture)"
    # -X lists what it unpacks ("./usr/lib/x"): the file list, as paths inside the sysroot.
    dpkg-deb -X "$deb" "$sysroot" | sed -n "s|^\./\(.\+\)|$final/sysroot/\1|p" | sed 's|/$||' \
      >"$admin/info/$info.list"
    rm -rf "${controle:?}"/*
    dpkg-deb -e "$deb" "$controle"
    for f in shlibs symbols; do
      [ -f "$controle/$f" ] && cp "$controle/$f" "$admin/info/$info.$f"
    done
    {
      echo "Package: $nome"
      echo "Status: install ok installed"
      sed '/^Package:/d' "$controle/control"
      echo
    } >>"$admin/status"
  done
done

# Absolute links (libfoo.so -> /lib/aarch64-linux-gnu/libfoo.so.1) would lead the linker to the
# host's files: make them relative, so that they resolve inside the sysroot.
while IFS= read -r -d '' link; do
  alvo=$(readlink "$link")
  case $alvo in
    /*) ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$sysroot$alvo")" "$link" ;;
  esac
done < <(find "$sysroot" -type l -print0)

# Unpacking runs no maintainer script: make the links fontconfig-config's configuration makes
# with its default answers (slight hinting, no bitmap fonts), so that text is rendered as on an
# installed Debian 12 system, this machine included.
for f in 10-hinting-slight.conf 70-no-bitmaps.conf; do
  ln -sfn "../../../usr/share/fontconfig/conf.avail/$f" "$sysroot/etc/fonts/conf.d/$f"
  [ -f "$sysroot/etc/fonts/conf.d/$f" ] || { echo "arm64 sysroot: no $f in fontconfig" >&2; exit 1; }
done

# Fontconfig's own cache folder, /var/cache/fontconfig, is the host's under qemu (a file that
# does not exist in the sysroot is opened on the host): the arm64 programs get a configuration
# whose cache lies inside the sysroot, given as a path qemu cannot redirect.
mkdir -p "$sysroot/var/cache/fontconfig"
cat >"$sysroot/etc/fonts/kopla-arm64.conf" <<FIM
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <cachedir>$final/sysroot/var/cache/fontconfig</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
FIM

cache_publica arm64 "$chave" "$obra" $(($(date +%s) - inicio))
