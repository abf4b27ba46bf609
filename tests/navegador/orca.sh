#!/usr/bin/env bash
# What a screen reader says over the page: Debian's Orca over Chromium (with its window, in a
# private Xvfb with openbox, a D-Bus session with its accessibility bus, speech-dispatcher into a
# null ALSA device, a scratch home). orca_pagina.py drives the page through the DevTools protocol
# and asserts on what Orca says (its debug log's "SPEECH OUTPUT" lines).
#
# Usage: orca.sh PAGE_DIR
# Exit status: 0 passed, 1 failed, 77 skipped (Chromium, Orca or a tool missing, or another Orca
# of this user running: Orca refuses to start beside one).
set -uo pipefail

pagina=${1:?usage: orca.sh PAGE_DIR}
aqui=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../e2e/comum.sh
source "$aqui/../e2e/comum.sh"

requer Xvfb dbus-run-session dbus-send openbox orca speech-dispatcher chromium
[ -e /usr/libexec/at-spi-bus-launcher ] && [ -e /usr/lib/speech-dispatcher-modules/sd_espeak-ng ] || {
    echo "SKIP: at-spi2-core or speech-dispatcher's espeak-ng module is not installed"
    exit $SKIP
}
# The same lock as the desktop's Orca test (tests/e2e/orca.sh): one Orca of this user at a time.
exec 9>"${TMPDIR:-/tmp}/kopla-orca-$(id -u).lock"
flock -w 600 9 || { echo "FAIL: another run of an Orca test held the lock for 10 minutes"; exit 1; }
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "SKIP: another Orca of this user is running: Orca refuses to start beside it"
    exit $SKIP
fi

inicia_xvfb 1280x900
mkdir -p "$dir/home"
printf 'pcm.!default { type null }\n' >"$dir/home/.asoundrc"
export HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/.config" XDG_CACHE_HOME="$dir/home/.cache" \
    XDG_DATA_HOME="$dir/home/.local/share" XDG_RUNTIME_DIR="$dir/runtime" DISPLAY
dbus-run-session -- /usr/bin/python3 "$aqui/orca_pagina.py" "$pagina" "$dir" 2>"$dir/sessao.log" |
    tee "$dir/resultado.txt"
status=${PIPESTATUS[0]}
# A run that ended well but never reached its last line (an empty or cut script) checked nothing.
if [ $status -eq 0 ] && ! grep -q '^PASS: ' "$dir/resultado.txt"; then
    echo "FAIL: orca_pagina.py ended without its closing line: nothing was checked"
    status=1
fi
cp "$dir/fala.txt" "$PWD/navegador-orca-fala.txt" 2>/dev/null
if [ $status -ne 0 ]; then
    for log in "$dir"/*.log; do
        case $log in */orca-debug.log) continue ;; esac
        echo "--- $(basename "$log")"
        tail -n 20 "$log"
    done
fi
exit $status
