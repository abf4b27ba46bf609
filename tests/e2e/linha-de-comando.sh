#!/usr/bin/env bash
# The program started from the shell: --help and --version answered, every other argument
# refused before any window (Qt's own options included), and no display found said in one line,
# with the exit statuses of each; Qt's other platforms (offscreen) still start.
#
# Usage: linha-de-comando.sh KOPLA
# Exit status: 0 passed, 1 failed, 77 skipped (timeout is missing).
set -uo pipefail

kopla=${1:?usage: linha-de-comando.sh KOPLA}
# shellcheck source-path=SCRIPTDIR source=comum.sh
source "$(dirname "${BASH_SOURCE[0]}")/comum.sh"
requer timeout

dir=$(mktemp -d "${TMPDIR:-/tmp}/kopla-linha.XXXXXX") || exit 1
trap termina EXIT
mkdir -m 700 "$dir/runtime"

# Runs the program with the given environment changes (env's options first) and arguments, for
# at most 10 s (a window would keep it running); sets status, saida and erro (its standard output
# and error).
roda() { # env-args... -- program-args...
    local ambiente=()
    while [ "$1" != -- ]; do
        ambiente+=("$1")
        shift
    done
    shift
    env "${ambiente[@]}" XDG_RUNTIME_DIR="$dir/runtime" timeout 10 "$kopla" "$@" \
        >"$dir/saida" 2>"$dir/erro"
    status=$?
    saida=$(cat "$dir/saida")
    erro=$(cat "$dir/erro")
}

linhas() { [ -z "$1" ] && echo 0 || printf '%s\n' "$1" | wc -l; }

# The answers, with no display at all: they need none.
sem_tela=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
roda "${sem_tela[@]}" -- --help
[ "$status" -eq 0 ] || falha "--help: status $status"
[[ "$saida" == "Uso: kopla "* ]] || falha "--help: the usage text starts \"$(head -n 1 "$dir/saida")\""
grep -q -- '--version' "$dir/saida" || falha "--help: the usage text names no --version"
[ -z "$erro" ] || falha "--help wrote to standard error: $erro"

roda "${sem_tela[@]}" -- --version
[ "$status" -eq 0 ] || falha "--version: status $status"
[ "$saida" = "kopla 1.2" ] || falha "--version printed \"$saida\""
[ -z "$erro" ] || falha "--version wrote to standard error: $erro"

# An answer that cannot be written (a full device): status 1 and one line that says so, as GNU
# programs do, never a silent 0; the whole line in Portuguese.
for pergunta in --help --version; do
    if [ -w /dev/full ]; then
        env "${sem_tela[@]}" XDG_RUNTIME_DIR="$dir/runtime" timeout 10 "$kopla" "$pergunta" \
            >/dev/full 2>"$dir/erro"
        status=$?
        erro=$(cat "$dir/erro")
        [ "$status" -eq 1 ] || falha "$pergunta > /dev/full: status $status, not 1"
        [ "$(linhas "$erro")" -eq 1 ] && [ "$erro" = "kopla: erro de escrita: não há espaço no dispositivo" ] ||
            falha "$pergunta > /dev/full: standard error reads \"$erro\""
    fi
done

# Refused: status 2, one line that names the argument and points to --help, nothing else. Under
# the offscreen platform a window would keep the program running until the timeout (124).
recusa() { # argument-that-must-be-named args...
    local nome=$1
    shift
    roda QT_QPA_PLATFORM=offscreen -- "$@"
    [ "$status" -eq 2 ] || falha "$*: status $status, not 2"
    [ "$(linhas "$erro")" -eq 1 ] || falha "$*: $(linhas "$erro") lines on standard error: $erro"
    [[ "$erro" == *"'$nome'"* && "$erro" == *"--help"* ]] ||
        falha "$*: the line \"$erro\" does not name '$nome' and --help"
    [ -z "$saida" ] || falha "$*: wrote to standard output: $saida"
}
recusa -reverse -reverse
recusa -style -style fusion
recusa -qwindowgeometry -qwindowgeometry 100x100+0+0
recusa -platform -platform offscreen
recusa --bogus --bogus
recusa -reverse --help -reverse
recusa x --version x

# A display number that nothing serves: no socket in /tmp/.X11-unix, none abstract either.
livre=900
while [ -e "/tmp/.X11-unix/X$livre" ] || grep -q "@/tmp/.X11-unix/X$livre\$" /proc/net/unix; do
    livre=$((livre + 1))
done

# No display: status 1 (not Qt's abort, 134), one line that says so and names the variables.
sem_display() { # description env-args... -- names...
    local descricao=$1 nome
    shift
    local ambiente=()
    while [ "$1" != -- ]; do
        ambiente+=("$1")
        shift
    done
    shift
    roda "${ambiente[@]}" --
    [ "$status" -eq 1 ] || falha "$descricao: status $status, not 1"
    [ "$(linhas "$erro")" -eq 1 ] || falha "$descricao: $(linhas "$erro") lines on standard error: $erro"
    [[ "$erro" == "kopla: nenhuma tela gráfica foi encontrada"* ]] ||
        falha "$descricao: the line reads \"$erro\""
    for nome in "$@"; do
        [[ "$erro" == *"$nome"* ]] || falha "$descricao: the line \"$erro\" does not name $nome"
    done
    [ -z "$saida" ] || falha "$descricao: wrote to standard output: $saida"
}
sem_display "none named" "${sem_tela[@]}" -- DISPLAY WAYLAND_DISPLAY
sem_display "DISPLAY=:$livre" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$livre" -- \
    "DISPLAY=:$livre" WAYLAND_DISPLAY
sem_display "QT_QPA_PLATFORM=xcb, DISPLAY=:$livre" -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
    DISPLAY=":$livre" -- "DISPLAY=:$livre"
sem_display "WAYLAND_DISPLAY with no server" -u DISPLAY -u QT_QPA_PLATFORM \
    WAYLAND_DISPLAY=kopla-nenhum -- DISPLAY "WAYLAND_DISPLAY=kopla-nenhum"

# Another of Qt's platforms, named by the user, needs no display: the program starts and runs.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$dir/runtime" \
    "$kopla" >"$dir/offscreen.log" 2>&1 &
pid_kopla=$!
sleep 2
vivo "$pid_kopla" || {
    wait "$pid_kopla"
    falha "QT_QPA_PLATFORM=offscreen without a display: ended with status $?"
    cat "$dir/offscreen.log"
}

if [ "$falhas" -ne 0 ]; then
    echo "$falhas check(s) failed"
    exit 1
fi
echo "passed: --help, --version (and their failed write), refused arguments (status 2), no display (status 1), offscreen"
