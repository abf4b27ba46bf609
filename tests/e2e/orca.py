#!/usr/bin/python3
"""What a blind student hears: the real screen reader (Orca) over the program, driven by real keys.

Runs inside a private D-Bus session (dbus-run-session) with DISPLAY set to a private X server and
HOME set to a scratch home whose ALSA default device is a null sink: starts the accessibility bus,
openbox, speech-dispatcher, Orca with a debug log and the program, types with xdotool, and reads
what Orca says from the "SPEECH OUTPUT" lines of its log, waiting on the log, never on the clock.

Usage: orca.py KOPLA SCRATCH_DIR
Exit status: 0 passed, 1 failed.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import time

import processos
from processos import termina_todos

kopla, scratch = sys.argv[1], sys.argv[2]
TITULO = "KOPLA - Balistrel"
TITULO_AVISO = "Erro na Entrada de Dados"
# How long Orca may take to say something: generous, for a loaded machine, where the keys can
# wait long on their way through the accessibility bus.
PRAZO = 30


def versao_do_orca():
    saida = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout
    m = re.search(r"(\d+)\.\d+", saida)
    return int(m.group(1)) if m else 0


# Where a key both moves the focus and makes the program say something (a confirmation, a
# refusal said again, a box), Debian 12's Orca 43 speaks in the order the events come: the
# program's words, then the control the focus went to. Debian 13's Orca 48 handles a focus change
# and a window's opening before the events that came with them (its event queue's priorities),
# so the same words come after the focused control's.
FOCO_PRIMEIRO = versao_do_orca() > 43


def com_o_foco(dito, *foco):
    """The phrases in the order this Orca says them: the program's words and the focus's."""
    return (*foco, dito) if FOCO_PRIMEIRO else (dito, *foco)

falhas = []


def falha(texto):
    falhas.append(texto)
    print("FAIL: " + texto, flush=True)


# --- processes ------------------------------------------------------------------------------

def inicia(nome, argumentos, **extra):
    return processos.inicia(os.path.join(scratch, nome + ".log"), argumentos, **extra)


def espera(condicao, segundos=PRAZO):
    limite = time.monotonic() + segundos
    while time.monotonic() < limite:
        if condicao():
            return True
        time.sleep(0.05)
    return condicao()


# --- what Orca says -------------------------------------------------------------------------

class Fala:
    """The utterances of Orca's debug log, read as it grows. A logged line starts with its time;
    the lines of a multi-line utterance go on indented."""

    INICIO = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")
    # Orca stops speaking at every key pressed: what it was saying is cut off there. Kept among
    # the utterances as this mark.
    INTERROMPE = "<interrompe>"
    # The voice after the text: Orca 43 writes a flat {...}, Orca 48 one with a {...} inside.
    FALA = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(?:voice=\w+|\{(?:[^{}]|\{[^{}]*\})*\}|\[[^\]]*\]|None)?\s*$",
                      re.S)

    def __init__(self, caminho):
        self.caminho = caminho
        self.lido = 0
        self.resto = ""
        self.bloco = None
        self.falas = []

    def _fecha_bloco(self):
        if self.bloco is not None:
            m = self.FALA.match(self.bloco)
            if m:
                self.falas.append(m.group(1))
        self.bloco = None

    def le(self):
        try:
            with open(self.caminho, encoding="utf-8", errors="replace") as arquivo:
                arquivo.seek(self.lido)
                novo = arquivo.read()
                self.lido = arquivo.tell()
        except FileNotFoundError:
            return
        linhas = (self.resto + novo).split("\n")
        self.resto = linhas.pop()
        for linha in linhas:
            inicio = self.INICIO.match(linha)
            if inicio:
                self._fecha_bloco()
                corpo = linha[inicio.end():]
                if corpo.startswith("SPEECH OUTPUT: "):
                    self.bloco = corpo
                elif corpo.startswith("DEFAULT: Interrupting presentation"):
                    self.falas.append(self.INTERROMPE)
            elif self.bloco is not None:
                self.bloco += "\n" + linha.strip()
        # An utterance is complete once the next line of the log has begun.

    def marca(self):
        self.le()
        return len(self.falas)

    def desde(self, marca):
        self.le()
        return self.falas[marca:]


fala = Fala(os.path.join(scratch, "orca-debug.log"))


def normaliza(texto):
    return " ".join(texto.split())


def achados(marca, esperados):
    """Whether the expected phrases were said after the mark, in this order (each a text, found
    within one utterance, or a compiled pattern)."""
    falas = [normaliza(f) for f in fala.desde(marca)]
    i = 0
    for esperado in esperados:
        while i < len(falas):
            dito = falas[i]
            if (esperado.search(dito) if isinstance(esperado, re.Pattern)
                    else normaliza(esperado) in dito):
                break
            i += 1
        else:
            return False
    return True


def mostra(esperado):
    return esperado.pattern if isinstance(esperado, re.Pattern) else repr(esperado)


def ouve(fase, marca, *esperados, prazo=PRAZO):
    """Waits until Orca has said the phrases, in order, after the mark; a miss fails the phase
    with what Orca did say."""
    if espera(lambda: achados(marca, esperados), prazo):
        return True
    falha(f"{fase}: Orca did not say {', '.join(mostra(e) for e in esperados)}; it said:\n"
          + "\n".join(f"    {f!r}" for f in fala.desde(marca)))
    return False


def quieto(segundos=1.5, prazo=PRAZO):
    """Waits until Orca has said nothing new for a while: what a step said is then all said."""
    ultimo = [fala.marca(), time.monotonic()]

    def parou():
        agora = fala.marca()
        if agora != ultimo[0]:
            ultimo[:] = [agora, time.monotonic()]
        return time.monotonic() - ultimo[1] >= segundos
    espera(parou, prazo)


def nao_ouve(fase, marca, proibido, porque):
    """Fails when an utterance after the mark matches the pattern."""
    ditos = [f for f in fala.desde(marca) if proibido.search(normaliza(f))]
    if ditos:
        falha(f"{fase}: {porque}: Orca said {ditos}; all it said:\n"
              + "\n".join(f"    {f!r}" for f in fala.desde(marca)))


# --- what the teacher's guide says Orca says (its section 5) ------------------------------

GUIA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs",
                    "guia-do-professor.md")


def secao_da_acessibilidade():
    with open(GUIA, encoding="utf-8") as arquivo:
        texto = arquivo.read()
    inicio = texto.index("## 5. Acessibilidade")
    return texto[inicio:texto.index("### As teclas", inicio)]


def citacoes(texto):
    return [normaliza(c) for c in re.findall(r'"([^"]+)"', texto)]


def citacoes_do_paragrafo(comeco):
    """The quotes of the section's paragraph that begins with these words."""
    for paragrafo in secao_da_acessibilidade().split("\n\n"):
        if normaliza(paragrafo).startswith(comeco):
            return citacoes(paragrafo)
    raise LookupError(f"the guide's section 5 has no paragraph beginning {comeco!r}")


