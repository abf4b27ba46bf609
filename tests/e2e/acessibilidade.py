#!/usr/bin/python3
"""What a screen reader finds in the program, read through the real accessibility bus (AT-SPI).

Runs inside a private D-Bus session (dbus-run-session) with DISPLAY set to a private X server:
starts the accessibility bus, openbox and the program, drives the program with real X11 keys
(xdotool), and reads the accessible tree and its events with pyatspi, as Orca does.

Usage: acessibilidade.py KOPLA SCRATCH_DIR
Exit status: 0 passed, 1 failed.
"""
import os
import subprocess
import sys
import time

import processos
from processos import termina_todos

TITULO = "KOPLA - Balistrel"
TITULO_AVISO = "Erro na Entrada de Dados"

# The window's texts as they are designed to be (captions, hints, the status bar's fixed texts).
DICA_ANGULO = "Informe aqui o ângulo. Deve ser maior que 0° e menor ou igual a 90°"
DICA_VELOCIDADE = "Informe a velocidade inicial em metros por segundo"
# The gravity field's hint is long to hear: the field describes itself in fewer words.
DESCRICAO_GRAVIDADE = "Digite a gravidade vezes 10: 98 para 9,8"
PAINEIS_FIXOS = ["Tempo no ar", "Escala (metro/pixel)", "tempo: segundos    espaço:metros"]
# The worked launch 45°, 20 m/s, gravity field 98, under a decimal-comma locale.
RESULTADOS_45_20 = {
    "altura": "Altura máxima = 10,204 metros",
    "alcance": "Alcance = 40,816 metros",
    "tempo": "2,886 segundos",
    "metros": "1",
    "pixels": "7",
}
ITENS_DA_BARRA_45_20 = ["Tempo no ar: 2,886 segundos", "Escala: 1 metro para 7 pixels",
                        RESULTADOS_45_20["altura"], RESULTADOS_45_20["alcance"]]
# Roles a screen reader takes for a window of its own; none may appear inside one.
PAPEIS_DE_JANELA = {"frame", "dialog", "alert", "window"}
# The window's labels that are never shown.
ROTULOS_DE_DESENHO = ["Topo (30,90)", "Topo (600,90)", "Origem (30,380)", "Fim (600, 380)"]

falhas = []
verificacoes = 0


def falha(texto):
    falhas.append(texto)
    print("FAIL: " + texto, flush=True)


def confere(condicao, texto):
    global verificacoes
    verificacoes += 1
    if not condicao:
        falha(texto)
    return condicao


kopla, scratch = sys.argv[1], sys.argv[2]
def inicia(argumentos, **extra):
    return processos.inicia(os.path.join(scratch, os.path.basename(argumentos[0]) + ".log"),
                            argumentos, **extra)


# The accessibility bus first: Qt looks for it when it starts and does not start it.
subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                "org.a11y.Bus.GetAddress"], check=True, stdout=subprocess.DEVNULL)
import pyatspi  # noqa: E402  (connects to the accessibility bus just started)
from gi.repository import Atspi, GLib  # noqa: E402

# The roles the checks name, each by AT-SPI's own number, which is what goes over the bus and
# what a reader goes by. The names differ by release: at-spi2-core 2.56 (Debian 13) calls the
# push button "button", 2.46 (Debian 12) "push button".
PAPEIS = {nome: getattr(Atspi.Role, nome.upper().replace(" ", "_"))
          for nome in ("frame", "dialog", "alert", "window", "text", "spin button", "push button",
                       "chart", "label", "status bar")}


def papel_de(objeto):
    """The object's role under the name the checks use, or as this release's AT-SPI names it."""
    papel = objeto.getRole()
    return next((nome for nome, numero in PAPEIS.items() if numero == papel), objeto.getRoleName())

inicia(["openbox"])
time.sleep(0.5)
# Qt 6 ignores QT_ACCESSIBILITY; a decimal-comma locale gives the texts "2,886" of the examples.
programa = inicia([kopla], QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                  QT_SCALE_FACTOR="1", LANG="pt_BR.UTF-8", LC_ALL="", LC_NUMERIC="")


