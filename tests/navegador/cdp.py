"""Headless Chromium driven through the DevTools protocol (python3-websocket), and the PNG
reading the browser tests compare pictures with.

Chromium runs with a profile of its own in a temporary folder (empty cache, no service worker),
WebGL 2 through SwiftShader, and the language given (the page's locale follows it).
"""
import base64
import itertools
import json
import os
import shutil
import struct
import subprocess
import tempfile
import time
import traceback
import zlib

import websocket


class Falha(Exception):
    """What the page did not do."""


def acha_chromium():
    for nome in ("chromium", "chromium-browser", "google-chrome"):
        caminho = shutil.which(nome)
        if caminho:
            return caminho
    return None


class Chromium:
    def __init__(self, idioma="pt-BR", largura=1024, altura=768, extras=(), perfil=None,
                 sem_tela=True):
        executavel = acha_chromium()
        if not executavel:
            raise FileNotFoundError("chromium")
        self.perfil_proprio = perfil is None
        self.perfil = perfil or tempfile.mkdtemp(prefix="kopla-chromium-")
        self.registro = open(os.path.join(self.perfil, "chromium.log"), "ab")
        argumentos = [
            executavel, *(["--headless=new"] if sem_tela else []), "--no-sandbox",
            "--use-angle=swiftshader",
            "--enable-unsafe-swiftshader", f"--lang={idioma}", f"--accept-lang={idioma}",
            f"--window-size={largura},{altura}", "--remote-debugging-port=0",
            "--remote-allow-origins=*", f"--user-data-dir={self.perfil}", "--no-first-run",
            "--no-default-browser-check", "--disable-background-networking",
            "--disable-component-update", "--password-store=basic", *extras, "about:blank",
        ]
        ambiente = dict(os.environ, LANGUAGE=idioma.replace("-", "_"),
                        LANG=idioma.replace("-", "_") + ".UTF-8")
        porta_arquivo = os.path.join(self.perfil, "DevToolsActivePort")
        if os.path.exists(porta_arquivo):
            os.unlink(porta_arquivo)
        self.processo = subprocess.Popen(argumentos, stdout=self.registro, stderr=self.registro,
                                         env=ambiente)
        limite = time.time() + 30
        while not os.path.exists(porta_arquivo):
            if self.processo.poll() is not None or time.time() > limite:
                raise Falha("Chromium did not open its DevTools port (see %s)" %
                            os.path.join(self.perfil, "chromium.log"))
            time.sleep(0.05)
        time.sleep(0.05)
        with open(porta_arquivo) as f:
            porta, caminho = f.read().split()[:2]
        self.ws = websocket.create_connection(f"ws://127.0.0.1:{porta}{caminho}", timeout=60)
        self.ids = itertools.count(1)
        self.eventos = []
        self.sessao = None

    # --- the protocol -----------------------------------------------------------------------

    def envia(self, metodo, sessao=..., **parametros):
        numero = next(self.ids)
        mensagem = {"id": numero, "method": metodo, "params": parametros}
        sessao = self.sessao if sessao is ... else sessao
        if sessao:
            mensagem["sessionId"] = sessao
        self.ws.send(json.dumps(mensagem))
        while True:
            resposta = json.loads(self.ws.recv())
            if resposta.get("id") == numero:
                if "error" in resposta:
                    raise Falha(f"{metodo}: {resposta['error']}")
                return resposta.get("result", {})
            if "method" in resposta:
                self.eventos.append(resposta)

    def recebe_eventos(self, segundos=0.0):
        """Reads the events that arrive within these seconds."""
        self.ws.settimeout(max(segundos, 0.01))
        limite = time.time() + segundos
        try:
            while True:
                try:
                    resposta = json.loads(self.ws.recv())
                except websocket.WebSocketTimeoutException:
                    break
                if "method" in resposta:
                    self.eventos.append(resposta)
                if time.time() > limite:
                    break
        finally:
            self.ws.settimeout(60)

    def abre_aba(self):
        alvo = self.envia("Target.createTarget", sessao=None, url="about:blank")["targetId"]
        self.alvo = alvo
        self.sessao = self.envia("Target.attachToTarget", sessao=None, targetId=alvo,
                                 flatten=True)["sessionId"]
        for dominio in ("Page", "Runtime", "Network"):
            self.envia(f"{dominio}.enable")
        return self.sessao

    def vai(self, url, espera_carga=True):
        self.eventos.clear()
        self.envia("Page.navigate", url=url)
        if espera_carga:
            self.espera_evento("Page.loadEventFired", 60)

    def espera_evento(self, metodo, segundos):
        limite = time.time() + segundos
        while time.time() < limite:
            for evento in self.eventos:
                if evento["method"] == metodo:
                    self.eventos.remove(evento)
                    return evento
            self.recebe_eventos(0.1)
        raise Falha(f"no {metodo} within {segundos} s")

    def avalia(self, expressao, promessa=False, gesto=False):
        resultado = self.envia("Runtime.evaluate", expression=expressao, returnByValue=True,
                               awaitPromise=promessa, userGesture=gesto)
        if "exceptionDetails" in resultado:
            raise Falha(f"{expressao}: {resultado['exceptionDetails']}")
        return resultado["result"].get("value")

    def espera(self, expressao, segundos=30, descricao=None):
        """Waits until the expression is true in the page; returns its value."""
        limite = time.time() + segundos
        while True:
            valor = self.avalia(expressao)
            if valor:
                return valor
            if time.time() > limite:
                raise Falha(f"{descricao or expressao}: not within {segundos} s")
            self.recebe_eventos(0.05)

    def console(self):
        """The page's console lines so far."""
        linhas = []
        for evento in self.eventos:
            if evento["method"] == "Runtime.consoleAPICalled":
                linhas.append(" ".join(str(a.get("value", a.get("description", "")))
                                       for a in evento["params"]["args"]))
        return linhas

    # --- input ------------------------------------------------------------------------------

    TECLAS = {
        "Enter": ("Enter", "Enter", 13, "\r"),
        "Tab": ("Tab", "Tab", 9, None),
        "Escape": ("Escape", "Escape", 27, None),
        "Backspace": ("Backspace", "Backspace", 8, None),
        "Space": (" ", "Space", 32, " "),
    }

    def tecla(self, nome, modificadores=0):
        """A named key (Enter, Tab, Escape, Backspace, Space) or a letter with Alt (1) / Ctrl (2)."""
        if nome in self.TECLAS:
            chave, codigo, virtual, texto = self.TECLAS[nome]
        else:
            chave, codigo, virtual, texto = nome, "Key" + nome.upper(), ord(nome.upper()), None
        desce = {"type": "rawKeyDown" if texto is None or modificadores else "keyDown",
                 "key": chave, "code": codigo, "windowsVirtualKeyCode": virtual,
                 "nativeVirtualKeyCode": virtual, "modifiers": modificadores}
        if texto is not None and not modificadores:
            desce["text"] = texto
            desce["unmodifiedText"] = texto
        self.envia("Input.dispatchKeyEvent", **desce)
        self.envia("Input.dispatchKeyEvent", type="keyUp", key=chave, code=codigo,
                   windowsVirtualKeyCode=virtual, nativeVirtualKeyCode=virtual,
                   modifiers=modificadores)

    def digita(self, texto):
        """Types each character as a key with its text."""
        for c in texto:
            codigo = {",": "Comma", ".": "Period", "-": "Minus"}.get(
                c, "Digit" + c if c.isdigit() else "Key" + c.upper())
            virtual = {",": 188, ".": 190, "-": 189}.get(c, ord(c.upper()))
            self.envia("Input.dispatchKeyEvent", type="keyDown", key=c, code=codigo, text=c,
                       unmodifiedText=c, windowsVirtualKeyCode=virtual,
                       nativeVirtualKeyCode=virtual)
            self.envia("Input.dispatchKeyEvent", type="keyUp", key=c, code=codigo,
                       windowsVirtualKeyCode=virtual, nativeVirtualKeyCode=virtual)

    def clica(self, x, y, botao="left"):
        for tipo in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.envia("Input.dispatchMouseEvent", type=tipo, x=x, y=y, button=botao,
                       clickCount=0 if tipo == "mouseMoved" else 1,
                       buttons={"left": 1, "right": 2}[botao] if tipo == "mousePressed" else 0)

    # --- pictures ---------------------------------------------------------------------------

    def retangulo(self, seletor):
        return self.avalia(
            f"(() => {{ const r = document.querySelector({json.dumps(seletor)})"
            ".getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()")

    def captura(self, x, y, largura, altura, escala=1):
        dados = self.envia("Page.captureScreenshot", format="png", captureBeyondViewport=False,
                           clip={"x": x, "y": y, "width": largura, "height": altura,
                                 "scale": escala})["data"]
        return le_png(base64.b64decode(dados))

    def fecha(self):
        try:
            self.ws.close()
        except Exception:
            pass
        self.processo.terminate()
        try:
            self.processo.wait(10)
        except subprocess.TimeoutExpired:
            self.processo.kill()
            self.processo.wait()
        self.registro.close()
        if self.perfil_proprio:
            # Chromium's network process may write its state a moment after the browser is gone.
            for _ in range(20):
                shutil.rmtree(self.perfil, ignore_errors=True)
                if not os.path.exists(self.perfil):
                    break
                time.sleep(0.1)


