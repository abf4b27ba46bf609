#!/usr/bin/python3
"""The page and its program in the real browser: headless Chromium, driven through the DevTools
protocol, with keys and clicks as a user gives them, and pixels read from what the page shows.

Usage: testa_pagina.py (--pagina DIR | --url URL [--pagina DIR]) --referencias DIR CASE...
  DIR of the page: the folder this script serves on 127.0.0.1 (build-web/pagina); or the URL of a
  server that serves it (the package test: python3 -m http.server in the unpacked zip), with the
  folder it serves for the cases that read the files' sizes (transferencia).
  The references: the Linux amd64 program's own window for the same launches (referencias.py).
Cases: lancamento separador recusa avisos limpar_sobre_sair projetor zoom copia offline carregando
       transferencia servidor_gzip do_disco sem_webgl sem_wasm sem_descompressao (all: every one).
Exit status: 0 passed, 1 failed, 77 skipped (no Chromium).
"""
import argparse
import base64
import json
import math
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402
import servidor  # noqa: E402

TOPO, BASE = 60, 414  # the plot's rows in the window: below the buttons' panel, above the status bar
LARGURA, ALTURA = 632, 433
NAVY = (0, 0, 128)
AMARELO = (255, 255, 0)
BALAO = (255, 255, 225)
# Where the controls are in the window (ui/Principal.cpp).
CAMPO_ANGULO = (70, 37)
CAMPO_VELOCIDADE = (190, 37)
BOTAO_SOBRE = (536, 33)
FATORES = (2, 1.75, 1.5, 1.25, 1)
TITULO_AVISO = "Erro na Entrada de Dados"
FALTA_DADO = "Você esqueceu de informar algum dado!"
DADOS_INVALIDOS = ("Digite os dados corretamente: \n\n0 < angulo <= 90 \nVelocidade Inicial > 0 \n"
                   "Gravidade >= 0")
NAO_EXIBIVEL = ("Não é possível desenhar este lançamento: a trajetória fica pequena ou grande "
                "demais para a escala do gráfico.")
# The result labels of 45°, 20 m/s, 98 (left, top, the widest box their text could take).
ROTULOS = ((172, 288, 220, 16), (157, 385, 220, 16))


def anunciado_da_caixa(texto):
    return f"{TITULO_AVISO}: {texto}".replace("\n", " ")


class Caso:
    """One browser, one page, for one case."""

    def __init__(self, args, idioma="pt-BR", largura=1024, altura=768, extras=(), codificacao=None):
        self.args = args
        self.servidor = (servidor.Externo(args.url) if args.url else
                         servidor.Servidor(args.pagina, codificacao))
        self.b = cdp.Chromium(idioma, largura, altura, extras)
        self.b.abre_aba()

    def fecha(self):
        self.b.fecha()
        try:
            self.servidor.para()
        except Exception:
            pass

    def abre(self, consulta="", espera=True):
        self.b.vai(self.servidor.url + "index.html" + consulta)
        if espera:
            self.espera_janela()

    def espera_janela(self, segundos=90):
        self.b.espera("window.kopla && (kopla.desenhada !== null || kopla.etapa === 'falta')",
                      segundos, "the window drawn")
        erro = self.b.avalia("kopla.erro")
        if self.b.avalia("kopla.etapa") == "falta" or erro:
            falta = self.b.avalia("document.getElementById('falta').innerText")
            raise cdp.Falha(f"the page shows an error in place of the window: {falta} {erro}")
        self.origem = self.b.retangulo("#tela")[:2]
        # The canvas takes keys once the browser's focus is in it: a click into the angle field.
        self.clica(*CAMPO_ANGULO)

    def clica(self, x, y, botao="left"):
        self.b.clica(self.origem[0] + x, self.origem[1] + y, botao)

    def janela(self, fator=1):
        x, y = self.origem
        return self.b.captura(x, y, math.ceil(LARGURA * fator), math.ceil(ALTURA * fator))

    def grafico(self):
        return self.janela().recorte(0, TOPO, LARGURA, BASE - TOPO)

    def estavel(self, segundos=20):
        """The plot as it stays: the same picture twice in a row."""
        limite = time.time() + segundos
        antes = self.grafico()
        while True:
            time.sleep(0.3)
            agora = self.grafico()
            if agora.pixels == antes.pixels:
                return agora
            if time.time() > limite:
                raise cdp.Falha("the plot kept changing")
            antes = agora

    def espera_grafico(self, condicao, descricao, segundos=20):
        limite = time.time() + segundos
        while True:
            imagem = self.grafico()
            if condicao(imagem):
                return imagem
            if time.time() > limite:
                raise cdp.Falha(descricao)
            time.sleep(0.2)

    def anuncio(self):
        return self.b.avalia("document.getElementById('anuncio').textContent")

    def espera_anuncio(self, esperado, segundos=10):
        try:
            self.b.espera(f"document.getElementById('anuncio').textContent === {json.dumps(esperado)}",
                          segundos)
        except cdp.Falha:
            raise cdp.Falha(f"the live region says {self.anuncio()!r}, not {esperado!r}")

    def apaga_campo(self):
        self.b.tecla("End")
        for _ in range(12):
            self.b.tecla("Backspace")

    def digita_lancamento(self, angulo, velocidade):
        """Into the angle field (which has the focus), Tab, the speed, Enter."""
        self.b.digita(angulo)
        self.b.tecla("Tab")
        self.b.digita(velocidade)
        self.b.tecla("Enter")


