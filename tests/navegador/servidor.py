"""A static web server on 127.0.0.1 for the page's tests, in a thread of the test: the types a
school's server gives (application/wasm, application/manifest+json), optionally each file
gzip- or brotli-compressed as a server configured for it would send it (a file already compressed,
.gz or .png, as it is), or each .gz file sent with Content-Encoding: gzip and the type of the name
without .gz (codificacao "gz", as Apache's AddEncoding does), and a stop that takes the page's
network away (the offline start)."""
import functools
import gzip
import http.server
import os
import shutil
import subprocess
import threading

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

    def __init__(self, *args, codificacao=None, cache=None, contagem=None, **kwargs):
        self.codificacao, self.cache, self.contagem = codificacao, cache, contagem
        super().__init__(*args, **kwargs)

    def log_message(self, *args):
        pass

    def end_headers(self):
        # Every visit of a test starts from an empty cache; the browser's cache stays out.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def do_GET(self):
        caminho = self.translate_path(self.path)
        if os.path.isdir(caminho):
            caminho = os.path.join(caminho, "index.html")
        self.contagem.append(self.path)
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


class Servidor:
    # The compressed files, kept from one server to the next (brotli -q 11 takes a minute).
    comprimidos = {}

    def __init__(self, pasta, codificacao=None):
        self.pedidos = []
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
                                        cache=cache, contagem=self.pedidos)
        self.http = http.server.ThreadingHTTPServer(("127.0.0.1", 0), manipulador)
        self.http.daemon_threads = True
        self.porta = self.http.server_address[1]
        self.url = f"http://127.0.0.1:{self.porta}/"
        self.linha = threading.Thread(target=self.http.serve_forever, daemon=True)
        self.linha.start()

    def para(self):
        self.http.shutdown()
        self.http.server_close()


def tem_brotli():
    return shutil.which("brotli") is not None


class Externo:
    """A server started by someone else: nothing to stop, no requests seen."""

    def __init__(self, url):
        self.url = url if url.endswith("/") else url + "/"
        self.pedidos = []

    def para(self):
        raise RuntimeError("the page's server is not this test's to stop")