# --- events ---------------------------------------------------------------------------------

eventos = []


def guarda_evento(evento):
    try:
        nome, papel = evento.source.name, papel_de(evento.source)
    except Exception:  # the source may be gone already
        nome, papel = None, None
    eventos.append((evento.type, evento.detail1, papel, nome))


pyatspi.Registry.registerEventListener(
    guarda_evento, "object:state-changed:focused", "object:text-caret-moved",
    "object:property-change:accessible-name", "object:property-change:accessible-description")


def bombeia(segundos):
    """Delivers the events that arrive during the given time."""
    contexto = GLib.MainContext.default()
    limite = time.monotonic() + segundos
    while time.monotonic() < limite:
        while contexto.iteration(False):
            pass
        time.sleep(0.02)


def espera(condicao, segundos=10):
    limite = time.monotonic() + segundos
    while time.monotonic() < limite:
        bombeia(0.1)
        if condicao():
            return True
    return False


def focos(desde):
    """The names (and roles) that took the focus among the events from index `desde` on."""
    return [(papel, nome) for tipo, detalhe, papel, nome in eventos[desde:]
            if tipo == "object:state-changed:focused" and detalhe == 1]


def lido_ao_focar(desde, nome):
    """Whether Orca reads the text field on its focus: a caret report of the field that comes
    before its focus report is taken for the focus, silently, unless the caret is reported
    again after it (Orca then drops the first as outdated)."""
    ordem = [tipo for tipo, detalhe, papel, n in eventos[desde:]
             if n == nome and papel == "text"
             and (tipo == "object:text-caret-moved"
                  or (tipo == "object:state-changed:focused" and detalhe == 1))]
    if "object:state-changed:focused" not in ordem:
        return False
    foco = ordem.index("object:state-changed:focused")
    return "object:text-caret-moved" not in ordem[:foco] or \
        "object:text-caret-moved" in ordem[foco + 1:]


def tecla(*teclas):
    subprocess.run(["xdotool", "key", "--delay", "80"] + list(teclas), check=True)


def digita(texto):
    subprocess.run(["xdotool", "type", "--delay", "80", texto], check=True)


# --- the tree -------------------------------------------------------------------------------

def aplicacao():
    area = pyatspi.Registry.getDesktop(0)
    for i in range(area.childCount):
        app = area.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == programa.pid:
                return app
        except Exception:
            pass
    return None


def janelas():
    app = aplicacao()
    if app is None:
        return []
    app.clearCache()
    return [app.getChildAtIndex(i) for i in range(app.childCount)]


def janela_chamada(papel, nome):
    for janela in janelas():
        if janela is not None and papel_de(janela) == papel and janela.name == nome:
            return janela
    return None


def descendentes(objeto):
    for i in range(objeto.childCount):
        filho = objeto.getChildAtIndex(i)
        if filho is None:
            continue
        yield filho
        yield from descendentes(filho)


def acha(raiz, papel, nome):
    for objeto in descendentes(raiz):
        if papel_de(objeto) == papel and objeto.name == nome:
            return objeto
    return None


def estados(objeto):
    return {pyatspi.stateToString(s) for s in objeto.getState().getStates()}


def tecla_de_acesso(objeto):
    """The key binding of the object's first action ("" without one)."""
    try:
        acoes = objeto.queryAction()
    except NotImplementedError:
        return ""
    return acoes.getKeyBinding(0) if acoes.nActions else ""


def textos_da_barra(janela):
    barra = next((o for o in descendentes(janela) if papel_de(o) == "status bar"), None)
    if not confere(barra is not None, "no status bar in the window"):
        return None
    return [barra.getChildAtIndex(i).name for i in range(barra.childCount)
            if papel_de(barra.getChildAtIndex(i)) == "label"]


def grafico(janela):
    return next((o for o in descendentes(janela) if papel_de(o) == "chart"), None)