cdp.Chromium.TECLAS["End"] = ("End", "End", 35, None)
cdp.Chromium.TECLAS["Down"] = ("ArrowDown", "ArrowDown", 40, None)


def referencia(args, numero):
    return cdp.le_png(open(os.path.join(args.referencias, f"{numero}.png"), "rb").read())


def grafico_de(imagem):
    return imagem.recorte(0, TOPO, LARGURA, BASE - TOPO)


def diferencas(a, b, caixas=()):
    """Differing pixels inside and outside the boxes (in the plot's coordinates)."""
    dentro = fora = 0
    primeiro = None
    for y in range(a.altura):
        for x in range(a.largura):
            if a.pixel(x, y) != b.pixel(x, y):
                if any(cx <= x < cx + cl and cy - TOPO <= y < cy - TOPO + ca for cx, cy, cl, ca in caixas):
                    dentro += 1
                else:
                    fora += 1
                primeiro = primeiro or (x, y + TOPO, a.pixel(x, y), b.pixel(x, y))
    return dentro, fora, primeiro


def fora_dos_blocos_2x2(janela, ref):
    """Pixels of the plot drawn at a ratio of 2 that are not the 2x2 block of the reference's
    pixel, the result labels left out (their text is drawn anew at that ratio)."""
    erradas = 0
    for yy in range(TOPO * 2, BASE * 2):
        for xx in range(LARGURA * 2):
            rx, ry = xx // 2, yy // 2
            if any(cx <= rx < cx + cl and cy <= ry < cy + ca for cx, cy, cl, ca in ROTULOS):
                continue
            if janela.pixel(xx, yy) != ref.pixel(rx, ry):
                erradas += 1
    return erradas


def exige_igual(obtido, esperado, o_que, pasta=None):
    if (obtido.largura, obtido.altura) != (esperado.largura, esperado.altura):
        raise cdp.Falha(f"{o_que}: {obtido.largura}x{obtido.altura}, the reference is "
                        f"{esperado.largura}x{esperado.altura}")
    dentro, fora, primeiro = diferencas(obtido, esperado, ROTULOS)
    if dentro or fora:
        if pasta:
            obtido.grava(os.path.join(pasta, "obtido.png"))
            esperado.grava(os.path.join(pasta, "esperado.png"))
        raise cdp.Falha(f"{o_que}: {fora} pixels differ outside the result labels, {dentro} inside "
                        f"them; first at (x, y, browser, reference) {primeiro}")


# --- the cases -------------------------------------------------------------------------------

def lancamento(args):
    """The typed 45° / 20 m/s / 98 launch: the plot pixel for pixel the Linux amd64 window's,
    labels included; its text in the polite live region; what the accessibility tree holds."""
    c = Caso(args)
    try:
        c.abre()
        inicial = c.grafico()
        if inicial.pixel(30, 200 - TOPO) != NAVY:
            raise cdp.Falha(f"the plot is not navy at start: {inicial.pixel(30, 200 - TOPO)}")
        c.digita_lancamento("45", "20")
        c.espera_grafico(lambda i: i.pixel(31, 380 - TOPO) == AMARELO, "no trajectory after 45, 20, Enter")
        obtido = c.estavel()
        exige_igual(obtido, grafico_de(referencia(args, 1)), "the plot of 45, 20, 98", args.saida)
        # The rest of the window too: panel, fields, buttons, status bar.
        janela = c.janela()
        _, fora, primeiro = diferencas(janela, referencia(args, 1))
        if fora:
            janela.grava(os.path.join(args.saida, "janela.png"))
            raise cdp.Falha(f"the whole window: {fora} pixels differ from the amd64 window's, first {primeiro}")
        print("the whole window is the amd64 window's, pixel for pixel")
        esperado = ("Gráfico da trajetória. Altura máxima = 10,204 metros. Alcance = 40,816 metros. "
                    "Tempo no ar: 2,886 segundos. Escala: 1 metro para 7 pixels.")
        c.b.espera("document.getElementById('anuncio').textContent !== ''", 10, "an announcement")
        anuncio = c.anuncio()
        if not anuncio.startswith(esperado) or "ângulo de 45 graus" not in anuncio:
            raise cdp.Falha(f"the live region says {anuncio!r}")
        # What a screen reader finds: the hidden notice, the live region with the plot's words.
        c.b.envia("Accessibility.enable")
        nos = c.b.envia("Accessibility.getFullAXTree")["nodes"]
        vivo = [n for n in nos if any(p["name"] == "live" and p["value"].get("value") == "polite"
                                      for p in n.get("properties", []))]
        textos = [n.get("name", {}).get("value", "") for n in nos]
        if not vivo:
            raise cdp.Falha("no polite live region in the accessibility tree")
        if not any(anuncio in t for t in textos):
            raise cdp.Falha("the live region's text is not in the accessibility tree")
        aviso = [t for t in textos if t.startswith("Aviso para quem usa leitor de tela")]
        if not aviso:
            raise cdp.Falha("the screen reader's notice is not in the accessibility tree")
        janela_no_leitor = [n.get("name", {}).get("value", "") for n in nos
                            if n.get("role", {}).get("value") == "image"
                            and n.get("name", {}).get("value", "").startswith("Janela do KOPLA")]
        if not janela_no_leitor:
            raise cdp.Falha("the window's canvas has no name for a screen reader")
        print("accessibility tree: notice:", aviso[0][:100], "…")
        print("accessibility tree: live region (polite):", anuncio)
        print("accessibility tree: the window's canvas:", janela_no_leitor[0])
    finally:
        c.fecha()


