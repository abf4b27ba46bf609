#!/usr/bin/python3
"""The page in WebKit (Safari's engine): Debian's WebKitGTK MiniBrowser under a private Xvfb,
driven through WebKitWebDriver (W3C WebDriver over HTTP): one warning, with its words and the
focus back on the field to mend, a refused letter, then the typed 45° / 20 m/s / 98 launch, whose
plot must be the Linux amd64 surface (referencias.sh), pixel for pixel. (roteiro: the same steps
for Firefox, testa_firefox.py.)

Usage: testa_webkit.py --pagina DIR --referencias DIR
Exit status: 0 passed, 1 failed, 77 skipped (no WebKitWebDriver, MiniBrowser or Xvfb).
"""
import argparse
import base64
import glob
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402
import servidor  # noqa: E402
import testa_pagina as t  # noqa: E402

ENTER = "\ue007"


def porta_livre():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Motorista:
    """What the steps (roteiro) ask of a browser's driver beyond its own: waiting on the page."""

    def espera(self, expressao, segundos, o_que):
        limite = time.time() + segundos
        while not self.avalia(expressao):
            if time.time() > limite:
                raise cdp.Falha(f"{o_que}: not within {segundos} s")
            time.sleep(0.1)


class WebDriver(Motorista):
    def __init__(self, porta):
        self.base = f"http://127.0.0.1:{porta}"
        self.sessao = None

    def pede(self, metodo, caminho, corpo=None):
        dados = json.dumps(corpo).encode() if corpo is not None else None
        pedido = urllib.request.Request(self.base + caminho, data=dados, method=metodo,
                                        headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(pedido, timeout=60) as resposta:
                return json.loads(resposta.read())["value"]
        except urllib.error.HTTPError as erro:
            raise cdp.Falha(f"{metodo} {caminho}: {erro.code} {erro.read()[:300]!r}") from None

    def abre(self, navegador):
        capacidades = {"capabilities": {"alwaysMatch": {
            "browserName": "MiniBrowser",
            "webkitgtk:browserOptions": {"binary": navegador, "args": ["--automation"]}}}}
        self.sessao = self.pede("POST", "/session", capacidades)["sessionId"]

    def s(self, caminho):
        return f"/session/{self.sessao}{caminho}"

    def vai(self, url):
        self.pede("POST", self.s("/url"), {"url": url})

    def avalia(self, expressao):
        return self.pede("POST", self.s("/execute/sync"), {"script": f"return ({expressao});", "args": []})

    def elemento(self, seletor):
        valor = self.pede("POST", self.s("/element"), {"using": "css selector", "value": seletor})
        return next(iter(valor.values()))

    def clica(self, seletor):
        self.pede("POST", self.s(f"/element/{self.elemento(seletor)}/click"), {})

    def digita(self, seletor, texto):
        self.pede("POST", self.s(f"/element/{self.elemento(seletor)}/value"), {"text": texto})

    def teclas(self, texto):
        """Keys to whatever has the focus."""
        acoes = [a for c in texto for a in ({"type": "keyDown", "value": c}, {"type": "keyUp", "value": c})]
        self.pede("POST", self.s("/actions"), {"actions": [{"type": "key", "id": "teclado", "actions": acoes}]})

    def foto(self, seletor):
        """The element as the window shows it (cut from the whole viewport's picture: WebKit's
        own picture of one element leaves a canvas' upper part black)."""
        tela = cdp.le_png(base64.b64decode(self.pede("GET", self.s("/screenshot"))))
        x, y, largura, altura = self.avalia(
            f"(() => {{ const r = document.querySelector({json.dumps(seletor)}).getBoundingClientRect();"
            " return [r.left, r.top, r.width, r.height].map((v) => Math.round(v * devicePixelRatio)); })()")
        return tela.recorte(x, y, largura, altura)

    def fecha(self):
        if self.sessao:
            try:
                self.pede("DELETE", self.s(""))
            except Exception:
                pass


def roteiro(w, url, referencias, pasta, nome):
    """In the page at url: a warning, with its words and the focus back on the angle; a refused
    letter; the typed launch, whose plot must be the amd64 surface. w: a driver with vai, avalia,
    espera, clica, teclas, digita and foto (WebDriver here, WebDriver BiDi for Firefox)."""
    w.vai(url + "index.html")
    w.espera("window.kopla && (kopla.etapa === 'pronto' || kopla.etapa === 'falta')", 60, "the window")
    if w.avalia("kopla.etapa") != "pronto":
        raise cdp.Falha(f"{nome}: " + str(w.avalia("document.getElementById('falta').innerText")))
    print(f"{nome}:", w.avalia("navigator.userAgent"), "| language", w.avalia("navigator.language"),
          "| block", w.avalia("kopla.bloco"), "| desktop window", w.avalia("kopla.larga"))
    # A warning: the fields empty.
    w.clica("#grafico")
    w.espera("document.getElementById('caixa').open", 5, "the warning")
    texto = w.avalia("document.getElementById('caixa-texto').textContent")
    if texto != t.FALTA_DADO:
        raise cdp.Falha(f"the warning says {texto!r}")
    w.clica("#caixa-ok")
    w.espera("!document.getElementById('caixa').open && document.activeElement.id === 'angulo'", 5,
             "the warning closed, the focus on the angle")
    print("warning:", texto, "then the focus on the angle")
    # Typed: a refused letter first, then the launch.
    w.teclas("4a5")
    angulo = w.avalia("document.getElementById('angulo').value")
    if angulo != "45":
        raise cdp.Falha(f"4, a, 5 typed gave {angulo!r}")
    balao = w.avalia("document.getElementById('balao-angulo').textContent")
    w.digita("#velocidade", "20" + ENTER)
    w.espera("kopla.lancamentoNaTela()", 10, "the launch")
    # The picture as it stays: the same twice (WebKit's can hold tiles not painted yet).
    imagem = w.foto("#superficie")
    for _ in range(20):
        time.sleep(0.5)
        outra = w.foto("#superficie")
        if outra.pixels == imagem.pixels:
            break
        imagem = outra
    bloco = w.avalia("kopla.bloco")
    if (imagem.largura, imagem.altura) != (t.LARGURA * bloco, t.ALTURA * bloco):
        raise cdp.Falha(f"the canvas' picture is {imagem.largura}x{imagem.altura}")
    # The decimal mark is the browser language's (WebKitGTK's follows the system's locale).
    ponto = w.avalia("(1.5).toLocaleString(navigator.language).includes('.')")
    ref = t.le_ppm(os.path.join(referencias, "2.ppm" if ponto else "1.ppm"))
    caixas = []
    # The labels over the plot and the refused letter's balloon for its five seconds.
    for rotulo in ("altura", "alcance", "balao-angulo"):
        if w.avalia(f"document.getElementById('{rotulo}').hidden"):
            continue
        r = w.avalia(f"(() => {{ const a = document.getElementById('{rotulo}').getBoundingClientRect(), "
                     "c = document.getElementById('superficie').getBoundingClientRect(); "
                     "return [a.left - c.left - 1, a.top - c.top - 1, a.width + 2, a.height + 2]; })()")
        caixas.append(r)
    topo, base = (t.TOPO, t.BASE) if w.avalia("kopla.larga") else (0, t.ALTURA)
    erradas, primeiro = t.compara_blocos(imagem, bloco, ref, topo, base, caixas)
    if erradas:
        imagem.grava(os.path.join(pasta, "plot.png"))
        raise cdp.Falha(f"{nome}'s plot: {erradas} pixels differ from the amd64 surface, first {primeiro} "
                        f"(saved in {pasta})")
    print(f"refused letter's balloon: {balao}; the plot of 45, 20, 98: the amd64 surface "
          f"(rows {topo}..{base - 1})")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pagina", required=True)
    parser.add_argument("--referencias", required=True)
    args = parser.parse_args()
    navegador = sorted(glob.glob("/usr/lib/*/webkit2gtk-4.*/MiniBrowser"))
    faltam = [n for n, ok in (("WebKitWebDriver (webkit2gtk-driver)", shutil.which("WebKitWebDriver")),
                              ("MiniBrowser (webkit2gtk-driver)", navegador), ("Xvfb", shutil.which("Xvfb")))
              if not ok]
    if faltam:
        print(f"skipped: no {', '.join(faltam)}; bash scripts/setup.sh web installs them")
        return 77
    pasta = tempfile.mkdtemp(prefix="kopla-webkit-")
    processos = []
    srv = servidor.Servidor(args.pagina)
    w = None
    try:
        tela = f":{porta_livre() % 900 + 100}"
        processos.append(subprocess.Popen(["Xvfb", tela, "-screen", "0", "1280x900x24", "-nolisten", "tcp"],
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        time.sleep(1)
        porta = porta_livre()
        ambiente = dict(os.environ, DISPLAY=tela, LANG="pt_BR.UTF-8", LANGUAGE="pt_BR",
                        HOME=pasta, XDG_RUNTIME_DIR=pasta, XDG_CACHE_HOME=os.path.join(pasta, "cache"))
        registro = open(os.path.join(pasta, "webdriver.log"), "w")
        processos.append(subprocess.Popen(["WebKitWebDriver", f"--port={porta}"], env=ambiente,
                                          stdout=registro, stderr=subprocess.STDOUT))
        w = WebDriver(porta)
        limite = time.time() + 20
        while True:
            try:
                w.pede("GET", "/status")
                break
            except Exception:
                if time.time() > limite:
                    raise cdp.Falha("WebKitWebDriver did not answer")
                time.sleep(0.2)
        w.abre(navegador[-1])
        w.pede("POST", w.s("/window/rect"), {"width": 1200, "height": 800})
        roteiro(w, srv.url, args.referencias, pasta, "WebKit")
        print("PASS webkit")
        return 0
    except cdp.Falha as erro:
        print(f"FAIL webkit: {erro}")
        pasta = None  # kept, with the driver's log
        return 1
    finally:
        if w:
            w.fecha()
        srv.para()
        for p in reversed(processos):
            p.terminate()
            try:
                p.wait(10)
            except subprocess.TimeoutExpired:
                p.kill()
        if pasta:
            shutil.rmtree(pasta, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