def focado(raiz):
    """(role, name) of the object that holds the focus."""
    objeto = next((o for o in descendentes(raiz) if "focused" in estados(o)), None)
    return None if objeto is None else (papel_de(objeto), objeto.name)


# --- the checks -----------------------------------------------------------------------------

def confere_controles(janela, fase, casos):
    """A table of (role, name, description, access key, states that must be there)."""
    for papel, nome, descricao, acesso, exigidos in casos:
        objeto = acha(janela, papel, nome)
        if not confere(objeto is not None, f"{fase}: no {papel} named {nome!r}"):
            continue
        confere(objeto.description == descricao,
                f"{fase}: {papel} {nome!r} described {objeto.description!r}, not {descricao!r}")
        if acesso is not None:
            confere(tecla_de_acesso(objeto) == acesso,
                    f"{fase}: {papel} {nome!r} has the access key {tecla_de_acesso(objeto)!r}, "
                    f"not {acesso!r}")
        faltam = set(exigidos) - estados(objeto)
        confere(not faltam, f"{fase}: {papel} {nome!r} lacks the states {sorted(faltam)}")


def confere_sem_janelas_dentro(raiz, fase):
    for objeto in descendentes(raiz):
        confere(papel_de(objeto) not in PAPEIS_DE_JANELA,
                f"{fase}: a {papel_de(objeto)} ({objeto.name!r}) inside the "
                f"{papel_de(raiz)} {raiz.name!r}")


def confere_caixa(fase, titulo, texto, fecha_com="Return"):
    """A box is an alert with its caption and its text; returns once it is closed."""
    if not confere(espera(lambda: janela_chamada("alert", titulo) is not None),
                   f"{fase}: no alert captioned {titulo!r}"):
        return
    caixa = janela_chamada("alert", titulo)
    textos = [o.name for o in descendentes(caixa) if papel_de(o) == "label"]
    confere(texto in textos, f"{fase}: the alert's texts are {textos}, not {texto!r}")
    confere_sem_janelas_dentro(caixa, fase)
    tecla(fecha_com)
    confere(espera(lambda: janela_chamada("alert", titulo) is None),
            f"{fase}: the alert stayed open after {fecha_com}")


