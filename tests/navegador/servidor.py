"""A static web server on 127.0.0.1 for the page's tests, in a thread of the test: the types a
school's server gives (application/wasm, application/manifest+json), optionally each file
gzip- or brotli-compressed as a server configured for it would send it (a file already compressed,
.gz or .png, as it is), or each .gz file sent with Content-Encoding: gzip and the type of the name
without .gz (codificacao "gz", as Apache's AddEncoding does), and a stop that takes the page's
network away (the offline start).
For the releases' tests (testa_versoes.py): the headers of python3 -m http.server alone
(como_python: Last-Modified and 304 by date, no Cache-Control, no ETag, no Range), parts of a file
(Range, If-Range) where a server allows them, a rate, and a link that stalls or is cut after so
many bytes of a file (falhas), each request noted (registro)."""
import email.utils
import functools
import gzip
import http.server
import os
import re
import shutil
import socket
import subprocess
import threading
import time

TIPOS = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".html": "text/html; charset=utf-8",
    ".css": "text/css",
}


JA_COMPRIMIDOS = (".gz", ".png")


def comprime(dados, codificacao):
    if codificacao == "gzip":
        return gzip.compress(dados, 9, mtime=0)
    if codificacao == "br":
        return subprocess.run(["brotli", "-c", "-q", "11"], input=dados, capture_output=True,
                              check=True).stdout
    return dados


class Manipulador(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map, **TIPOS)

    def __init__(self, *args, codificacao=None, cache=None, contagem=None, entrega=None,
                 conexoes=None, **kwargs):
        self.codificacao, self.cache, self.contagem = codificacao, cache, contagem
        self.entrega, self.conexoes = entrega, conexoes
        super().__init__(*args, **kwargs)

    def setup(self):
        super().setup()
        if self.conexoes is not None:
            self.conexoes.add(self.connection)

    def log_message(self, *args):
        pass

    def end_headers(self):
        # Every visit of a test starts from an empty cache; the browser's cache stays out. Not
        # so for a server as python3 -m http.server is, which sends no Cache-Control.
        if not (self.entrega and self.entrega.como_python):
            self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def do_GET(self):
        caminho = self.translate_path(self.path)
        if os.path.isdir(caminho):
            caminho = os.path.join(caminho, "index.html")
        self.contagem.append(self.path)
        if self.entrega and os.path.isfile(caminho):
            return self.entrega.envia(self, caminho)
        if self.codificacao == "gz" and caminho.endswith(".gz") and os.path.isfile(caminho):
            with open(caminho, "rb") as f:
                return self.envia(f.read(), self.guess_type(caminho[:-3]), "gzip")
        aceita = self.headers.get("Accept-Encoding", "")
        if (self.codificacao not in ("gzip", "br") or self.codificacao not in aceita
                or not os.path.isfile(caminho) or caminho.endswith(JA_COMPRIMIDOS)):
            return super().do_GET()
        if caminho not in self.cache:
            with open(caminho, "rb") as f:
                self.cache[caminho] = comprime(f.read(), self.codificacao)
        self.envia(self.cache[caminho], self.guess_type(caminho), self.codificacao)

    def envia(self, corpo, tipo, codificacao):
        self.send_response(200)
        self.send_header("Content-Type", tipo)
        self.send_header("Content-Encoding", codificacao)
        self.send_header("Content-Length", str(len(corpo)))
        self.end_headers()
        self.wfile.write(corpo)