def voltas_de_tab_do_guia():
    """The Tab order the guide's table of keys gives: before a launch, and after one."""
    with open(GUIA, encoding="utf-8") as arquivo:
        linha = next(l for l in arquivo if l.startswith("| Tab, Shift+Tab |"))
    antes = re.search(r"Antes de um lançamento: (.+?) \(Limpar", linha).group(1)
    depois = re.search(r"o Tab passa a ([^(]+?) e volta a (\w+)", linha)
    return ([p.strip() for p in antes.split(",")],
            [p.strip() for p in depois.group(1).split(",")] + [depois.group(2)])


def em_ordem(fase, marca, esperados):
    """The texts said after the mark, each after the end of the one before (within an utterance
    or in a later one)."""
    dito = " | ".join(normaliza(f) for f in fala.desde(marca) if f != Fala.INTERROMPE)
    onde = 0
    for esperado in esperados:
        achado = dito.find(esperado.rstrip("."), onde)
        if achado < 0:
            falha(f"{fase}: the guide's {esperado!r} not said after {dito[:onde][-80:]!r}; "
                  f"Orca said: {dito!r}")
            return
        onde = achado + len(esperado.rstrip("."))


# --- keys -----------------------------------------------------------------------------------

def tecla(*teclas):
    subprocess.run(["xdotool", "key", "--delay", "120"] + list(teclas), check=True)