def roda_casos(casos, pedidos, args):
    """Runs the cases named (all: every one) with args, each reported PASS or FAIL with its time;
    the exit status: 0, or 1 when any failed."""
    nomes = list(casos) if pedidos == ["all"] else pedidos
    falhas = 0
    for nome in nomes:
        inicio = time.time()
        try:
            casos[nome](args)
            print(f"PASS {nome} ({time.time() - inicio:.1f} s)")
        except Exception as erro:
            falhas += 1
            if not isinstance(erro, Falha):
                traceback.print_exc()
            print(f"FAIL {nome}: {erro} ({time.time() - inicio:.1f} s)")
    return 1 if falhas else 0


class Imagem:
    """RGB pixels, row by row."""

    def __init__(self, largura, altura, pixels):
        self.largura, self.altura, self.pixels = largura, altura, pixels

    def pixel(self, x, y):
        return self.pixels[y * self.largura + x]

    def recorte(self, x, y, largura, altura):
        return Imagem(largura, altura, [self.pixels[(y + j) * self.largura + x + i]
                                        for j in range(altura) for i in range(largura)])

    def grava(self, caminho):
        linhas = b"".join(b"\0" + b"".join(struct.pack("BBB", *p) for p in
                                           self.pixels[y * self.largura:(y + 1) * self.largura])
                          for y in range(self.altura))
        def bloco(tipo, dados):
            return (struct.pack(">I", len(dados)) + tipo + dados +
                    struct.pack(">I", zlib.crc32(tipo + dados) & 0xFFFFFFFF))
        with open(caminho, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" +
                    bloco(b"IHDR", struct.pack(">IIBBBBB", self.largura, self.altura, 8, 2, 0, 0, 0)) +
                    bloco(b"IDAT", zlib.compress(linhas)) + bloco(b"IEND", b""))