def separador(args):
    """The decimal mark follows the browser's language: comma under pt-BR, point under en-US;
    each launch the amd64 window's picture of the same typed texts and separator."""
    for idioma, angulo, numero, altura in (("pt-BR", "22,5", 3, "Altura máxima = "),
                                           ("en-US", "22.5", 4, "Altura máxima = ")):
        c = Caso(args, idioma)
        try:
            c.abre()
            lingua = c.b.avalia("navigator.language")
            c.digita_lancamento(angulo, "20")
            c.b.espera("document.getElementById('anuncio').textContent !== ''", 20,
                       f"the launch {angulo} under {idioma}")
            obtido = c.estavel()
            esperado = grafico_de(referencia(args, numero))
            caixas = ()
            dentro, fora, primeiro = diferencas(obtido, esperado, caixas)
            if dentro or fora:
                obtido.grava(os.path.join(args.saida, f"obtido-{idioma}.png"))
                raise cdp.Falha(f"{idioma} ({lingua}), {angulo}: {dentro + fora} pixels differ from "
                                f"the amd64 window's, first {primeiro}")
            marca = "," if idioma == "pt-BR" else "."
            outra = "." if marca == "," else ","
            anuncio = c.anuncio()
            numero_altura = anuncio.split(altura, 1)[1].split(" ", 1)[0]
            if marca not in numero_altura or outra in numero_altura:
                raise cdp.Falha(f"{idioma}: the height is written {numero_altura!r}")
            print(f"{idioma} (navigator.language {lingua}): {angulo} accepted, height {numero_altura}")
        finally:
            c.fecha()


def recusa(args):
    """A refused key: its balloon under the field, its words in the live region; the field
    keeps its text."""
    c = Caso(args)
    try:
        c.abre()
        c.b.digita("4")
        c.b.digita("a")
        mostrado = time.time()
        c.b.espera("document.getElementById('anuncio').textContent.startsWith('Digite só algarismos')",
                   10, "the balloon's words")
        janela = c.janela()
        baloes = sum(1 for y in range(50, 120) for x in range(0, 250) if janela.pixel(x, y) == BALAO)
        if baloes < 200:
            raise cdp.Falha(f"no balloon under the angle field ({baloes} balloon pixels)")
        print("balloon:", c.anuncio(), f"({baloes} pixels of its colour)")
        # The refused key left the field as it was: 4, then 5, 20 is the 45° launch.
        c.b.digita("5")
        c.b.tecla("Tab")
        c.b.digita("20")
        c.b.tecla("Enter")
        c.espera_grafico(lambda i: i.pixel(31, 380 - TOPO) == AMARELO, "no trajectory after 4a5")
        # The balloon keeps its five seconds over the launch, then goes.
        def sem_balao():
            j = c.janela()
            return not any(j.pixel(x, y) == BALAO for y in range(50, 120) for x in range(0, 250))
        limite = mostrado + 8
        while not sem_balao():
            if time.time() > limite:
                raise cdp.Falha("the balloon was still shown 8 s after the refused key")
            time.sleep(0.2)
        print(f"the balloon went {time.time() - mostrado:.1f} s after the refused key")
        exige_igual(c.estavel(), grafico_de(referencia(args, 1)), "45 after a refused key", args.saida)
    finally:
        c.fecha()


def avisos(args):
    """The three warnings: each box drawn over the window, its words in the live region, the
    window locked while it is open, Enter closes it and the window is as before."""
    c = Caso(args)
    try:
        c.abre()
        antes = c.grafico()

        def caixa(texto, o_que):
            c.espera_anuncio(anunciado_da_caixa(texto))
            aberta = c.espera_grafico(lambda i: diferencas(i, antes)[1] > 2000, f"no box for {o_que}")
            _, mudados, _ = diferencas(aberta, antes)
            # Locked: a key typed now does not reach the window's fields.
            c.b.digita("7")
            c.b.tecla("Enter")
            c.espera_grafico(lambda i: i.pixels == antes.pixels, f"the box for {o_que} did not close")
            print(f"box for {o_que}: {mudados} pixels of the plot covered; closed with Enter")

        c.b.tecla("Enter")
        caixa(FALTA_DADO, "empty fields")
        c.digita_lancamento("95", "20")
        caixa(DADOS_INVALIDOS, "95°")
        c.clica(*CAMPO_ANGULO)
        c.apaga_campo()
        c.b.digita("45")
        c.clica(*CAMPO_VELOCIDADE)
        c.apaga_campo()
        c.b.digita("4000000")
        c.b.tecla("Enter")
        caixa(NAO_EXIBIVEL, "4000000 m/s")
        # No key typed under a box reached a field: 45 and 20 draw the reference launch.
        c.clica(*CAMPO_VELOCIDADE)
        c.apaga_campo()
        c.b.digita("20")
        c.b.tecla("Enter")
        c.espera_grafico(lambda i: i.pixel(31, 380 - TOPO) == AMARELO, "no trajectory after the boxes")
        exige_igual(c.estavel(), grafico_de(referencia(args, 1)), "45, 20 after the boxes", args.saida)
    finally:
        c.fecha()