def digita(texto):
    subprocess.run(["xdotool", "type", "--delay", "120", texto], check=True)


# A student's pace: a key every 300 ms, each sent on its own, so nothing waits for more than
# the key before it.
PASSO = 0.3


def no_passo(*teclas):
    for chave in teclas:
        time.sleep(PASSO)
        subprocess.run(["xdotool", "key", chave], check=True)


def digita_no_passo(texto):
    nomes = {".": "period", ",": "comma", "-": "minus"}
    no_passo(*[nomes.get(c, c) for c in texto])


def com_orca(*teclas):
    """Keys pressed with the Orca key (Insert, in the desktop layout) held down."""
    subprocess.run(["xdotool", "keydown", "Insert"], check=True)
    try:
        tecla(*teclas)
    finally:
        subprocess.run(["xdotool", "keyup", "Insert"], check=True)


def cola(texto):
    """Puts the text in the clipboard and pastes it with Ctrl+V (replacing the field's text)."""
    dono = subprocess.Popen(["xclip", "-selection", "clipboard", "-i", "-quiet"],
                            stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    processos.acompanha(dono)
    dono.stdin.write(texto.encode())
    dono.stdin.close()
    espera(lambda: subprocess.run(["xclip", "-selection", "clipboard", "-o"],
                                  capture_output=True).stdout == texto.encode(), 5)
    tecla("ctrl+a", "ctrl+v")


def limpa_campo():
    tecla("ctrl+a", "BackSpace")


# --- the session ----------------------------------------------------------------------------

def prepara_orca():
    """Orca's preferences: the desktop layout, Brazilian Portuguese, no key echo (the keys a test
    types are not what is asserted), speech through speech-dispatcher."""
    preferencias = os.path.join(scratch, "orca")
    os.makedirs(preferencias, exist_ok=True)
    geral = {
        "keyboardLayout": 1,
        "orcaModifierKeys": ["Insert", "KP_Insert"],
        "enableKeyEcho": False,
        "enableEchoByCharacter": False,
        "enableEchoByWord": False,
        "speechServerFactory": "orca.speechdispatcherfactory",
        "enableSpeech": True,
        "enableTutorialMessages": False,
    }
    with open(os.path.join(preferencias, "user-settings.conf"), "w") as arquivo:
        json.dump({"general": geral, "pronunciations": {}, "keybindings": {},
                   "profiles": {"default": {"profile": ["Default", "default"]}}}, arquivo)
    # Orca's log line by line, at the information level (orca-site/sitecustomize.py).
    site = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca-site")
    return preferencias, site


def inicia_sessao():
    # The accessibility bus first: Qt and Orca look for it and do not start it.
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                    "/org/a11y/bus", "org.a11y.Bus.GetAddress"], check=True,
                   stdout=subprocess.DEVNULL)
    inicia("openbox", ["openbox", "--sm-disable"])
    # speech-dispatcher in the foreground, ours to end; Orca finds its socket. Debian's settings,
    # with the sound through ALSA (whose default device is a null sink in our home): with no
    # PulseAudio to open, the synthesizer blocks, and Orca with it.
    configuracao = os.path.join(scratch, "speech-dispatcher")
    shutil.copytree("/etc/speech-dispatcher", configuracao)
    with open(os.path.join(configuracao, "speechd.conf"), "a") as arquivo:
        arquivo.write('\nAudioOutputMethod "alsa"\n')
    inicia("speech-dispatcher", ["speech-dispatcher", "--run-single", "--timeout", "0",
                                 "--config-dir", configuracao])
    soquete = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher",
                           "speechd.sock")
    if not espera(lambda: os.path.exists(soquete)):
        falha("speech-dispatcher did not start")
        return False
    preferencias, site = prepara_orca()
    log = os.path.join(scratch, "orca-debug.log")
    inicia("orca", ["orca", "-u", preferencias, "--debug-file=" + log],
           PYTHONPATH=site, KOPLA_ORCA_LOG=log, LANG="pt_BR.UTF-8", LANGUAGE="pt_BR:pt")
    # Ready once it has said its first words.
    if not espera(lambda: fala.marca() > 0, 60):
        falha("Orca said nothing at start")
        return False
    return True


