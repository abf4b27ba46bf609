"""Put on PYTHONPATH of an Orca under test (tests/e2e/orca.py, tests/navegador/orca_pagina.py).

Orca writes its --debug-file block by block; opened line-buffered it can be read while Orca runs.
With --debug-file Orca logs every detail of every event, which slows it down on a loaded machine;
what it says is logged at the information level, which is enough. KOPLA_ORCA_LOG names the log.
"""
import builtins
import os
import sys

_log = os.environ.get("KOPLA_ORCA_LOG")
_open = builtins.open


def _linha_a_linha(arquivo, modo="r", buffering=-1, *a, **k):
    if _log and buffering == -1 and "w" in modo and arquivo == _log:
        buffering = 1
        debug = sys.modules.get("orca.debug")
        if debug is not None:
            debug.debugLevel = debug.LEVEL_INFO
    return _open(arquivo, modo, buffering, *a, **k)


builtins.open = _linha_a_linha