def limpar_sobre_sair(args):
    """Limpar (Alt+L) gives back the empty plot; Sobre... opens its dialog and Esc closes it;
    Sair (Alt+S) ends the program and leaves the page's line in place of the window."""
    c = Caso(args)
    try:
        c.abre()
        vazio = c.grafico()
        c.digita_lancamento("45", "20")
        c.espera_grafico(lambda i: i.pixel(31, 380 - TOPO) == AMARELO, "no trajectory")
        c.estavel()
        c.b.tecla("l", 1)
        c.espera_grafico(lambda i: i.pixels == vazio.pixels, "Alt+L did not clear the plot")
        print("Limpar: the plot as at start")
        c.clica(*BOTAO_SOBRE)
        aberta = c.espera_grafico(lambda i: diferencas(i, vazio)[1] > 5000, "no About dialog")
        print(f"Sobre...: {diferencas(aberta, vazio)[1]} pixels of the plot covered")
        c.b.tecla("Escape")
        c.espera_grafico(lambda i: i.pixels == vazio.pixels, "Esc did not close the About dialog")
        print("Sobre...: closed with Esc")
        c.b.tecla("s", 1)
        c.b.espera("kopla.status !== null", 10, "the program's end after Alt+S")
        estado = c.b.avalia("({status: kopla.status, erro: kopla.erro, "
                            "fim: !document.getElementById('fim').hidden, "
                            "tela: !document.getElementById('tela').hidden, "
                            "texto: document.getElementById('fim').innerText})")
        if estado["status"] != 0 or estado["erro"] or not estado["fim"] or estado["tela"]:
            raise cdp.Falha(f"after Sair: {estado}")
        time.sleep(1)
        if c.b.avalia("kopla.erro"):
            raise cdp.Falha(f"after Sair the program failed: {c.b.avalia('kopla.erro')}")
        # The program is gone: keys reach nothing and fail nowhere.
        c.b.digita("45")
        c.b.tecla("Enter")
        c.b.recebe_eventos(0.5)
        excecoes = [e["params"]["exceptionDetails"].get("exception", {}).get("description", "")
                    for e in c.b.eventos if e["method"] == "Runtime.exceptionThrown"]
        if excecoes:
            print("exceptions the page saw:", [x.split("\n")[0] for x in excecoes])
        if any("ExitStatus" not in x for x in excecoes):
            raise cdp.Falha(f"after Sair: {excecoes}")
        print("Sair:", estado["texto"].strip())
    finally:
        c.fecha()


def projetor(args):
    """?projetor at two browser window sizes: the largest factor whose window fits, the window
    that size and centred; at factor 2 each plot pixel a 2x2 block of the amd64 picture's."""
    # Headless Chromium's page is about 87 pixels lower than its window: these give factors 2
    # and 1,5 (the test works out the factor from the page's own room, whatever it is).
    for largura, altura in ((1400, 1000), (1100, 800)):
        c = Caso(args, largura=largura, altura=altura)
        try:
            c.abre("?projetor")
            livre_l, livre_a = c.b.avalia(
                "[document.documentElement.clientWidth, "
                "innerHeight - document.querySelector('header').offsetHeight]")
            fator = next((f for f in FATORES if LARGURA * f <= livre_l and ALTURA * f <= livre_a), 1)
            x, y, l, a = c.b.retangulo("#tela")
            if (l, a) != (math.ceil(LARGURA * fator), math.ceil(ALTURA * fator)):
                raise cdp.Falha(f"{largura}x{altura} (room {livre_l}x{livre_a}): the window is {l}x{a}, "
                                f"factor {fator} gives {math.ceil(LARGURA * fator)}x{math.ceil(ALTURA * fator)}")
            if abs((x + l / 2) - livre_l / 2) > 1:
                raise cdp.Falha(f"the window is not centred: left {x}, width {l}, room {livre_l}")
            c.origem = (x, y)
            c.clica(int(CAMPO_ANGULO[0] * fator), int(CAMPO_ANGULO[1] * fator))
            c.digita_lancamento("45", "20")
            c.b.espera("document.getElementById('anuncio').textContent !== ''", 20, "the launch")
            time.sleep(1)
            janela = c.janela(fator)
            canto = janela.pixel(janela.largura - 1, janela.altura - 1)
            if canto == (255, 255, 255):
                raise cdp.Falha(f"the window does not fill its room at factor {fator}")
            if fator == 2:
                erradas = fora_dos_blocos_2x2(janela, referencia(args, 1))
                if erradas:
                    janela.grava(os.path.join(args.saida, "projetor.png"))
                    raise cdp.Falha(f"factor 2: {erradas} plot pixels are not their 2x2 block")
            # Scaled smoothly at other factors: the trace's pixels are yellowish, not all yellow.
            amarelos = sum(1 for r, g, b in janela.pixels if r > 150 and g > 150 and b < 110)
            # (285 columns of trace at factor 1)
            if amarelos < 285 * fator:
                raise cdp.Falha(f"factor {fator}: {amarelos} trace pixels")
            print(f"{largura}x{altura}: room {livre_l}x{livre_a}, factor {fator}, window {l}x{a} at ({x}, {y})")
        finally:
            c.fecha()