def inicia_programa():
    marca = fala.marca()
    inicia("kopla", [kopla], QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
           QT_SCALE_FACTOR="1", LANG="pt_BR.UTF-8", LC_ALL="", LC_NUMERIC="")
    return ouve("start", marca, TITULO, "Ângulo")


# --- the student's steps --------------------------------------------------------------------

# Every stop of the Tab tour, as Orca names it.
PARADAS = ["Ângulo", "Velocidade Inicial", "Gravidade (x10)", "Gráfico", "Sobre...", "Sair"]
NAO_SELECIONADO = re.compile(r"não selecionado", re.I)


def volta_de_tab():
    if voltas_de_tab_do_guia()[0] != PARADAS:
        falha(f"the guide's Tab order before a launch is {voltas_de_tab_do_guia()[0]}, the "
              f"program's {PARADAS}")
    inicio = fala.marca()
    for chave, ordem in (("Tab", PARADAS[1:] + PARADAS[:1]),
                         ("shift+Tab", PARADAS[-1:0:-1] + PARADAS[:1])):
        for parada in ordem:
            marca = fala.marca()
            tecla(chave)
            ouve(f"{chave} tour", marca, parada)
    quieto()
    nao_ouve("Tab tour", inicio, NAO_SELECIONADO, "noise on leaving a field")
    # The gravity field describes itself in a few words; its long hint stays a tooltip.
    ouve("Tab tour", inicio, "Gravidade (x10)", "Digite a gravidade vezes 10: 98 para 9,8")
    nao_ouve("Tab tour", inicio, re.compile(r"Ex\.: g = 7,8"), "the gravity field's tooltip read")


def caixa(fase, titulo, *mensagem, volta=None, fecha="Return"):
    """Enter has opened a box: its title and message are said without asking; closing it, the
    field the focus returns to is said."""
    marca = fala.marca()
    tecla("Return")
    ouve(fase, marca, titulo, *mensagem)
    marca = fala.marca()
    tecla(fecha)
    if volta:
        ouve(f"{fase}, closed", marca, *volta)


def campo_lido_inteiro(fase, marca, valor, nome=None):
    """The field's value said whole, and never with its last character cut off; with the
    field's name, the value is said once, after the name."""
    ouve(fase, marca, re.compile(rf"(?<![\d,]){re.escape(valor)}(?![\d,])"))
    quieto()
    if nome:
        ditos = [normaliza(f) for f in fala.desde(marca) if f != Fala.INTERROMPE]
        valor_dito = re.compile(rf"(?<![\d,]){re.escape(valor)}(?![\d,])")
        vezes = [f for f in ditos if valor_dito.search(f)]
        antes = next((f for f in ditos if nome in f), None)
        if len(vezes) != 1 or (antes is not None and ditos.index(vezes[0]) < ditos.index(antes)):
            falha(f"{fase}: {valor!r} said {len(vezes)} times, or before {nome!r}: {ditos}")
    cortado = valor[:-1]
    nao_ouve(fase, marca, re.compile(rf"(?<![\d,]){re.escape(cortado)}(?![\d,])"),
             f"{valor!r} read as {cortado!r}")


def baloes():
    """A refused key shows a balloon under the field, and Orca says it."""
    for chave, texto in (("a", "Digite só algarismos, e a vírgula para frações: 4,5"),
                         ("a", "Digite só algarismos, e a vírgula para frações: 4,5"),
                         ("period", "Use a vírgula para frações: 4,5")):
        marca = fala.marca()
        tecla(chave)
        ouve(f"the key {chave!r} refused in the angle field", marca, texto)
    # Leaving the field, the last refusal is said again with the field's name, and the next
    # control is read as usual; back in the field, its plain name comes back unsaid.
    marca = fala.marca()
    tecla("Tab")
    ouve("Tab after the balloons", marca,
         *com_o_foco("Ângulo: Use a vírgula para frações: 4,5", "Velocidade Inicial"))
    marca = fala.marca()
    tecla("shift+Tab")
    ouve("back in the angle field", marca, "Ângulo")
    quieto()
    nao_ouve("back in the angle field", marca, re.compile("Digite só|Use a vírgula"),
             "the balloon's text outlived the balloon")


