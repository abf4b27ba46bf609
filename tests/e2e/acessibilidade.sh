#!/usr/bin/env bash
# What a screen reader finds in the program, through the real accessibility bus (AT-SPI): a private
# Xvfb, a private D-Bus session with its accessibility bus, openbox to activate the windows, the
# program with Qt's accessibility on, real X11 keys from xdotool, and the tree and its events read
# by acessibilidade.py with pyatspi.
#
# Usage: acessibilidade.sh KOPLA
# Exit status: 0 passed, 1 failed, 77 skipped (a tool or pyatspi is missing).
set -uo pipefail

kopla=${1:?usage: acessibilidade.sh KOPLA}
aqui=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source-path=SCRIPTDIR source=comum.sh
source "$aqui/comum.sh"

requer Xvfb xdotool dbus-run-session dbus-send openbox
# Debian's python: one from elsewhere earlier on PATH has no pyatspi.
readonly PYTHON=/usr/bin/python3
if ! "$PYTHON" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
    >/dev/null 2>&1 || [ ! -e /usr/libexec/at-spi-bus-launcher ]; then
    echo "SKIP: pyatspi or at-spi2-core is not installed"
    exit $SKIP
fi

inicia_xvfb
# The session bus and the accessibility bus that it starts keep their sockets in our scratch
# directory, so that tests running side by side never share them.
export XDG_RUNTIME_DIR="$dir/runtime" DISPLAY
dbus-run-session -- "$PYTHON" "$aqui/acessibilidade.py" "$kopla" "$dir" 2>"$dir/sessao.log"
status=$?
# The buses' and the program's own messages, only when they may tell why.
if [ $status -ne 0 ]; then
    cat "$dir"/*.log 2>/dev/null
fi
exit $status
