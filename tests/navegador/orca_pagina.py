#!/usr/bin/python3
"""Inside orca.sh's session: openbox, speech-dispatcher, Orca with its debug log, the page served
on 127.0.0.1 and Chromium with its window and its accessibility on; keys through the DevTools
protocol; what Orca says, from its log. Asserts that a screen reader hears the page: each
field and button by its name, a refused key's words, the plot's words after a launch, a warning's
words, and the teacher's guide's three activities done by keys alone, each launch's results as
the guide gives them. (What it says while the page loads, the progress bar's bytes among it, depends on
how fast the files come: it is written down, not asserted.) Writes every utterance to SCRATCH/fala.txt.

Usage: orca_pagina.py PAGE_DIR SCRATCH_DIR
"""
import json
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402
import servidor  # noqa: E402
import testa_pagina as t  # noqa: E402

pagina, scratch = sys.argv[1:3]
processos = []
log = os.path.join(scratch, "orca-debug.log")


def inicia(argumentos, **ambiente):
    saida = open(os.path.join(scratch, os.path.basename(argumentos[0]) + ".log"), "w")
    processos.append(subprocess.Popen(argumentos, stdout=saida, stderr=subprocess.STDOUT,
                                      env=dict(os.environ, **ambiente)))


def falas():
    if not os.path.exists(log):
        return []
    return [linha.split("SPEECH OUTPUT: ", 1)[1].rsplit("{", 1)[0].strip().strip("'\"")
            for linha in open(log, errors="replace") if "SPEECH OUTPUT: " in linha]


def ouve(o_que, esperado, desde, segundos=20):
    limite = time.time() + segundos
    while time.time() < limite:
        ditas = falas()[desde:]
        if any(esperado in d for d in ditas):
            print(f"{o_que}: Orca said {[d for d in ditas if esperado in d][0]!r}")
            return
        time.sleep(0.3)
    raise cdp.Falha(f"{o_que}: Orca did not say {esperado!r}; it said {falas()[desde:]}")


def atividades():
    """The launches of the guide's activities: (title, [(angle, speed, gravity, time, height,
    range, scale), ...]), from its tables."""
    guia = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs",
                        "guia-do-professor.md")
    achadas, atual = [], None
    for linha in open(guia, encoding="utf-8"):
        if linha.startswith("### Atividade"):
            atual = (linha[4:].split(":")[0].strip(), [])
            achadas.append(atual)
        elif linha.startswith("## "):
            atual = None
        elif atual and linha.startswith("| ") and linha.split("|")[1].strip().isdigit():
            atual[1].append(tuple(c.strip() for c in linha.strip().strip("|").split("|")))
    if len(achadas) != 3 or not all(linhas for _, linhas in achadas):
        raise cdp.Falha(f"the guide's three activities not found: {achadas}")
    return achadas