def caixas():
    # All empty: the first warning.
    caixa("Enter with the fields empty", TITULO_AVISO, "Você esqueceu de informar algum dado!",
          volta=["Ângulo"])

    # Out of range: the second warning; the fields read whole when the focus comes back.
    digita("95")
    tecla("Tab")
    digita("20")
    caixa("95°, 20 m/s", TITULO_AVISO, "Digite os dados corretamente",
          "0 < angulo <= 90", "Velocidade Inicial > 0", "Gravidade >= 0")
    # The box sends the focus to the field out of range, the angle.
    marca = fala.marca()
    campo_lido_inteiro("the angle field after the box closed", marca, "95")
    saida = marca = fala.marca()
    tecla("Tab")
    campo_lido_inteiro("Tab to the speed field", marca, "20", "Velocidade Inicial")
    marca = fala.marca()
    tecla("shift+Tab")
    campo_lido_inteiro("Shift+Tab to the angle field", marca, "95", "Ângulo")
    marca = fala.marca()
    tecla("Tab")
    campo_lido_inteiro("Tab to the speed field", marca, "20", "Velocidade Inicial")
    nao_ouve("Tab between filled fields", saida, NAO_SELECIONADO,
             "noise on leaving a field")

    # A launch the plot cannot show: the third warning.
    limpa_campo()
    digita("4000000")
    tecla("shift+Tab")
    limpa_campo()
    digita("45")
    caixa("45°, 4000000 m/s", TITULO_AVISO, "Não é possível desenhar este lançamento",
          "pequena ou grande demais para a escala do gráfico", volta=["Ângulo"])

    # A pasted text that is no number: the error box, back in the angle field.
    cola("4.5")
    caixa("a pasted 4.5", os.path.basename(kopla),
          "'4.5' is not a valid floating point value.", volta=["Ângulo", "4.5"])

    # A long one: its opening and how much is left.
    cola("a" * 2000)
    caixa("a pasted text of 2000 characters", os.path.basename(kopla),
          "'aaaaaaaaaa", re.compile(r"mais 1\.\d\d\d caracteres"),
          "is not a valid floating point value.", volta=["Ângulo"])


def lancamento():
    # From the angle field, where the last box left the focus.
    limpa_campo()
    digita("45")
    tecla("Tab")
    limpa_campo()
    digita("20")
    marca = fala.marca()
    tecla("Return")
    ouve("the launch 45°, 20 m/s", marca, "Altura máxima = 10,204 metros",
         "Alcance = 40,816 metros", "2,886 segundos", "1 metro para 7 pixels")
    quieto()
    em_ordem("the launch as the guide quotes it", marca,
             citacoes_do_paragrafo("Depois de um lançamento, o foco vai para o gráfico"))
    # On the plot, "where am I" reads them again.
    quieto()
    marca = fala.marca()
    tecla("KP_Enter")
    ouve("where am I on the plot", marca, "Gráfico da trajetória",
         "Altura máxima = 10,204 metros", "Alcance = 40,816 metros")


def barra_de_status():
    """On the plot, where a stray Enter does nothing: the results with their units, and no
    default button named (the tour has passed "Sair" and "Sobre...")."""
    quieto()
    marca = fala.marca()
    com_orca("KP_Enter", "KP_Enter")
    ouve("read status bar", marca, "Tempo no ar: 2,886 segundos",
         "Escala: 1 metro para 7 pixels", "Altura máxima = 10,204 metros",
         "Alcance = 40,816 metros")
    quieto()
    # The guide's four quotes of the bar, in its order (its fifth is of gravity 0).
    em_ordem("read status bar as the guide quotes it", marca,
             citacoes_do_paragrafo("A qualquer momento")[:4])
    nao_ouve("read status bar", marca, re.compile("Botão padrão"),
             "a default button named in a window without one")