def zoom(args):
    """The browser's zoom at 200 % (a device pixel ratio of 2, as on a HiDPI screen): a page
    loaded so draws the window sharp at that ratio, each plot pixel a 2x2 block of the amd64
    picture's, the window keeping its size in the page's pixels. A zoom changed after the start
    (which Qt 6.4 in a browser does not follow) makes the page say so and offer a reload."""
    c = Caso(args)
    try:
        c.b.envia("Emulation.setDeviceMetricsOverride", width=1024, height=681, deviceScaleFactor=2,
                  mobile=False)
        c.abre()
        if c.b.avalia("devicePixelRatio") != 2:
            raise cdp.Falha("the page's ratio is not 2")
        c.digita_lancamento("45", "20")
        c.b.espera("document.getElementById('anuncio').textContent !== ''", 20, "the launch")
        time.sleep(1)
        x, y, l, a = c.b.retangulo("#tela")
        if (l, a) != (LARGURA, ALTURA):
            raise cdp.Falha(f"at 200 % the window is {l}x{a} page pixels")
        # The whole page in device pixels, then the window's part of it.
        pagina = cdp.le_png(base64.b64decode(c.b.envia("Page.captureScreenshot", format="png")["data"]))
        if pagina.largura != 2 * 1024:
            raise cdp.Falha(f"the screenshot is {pagina.largura} pixels wide, not at the ratio of 2")
        janela = pagina.recorte(int(2 * x), int(2 * y), 2 * LARGURA, 2 * ALTURA)
        erradas = fora_dos_blocos_2x2(janela, referencia(args, 1))
        if erradas:
            janela.grava(os.path.join(args.saida, "zoom.png"))
            raise cdp.Falha(f"at 200 %: {erradas} plot pixels are not their 2x2 block")
        print("200 %: the window drawn at the ratio of 2, each plot pixel a 2x2 block")
        if not c.b.avalia("document.getElementById('zoom').hidden"):
            raise cdp.Falha("the zoom notice shows with no zoom changed")
        # Back to the window's own ratio of 1, as the zoom's 100 %.
        c.b.envia("Emulation.clearDeviceMetricsOverride")
        c.b.espera("!document.getElementById('zoom').hidden", 10, "the notice of a changed zoom")
        print("zoom changed to 100 %:", c.b.avalia("document.getElementById('zoom').innerText").split("\n")[0])
    finally:
        c.fecha()


