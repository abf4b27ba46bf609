#!/usr/bin/env bash
# What a blind student hears: Debian's Orca over the program, in a private Xvfb with openbox, a
# private D-Bus session with its accessibility bus, speech-dispatcher with espeak-ng into a null
# ALSA device, and a scratch home. orca.py drives the program with xdotool and asserts on what
# Orca says (the "SPEECH OUTPUT" lines of its debug log).
#
# Usage: orca.sh KOPLA
# Exit status: 0 passed, 1 failed, 77 skipped (a tool is missing, or another Orca of this user
# is running: Orca refuses to start beside one).
set -uo pipefail

kopla=${1:?usage: orca.sh KOPLA}
aqui=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=comum.sh
source "$aqui/comum.sh"

requer Xvfb xdotool xclip dbus-run-session dbus-send openbox orca speech-dispatcher
readonly PYTHON=/usr/bin/python3
if ! "$PYTHON" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
    >/dev/null 2>&1 || [ ! -e /usr/libexec/at-spi-bus-launcher ] ||
    [ ! -e /usr/lib/speech-dispatcher-modules/sd_espeak-ng ]; then
    echo "SKIP: pyatspi, at-spi2-core or speech-dispatcher's espeak-ng module is not installed"
    exit $SKIP
fi
# Orca will not start beside another Orca of the same user, anywhere on the machine; two runs of
# this test (two build trees) take turns.
exec 9>"${TMPDIR:-/tmp}/kopla-orca-$(id -u).lock"
flock -w 600 9 || { echo "FAIL: another run of this test held the lock for 10 minutes"; exit 1; }
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "SKIP: another Orca of this user is running: Orca refuses to start beside it"
    exit $SKIP
fi

inicia_xvfb
# A home of our own: speech-dispatcher's and Orca's settings and sockets stay in the scratch
# directory, and ALSA's default device is a null sink (without an audio sink speech-dispatcher
# hangs, and Orca with it).
mkdir -p "$dir/home"
printf 'pcm.!default { type null }\n' >"$dir/home/.asoundrc"
export HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/.config" XDG_CACHE_HOME="$dir/home/.cache" \
    XDG_DATA_HOME="$dir/home/.local/share" XDG_RUNTIME_DIR="$dir/runtime" DISPLAY
dbus-run-session -- "$PYTHON" "$aqui/orca.py" "$kopla" "$dir" 2>"$dir/sessao.log" |
    tee "$dir/resultado.txt"
status=${PIPESTATUS[0]}
# A run that ended well but never reached its last line (an empty or cut script) checked nothing.
if [ $status -eq 0 ] && ! grep -q '^passed: ' "$dir/resultado.txt"; then
    echo "FAIL: orca.py ended without its closing line: nothing was checked"
    status=1
fi
# What Orca said, one utterance a line, beside the test's other records.
cp "$dir/fala.txt" "$PWD/e2e-orca-fala.txt" 2>/dev/null
if [ $status -ne 0 ]; then
    for log in "$dir"/*.log; do
        case $log in */orca-debug.log) continue ;; esac
        echo "--- $(basename "$log")"
        tail -n 30 "$log"
    done
    # Orca's whole log, for the record, where ctest runs.
    cp "$dir/orca-debug.log" "$PWD/e2e-orca-debug.log" 2>/dev/null &&
        echo "Orca's debug log kept in $PWD/e2e-orca-debug.log"
fi
exit $status