def revisao_plana():
    """Flat review (keypad + twice reads the whole window) reaches the height and the range
    labels beside the curve, each a line of its own, and then the status bar's line. The labels
    were hidden when the boxes' steps ran, before the launch showed them."""
    quieto()
    marca = fala.marca()
    tecla("KP_Add", "KP_Add")
    ouve("flat review, say all", marca, "Gráfico da trajetória",
         re.compile(r"^Altura máxima = 10,204 metros$"), re.compile(r"^Alcance = 40,816 metros$"),
         re.compile(r"^Tempo no ar: 2,886 segundos .*Alcance = 40,816 metros$"))
    quieto()
    tecla("KP_Subtract")  # out of flat review
    quieto()


def sobre():
    # From the plot: Tab to "Limpar", to "Sobre...".
    tecla("Tab")
    marca = fala.marca()
    tecla("Tab")
    ouve("Tab to Sobre...", marca, "Sobre...")
    marca = fala.marca()
    tecla("Return")
    ouve("About opened", marca, "KOPLA", "BALISTREL", "Fechar")
    marca = fala.marca()
    tecla("Escape")
    ouve("About closed with Escape", marca, "Sobre...")


# --- at a student's pace: keys 300 ms apart -------------------------------------------------

RECUSA_PONTO = "Use a vírgula para frações: 4,5"
RECUSA_VIRGULA_NA_GRAVIDADE = "Digite a gravidade vezes 10, sem frações: para 9,8 m/s² digite 98"


def cortada_e_dita_de_novo(fase, marca, texto, dita_de_novo):
    """The balloon's words were said and cut off by a later key; after the key that left the
    field, the refusal is said again with the field's name, once."""
    ouve(fase, marca, texto, Fala.INTERROMPE, Fala.INTERROMPE, dita_de_novo)
    quieto()
    vezes = [f for f in fala.desde(marca) if normaliza(dita_de_novo) in normaliza(f)]
    if len(vezes) != 1:
        falha(f"{fase}: {dita_de_novo!r} said {len(vezes)} times, not once")


def limpar_confirmado():
    quieto()
    marca = fala.marca()
    no_passo("alt+l")
    ouve("Limpar", marca, *com_o_foco("Gráfico apagado", "Ângulo"))


def recusa_ao_sair_do_campo():
    """A point typed in the angle field: its balloon is cut off by the next key, and said again
    when Tab leaves the field, before the next field's name."""
    quieto()
    marca = fala.marca()
    digita_no_passo("4.5")
    no_passo("Tab")
    cortada_e_dita_de_novo("4.5 and Tab at 300 ms", marca, RECUSA_PONTO,
                           "Ângulo: " + RECUSA_PONTO)
    ouve("4.5 and Tab at 300 ms", marca, *com_o_foco("Ângulo: " + RECUSA_PONTO, "Velocidade Inicial"))
    # Said once: coming back and leaving again says nothing of it.
    depois = fala.marca()
    digita_no_passo("20")
    no_passo("shift+Tab")
    ouve("back to the angle field", depois, "Ângulo", "45")
    no_passo("Tab")
    ouve("Tab to the speed field", depois, "Velocidade Inicial", "20")
    quieto()
    nao_ouve("back and forth", depois, re.compile("Use a vírgula"), "the refusal said again")


def recusa_ao_lancar():
    """9,81 typed in the gravity field: the comma's balloon is cut off by the digits, and said
    again when Enter launches (981), before the results."""
    no_passo("Tab")
    quieto()
    marca = fala.marca()
    digita_no_passo("9,81")
    no_passo("Return")
    dita = "Gravidade (x10): " + RECUSA_VIRGULA_NA_GRAVIDADE
    cortada_e_dita_de_novo("9,81 and Enter at 300 ms", marca, RECUSA_VIRGULA_NA_GRAVIDADE, dita)
    ouve("9,81 and Enter at 300 ms", marca,
         *com_o_foco(dita, "Gráfico da trajetória", "gravidade (x10) 981"))
    # Tab from the plot, as the guide's table of keys gives it, back to its first stop.
    depois = fala.marca()
    for parada in voltas_de_tab_do_guia()[1]:
        marca = fala.marca()
        no_passo("Tab")
        ouve("Tab after a launch, as the guide gives it", marca, parada)
    quieto()
    nao_ouve("after the launch", depois, re.compile("sem frações"), "the refusal said again")