def sessao():
    # The accessibility bus first: Chromium and Orca look for it and do not start it.
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                    "/org/a11y/bus", "org.a11y.Bus.GetAddress"], check=True,
                   stdout=subprocess.DEVNULL)
    inicia(["openbox", "--sm-disable"])
    configuracao = os.path.join(scratch, "speech-dispatcher")
    shutil.copytree("/etc/speech-dispatcher", configuracao)
    with open(os.path.join(configuracao, "speechd.conf"), "a") as arquivo:
        arquivo.write('\nAudioOutputMethod "alsa"\n')
    inicia(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", configuracao])
    soquete = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
    limite = time.time() + 20
    while not os.path.exists(soquete):
        if time.time() > limite:
            raise cdp.Falha("speech-dispatcher did not start")
        time.sleep(0.2)
    preferencias = os.path.join(scratch, "orca")
    os.makedirs(preferencias)
    geral = {"keyboardLayout": 1, "orcaModifierKeys": ["Insert", "KP_Insert"],
             "enableKeyEcho": False, "enableEchoByCharacter": False, "enableEchoByWord": False,
             "speechServerFactory": "orca.speechdispatcherfactory", "enableSpeech": True,
             "enableTutorialMessages": False}
    with open(os.path.join(preferencias, "user-settings.conf"), "w") as arquivo:
        json.dump({"general": geral, "pronunciations": {}, "keybindings": {},
                   "profiles": {"default": {"profile": ["Default", "default"]}}}, arquivo)
    # Orca's log line by line, at the information level (what it says), as in tests/e2e/orca.py.
    site = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e", "orca-site")
    inicia(["orca", "-u", preferencias, "--debug-file=" + log], PYTHONPATH=site,
           KOPLA_ORCA_LOG=log, LANG="pt_BR.UTF-8", LANGUAGE="pt_BR:pt")
    limite = time.time() + 60
    while not falas():
        if time.time() > limite:
            raise cdp.Falha("Orca said nothing at start")
        time.sleep(0.3)


def principal():
    sessao()
    servico = servidor.Servidor(pagina)
    os.environ["ACCESSIBILITY_ENABLED"] = "1"
    b = cdp.Chromium(sem_tela=False, extras=("--force-renderer-accessibility",
                                             "--disable-features=Translate"))
    try:
        b.abre_aba()
        b.envia("Target.activateTarget", sessao=None, targetId=b.alvo)
        marca = len(falas())
        b.vai(servico.url + "index.html")
        b.espera("kopla.desenhada !== null", 60, "the window drawn")
        caso = t.Caso.__new__(t.Caso)
        caso.b, caso.servidor, caso.toque = b, servico, False
        print("while loading Orca said:", falas()[marca:])
        # Each field by its name, as the user comes to it with Tab.
        marca = len(falas())
        b.avalia("(() => { document.activeElement.blur(); "
                 "document.querySelector('h1').setAttribute('tabindex', '-1'); "
                 "document.querySelector('h1').focus(); })()")
        # Orca may still be telling the focus the page gave the angle at its start.
        time.sleep(2)
        marca = len(falas())
        for alvo, nome in (("angulo", "Ângulo"), ("velocidade", "Velocidade Inicial"),
                           ("gravidade", "Gravidade (x10)"), ("grafico", "Gráfico")):
            b.tecla("Tab")
            b.espera(f"document.activeElement.id === '{alvo}'", 5, f"Tab to {nome}")
            ouve(f"Tab to {nome}", nome, marca)
            marca = len(falas())
        caso.toca("#angulo")
        b.digita("a")
        ouve("a refused key", "Digite só algarismos", marca)
        time.sleep(6)  # the balloon's time
        marca = len(falas())
        caso.digita_lancamento("45", "20")
        ouve("the launch", "Gráfico da trajetória. Altura máxima = 10,204 metros. Alcance = "
             "40,816 metros. Tempo no ar: 2,886 segundos.", marca)
        marca = len(falas())
        b.tecla("l", 1)
        b.espera("document.activeElement.id === 'angulo'", 5, "Limpar by Alt+L")
        b.tecla("Enter")
        ouve("a warning", t.FALTA_DADO, marca)
        b.tecla("Enter")
        b.espera("document.activeElement.id === 'angulo'", 5, "the angle after the warning")
        # The teacher's guide's three activities, by keys alone and by ear: each launch's results
        # as the guide's tables give them.
        for atividade, linhas in atividades():
            for angulo, velocidade, gravidade, tempo, altura, alcance, escala in linhas:
                marca = len(falas())
                b.digita(angulo)
                b.tecla("Tab")
                b.digita(velocidade)
                b.tecla("Tab")
                b.digita(gravidade)
                b.tecla("Enter")
                ouve(f"{atividade}: {angulo}°, {velocidade} m/s, {gravidade}",
                     f"Altura máxima = {altura}. Alcance = {alcance}. Tempo no ar: {tempo}. "
                     f"Escala: {escala}.", marca)
                b.tecla("l", 1)
                b.espera("document.activeElement.id === 'angulo' && !kopla.lancamentoNaTela()", 5,
                         "Limpar by Alt+L")
    finally:
        with open(os.path.join(scratch, "fala.txt"), "w") as arquivo:
            arquivo.write("\n".join(falas()) + "\n")
        b.fecha()
        servico.para()
        for processo in reversed(processos):
            processo.terminate()
        for processo in processos:
            try:
                processo.wait(5)
            except subprocess.TimeoutExpired:
                processo.kill()


if __name__ == "__main__":
    try:
        principal()
    except cdp.Falha as erro:
        print(f"FAIL: {erro}")
        sys.exit(1)
    print("PASS: Orca says the page's fields, buttons and announcements")