def copia(args):
    """Ctrl+C after a launch: with the clipboard allowed, the picture (the amd64 window's plot
    area) and the launch's line on the browser's clipboard; refused, the page says so and
    "Baixar imagem" saves the same picture; the plot's menu's "Baixar imagem" too."""
    c = Caso(args)
    pasta = tempfile.mkdtemp(prefix="kopla-baixados-")
    try:
        origem = c.servidor.url.rstrip("/")
        c.b.envia("Browser.grantPermissions", sessao=None, origin=origem,
                  permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        c.b.envia("Emulation.setFocusEmulationEnabled", enabled=True)
        c.b.envia("Browser.setDownloadBehavior", sessao=None, behavior="allow", downloadPath=pasta,
                  eventsEnabled=True)
        c.abre()
        c.digita_lancamento("45", "20")
        c.espera_grafico(lambda i: i.pixel(31, 380 - TOPO) == AMARELO, "no trajectory")
        c.estavel()
        esperado = grafico_de(referencia(args, 1))
        c.b.tecla("c", 2)
        c.b.espera("kopla.copias.length === 1", 10, "the copy's outcome")
        desfecho = c.b.avalia("kopla.copias[0]")
        if desfecho != "copiada":
            raise cdp.Falha(f"with the clipboard allowed the copy was refused: {desfecho}")
        lido = c.b.avalia("""navigator.clipboard.read().then(async (itens) => {
              const item = itens[0];
              const png = new Uint8Array(await (await item.getType('image/png')).arrayBuffer());
              let s = ''; for (const b of png) s += String.fromCharCode(b);
              const texto = item.types.includes('text/plain') ? await (await item.getType('text/plain')).text() : null;
              return {tipos: item.types, png: btoa(s), texto};
            })""", promessa=True, gesto=True)
        imagem = cdp.le_png(base64.b64decode(lido["png"]))
        exige_igual(imagem, esperado, "the copied picture", args.saida)
        print("clipboard:", lido["tipos"], "line:", lido["texto"])
        if not lido["texto"] or "45" not in lido["texto"] or "40,816" not in lido["texto"]:
            raise cdp.Falha(f"the copied line: {lido['texto']!r}")

        # Refused: the page tells it and offers the file.
        c.b.envia("Browser.setPermission", sessao=None, origin=origem,
                  permission={"name": "clipboard-write"}, setting="denied")
        c.b.envia("Browser.setPermission", sessao=None, origin=origem,
                  permission={"name": "clipboard-write", "allowWithoutSanitization": True}, setting="denied")
        c.clica(300, 200)
        c.b.tecla("c", 2)
        c.b.espera("kopla.copias.length === 2", 10, "the second copy's outcome")
        desfecho = c.b.avalia("kopla.copias[1]")
        mensagem = c.b.avalia("document.getElementById('copia').hidden ? null : "
                              "document.getElementById('copia-texto').textContent")
        print("clipboard refused:", desfecho, "| page:", mensagem)
        if desfecho == "copiada" or not mensagem:
            raise cdp.Falha(f"a refused copy was not told: {desfecho}, {mensagem}")
        x, y, l, a = c.b.retangulo("#baixar")
        c.b.clica(x + l / 2, y + a / 2)
        arquivo = espera_arquivo(pasta, "kopla-grafico.png")
        exige_igual(cdp.le_png(open(arquivo, "rb").read()), esperado, "the downloaded picture", args.saida)
        os.unlink(arquivo)
        print("Baixar imagem (page):", os.path.basename(arquivo))

        # The plot's context menu: "Baixar imagem" by its letter.
        c.clica(300, 200, "right")
        time.sleep(0.5)
        c.b.tecla("b")
        arquivo = espera_arquivo(pasta, "kopla-grafico.png")
        exige_igual(cdp.le_png(open(arquivo, "rb").read()), esperado, "the menu's downloaded picture",
                    args.saida)
        print("Baixar imagem (menu): the same picture")
        # Its "Copiar imagem" reaches the page's copy too (refused still: told again).
        c.b.avalia("document.getElementById('copia').hidden = true")
        c.clica(300, 200, "right")
        time.sleep(0.5)
        c.b.tecla("c")
        c.b.espera("kopla.copias.length === 3", 10, "the menu's copy")
        if c.b.avalia("document.getElementById('copia').hidden"):
            raise cdp.Falha("the menu's refused copy was not told")
        print("Copiar imagem (menu), refused:", c.b.avalia("kopla.copias[2]"))
    finally:
        c.fecha()


def espera_arquivo(pasta, nome, segundos=15):
    caminho = os.path.join(pasta, nome)
    limite = time.time() + segundos
    while time.time() < limite:
        if os.path.exists(caminho) and os.path.getsize(caminho) > 0:
            time.sleep(0.2)
            return caminho
        time.sleep(0.1)
    raise cdp.Falha(f"no {nome} downloaded ({os.listdir(pasta)})")


def offline(args):
    """The app installs (no installability error), and after the first visit it starts from its
    service worker with no network at all: the server stopped, the browser offline."""
    c = Caso(args)
    try:
        c.abre()
        c.b.espera("navigator.serviceWorker.controller !== null", 60, "the service worker in control")
        limite = time.time() + 60
        while not c.b.avalia("""caches.keys().then(async (nomes) => {
              for (const n of nomes) { const ks = await (await caches.open(n)).keys();
                if (ks.some((r) => r.url.endsWith('/kopla.wasm.gz'))) return true; }
              return false; })""", promessa=True):
            if time.time() > limite:
                raise cdp.Falha("the service worker did not keep kopla.wasm.gz")
            time.sleep(0.5)
        erros = c.b.envia("Page.getInstallabilityErrors").get("installabilityErrors", [])
        if erros:
            raise cdp.Falha(f"not installable: {erros}")
        manifesto = c.b.envia("Page.getAppManifest")
        if manifesto.get("errors"):
            raise cdp.Falha(f"manifest errors: {manifesto['errors']}")
        print("installable: no installability error; manifest", manifesto.get("url"))
        c.servidor.para()
        c.b.envia("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1,
                  uploadThroughput=-1)
        inicio = time.time()
        c.b.envia("Page.reload", ignoreCache=False)
        c.espera_janela()
        print(f"offline start: window drawn {c.b.avalia('kopla.desenhada'):.0f} ms after navigation "
              f"({time.time() - inicio:.1f} s wall)")
        c.digita_lancamento("45", "20")
        c.espera_grafico(lambda i: i.pixel(31, 380 - TOPO) == AMARELO, "no trajectory offline")
        exige_igual(c.estavel(), grafico_de(referencia(args, 1)), "the offline launch", args.saida)
    finally:
        c.fecha()


def carregando(args):
    """While the program loads (the network held to 40 Mbit/s), the progress bar counts the bytes
    received against the files' total, in Portuguese; then the window replaces it."""
    c = Caso(args)
    try:
        c.b.envia("Network.emulateNetworkConditions", offline=False, latency=20,
                  downloadThroughput=5_000_000, uploadThroughput=5_000_000)
        c.abre(espera=False)
        vistos = []
        limite = time.time() + 60
        while c.b.avalia("kopla.desenhada") is None and time.time() < limite:
            estado = c.b.avalia("[kopla.etapa, document.getElementById('bytes').textContent, "
                                "document.getElementById('barra').value, document.getElementById('barra').max, "
                                "!document.getElementById('carregando').hidden]")
            if estado[0] == "carregando" and estado[4] and estado[2] > 0:
                vistos.append(estado)
            time.sleep(0.2)
        c.espera_janela()
        if len(vistos) < 3:
            raise cdp.Falha(f"the progress bar was seen moving {len(vistos)} times: {vistos}")
        valores = [v[2] for v in vistos]
        if valores != sorted(valores) or valores[0] == valores[-1]:
            raise cdp.Falha(f"the bar did not grow: {valores}")
        if not all(" MB de " in v[1] and v[1].endswith("MB recebidos") for v in vistos):
            raise cdp.Falha(f"the bytes are not told: {[v[1] for v in vistos]}")
        if not c.b.avalia("document.getElementById('carregando').hidden"):
            raise cdp.Falha("the progress bar stays after the window is drawn")
        print(f"progress: {vistos[0][1]} … {vistos[-1][1]} ({len(vistos)} readings), then the window")
    finally:
        c.fecha()


def sem_suporte(args, extras, falta, antes=None):
    c = Caso(args, extras=extras)
    try:
        if antes:
            c.b.envia("Page.addScriptToEvaluateOnNewDocument", source=antes)
        c.abre(espera=False)
        c.b.espera("window.kopla && kopla.etapa !== 'carregando'", 30, "the page's verdict")
        texto = c.b.avalia("document.getElementById('falta').hidden ? null : "
                           "document.getElementById('falta').innerText")
        tela = c.b.avalia("!document.getElementById('tela').hidden")
        if not texto or falta not in texto or tela:
            raise cdp.Falha(f"without {falta}: message {texto!r}, window shown {tela}")
        programa = [p for p in c.servidor.pedidos if "/kopla.wasm" in p or "/kopla.js" in p]
        if programa:
            raise cdp.Falha(f"without {falta} the page still loaded the program: {programa}")
        print(f"without {falta}:", texto.replace("\n", " "))
    finally:
        c.fecha()


PROGRAMA = ("kopla.js.gz", "kopla.wasm.gz")  # the program, compressed beforehand


def transferidos(b, segundos=30):
    """What the browser received of each file of the page (DevTools' Network events): the URL's
    last part -> (bytes on the wire, headers included; the response's headers). The first
    response of each name."""
    limite = time.time() + segundos
    while True:
        urls, cabecalhos, recebidos = {}, {}, {}
        for e in b.eventos:
            p = e["params"]
            if e["method"] == "Network.responseReceived":
                urls.setdefault(p["requestId"], p["response"]["url"])
                cabecalhos.setdefault(p["requestId"], {k.lower(): v for k, v in p["response"]["headers"].items()})
            elif e["method"] == "Network.loadingFinished":
                recebidos.setdefault(p["requestId"], p["encodedDataLength"])
        arquivos = {}
        for pedido, url in urls.items():
            nome = url.split("?")[0].rsplit("/", 1)[1] or "index.html"
            if pedido in recebidos and nome not in arquivos:
                arquivos[nome] = (recebidos[pedido], cabecalhos[pedido])
        if all(n in arquivos for n in PROGRAMA) or time.time() > limite:
            faltam = [n for n in PROGRAMA if n not in arquivos]
            if faltam:
                raise cdp.Falha(f"no {faltam} among the files received: {sorted(arquivos)}")
            return arquivos
        b.recebe_eventos(0.2)


def barra_cheia(c, total):
    """The progress bar ended full, against this total of bytes."""
    barra = c.b.avalia("[document.getElementById('barra').value, document.getElementById('barra').max, "
                       "document.getElementById('bytes').textContent]")
    if barra[0] != barra[1] or barra[1] != total:
        raise cdp.Falha(f"the progress bar ended at {barra[0]} of {barra[1]} ({barra[2]}), "
                        f"not {total} of {total}")
    return barra[2]


def lancamento_de_referencia(c, args, o_que):
    c.digita_lancamento("45", "20")
    c.espera_grafico(lambda i: i.pixel(31, 380 - TOPO) == AMARELO, f"no trajectory ({o_que})")
    exige_igual(c.estavel(), grafico_de(referencia(args, 1)), f"the plot of 45, 20, 98 ({o_que})",
                args.saida)
    janela = c.janela()
    _, fora, primeiro = diferencas(janela, referencia(args, 1))
    if fora:
        janela.grava(os.path.join(args.saida, "janela.png"))
        raise cdp.Falha(f"{o_que}: {fora} pixels of the window differ from the amd64 window's, "
                        f"first {primeiro}")


def transferencia(args):
    """Served plain (as python3 -m http.server serves: no compression of its own), the browser
    receives the program at its gzip size, not its raw one, and nothing but the page's folder;
    the page decompresses it, the bar counts the compressed bytes, and the typed launch is the
    amd64 window's, pixel for pixel."""
    if not args.pagina:
        raise cdp.Falha("transferencia reads the page's folder: --pagina")
    pasta = sum(os.path.getsize(os.path.join(args.pagina, n)) for n in os.listdir(args.pagina))
    c = Caso(args)
    try:
        c.abre()
        arquivos = transferidos(c.b)
        for nome in PROGRAMA:
            gz = os.path.getsize(os.path.join(args.pagina, nome))
            recebido, cabecalhos = arquivos[nome]
            if "content-encoding" in cabecalhos:
                raise cdp.Falha(f"{nome}: the plain server sent Content-Encoding "
                                f"{cabecalhos['content-encoding']}")
            # The file itself and its response's headers, no more.
            if not gz <= recebido <= gz + 2048:
                raise cdp.Falha(f"{nome}: {recebido} bytes received, the file is {gz}")
        total = sum(n for n, _ in arquivos.values())
        crus = [n for n in arquivos if n.endswith((".wasm", ".js")) and n.startswith("kopla.")]
        if total > pasta + 16384 or crus:
            raise cdp.Falha(f"{total} bytes received, the page's folder is {pasta}: {sorted(arquivos)}")
        forma = c.b.avalia("kopla.descompressao")
        if forma != {n: "na página" for n in PROGRAMA}:
            raise cdp.Falha(f"not decompressed by the page: {forma}")
        texto = barra_cheia(c, sum(c.b.avalia("KOPLA_TAMANHOS").values()))
        bruto = sum(c.b.avalia("KOPLA_TAMANHOS_DESCOMPRIMIDOS").values())
        recebidos = ", ".join(f"{n} {arquivos[n][0]} bytes" for n in PROGRAMA)
        print(f"received: {recebidos} (the program raw: {bruto}); all files {total}; bar: {texto}")
        lancamento_de_referencia(c, args, "served plain")
    finally:
        c.fecha()


def servidor_gzip(args):
    """A server that sends each .gz with Content-Encoding: gzip (Apache's AddEncoding): the browser
    hands the page the decompressed program, which the page sees by its first bytes and does not
    decompress again; the bar counts the program's own bytes; the typed launch is the amd64
    window's."""
    c = Caso(args, codificacao="gz")
    try:
        c.abre()
        arquivos = transferidos(c.b)
        for nome in PROGRAMA:
            if arquivos[nome][1].get("content-encoding") != "gzip":
                raise cdp.Falha(f"the server did not send {nome} gzip-encoded: {arquivos[nome][1]}")
        forma = c.b.avalia("kopla.descompressao")
        if forma != {n: "pelo navegador" for n in PROGRAMA}:
            raise cdp.Falha(f"not taken as decompressed by the browser: {forma}")
        texto = barra_cheia(c, sum(c.b.avalia("KOPLA_TAMANHOS_DESCOMPRIMIDOS").values()))
        recebidos = ", ".join(f"{n} {arquivos[n][0]} bytes as {arquivos[n][1].get('content-type')}"
                              for n in PROGRAMA)
        print(f"received, Content-Encoding gzip: {recebidos}; bar: {texto}")
        lancamento_de_referencia(c, args, "Content-Encoding gzip")
    finally:
        c.fecha()


def do_disco(args):
    """index.html opened from the disk (file://), where no browser loads the program: the page
    says how to serve the folder instead."""
    c = Caso(args)
    try:
        c.b.vai("file://" + os.path.abspath(os.path.join(args.pagina, "index.html")))
        c.b.espera("window.kopla && kopla.etapa !== 'carregando'", 30, "the page's verdict")
        texto = c.b.avalia("document.getElementById('falta').hidden ? null : "
                           "document.getElementById('falta').innerText")
        if not texto or "python3 -m http.server" not in texto:
            raise cdp.Falha(f"from the disk the page says {texto!r}")
        print("from the disk:", texto.replace("\n", " "))
    finally:
        c.fecha()


def sem_webgl(args):
    """Without WebGL, a Portuguese message in place of the window, and nothing loaded."""
    sem_suporte(args, ("--disable-webgl", "--disable-3d-apis"), "WebGL")


def sem_wasm(args):
    """Without WebAssembly (a browser that has none: the page sees no WebAssembly object), the
    same."""
    sem_suporte(args, (), "WebAssembly", "delete globalThis.WebAssembly;")


def sem_descompressao(args):
    """Without DecompressionStream (an older browser; the page sees none), the same: the program
    comes compressed and cannot be unpacked."""
    sem_suporte(args, (), "DecompressionStream", "delete globalThis.DecompressionStream;")


CASOS = {f.__name__: f for f in (lancamento, separador, recusa, avisos, limpar_sobre_sair, projetor,
                                 zoom, copia, offline, carregando, transferencia, servidor_gzip,
                                 do_disco, sem_webgl, sem_wasm, sem_descompressao)}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pagina")
    parser.add_argument("--url", help="a server that serves the page already (the package test)")
    parser.add_argument("--referencias", required=True)
    parser.add_argument("--saida", default=None, help="where a failing case leaves its pictures")
    parser.add_argument("casos", nargs="+")
    args = parser.parse_args()
    if not args.pagina and not args.url:
        parser.error("--pagina or --url")
    if not cdp.acha_chromium():
        print("skipped: no Chromium (chromium) on this machine; bash scripts/setup.sh web installs it")
        return 77
    args.saida = args.saida or tempfile.mkdtemp(prefix="kopla-navegador-")
    os.makedirs(args.saida, exist_ok=True)
    return cdp.roda_casos(CASOS, args.casos, args)


if __name__ == "__main__":
    sys.exit(main())