def principal():
    if not confere(espera(lambda: janela_chamada("frame", TITULO) is not None, 20),
                   f"no frame named {TITULO!r} on the accessibility bus"):
        return
    janela = janela_chamada("frame", TITULO)
    confere(espera(lambda: "active" in estados(janela_chamada("frame", TITULO))),
            "the window is never active")
    angulo = acha(janela, "text", "Ângulo")
    confere(espera(lambda: angulo is not None and "focused" in estados(angulo)),
            "the focus is not in the angle field at start")

    # The window as a window, every control named and described, nothing of a window inside.
    fase = "at start"
    confere(papel_de(janela) == "frame", f"{fase}: the window is a {papel_de(janela)}")
    confere_controles(janela, fase, [
        ("text", "Ângulo", DICA_ANGULO, None, {"editable", "focusable"}),
        ("text", "Velocidade Inicial", DICA_VELOCIDADE, None, {"editable", "focusable"}),
        ("spin button", "Gravidade (x10)", DESCRICAO_GRAVIDADE, None, {"editable", "focusable"}),
        ("push button", "Gráfico", "Desenha o Gráfico", "Alt+G", {"enabled", "focusable"}),
        ("push button", "Limpar", "Limpa o gráfico e os valores", None, {"focusable"}),
        ("push button", "Sair", "Sair do programa", "Alt+S", {"enabled", "focusable"}),
        ("push button", "Sobre...", "Mostra o nome do programa, o autor e o contato", "",
         {"enabled", "focusable"}),
        ("chart", "Gráfico da trajetória", "Gráfico vazio", None, {"showing"}),
    ])
    gravidade = acha(janela, "spin button", "Gravidade (x10)")
    if gravidade is not None:
        confere(gravidade.queryText().getText(0, -1) == "98" and
                gravidade.queryValue().currentValue == 98,
                f"{fase}: the gravity field does not read as the text and the value 98")
    confere_sem_janelas_dentro(janela, fase)
    nomes = [o.name for o in descendentes(janela)]
    for rotulo in ROTULOS_DE_DESENHO:
        confere(rotulo not in nomes, f"{fase}: the hidden design label {rotulo!r} is in the tree")
    confere(textos_da_barra(janela) == PAINEIS_FIXOS,
            f"{fase}: status bar texts {textos_da_barra(janela)}")

    # The Tab tour, both ways, from the angle field: every stop is announced.
    voltas = [
        ("Tab", ["Velocidade Inicial", "Gravidade (x10)", "Gráfico", "Sobre...", "Sair",
                 "Ângulo"]),
        ("shift+Tab", ["Sair", "Sobre...", "Gráfico", "Gravidade (x10)", "Velocidade Inicial",
                       "Ângulo"]),
    ]
    for chave, esperados in voltas:
        for esperado in esperados:
            inicio = len(eventos)
            tecla(chave)
            espera(lambda: any(n == esperado for _, n in focos(inicio)), 5)
            confere([n for _, n in focos(inicio)][-1:] == [esperado],
                    f"{chave} tour: focus events {focos(inicio)}, expected one on {esperado!r}")
            if esperado in ("Ângulo", "Velocidade Inicial"):
                confere(espera(lambda: lido_ao_focar(inicio, esperado), 2),
                        f"{chave} tour: the caret of {esperado!r} is reported before its focus "
                        f"and not after it: a reader takes it for the focus and says nothing")

    if angulo is None:
        return  # the rest goes through the angle field
    # The first warning box, then the focus back where it was.
    tecla("Return")
    confere_caixa("Enter with empty fields", TITULO_AVISO, "Você esqueceu de informar algum dado!")
    confere(espera(lambda: "focused" in estados(angulo)),
            "after the warning box the focus is not back in the angle field")

    # An error box caused by a field's text sends the focus back to that field, though Enter was
    # pressed in the other one. The text arrives whole, as a paste does, past the key filter.
    angulo.queryEditableText().setTextContents("4.5")
    tecla("Tab")
    digita("20")
    velocidade = acha(janela, "text", "Velocidade Inicial")
    confere(espera(lambda: velocidade.queryText().getText(0, -1) == "20"),
            "the speed field does not hold 20")
    inicio = len(eventos)
    tecla("Return")
    confere_caixa("a pasted 4.5", os.path.basename(kopla),
                  "'4.5' is not a valid floating point value.")
    confere(espera(lambda: "focused" in estados(angulo)),
            "after the error box about the angle, the focus is not in the angle field")
    confere(("text", "Ângulo") in focos(inicio),
            f"after the error box: focus events {focos(inicio)}, none on the angle field")

    # The launch: its results are read on the focus event that follows it.
    tecla("ctrl+a")
    digita("45")
    tecla("Tab")
    inicio = len(eventos)
    tecla("Return")
    limpar = acha(janela, "push button", "Limpar")
    confere(espera(lambda: "enabled" in estados(limpar)), "45, 20, Enter did not launch")
    espera(lambda: ("chart", "Gráfico da trajetória") in focos(inicio), 5)
    ultimo = focos(inicio)[-1:]
    confere(ultimo == [("chart", "Gráfico da trajetória")],
            f"after the launch the last focus event is {ultimo}, not the plot's")
    janela = janela_chamada("frame", TITULO)
    plot = grafico(janela)
    fase = "after the launch"
    if confere(plot is not None and focado(janela) == ("chart", plot.name),
               f"{fase}: {focado(janela)} is focused, not the plot"):
        texto = plot.name + " " + plot.description
        for chave, resultado in RESULTADOS_45_20.items():
            confere(resultado in texto, f"{fase}: the focused plot's texts {texto!r} lack the "
                                        f"{chave} {resultado!r}")
    # What the plot says is what the window shows: the labels and the panels.
    rotulos = [o.name for o in descendentes(janela)
               if papel_de(o) == "label" and "showing" in estados(o) and o.name]
    for rotulo in (RESULTADOS_45_20["altura"], RESULTADOS_45_20["alcance"]):
        confere(rotulo in rotulos, f"{fase}: no label {rotulo!r} showing among {rotulos}")
    # The bar says each result with its unit, the height and the range too.
    barra = ITENS_DA_BARRA_45_20
    confere(textos_da_barra(janela) == barra,
            f"{fase}: status bar texts {textos_da_barra(janela)}, not {barra}")
    mudancas = {(tipo, nome) for tipo, _, _, nome in eventos[inicio:]}
    esperadas = [("object:property-change:accessible-description", "Gráfico da trajetória")] + [
        ("object:property-change:accessible-name", item) for item in ITENS_DA_BARRA_45_20[:2]]
    for mudanca in esperadas:
        confere(mudanca in mudancas, f"{fase}: no event {mudanca}")
    confere_controles(janela, fase, [
        ("push button", "Limpar", "Limpa o gráfico e os valores", "Alt+L", {"enabled"}),
    ])

    # Enter on the plot does nothing; Tab goes on to "Limpar" as it always did.
    tecla("Return")
    bombeia(1)
    confere(janela_chamada("alert", TITULO_AVISO) is None and "enabled" in estados(limpar),
            "Enter on the plot did something")
    confere(focado(janela) == ("chart", "Gráfico da trajetória"),
            f"Enter on the plot moved the focus to {focado(janela)}")
    inicio = len(eventos)
    tecla("Tab")
    confere(espera(lambda: ("push button", "Limpar") in focos(inicio)),
            f"Tab from the plot: focus events {focos(inicio)}, none on Limpar")

    # Clear: the plot says it is empty again, the panels are empty, the focus is in the angle.
    inicio = len(eventos)
    tecla("alt+l")
    fase = "after Clear"
    confere(espera(lambda: grafico(janela).description == "Gráfico vazio"),
            f"{fase}: the plot is described {grafico(janela).description!r}")
    confere(textos_da_barra(janela) == PAINEIS_FIXOS,
            f"{fase}: status bar texts {textos_da_barra(janela)}")
    confere(espera(lambda: ("text", "Ângulo") in focos(inicio)),
            f"{fase}: focus events {focos(inicio)}, none on the angle field")

    # The About dialog: a dialog, its texts as its description, nothing of a window inside.
    for _ in range(4):
        tecla("Tab")
    tecla("Return")
    fase = "About dialog"
    if confere(espera(lambda: janela_chamada("dialog", "KOPLA") is not None),
               f"{fase}: no dialog named 'KOPLA'"):
        dialogo = janela_chamada("dialog", "KOPLA")
        textos = [o.name for o in descendentes(dialogo) if papel_de(o) == "label"]
        confere(len(textos) == 4 and "BALISTREL" in textos, f"{fase}: labels {textos}")
        for texto in textos:
            confere(texto in dialogo.description,
                    f"{fase}: the description {dialogo.description!r} lacks {texto!r}")
        confere_sem_janelas_dentro(dialogo, fase)
        confere_controles(dialogo, fase, [("push button", "Fechar", "", None, {"focused"})])
        tecla("Return")
        confere(espera(lambda: janela_chamada("dialog", "KOPLA") is None),
                f"{fase}: still open after Enter")

    # Closed as the window manager closes it (openbox's Alt+F4): the program ends with status 0,
    # its accessible objects freed with its window (a sanitizer build reports any fault there).
    tecla("alt+F4")
    try:
        status = programa.wait(20)
    except subprocess.TimeoutExpired:
        status = None
    confere(status == 0, f"closing the window: the program ended with status {status}")


try:
    principal()
finally:
    termina_todos()

if falhas:
    print(f"{len(falhas)} of {verificacoes} checks failed")
    sys.exit(1)
print(f"passed, {verificacoes} checks: roles, names, descriptions, the Tab tour, a launch read on its focus, the status "
      "bar, Clear, the boxes and the About dialog")
