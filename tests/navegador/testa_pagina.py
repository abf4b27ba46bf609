#!/usr/bin/python3
"""The page in the real browser: headless Chromium, driven through the DevTools protocol, with
keys, taps and on-screen-keyboard commits as a user gives them, and pixels read from what the page
shows, against the Linux amd64 plot surface of the same launch (referencias.sh).

Usage: testa_pagina.py (--pagina DIR | --url URL [--pagina DIR]) --referencias DIR CASE...
  DIR of the page: the folder this script serves on 127.0.0.1 (build-web/pagina); or the URL of a
  server that serves it (the package test: python3 -m http.server in the unpacked zip), with the
  folder it serves for the cases that read the files' sizes (transferencia).
  The references: DIR/1.ppm .. 4.ppm, the native runner's surfaces (referencias.sh).
Cases: see CASOS (all: every one).
Exit status: 0 passed, 1 failed, 77 skipped (no Chromium, or for acessibilidade no axe-core).
"""
import argparse
import base64
import json
import os
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402
import servidor  # noqa: E402

TOPO, BASE = 60, 414  # the plot rows the wide window shows between its panel and its status bar
LARGURA, ALTURA = 632, 433
NAVY = (0, 0, 128)
AMARELO = (255, 255, 0)
TITULO_AVISO = "Erro na Entrada de Dados"
FALTA_DADO = "Você esqueceu de informar algum dado!"
DADOS_INVALIDOS = ("Digite os dados corretamente: \n\n0 < angulo <= 90 \nVelocidade Inicial > 0 \n"
                   "Gravidade >= 0")
NAO_EXIBIVEL = ("Não é possível desenhar este lançamento: a trajetória fica pequena ou grande "
                "demais para a escala do gráfico.")
DESCRICAO_45 = ("Altura máxima = 10,204 metros. Alcance = 40,816 metros. Tempo no ar: 2,886 segundos. "
                "Escala: 1 metro para 7 pixels.")

# The devices a student has, in Chromium's emulation: CSS size, device pixels a CSS pixel, and the
# user agent (which decides what some pages expose). All with touch.
UA_ANDROID = ("Mozilla/5.0 (Linux; Android 13; SM-A515F) AppleWebKit/537.36 (KHTML, like Gecko) "
              "Chrome/120.0.0.0 Mobile Safari/537.36")
UA_IPHONE = ("Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, "
             "like Gecko) Version/17.0 Mobile/15E148 Safari/604.1")
UA_IPAD = ("Mozilla/5.0 (iPad; CPU OS 17_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
           "Version/17.0 Mobile/15E148 Safari/604.1")
UA_CHROMEBOOK = ("Mozilla/5.0 (X11; CrOS x86_64 15633.69.0) AppleWebKit/537.36 (KHTML, like Gecko) "
                 "Chrome/120.0.0.0 Safari/537.36")
DISPOSITIVOS = {
    "celular": dict(largura=360, altura=640, razao=2, movel=True, ua=UA_ANDROID),
    "iphone": dict(largura=390, altura=844, razao=3, movel=True, ua=UA_IPHONE),
    "tablet": dict(largura=768, altura=1024, razao=2, movel=True, ua=UA_IPAD),
    "chromebook": dict(largura=1280, altura=800, razao=1, movel=False, ua=UA_CHROMEBOOK),
}


