# The cache of the cross targets' libraries, sourced by each target's library script
# (sysroot-arm64.sh, sysroot-windows.sh).
#
# Each target's libraries live outside the clone, in KOPLA_CACHE (by default
# ${XDG_CACHE_HOME:-$HOME/.cache}/kopla), as TARGET-KEY: the KEY is a hash of exactly what
# produces them (the source or package versions, the target's script, its patches and its
# compiler). A clone's build-sysroot-TARGET is a link to the entry of its key. An entry is built
# in a temporary folder and renamed into place only when whole, with its .pronto mark inside: a
# build killed half-way leaves only a temporary folder, which the next build removes. Once a new
# entry is in place, the target's other keys are removed. One build of a target at a time: the
# others wait for it and then find it ready.
#
# Each script ends with one line that CI prints: "TARGET libraries: warm (key KEY)" or
# "TARGET libraries: cold: built in N s (key KEY)".

KOPLA_CACHE=${KOPLA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kopla}
mkdir -p "$KOPLA_CACHE"
KOPLA_CACHE=$(cd "$KOPLA_CACHE" && pwd)
_cache_raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# cache_trava TARGET: holds the target's lock until the script ends.
cache_trava() {
  exec 8>"$KOPLA_CACHE/.$1.lock"
  if ! flock -n 8; then
    echo "$1 libraries: another build of them is running; waiting for it"
    flock 8
  fi
}

# cache_chave: the key of what is on standard input.
cache_chave() { sha256sum | cut -c1-16; }

# cache_entrada TARGET KEY: the entry's folder.
cache_entrada() { printf '%s/%s-%s' "$KOPLA_CACHE" "$1" "$2"; }

# cache_liga TARGET KEY: the clone's build-sysroot-TARGET becomes the link to the entry (a folder
# of the same name, left by the layout before the cache, goes).
cache_liga() {
  local link=$_cache_raiz/build-sysroot-$1
  if [ -d "$link" ] && [ ! -L "$link" ]; then rm -rf "$link"; fi
  ln -sfn "$(cache_entrada "$1" "$2")" "$link"
}

# cache_quente TARGET KEY: true when the entry is whole; then links it and says so.
cache_quente() {
  [ -f "$(cache_entrada "$1" "$2")/.pronto" ] || return 1
  cache_liga "$1" "$2"
  echo "$1 libraries: warm (key $2)"
}

# cache_obra TARGET KEY: a new, empty temporary folder for the entry (printed); what a killed
# build of this target left is removed first.
cache_obra() {
  rm -rf "$KOPLA_CACHE/.obra-$1-"*
  local obra=$KOPLA_CACHE/.obra-$1-$2
  mkdir -p "$obra"
  printf '%s' "$obra"
}

# cache_publica TARGET KEY FOLDER SECONDS: the whole FOLDER (inside KOPLA_CACHE) becomes the
# entry, the target's other keys go, and the clone is linked to it.
cache_publica() {
  local alvo=$1 chave=$2 pasta=$3 segundos=$4 entrada velha
  entrada=$(cache_entrada "$alvo" "$chave")
  echo "$alvo $chave built in $segundos s" >"$pasta/.pronto"
  rm -rf "$entrada"
  mv "$pasta" "$entrada"
  for velha in "$KOPLA_CACHE/$alvo"-*; do
    # Only other keys (16 hex digits): never a neighbouring target's folder.
    if [[ $velha =~ /$alvo-[0-9a-f]{16}$ ]] && [ "$velha" != "$entrada" ]; then rm -rf "$velha"; fi
  done
  cache_liga "$alvo" "$chave"
  echo "$alvo libraries: cold: built in $segundos s (key $chave), $(du -sh "$entrada" | cut -f1)"
}

# apt_de_fontes FOLDER: a private apt (its own state, lists and cache in FOLDER) whose sources are
# deb-src entries made from the machine's own deb entries (scripts/fontes-apt.py); sets APT to
# its options. The machine's apt configuration is only read.
apt_de_fontes() {
  local dir=$1
  mkdir -p "$dir"/{lists/partial,cache/archives/partial,partes}
  python3 "$_cache_raiz/scripts/fontes-apt.py" >"$dir/partes/maquina.sources.novo"
  mv "$dir/partes/maquina.sources.novo" "$dir/partes/maquina.sources"
  : >"$dir/status"
  APT=(
    -o Dir::State="$dir" -o Dir::State::Lists="$dir/lists"
    -o Dir::State::status="$dir/status" -o Dir::Cache="$dir/cache"
    -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$dir/partes"
    -o Debug::NoLocking=1 -o APT::Sandbox::User=root -qq
  )
  # A machine entry that has no source index (a vendor's binary-only archive) fails its part of
  # the update; the source packages asked for afterwards are what must be found.
  apt-get "${APT[@]}" update || echo "apt: some source indexes could not be read; going on" >&2
}

# baixa_fontes DSC...: the source packages (named by their .dsc) into $KOPLA_CACHE/fontes, shared
# by the targets that build from source; FONTES_DIR is that folder.
FONTES_DIR=$KOPLA_CACHE/fontes
baixa_fontes() {
  mkdir -p "$FONTES_DIR"
  (
    flock 7
    cd "$FONTES_DIR"
    for d in "$@"; do
      [ -f "$d" ] || apt-get "${APT[@]}" source --download-only "${d%%_*}"
    done
  ) 7>"$KOPLA_CACHE/.fontes.lock"
}

# dsc_de PACKAGE: the name of the .dsc apt would fetch for a source package.
dsc_de() {
  local dsc
  dsc=$(apt-get "${APT[@]}" source --print-uris "$1" | sed -n "s/^'[^']*' \($1_[^ ]*\.dsc\) .*/\1/p")
  [ -n "$dsc" ] || { echo "apt knows no source of $1" >&2; return 1; }
  printf '%s' "$dsc"
}