class Entrega:
    """How a file goes out: 304 by date as python3 -m http.server answers (como_python: nothing
    more), parts (partes: Range and If-Range), at most vazao bytes a second, and the faults
    (falhas: a file's name -> a list of ("parada" | "queda", bytes), one for each request of it
    in turn: after so many bytes the link stalls, holding the connection, or is cut)."""

    def __init__(self, como_python=False, partes=False, vazao=None, falhas=None):
        self.como_python, self.partes, self.vazao = como_python, partes, vazao
        self.falhas = {nome: list(lista) for nome, lista in (falhas or {}).items()}
        self.registro = []  # each request: path, Range, status, bytes sent, time of the last one
        self.fim = threading.Event()
        self.trava = threading.Lock()

    def envia(self, m, caminho):
        estado = os.stat(caminho)
        data = email.utils.formatdate(estado.st_mtime, usegmt=True)
        nota = {"caminho": m.path, "range": m.headers.get("Range"), "status": None, "enviados": 0,
                "ultimo": None}
        with self.trava:
            self.registro.append(nota)
        # python3 -m http.server's test: not modified when the file is no newer than the date asked.
        pedida = m.headers.get("If-Modified-Since")
        if pedida and "If-None-Match" not in m.headers:
            try:
                quando = email.utils.parsedate_to_datetime(pedida).timestamp()
            except (TypeError, ValueError):
                quando = None
            if quando is not None and int(estado.st_mtime) <= quando:
                nota["status"] = 304
                m.send_response(304)
                m.end_headers()
                return
        tamanho, inicio = estado.st_size, 0
        parte = re.fullmatch(r"bytes=(\d+)-", m.headers.get("Range") or "")
        se = m.headers.get("If-Range")
        if self.partes and parte and int(parte.group(1)) < tamanho and (not se or se == data):
            inicio = int(parte.group(1))
        nota["status"] = 206 if inicio else 200
        m.send_response(nota["status"])
        m.send_header("Content-Type", m.guess_type(caminho))
        m.send_header("Content-Length", str(tamanho - inicio))
        m.send_header("Last-Modified", data)
        if self.partes:
            m.send_header("Accept-Ranges", "bytes")
        if inicio:
            m.send_header("Content-Range", f"bytes {inicio}-{tamanho - 1}/{tamanho}")
        m.end_headers()
        with self.trava:
            falhas = self.falhas.get(os.path.basename(caminho))
            falha = falhas.pop(0) if falhas else None
        limite = tamanho - inicio if falha is None else min(falha[1], tamanho - inicio)
        with open(caminho, "rb") as f:
            f.seek(inicio)
            while nota["enviados"] < limite:
                pedaco = f.read(min(65536, limite - nota["enviados"]))
                m.wfile.write(pedaco)
                m.wfile.flush()
                nota["enviados"] += len(pedaco)
                nota["ultimo"] = time.time()
                if self.vazao:
                    time.sleep(len(pedaco) / self.vazao)
        if falha and falha[0] == "parada":
            self.fim.wait(300)  # not one byte more; the connection held open
        elif falha:
            # Chromium drops what it holds of a body that a cut fails, unread by the page yet: the
            # cut comes once the page has had time to read what was sent.
            time.sleep(1)
        if falha:
            m.close_connection = True
            try:
                m.connection.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


class Servidor:
    # The compressed files, kept from one server to the next (brotli -q 11 takes a minute).
    comprimidos = {}

    def __init__(self, pasta, codificacao=None, entrega=None):
        self.pedidos = []
        self.entrega = entrega
        self.conexoes = set()  # the browser's open connections, cut when the server stops
        cache = Servidor.comprimidos.setdefault(codificacao, {})
        # Compressed before any request, as a server that keeps compressed copies sends them: the
        # compression's own time is no part of a measured start.
        if codificacao in ("gzip", "br"):
            for nome in os.listdir(pasta):
                caminho = os.path.join(os.path.abspath(pasta), nome)
                if (os.path.isfile(caminho) and caminho not in cache
                        and not caminho.endswith(JA_COMPRIMIDOS)):
                    with open(caminho, "rb") as f:
                        cache[caminho] = comprime(f.read(), codificacao)
        pasta = os.path.abspath(pasta)
        manipulador = functools.partial(Manipulador, directory=pasta, codificacao=codificacao,
                                        cache=cache, contagem=self.pedidos, entrega=entrega,
                                        conexoes=self.conexoes)
        self.http = http.server.ThreadingHTTPServer(("127.0.0.1", 0), manipulador)
        self.http.daemon_threads = True
        self.porta = self.http.server_address[1]
        self.url = f"http://127.0.0.1:{self.porta}/"
        self.linha = threading.Thread(target=self.http.serve_forever, daemon=True)
        self.linha.start()

    def para(self):
        if self.entrega:
            self.entrega.fim.set()
        self.http.shutdown()
        self.http.server_close()
        for conexao in list(self.conexoes):
            try:
                conexao.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


def tem_brotli():
    return shutil.which("brotli") is not None


class Externo:
    """A server started by someone else: nothing to stop, no requests seen."""

    def __init__(self, url):
        self.url = url if url.endswith("/") else url + "/"
        self.pedidos = []

    def para(self):
        raise RuntimeError("the page's server is not this test's to stop")