def copia_confirmada():
    quieto()
    marca = fala.marca()
    no_passo("ctrl+c")
    ouve("Ctrl+C on the plot", marca, "Gráfico copiado")


def gravidade_esvaziada():
    """BackSpace empties the gravity field: "where am I" no longer says the old value; leaving
    the field puts 0 there, and says so; the launch is then uniform motion, with gravity 0."""
    limpar_confirmado()
    digita_no_passo("45")
    no_passo("Tab")
    digita_no_passo("20")
    no_passo("Tab", "End", "BackSpace", "BackSpace", "BackSpace")
    quieto()
    marca = fala.marca()
    no_passo("KP_Enter")
    # An empty text reads 0, as the field reads it when it is left or launched. Orca 48 puts the
    # role's words between the name and the value ("botão do seletor numérico").
    ouve("where am I in the emptied gravity field", marca,
         re.compile(r"Gravidade \(x10\)(?: [^\d.,]+)? 0\b"))
    quieto()
    nao_ouve("where am I in the emptied gravity field", marca,
             re.compile(r"Gravidade \(x10\)(?: [^\d.,]+)? [1-9]"), "an old value said of an empty field")
    marca = fala.marca()
    no_passo("Tab")
    ouve("Tab out of the emptied gravity field", marca, "Gravidade sem número: fica 0")
    quieto()
    nao_ouve("Tab out of the emptied gravity field", marca, NAO_SELECIONADO,
             "noise on leaving the field")
    marca = fala.marca()
    no_passo("Return")
    ouve("the launch with gravity 0", marca, "Gráfico da trajetória", "Movimento Uniforme",
         "gravidade (x10) 0")
    # Read status bar, as the guide quotes it with gravity 0.
    quieto()
    marca = fala.marca()
    com_orca("KP_Enter", "KP_Enter")
    ouve("read status bar with gravity 0", marca, *citacoes_do_paragrafo("A qualquer momento")[4:])


def recusa_antes_da_caixa():
    """A point in the angle field, then Enter with the speed empty: the refusal is said before
    the box; closing the box, the focus is in the speed field."""
    limpar_confirmado()
    marca = fala.marca()
    digita_no_passo("4.5")
    no_passo("Return")
    ouve("4.5 and Enter with the speed empty", marca,
         *com_o_foco("Ângulo: " + RECUSA_PONTO, TITULO_AVISO, "Você esqueceu de informar algum dado!"))
    marca = fala.marca()
    no_passo("Return")
    ouve("the box closed", marca, "Velocidade Inicial")
    quieto()
    nao_ouve("the box closed", marca, re.compile("Use a vírgula"), "the refusal said again")


def sair_confirmado():
    quieto()
    marca = fala.marca()
    no_passo("alt+s")
    ouve("Sair", marca, "Saindo do programa")


def guia_dito():
    """Every quote of the guide's section on accessibility is something Orca said in this run."""
    ditos = [normaliza(f) for f in fala.desde(0)]
    for citado in citacoes(secao_da_acessibilidade()):
        if not any(citado.rstrip(".") in dito for dito in ditos):
            falha(f"the guide quotes {citado!r}, which Orca never said")


def principal():
    if not inicia_sessao() or not inicia_programa():
        return
    volta_de_tab()
    baloes()
    caixas()
    lancamento()
    barra_de_status()
    revisao_plana()
    sobre()
    limpar_confirmado()
    recusa_ao_sair_do_campo()
    recusa_ao_lancar()
    copia_confirmada()
    gravidade_esvaziada()
    recusa_antes_da_caixa()
    sair_confirmado()
    guia_dito()


if __name__ == "__main__":
    try:
        principal()
    finally:
        termina_todos()
        # Everything Orca said, for the record.
        with open(os.path.join(scratch, "fala.txt"), "w") as transcricao:
            transcricao.writelines(f"{f!r}\n" for f in fala.desde(0))

    if falhas:
        print(f"{len(falhas)} expectations failed")
        sys.exit(1)
    print("passed: the Tab tour, the balloons, the boxes, fields read whole, a launch, read "
          "status bar, flat review, About closed with Escape; at 300 ms a key: refusals said "
          "again on leaving and launching, the emptied gravity, Limpar, Ctrl+C and Sair said")
