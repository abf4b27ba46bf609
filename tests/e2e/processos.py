"""The processes an end-to-end test starts beside the program under test (openbox, the screen
reader, the program itself...): each writes to a log of its own, and all end together, the last
started first, when the test ends."""
import os
import subprocess

_vivos = []


def inicia(log, argumentos, **extra):
    """Starts the command with the extra environment variables, its output into the log file."""
    ambiente = dict(os.environ, **extra)
    with open(log, "w") as saida:
        processo = subprocess.Popen(argumentos, env=ambiente, stdout=saida,
                                    stderr=subprocess.STDOUT)
    _vivos.append(processo)
    return processo


def acompanha(processo):
    """A process started otherwise, to be ended with the others."""
    _vivos.append(processo)
    return processo


def termina_todos():
    for processo in reversed(_vivos):
        if processo.poll() is None:
            processo.terminate()
            try:
                processo.wait(5)
            except subprocess.TimeoutExpired:
                processo.kill()
                processo.wait()
