#!/usr/bin/python3
"""The page in Firefox: Debian's Firefox ESR, headless, driven through WebDriver BiDi (its own
remote protocol, python3-websocket), in Portuguese: the same steps as in WebKit
(testa_webkit.roteiro): a warning, a refused letter, the typed launch, whose plot must be the
Linux amd64 surface, pixel for pixel.

Usage: testa_firefox.py --pagina DIR --referencias DIR
Exit status: 0 passed, 1 failed, 77 skipped (no firefox-esr).
"""
import argparse
import base64
import itertools
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

import websocket

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402
import servidor  # noqa: E402
import testa_webkit as wk  # noqa: E402


class Bidi(wk.Motorista):
    def __init__(self, porta):
        limite = time.time() + 30
        while True:
            try:
                self.ws = websocket.create_connection(f"ws://127.0.0.1:{porta}/session", timeout=60,
                                                     suppress_origin=True)
                break
            except (ConnectionRefusedError, websocket.WebSocketException, OSError):
                if time.time() > limite:
                    raise cdp.Falha("Firefox did not open its WebDriver BiDi port")
                time.sleep(0.2)
        self.ids = itertools.count(1)
        self.pede("session.new", capabilities={})
        self.contexto = self.pede("browsingContext.getTree")["contexts"][0]["context"]

    def pede(self, metodo, **parametros):
        numero = next(self.ids)
        self.ws.send(json.dumps({"id": numero, "method": metodo, "params": parametros}))
        while True:
            resposta = json.loads(self.ws.recv())
            if resposta.get("id") == numero:
                if resposta.get("type") == "error":
                    raise cdp.Falha(f"{metodo}: {resposta.get('error')}: {resposta.get('message')}")
                return resposta["result"]

    def vai(self, url):
        self.pede("browsingContext.navigate", context=self.contexto, url=url, wait="complete")

    def avalia(self, expressao):
        r = self.pede("script.evaluate", expression=f"JSON.stringify(({expressao}))",
                      target={"context": self.contexto}, awaitPromise=True)
        if r.get("type") == "exception":
            raise cdp.Falha(f"{expressao}: {r['exceptionDetails'].get('text')}")
        valor = r["result"].get("value")
        return json.loads(valor) if valor is not None else None

    def acoes(self, fonte):
        self.pede("input.performActions", context=self.contexto, actions=[fonte])

    def clica(self, seletor):
        x, y = self.avalia(f"(() => {{ const r = document.querySelector({json.dumps(seletor)})"
                           ".getBoundingClientRect(); return [Math.round(r.left + r.width / 2), "
                           "Math.round(r.top + r.height / 2)]; })()")
        self.acoes({"type": "pointer", "id": "rato", "actions": [
            {"type": "pointerMove", "x": x, "y": y}, {"type": "pointerDown", "button": 0},
            {"type": "pointerUp", "button": 0}]})

    def teclas(self, texto):
        self.acoes({"type": "key", "id": "teclado", "actions": [
            a for c in texto for a in ({"type": "keyDown", "value": c}, {"type": "keyUp", "value": c})]})

    def digita(self, seletor, texto):
        self.clica(seletor)
        self.teclas(texto)

    def foto(self, seletor):
        x, y, largura, altura = self.avalia(
            f"(() => {{ const r = document.querySelector({json.dumps(seletor)}).getBoundingClientRect();"
            " return [r.left + scrollX, r.top + scrollY, r.width, r.height]; })()")
        r = self.pede("browsingContext.captureScreenshot", context=self.contexto, origin="document",
                      clip={"type": "box", "x": x, "y": y, "width": largura, "height": altura})
        return cdp.le_png(base64.b64decode(r["data"]))

    def fecha(self):
        try:
            self.pede("session.end")
        except Exception:
            pass
        self.ws.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pagina", required=True)
    parser.add_argument("--referencias", required=True)
    args = parser.parse_args()
    firefox = shutil.which("firefox-esr") or shutil.which("firefox")
    if not firefox:
        print("skipped: no Firefox (firefox-esr); bash scripts/setup.sh web installs it")
        return 77
    pasta = tempfile.mkdtemp(prefix="kopla-firefox-")
    perfil = os.path.join(pasta, "perfil")
    os.makedirs(perfil)
    with open(os.path.join(perfil, "user.js"), "w") as f:
        # Portuguese first, as a Brazilian student's Firefox; no first-run pages, no updates.
        for chave, valor in (("intl.accept_languages", "pt-BR, pt"), ("browser.shell.checkDefaultBrowser", False),
                             ("app.update.auto", False), ("datareporting.policy.dataSubmissionEnabled", False),
                             ("layout.css.devPixelsPerPx", "1.0")):
            f.write(f"user_pref({json.dumps(chave)}, {json.dumps(valor)});\n")
    srv = servidor.Servidor(args.pagina)
    porta = wk.porta_livre()
    registro = open(os.path.join(pasta, "firefox.log"), "w")
    processo = subprocess.Popen([firefox, "--headless", "--no-remote", "--profile", perfil,
                                 f"--remote-debugging-port={porta}", "--window-size=1200,800"],
                                stdout=registro, stderr=subprocess.STDOUT,
                                env=dict(os.environ, HOME=pasta, MOZ_HEADLESS="1"))
    b = None
    try:
        b = Bidi(porta)
        wk.roteiro(b, srv.url, args.referencias, pasta, "Firefox")
        print("PASS firefox")
        return 0
    except cdp.Falha as erro:
        print(f"FAIL firefox: {erro} (its log and pictures: {pasta})")
        pasta = None
        return 1
    finally:
        if b:
            b.fecha()
        srv.para()
        processo.terminate()
        try:
            processo.wait(15)
        except subprocess.TimeoutExpired:
            processo.kill()
        registro.close()
        if pasta:
            shutil.rmtree(pasta, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