class Caso:
    """One browser, one page, for one case."""

    def __init__(self, args, idioma="pt-BR", largura=1280, altura=800, extras=(), codificacao=None,
                 dispositivo=None):
        self.args = args
        # A device's pixel ratio is the browser's own, as a phone's screen gives it: emulated
        # (Emulation.setDeviceMetricsOverride's deviceScaleFactor), Chromium lays the page out in
        # CSS pixels and scales the result, and a canvas of 216.5 CSS px is drawn 217 tall.
        if dispositivo:
            extras = (*extras, f"--force-device-scale-factor={DISPOSITIVOS[dispositivo]['razao']}")
        self.servidor = (servidor.Externo(args.url) if args.url else
                         servidor.Servidor(args.pagina, codificacao))
        self.b = cdp.Chromium(idioma, largura, altura, extras)
        self.b.abre_aba()
        self.toque = False

    def fecha(self):
        self.b.fecha()
        try:
            self.servidor.para()
        except Exception:
            pass

    def dispositivo(self, nome, deitado=False):
        d = DISPOSITIVOS[nome]
        largura, altura = (d["altura"], d["largura"]) if deitado else (d["largura"], d["altura"])
        self.b.envia("Emulation.setDeviceMetricsOverride", width=largura, height=altura,
                     deviceScaleFactor=0, mobile=d["movel"],
                     screenOrientation={"type": "landscapePrimary" if deitado else "portraitPrimary",
                                        "angle": 90 if deitado else 0})
        self.b.envia("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.b.envia("Emulation.setEmitTouchEventsForMouse", enabled=True, configuration="mobile")
        self.b.envia("Emulation.setUserAgentOverride", userAgent=d["ua"])
        self.toque = True

    def abre(self, consulta="", espera=True):
        self.b.vai(self.servidor.url + "index.html" + consulta)
        if espera:
            self.espera_janela()

    def espera_janela(self, segundos=60):
        self.b.espera("window.kopla && (kopla.desenhada !== null || kopla.etapa === 'falta')",
                      segundos, "the window drawn")
        erro = self.b.avalia("kopla.erro")
        if self.b.avalia("kopla.etapa") == "falta" or erro:
            falta = self.b.avalia("document.getElementById('falta').innerText")
            raise cdp.Falha(f"the page shows an error in place of the window: {falta} {erro}")

    def centro(self, seletor):
        self.b.avalia(f"document.querySelector({json.dumps(seletor)}).scrollIntoView({{block: 'center'}})")
        x, y, largura, altura = self.b.retangulo(seletor)
        return x + largura / 2, y + altura / 2

    def toca(self, seletor):
        """A tap (with touch) or a click at the element's centre."""
        x, y = self.centro(seletor)
        if self.toque:
            self.b.envia("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
            self.b.envia("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        else:
            self.b.clica(x, y)
        time.sleep(0.05)

    def foco(self):
        return self.b.avalia("document.activeElement && document.activeElement.id")

    def valor(self, campo):
        return self.b.avalia(f"document.getElementById({json.dumps(campo)}).value")

    def digita_lancamento(self, angulo, velocidade):
        """Into the angle field, a click and keys, the speed, Enter."""
        self.toca("#angulo")
        self.b.digita(angulo)
        self.b.tecla("Tab")
        self.b.digita(velocidade)
        self.b.tecla("Enter")
        self.espera_desenho()

    def espera_desenho(self):
        self.b.espera("kopla.lancamentoNaTela()", 10, "the launch drawn")
        # The frame after the canvas was painted.
        self.b.avalia("new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))",
                      promessa=True)

    def plot(self):
        """The canvas as the screen shows it, in device pixels, and its block."""
        self.b.avalia("new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))",
                      promessa=True)
        bloco = self.b.avalia("kopla.bloco")
        if not bloco:
            raise cdp.Falha(f"the plot's pixels are no whole blocks of device pixels here "
                            f"(ratio {self.b.avalia('devicePixelRatio')})")
        # In the viewport, scrolled by whole CSS pixels.
        self.b.avalia("(() => { const r = document.getElementById('superficie').getBoundingClientRect();"
                      " if (r.top < 0 || r.bottom > innerHeight) scrollTo(0, Math.round(scrollY + r.top - 4)); })()")
        self.b.avalia("new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))",
                      promessa=True)
        x, y, largura, altura = self.b.retangulo("#superficie")
        razao = self.b.avalia("devicePixelRatio")
        if abs(largura * razao - LARGURA * bloco) > 0.01 or abs(altura * razao - ALTURA * bloco) > 0.01:
            raise cdp.Falha(f"the canvas is {largura}x{altura} CSS px at ratio {razao}, not "
                            f"{LARGURA}x{ALTURA} blocks of {bloco}")
        for v in (x * razao, y * razao):
            if abs(v - round(v)) > 0.01:
                raise cdp.Falha(f"the canvas starts between device pixels: {x}, {y} at ratio {razao}")
        # The clip is in the document's coordinates.
        rolagem = self.b.avalia("[scrollX, scrollY]")
        imagem = self.b.captura(x + rolagem[0], y + rolagem[1], largura, altura, escala=1)
        if (imagem.largura, imagem.altura) != (LARGURA * bloco, ALTURA * bloco):
            raise cdp.Falha(f"captured {imagem.largura}x{imagem.altura}, not the canvas' device pixels")
        return imagem, bloco

    def tapados(self):
        """The plot's pixels under the page's own text over it (the panel, the status bar, the
        result labels), in plot pixels: rows above TOPO and below BASE in the wide window."""
        larga = self.b.avalia("kopla.larga")
        caixas = []
        if larga:
            s = self.b.avalia("parseFloat(getComputedStyle(document.getElementById('janela')).getPropertyValue('--s'))")
            px, py, _, _ = self.b.retangulo("#superficie")
            # A refusal's balloon lies over the plot for its five seconds.
            for rotulo in ("#altura", "#alcance", "#balao-angulo", "#balao-velocidade", "#balao-gravidade"):
                if self.b.avalia(f"!document.querySelector('{rotulo}').hidden"):
                    x, y, largura, altura = self.b.retangulo(rotulo)
                    caixas.append(((x - px) / s - 1, (y - py) / s - 1, largura / s + 2, altura / s + 2))
        return (TOPO, BASE) if larga else (0, ALTURA), caixas

    def exige_plot(self, numero, o_que):
        """The plot equals the amd64 surface of the launch, each plot pixel a whole block."""
        imagem, bloco = self.plot()
        (topo, base), caixas = self.tapados()
        ref = le_ppm(os.path.join(self.args.referencias, f"{numero}.ppm"))
        erradas, primeiro = compara_blocos(imagem, bloco, ref, topo, base, caixas)
        if erradas:
            imagem.grava(os.path.join(self.args.saida, f"obtido-{numero}.png"))
            raise cdp.Falha(f"{o_que}: {erradas} device pixels differ from the amd64 surface's "
                            f"blocks; first (x, y, device x, y, browser, amd64) {primeiro}")
        print(f"{o_that_prefix(o_que)}the amd64 surface, each pixel a {bloco}x{bloco} block "
              f"(rows {topo}..{base - 1}, {len(caixas)} labels over it)")

    def nada_fora(self, o_que):
        """No element of the page outside the viewport across, and no horizontal scroll."""
        fora = self.b.avalia("""(() => {
            const largura = document.documentElement.clientWidth, fora = [];
            for (const e of document.querySelectorAll('body *')) {
              if (e.closest('.so-leitor') || !e.getClientRects().length) continue;
              const r = e.getBoundingClientRect();
              if (r.width && (r.left < -0.5 || r.right > largura + 0.5))
                fora.push(`${e.tagName.toLowerCase()}#${e.id}: ${r.left.toFixed(1)}..${r.right.toFixed(1)}`);
            }
            const rolagem = document.documentElement.scrollWidth - largura;
            return {fora, rolagem, largura};
          })()""")
        if fora["fora"] or fora["rolagem"] > 0:
            raise cdp.Falha(f"{o_que}: outside the {fora['largura']}-px viewport: {fora['fora']}; "
                            f"horizontal scroll {fora['rolagem']} px")

    def letras_pequenas(self):
        """The page's visible texts under 16 CSS px."""
        return self.b.avalia("""(() => {
            const pequenas = [];
            for (const e of document.querySelectorAll('#janela *, header *')) {
              if (e.closest('.so-leitor') || !e.getClientRects().length) continue;
              const proprio = [...e.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim())
                || e.tagName === 'INPUT';
              const tamanho = parseFloat(getComputedStyle(e).fontSize);
              if (proprio && tamanho < 16) pequenas.push(`${e.tagName.toLowerCase()}#${e.id} ${tamanho}px`);
            }
            return pequenas;
          })()""")

    def anuncio(self):
        return self.b.avalia("document.getElementById('anuncio').textContent")

    def espera_anuncio(self, comeco, segundos=10):
        try:
            self.b.espera(f"document.getElementById('anuncio').textContent.startsWith({json.dumps(comeco)})",
                          segundos)
        except cdp.Falha:
            raise cdp.Falha(f"the live region says {self.anuncio()!r}, not {comeco!r}…")
        return self.anuncio()


def compara_blocos(imagem, bloco, ref, topo, base, caixas):
    """The device pixels of the rows topo..base-1, outside the boxes (plot pixels: x, y, width,
    height), that are not the reference's pixel of their block; and the first of them (plot x, y,
    device x, y, shown, reference)."""
    erradas, primeiro = 0, None
    for y in range(topo, base):
        for x in range(LARGURA):
            if any(cx <= x < cx + cl and cy <= y < cy + ca for cx, cy, cl, ca in caixas):
                continue
            esperado = ref[y * LARGURA + x]
            for yy in range(y * bloco, (y + 1) * bloco):
                for xx in range(x * bloco, (x + 1) * bloco):
                    if imagem.pixel(xx, yy) != esperado:
                        erradas += 1
                        primeiro = primeiro or (x, y, xx, yy, imagem.pixel(xx, yy), esperado)
    return erradas, primeiro


def o_that_prefix(o_que):
    return f"{o_que}: " if o_que else ""


def le_ppm(caminho):
    """The runner's binary PPM as a list of (r, g, b), row by row."""
    with open(caminho, "rb") as f:
        dados = f.read()
    partes = dados.split(maxsplit=4)
    if partes[0] != b"P6" or int(partes[1]) != LARGURA or int(partes[2]) != ALTURA:
        raise cdp.Falha(f"{caminho}: not a {LARGURA}x{ALTURA} PPM")
    corpo = partes[4]
    return [tuple(corpo[i:i + 3]) for i in range(0, LARGURA * ALTURA * 3, 3)]


cdp.Chromium.TECLAS["End"] = ("End", "End", 35, None)
cdp.Chromium.TECLAS["Up"] = ("ArrowUp", "ArrowUp", 38, None)
cdp.Chromium.TECLAS["Down"] = ("ArrowDown", "ArrowDown", 40, None)


# --- the cases -------------------------------------------------------------------------------

def lancamento(args):
    """At a desktop's 1280x800 with a mouse: the window as on the desktop; the typed 45° / 20 m/s
    / 98 launch is the amd64 surface, pixel for pixel; its labels and status bar are text with the
    session's words; the plot's text alternative and the live region say the launch."""
    c = Caso(args)
    try:
        c.abre()
        if not c.b.avalia("kopla.larga"):
            raise cdp.Falha("at 1280x800 with a mouse the window is not laid out as on the desktop")
        c.nada_fora("1280x800")
        c.digita_lancamento("45", "20")
        c.exige_plot(1, "45, 20, 98 typed")
        rotulos = c.b.avalia("[document.getElementById('altura').textContent, "
                             "document.getElementById('alcance').textContent]")
        if rotulos != ["Altura máxima = 10,204 metros", "Alcance = 40,816 metros"]:
            raise cdp.Falha(f"the result labels: {rotulos}")
        paineis = c.b.avalia("[...document.querySelectorAll('#status span')].map((s) => s.textContent)")
        if paineis[:2] != ["Tempo no ar", "2,886 segundos"] or paineis[3:6] != ["Escala (metro/pixel)", "1", "7"]:
            raise cdp.Falha(f"the status bar: {paineis}")
        anuncio = c.espera_anuncio("Gráfico da trajetória. " + DESCRICAO_45)
        if "ângulo de 45 graus" not in anuncio:
            raise cdp.Falha(f"the live region says {anuncio!r}")
        descricao = c.b.avalia("document.getElementById('descricao').textContent")
        if "Gráfico da trajetória. " + descricao != anuncio:
            raise cdp.Falha(f"the plot's text alternative {descricao!r} is not what was announced")
        if c.foco() != "limpar":
            raise cdp.Falha(f"after the launch the focus is on {c.foco()}, not Limpar")
        print("labels:", rotulos, "| status bar:", paineis)
        print("announced:", anuncio)
    finally:
        c.fecha()


def separador(args):
    """The decimal mark follows the browser's language: comma under pt-BR, point under en-US;
    each launch the amd64 surface of the same typed texts and separator."""
    for idioma, angulo, numero, recusado in (("pt-BR", "22,5", 3, "."), ("en-US", "22.5", 4, ",")):
        c = Caso(args, idioma)
        try:
            c.abre()
            lingua = c.b.avalia("navigator.language")
            # The other mark is refused: the field keeps "22".
            c.toca("#angulo")
            c.b.digita("22" + recusado)
            c.espera_anuncio("")
            if c.valor("angulo") != "22":
                raise cdp.Falha(f"{idioma}: '{recusado}' entered the angle: {c.valor('angulo')!r}")
            c.b.tecla("Backspace")
            c.b.tecla("Backspace")
            c.digita_lancamento(angulo, "20")
            c.exige_plot(numero, f"{idioma} {angulo}")
            altura = c.b.avalia("document.getElementById('altura').textContent")
            marca = "," if idioma == "pt-BR" else "."
            if marca not in altura or recusado in altura:
                raise cdp.Falha(f"{idioma}: the height is written {altura!r}")
            print(f"{idioma} (navigator.language {lingua}): {angulo} accepted, {altura}")
        finally:
            c.fecha()


def recusa(args):
    """What the session refuses never enters: a typed letter, a commit with a letter in it (its
    digits enter), a gravity minus; each refusal's balloon under its field with the session's
    words, said by the live region, gone after its five seconds; the field marked."""
    c = Caso(args)
    try:
        c.abre()
        c.toca("#angulo")
        c.b.digita("4")
        c.b.digita("a")
        palavras = c.espera_anuncio("Digite só algarismos")
        balao = c.b.avalia("[document.getElementById('balao-angulo').hidden, "
                           "document.getElementById('balao-angulo').textContent]")
        if balao[0] or balao[1] != palavras:
            raise cdp.Falha(f"the balloon under the angle: {balao}, the live region {palavras!r}")
        x, y, _, a = c.b.retangulo("#balao-angulo")
        _, cy, _, ca = c.b.retangulo("#angulo")
        if y < cy + ca - 1:
            raise cdp.Falha(f"the balloon is not under the field ({y} above {cy + ca})")
        if c.valor("angulo") != "4":
            raise cdp.Falha(f"the angle holds {c.valor('angulo')!r} after 4, a")
        if not c.b.avalia("document.getElementById('angulo').classList.contains('recusado')"):
            raise cdp.Falha("the refusing field is not marked")
        print("balloon:", palavras)
        # A commit of several characters is judged one by one: 5 enters, x does not.
        c.b.envia("Input.insertText", text="5x")
        c.b.espera("document.getElementById('angulo').value === '45'", 5, "45 after the commit 5x")
        # The gravity: a minus put in front is refused whole, a paste of letters too.
        c.toca("#gravidade")
        c.b.avalia("document.getElementById('gravidade').setSelectionRange(0, 0)")
        c.b.digita("-")
        mostrado = time.time()
        gravidade = c.espera_anuncio("A gravidade")
        if c.valor("gravidade") != "98" or c.b.avalia("document.getElementById('balao-gravidade').hidden"):
            raise cdp.Falha(f"the gravity's minus: field {c.valor('gravidade')!r}, said {gravidade!r}")
        if not c.b.avalia("document.getElementById('balao-angulo').hidden"):
            raise cdp.Falha("two balloons at once")
        print("gravity's minus:", gravidade)
        # The balloon keeps its five seconds, then goes.
        while not c.b.avalia("document.getElementById('balao-gravidade').hidden"):
            if time.time() > mostrado + 8:
                raise cdp.Falha("the gravity's balloon was still shown 8 s after the refused key")
            time.sleep(0.1)
        if time.time() - mostrado < 4.5:
            raise cdp.Falha(f"the balloon went after {time.time() - mostrado:.1f} s, not its five")
        # A paste enters whole: the Graph command's conversion judges it.
        c.toca("#velocidade")
        c.b.avalia("""(() => { const e = document.getElementById('velocidade');
            const d = new DataTransfer(); d.setData('text/plain', '2x0');
            e.dispatchEvent(new ClipboardEvent('paste', {clipboardData: d, bubbles: true, cancelable: true})); })()""")
        if c.valor("velocidade") != "2x0":
            raise cdp.Falha(f"the pasted 2x0 is {c.valor('velocidade')!r} in the field")
        c.b.avalia("document.getElementById('velocidade').select()")
        c.b.digita("20")
        c.b.tecla("Enter")
        c.espera_desenho()
        c.exige_plot(1, "45 after the refusals")
    finally:
        c.fecha()


def avisos(args):
    """The warnings and the error box: modal dialogs with the session's caption and words; the
    window takes no input while one is open; after it the focus is on the field to mend."""
    c = Caso(args)
    try:
        c.abre()

        def caixa(texto, campo, o_que):
            c.toca("#grafico")
            c.b.espera("document.getElementById('caixa').open", 5, f"the box for {o_que}")
            mostrado = c.b.avalia("[document.getElementById('caixa-titulo').textContent, "
                                  "document.getElementById('caixa-texto').textContent, "
                                  "document.getElementById('caixa').matches(':modal')]")
            if mostrado[0] != titulo_de(texto) or mostrado[1] != texto or not mostrado[2]:
                raise cdp.Falha(f"{o_que}: the box shows {mostrado}")
            antes = [c.valor(i) for i in ("angulo", "velocidade", "gravidade")]
            c.b.digita("7")
            if [c.valor(i) for i in ("angulo", "velocidade", "gravidade")] != antes:
                raise cdp.Falha(f"{o_que}: a key reached the fields under the box")
            c.b.tecla("Enter")
            c.b.espera("!document.getElementById('caixa').open", 5, f"{o_that_prefix(o_que)}the box closed")
            espera_foco(c, campo, f"{o_que}: after the box")
            print(f"{o_que}: '{mostrado[0]}' {mostrado[1]!r}; then the focus on {campo}")

        def titulo_de(texto):
            return "kopla" if texto.startswith("'") or "não é um valor" in texto else TITULO_AVISO

        caixa(FALTA_DADO, "angulo", "empty fields")
        c.b.digita("95")
        c.toca("#velocidade")
        c.b.digita("20")
        caixa(DADOS_INVALIDOS, "angulo", "95°")
        c.b.digita("45")
        c.toca("#velocidade")
        c.b.avalia("document.getElementById('velocidade').select()")
        c.b.digita("0,0001")
        caixa(NAO_EXIBIVEL, "angulo", "0,0001 m/s")
        # A paste the conversion refuses: the error box, then the speed to mend.
        c.toca("#velocidade")
        c.b.avalia("""(() => { const e = document.getElementById('velocidade'); e.select();
            const d = new DataTransfer(); d.setData('text/plain', '2x0');
            e.dispatchEvent(new ClipboardEvent('paste', {clipboardData: d, bubbles: true, cancelable: true})); })()""")
        c.toca("#grafico")
        c.b.espera("document.getElementById('caixa').open", 5, "the error box")
        erro = c.b.avalia("[document.getElementById('caixa-titulo').textContent, "
                          "document.getElementById('caixa-texto').textContent]")
        if erro[0] != "kopla" or "2x0" not in erro[1]:
            raise cdp.Falha(f"the error box shows {erro}")
        c.b.tecla("Escape")
        c.b.espera("!document.getElementById('caixa').open", 5, "the error box closed by Escape")
        espera_foco(c, "velocidade", "after the error box")
        print(f"error box: '{erro[0]}' {erro[1]!r}; then the focus on the speed")
    finally:
        c.fecha()


def espera_foco(c, campo, o_que):
    """The focus reaches the field (the dialog's close event comes a task after it closes)."""
    try:
        c.b.espera(f"document.activeElement.id === {json.dumps(campo)}", 2)
    except cdp.Falha:
        raise cdp.Falha(f"{o_que} the focus is on {c.foco()}, not {campo}")


def limpar_sobre_sair(args):
    """Limpar empties the angle and speed and the plot, the focus on the angle; Sobre... opens the
    About dialog with the desktop's words, Escape closes it; the gravity's steps (arrows, keys);
    Sair ends the program with the page's notice."""
    c = Caso(args)
    try:
        c.abre()
        c.digita_lancamento("45", "20")
        c.toca("#limpar")
        c.b.espera("!kopla.lancamentoNaTela()", 5, "the window open again after Limpar")
        campos = [c.valor(i) for i in ("angulo", "velocidade", "gravidade")]
        if campos != ["", "", "98"] or c.foco() != "angulo":
            raise cdp.Falha(f"after Limpar: fields {campos}, focus {c.foco()}")
        imagem, bloco = c.plot()
        navy = sum(1 for y in range(TOPO * bloco, BASE * bloco, 7) for x in range(0, LARGURA * bloco, 7)
                   if imagem.pixel(x, y) == NAVY)
        amarelo = sum(1 for y in range(TOPO * bloco, BASE * bloco) for x in range(0, LARGURA * bloco)
                      if imagem.pixel(x, y) == AMARELO)
        if amarelo:
            raise cdp.Falha(f"the trajectory stays after Limpar ({amarelo} yellow pixels)")
        print(f"Limpar: fields {campos}, the plot without the launch ({navy} navy samples)")
        # The gravity's steps: the arrow keys and the arrows, its spin button's value.
        c.toca("#gravidade")
        c.b.tecla("Up")
        c.b.tecla("Up")
        c.toca("#desce")
        valor = c.b.avalia("[document.getElementById('gravidade').value, "
                           "document.getElementById('gravidade').getAttribute('aria-valuenow'), document.activeElement.id]")
        if valor != ["99", "99", "gravidade"]:
            raise cdp.Falha(f"98, Up, Up, the down arrow: {valor}")
        c.b.avalia("document.getElementById('gravidade').select()")
        c.b.tecla("Backspace")
        c.toca("#angulo")
        if c.valor("gravidade") != "0":
            raise cdp.Falha(f"an emptied gravity left: {c.valor('gravidade')!r}, not 0")
        print("gravity: 98, Up, Up, down arrow = 99; emptied and left = 0")
        c.toca("#sobre")
        c.b.espera("document.getElementById('dialogo-sobre').open", 5, "the About dialog")
        sobre = c.b.avalia("document.getElementById('sobre-texto').innerText")
        if "KOPLA" not in sobre or "BALISTREL" not in sobre or c.foco() != "fechar-sobre":
            raise cdp.Falha(f"About: {sobre!r}, focus {c.foco()}")
        c.b.tecla("Escape")
        c.b.espera("!document.getElementById('dialogo-sobre').open", 5, "About closed by Escape")
        print("About:", sobre.replace("\n", " | "))
        c.toca("#sair")
        c.b.espera("kopla.status === 0 && !document.getElementById('fim').hidden", 5, "the end")
        if not c.b.avalia("document.getElementById('janela').hidden"):
            raise cdp.Falha("the window stays after Sair")
        print("Sair:", c.b.avalia("document.getElementById('fim').innerText"))
    finally:
        c.fecha()


def projetor(args):
    """?projetor at 1920x1080: the window as large as fits in whole blocks (2x2), the plot the
    amd64 surface block for block, the panel's text grown with it."""
    c = Caso(args, largura=1920, altura=1080)
    try:
        c.b.envia("Emulation.setDeviceMetricsOverride", width=1920, height=1080, deviceScaleFactor=1,
                  mobile=False)
        c.abre("?projetor")
        if c.b.avalia("kopla.bloco") != 2 or not c.b.avalia("kopla.larga"):
            raise cdp.Falha(f"?projetor at 1920x1080: block {c.b.avalia('kopla.bloco')}")
        c.nada_fora("?projetor at 1920x1080")
        tamanho = c.b.avalia("parseFloat(getComputedStyle(document.getElementById('angulo')).fontSize)")
        if tamanho != 26:
            raise cdp.Falha(f"the angle's text is {tamanho} px on the projector, not 26")
        c.digita_lancamento("45", "20")
        c.exige_plot(1, "?projetor")
    finally:
        c.fecha()


def dispositivos(args):
    """On a phone upright (360x640 and 390x844), a tablet (768x1024) and a touch Chromebook
    (1280x800), each with its own user agent and touch: a tap focuses the field's own input; the
    angle committed whole as a phone keyboard commits it, the speed a character at a time through
    compositions, with Android's key 229 around them; a tap on Gráfico draws the amd64 surface
    block for block; nothing is outside the viewport, the phones' text is at least 16 px; turned,
    the phone keeps the launch."""
    for nome in DISPOSITIVOS:
        c = Caso(args, dispositivo=nome)
        try:
            c.dispositivo(nome)
            if c.b.avalia("devicePixelRatio") != DISPOSITIVOS[nome]["razao"]:
                raise cdp.Falha(f"{nome}: the browser's pixel ratio is {c.b.avalia('devicePixelRatio')}")
            c.abre()
            c.nada_fora(nome)
            c.toca("#angulo")
            if c.foco() != "angulo":
                raise cdp.Falha(f"{nome}: a tap on the angle focused {c.foco()}")
            teclado = c.b.avalia("document.getElementById('angulo').inputMode")
            c.b.envia("Input.insertText", text="45")
            c.toca("#velocidade")
            for letra in "20":
                c.b.envia("Input.dispatchKeyEvent", type="rawKeyDown", key="Unidentified",
                          windowsVirtualKeyCode=229, nativeVirtualKeyCode=229)
                c.b.envia("Input.imeSetComposition", text=letra, selectionStart=1, selectionEnd=1)
                c.b.envia("Input.insertText", text=letra)
                c.b.envia("Input.dispatchKeyEvent", type="keyUp", key="Unidentified",
                          windowsVirtualKeyCode=229, nativeVirtualKeyCode=229)
            campos = [c.valor("angulo"), c.valor("velocidade")]
            if campos != ["45", "20"]:
                raise cdp.Falha(f"{nome}: the keyboard's commits gave {campos}, not 45 and 20")
            c.toca("#grafico")
            c.espera_desenho()
            c.exige_plot(1, nome)
            c.nada_fora(f"{nome} after the launch")
            resultados = c.b.avalia("[...document.querySelectorAll('#resultados li, #altura:not([hidden]), "
                                    "#alcance:not([hidden])')].filter((e) => e.getClientRects().length)"
                                    ".map((e) => e.textContent)")
            if not any("10,204 metros" in r for r in resultados):
                raise cdp.Falha(f"{nome}: no height shown: {resultados}")
            pequenas = c.letras_pequenas()
            if DISPOSITIVOS[nome]["largura"] < 600 and pequenas:
                raise cdp.Falha(f"{nome}: text under 16 CSS px: {pequenas}")
            print(f"{nome}: tap, commits, Gráfico by tap; keyboard '{teclado}'; "
                  f"{'desktop window' if c.b.avalia('kopla.larga') else 'stacked'}; shown: {resultados}")
            if DISPOSITIVOS[nome]["movel"] and DISPOSITIVOS[nome]["largura"] < 600:
                c.dispositivo(nome, deitado=True)
                c.b.avalia("new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))",
                           promessa=True)
                c.b.espera(f"document.documentElement.clientWidth === {DISPOSITIVOS[nome]['altura']}", 5,
                           "the page turned")
                if not c.b.avalia("kopla.lancamentoNaTela()"):
                    raise cdp.Falha(f"{nome}: turning the phone lost the launch")
                c.exige_plot(1, f"{nome} turned")
                c.nada_fora(f"{nome} turned")
        finally:
            c.fecha()


def zoom(args):
    """The browser's zoom (the device pixels a CSS pixel) changes after the launch: the blocks
    follow it and the launch stays, the amd64 surface block for block."""
    c = Caso(args)
    try:
        c.abre()
        c.digita_lancamento("45", "20")
        # (After a screenshot, Chromium's emulation tells a page no later change of its metrics:
        # the change comes before the first.)
        c.b.envia("Emulation.setDeviceMetricsOverride", width=1280, height=1000, deviceScaleFactor=2,
                  mobile=False)
        c.b.espera("kopla.bloco === 2", 5, "blocks of 2 at ratio 2")
        c.exige_plot(1, "zoomed to ratio 2")
    finally:
        c.fecha()


def copia(args):
    """Ctrl+C after a launch: with the clipboard allowed, the picture (the amd64 surface under the
    labels) and the launch's line on the browser's clipboard; refused, the page says so and
    "Baixar imagem" saves the same picture; the plot's menu's "Baixar imagem" too."""
    c = Caso(args)
    pasta = tempfile.mkdtemp(prefix="kopla-baixados-")
    ref = None
    try:
        origem = c.servidor.url.rstrip("/")
        c.b.envia("Browser.grantPermissions", sessao=None, origin=origem,
                  permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        c.b.envia("Emulation.setFocusEmulationEnabled", enabled=True)
        c.b.envia("Browser.setDownloadBehavior", sessao=None, behavior="allow", downloadPath=pasta,
                  eventsEnabled=True)
        c.abre()
        c.digita_lancamento("45", "20")
        ref = le_ppm(os.path.join(args.referencias, "1.ppm"))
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
        exige_copia(cdp.le_png(base64.b64decode(lido["png"])), ref, "the copied picture", args)
        print("clipboard:", lido["tipos"], "line:", lido["texto"])
        if not lido["texto"] or "Ângulo 45" not in lido["texto"] or "40,816" not in lido["texto"]:
            raise cdp.Falha(f"the copied line: {lido['texto']!r}")
        # Refused: the page tells it and offers the file.
        c.b.envia("Browser.setPermission", sessao=None, origin=origem,
                  permission={"name": "clipboard-write"}, setting="denied")
        c.b.envia("Browser.setPermission", sessao=None, origin=origem,
                  permission={"name": "clipboard-write", "allowWithoutSanitization": True}, setting="denied")
        c.toca("#superficie")
        c.b.tecla("c", 2)
        c.b.espera("kopla.copias.length === 2", 10, "the second copy's outcome")
        desfecho = c.b.avalia("kopla.copias[1]")
        mensagem = c.b.avalia("document.getElementById('copia').hidden ? null : "
                              "document.getElementById('copia-texto').textContent")
        print("clipboard refused:", desfecho, "| page:", mensagem)
        if desfecho == "copiada" or not mensagem:
            raise cdp.Falha(f"a refused copy was not told: {desfecho}, {mensagem}")
        c.toca("#baixar")
        arquivo = espera_arquivo(pasta, "kopla-grafico.png")
        exige_copia(cdp.le_png(open(arquivo, "rb").read()), ref, "the downloaded picture", args)
        os.unlink(arquivo)
        # The plot's menu, at a right click.
        x, y = c.centro("#superficie")
        c.b.clica(x, y, "right")
        c.b.espera("!document.getElementById('menu').hidden", 5, "the plot's menu")
        c.toca("#baixar-menu")
        arquivo = espera_arquivo(pasta, "kopla-grafico.png")
        exige_copia(cdp.le_png(open(arquivo, "rb").read()), ref, "the menu's downloaded picture", args)
        print("Baixar imagem (page and menu): the amd64 surface")
    finally:
        c.fecha()


def exige_copia(imagem, ref, o_que, args):
    """The copied picture is the surface, the labels drawn over it left out."""
    if (imagem.largura, imagem.altura) != (LARGURA, ALTURA):
        raise cdp.Falha(f"{o_que}: {imagem.largura}x{imagem.altura}")
    rotulos = ((172, 287, 230, 18), (157, 384, 200, 18))
    erradas = [(x, y) for y in range(ALTURA) for x in range(LARGURA)
               if not any(cx <= x < cx + cl and cy <= y < cy + ca for cx, cy, cl, ca in rotulos)
               and imagem.pixel(x, y) != ref[y * LARGURA + x]]
    if erradas:
        imagem.grava(os.path.join(args.saida, "copia.png"))
        raise cdp.Falha(f"{o_que}: {len(erradas)} pixels differ from the amd64 surface, first {erradas[0]}")
    texto = sum(1 for y in range(287, 305) for x in range(172, 400) if imagem.pixel(x, y) == (255, 255, 255))
    if texto < 50:
        raise cdp.Falha(f"{o_que}: no height label drawn on it ({texto} white pixels)")


def espera_arquivo(pasta, nome, segundos=15):
    caminho = os.path.join(pasta, nome)
    limite = time.time() + segundos
    while time.time() < limite:
        if os.path.exists(caminho) and os.path.getsize(caminho) > 0:
            time.sleep(0.2)
            return caminho
        time.sleep(0.1)
    raise cdp.Falha(f"no {nome} downloaded ({os.listdir(pasta)})")


def arvore(c):
    c.b.envia("Accessibility.enable")
    return c.b.envia("Accessibility.getFullAXTree")["nodes"]


def nomeados(nos):
    """(role, name) of each node that has both."""
    return [(n.get("role", {}).get("value"), n.get("name", {}).get("value", "")) for n in nos]


def acessibilidade(args):
    """What a screen reader finds (Chromium's accessibility tree): each field, button and dialog
    with its role and Portuguese name, the gravity a spin button with its value, the plot an image
    with its text alternative; and axe-core finds no violation, before and after a launch and with
    a warning open."""
    axe = acha_axe()
    if not axe:
        print("skipped: no axe-core (bash scripts/setup.sh web installs it from npm)")
        raise Pulado()
    c = Caso(args)
    try:
        c.abre()
        nos = arvore(c)
        achados = nomeados(nos)
        for papel, nome in (("textbox", "Ângulo"), ("textbox", "Velocidade Inicial"),
                            ("spinbutton", "Gravidade (x10)"), ("button", "Gráfico"), ("button", "Limpar"),
                            ("button", "Sobre..."), ("button", "Sair"), ("image", "Gráfico da trajetória"),
                            ("button", "Aumentar a gravidade"), ("button", "Diminuir a gravidade")):
            if (papel, nome) not in achados:
                raise cdp.Falha(f"no {papel} named {nome!r} in the accessibility tree: {achados}")
        giro = next(n for n in nos if n.get("name", {}).get("value") == "Gravidade (x10)"
                    and n.get("role", {}).get("value") == "spinbutton")
        valores = {p["name"]: p["value"].get("value") for p in giro.get("properties", [])}
        valores["value"] = giro.get("value", {}).get("value")
        if not any(str(valores.get(k)) in ("98", "98.0") for k in ("value", "valuetext", "valuenow")):
            raise cdp.Falha(f"the gravity's spin button has no value 98: {valores}")
        vivo = [n for n in nos if any(p["name"] == "live" and p["value"].get("value") == "polite"
                                      for p in n.get("properties", []))]
        if not vivo:
            raise cdp.Falha("no polite live region in the accessibility tree")
        print("accessibility tree: three fields, six buttons, the plot's image, a polite live region")
        c.b.avalia(open(axe).read())
        violacoes = {}

        def roda_axe(quando):
            resultado = c.b.avalia("axe.run(document).then((r) => r.violations.map((v) => "
                                   "`${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`))",
                                   promessa=True)
            if resultado:
                violacoes[quando] = resultado

        roda_axe("at start")
        c.digita_lancamento("45", "20")
        nos = arvore(c)
        imagem = [n for n in nos if n.get("role", {}).get("value") == "image"
                  and n.get("name", {}).get("value") == "Gráfico da trajetória"]
        descricao = imagem[0].get("description", {}).get("value", "") if imagem else ""
        if not descricao.startswith(DESCRICAO_45):
            raise cdp.Falha(f"the plot's description for a screen reader: {descricao!r}")
        print("the plot after the launch:", descricao)
        roda_axe("after a launch")
        c.toca("#limpar")
        c.toca("#grafico")
        c.b.espera("document.getElementById('caixa').open", 5, "the warning")
        nos = arvore(c)
        caixa = [n for n in nos if n.get("role", {}).get("value") in ("dialog", "alertdialog")]
        if not caixa or caixa[0].get("name", {}).get("value") != TITULO_AVISO:
            raise cdp.Falha(f"the warning's dialog in the tree: {nomeados(caixa)}")
        if FALTA_DADO not in caixa[0].get("description", {}).get("value", ""):
            raise cdp.Falha(f"the warning's words are not its dialog's description: {caixa[0].get('description')}")
        print("the warning: dialog", nomeados(caixa)[0])
        roda_axe("with a warning open")
        c.b.tecla("Enter")
        c.toca("#sobre")
        c.b.espera("document.getElementById('dialogo-sobre').open", 5, "About")
        sobre = [n for n in arvore(c) if n.get("role", {}).get("value") == "dialog"]
        if not sobre or sobre[0].get("name", {}).get("value") != "KOPLA":
            raise cdp.Falha(f"About in the tree: {nomeados(sobre)}")
        roda_axe("with About open")
        if violacoes:
            raise cdp.Falha(f"axe-core: {json.dumps(violacoes, ensure_ascii=False)}")
        print("axe-core", c.b.avalia("axe.version"), ": no violation at start, after a launch, "
              "with a warning and with About open")
    finally:
        c.fecha()


class Pulado(Exception):
    """The case cannot run here (its tool is missing); said why already."""


def acha_axe():
    cache = os.environ.get("KOPLA_CACHE") or os.path.join(
        os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "kopla")
    caminho = os.path.join(cache, "npm-web", "node_modules", "axe-core", "axe.min.js")
    return caminho if os.path.exists(caminho) else None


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
        c.exige_plot(1, "the offline launch")
    finally:
        c.fecha()


def carregando(args):
    """While the module loads (the network held to 400 kbit/s), the progress bar counts the bytes
    received against the files' total, in Portuguese; then the window replaces it."""
    c = Caso(args)
    try:
        c.b.envia("Network.emulateNetworkConditions", offline=False, latency=20,
                  downloadThroughput=50_000, uploadThroughput=50_000)
        c.abre(espera=False)
        vistos = []
        limite = time.time() + 60
        while c.b.avalia("window.kopla ? kopla.desenhada : null") is None and time.time() < limite:
            estado = c.b.avalia("window.kopla ? [kopla.etapa, document.getElementById('bytes').textContent, "
                                "document.getElementById('barra').value, document.getElementById('barra').max, "
                                "!document.getElementById('carregando').hidden] : []")
            if estado and estado[0] == "carregando" and estado[4] and estado[2] > 0:
                vistos.append(estado)
            time.sleep(0.1)
        c.espera_janela()
        if len(vistos) < 3:
            raise cdp.Falha(f"the progress bar was seen moving {len(vistos)} times: {vistos}")
        valores = [v[2] for v in vistos]
        if valores != sorted(valores) or valores[0] == valores[-1]:
            raise cdp.Falha(f"the bar did not grow: {valores}")
        if not all(" kB de " in v[1] and v[1].endswith("kB recebidos") for v in vistos):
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
        janela = c.b.avalia("!document.getElementById('janela').hidden")
        if not texto or falta not in texto or janela:
            raise cdp.Falha(f"without {falta}: message {texto!r}, window shown {janela}")
        programa = [p for p in c.servidor.pedidos if "/kopla.wasm" in p or "/kopla.js" in p]
        if programa:
            raise cdp.Falha(f"without {falta} the page still loaded the module: {programa}")
        print(f"without {falta}:", texto.replace("\n", " "))
    finally:
        c.fecha()


PROGRAMA = ("kopla.js.gz", "kopla.wasm.gz")  # the module, compressed beforehand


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


def transferencia(args):
    """Served plain (as python3 -m http.server serves: no compression of its own), the browser
    receives the module at its gzip size, not its raw one, and nothing but the page's folder; the
    page decompresses it, the bar counts the compressed bytes, and the typed launch is the amd64
    surface."""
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
        print(f"received: {recebidos} (the module raw: {bruto}); all files {total}; bar: {texto}")
        c.digita_lancamento("45", "20")
        c.exige_plot(1, "served plain")
    finally:
        c.fecha()


def servidor_gzip(args):
    """A server that sends each .gz with Content-Encoding: gzip (Apache's AddEncoding): the browser
    hands the page the decompressed module, which the page sees by its first bytes and does not
    decompress again; the bar counts the module's own bytes; the typed launch is the amd64
    surface."""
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
        print(f"received, Content-Encoding gzip; bar: {texto}")
        c.digita_lancamento("45", "20")
        c.exige_plot(1, "Content-Encoding gzip")
    finally:
        c.fecha()


def do_disco(args):
    """index.html opened from the disk (file://), where no browser loads the module: the page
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
    """Without WebGL (no longer needed: the plot is a 2D canvas), the launch still works."""
    c = Caso(args, extras=("--disable-webgl", "--disable-3d-apis"))
    try:
        c.abre()
        if c.b.avalia("!!document.createElement('canvas').getContext('webgl')"):
            raise cdp.Falha("WebGL is still there with --disable-webgl")
        c.digita_lancamento("45", "20")
        c.exige_plot(1, "without WebGL")
    finally:
        c.fecha()


def sem_wasm(args):
    """Without WebAssembly (a browser that has none: the page sees no WebAssembly object), a
    Portuguese message in place of the window, and nothing loaded."""
    sem_suporte(args, (), "WebAssembly", "delete globalThis.WebAssembly;")


def sem_descompressao(args):
    """Without DecompressionStream (an older browser; the page sees none), the same: the module
    comes compressed and cannot be unpacked."""
    sem_suporte(args, (), "DecompressionStream", "delete globalThis.DecompressionStream;")


CASOS = {f.__name__: f for f in (lancamento, separador, recusa, avisos, limpar_sobre_sair, projetor,
                                 dispositivos, zoom, copia, acessibilidade, offline, carregando,
                                 transferencia, servidor_gzip, do_disco, sem_webgl, sem_wasm,
                                 sem_descompressao)}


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
    nomes = list(CASOS) if args.casos == ["all"] else args.casos
    falhas = pulados = 0
    for nome in nomes:
        inicio = time.time()
        try:
            CASOS[nome](args)
            print(f"PASS {nome} ({time.time() - inicio:.1f} s)")
        except Pulado:
            pulados += 1
        except Exception as erro:
            falhas += 1
            if not isinstance(erro, cdp.Falha):
                traceback.print_exc()
            print(f"FAIL {nome}: {erro} ({time.time() - inicio:.1f} s)")
    if falhas:
        return 1
    return 77 if pulados == len(nomes) else 0


if __name__ == "__main__":
    sys.exit(main())