def le_png(dados):
    """8-bit RGB, RGBA, grey or palette PNG, not interlaced, into an Imagem (alpha dropped)."""
    if dados[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, paleta = 8, b"", None
    while pos < len(dados):
        tamanho, tipo = struct.unpack(">I4s", dados[pos:pos + 8])
        corpo = dados[pos + 8:pos + 8 + tamanho]
        if tipo == b"IHDR":
            largura, altura, bits, cor, _, _, entrelacado = struct.unpack(">IIBBBBB", corpo)
        elif tipo == b"PLTE":
            paleta = [tuple(corpo[i:i + 3]) for i in range(0, len(corpo), 3)]
        elif tipo == b"IDAT":
            idat += corpo
        pos += 12 + tamanho
    if bits != 8 or entrelacado:
        raise ValueError(f"PNG of {bits} bits, interlaced {entrelacado}")
    canais = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[cor]
    cru = zlib.decompress(idat)
    passo = largura * canais
    anterior = bytearray(passo)
    pixels = []
    p = 0
    for _ in range(altura):
        filtro = cru[p]
        linha = bytearray(cru[p + 1:p + 1 + passo])
        p += 1 + passo
        for i in range(passo):
            a = linha[i - canais] if i >= canais else 0
            b = anterior[i]
            c = anterior[i - canais] if i >= canais else 0
            if filtro == 1:
                linha[i] = (linha[i] + a) & 0xFF
            elif filtro == 2:
                linha[i] = (linha[i] + b) & 0xFF
            elif filtro == 3:
                linha[i] = (linha[i] + (a + b) // 2) & 0xFF
            elif filtro == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                linha[i] = (linha[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        for x in range(largura):
            v = linha[x * canais:(x + 1) * canais]
            if cor == 3:
                pixels.append(paleta[v[0]])
            elif canais <= 2:
                pixels.append((v[0], v[0], v[0]))
            else:
                pixels.append((v[0], v[1], v[2]))
        anterior = linha
    return Imagem(largura, altura, pixels)
