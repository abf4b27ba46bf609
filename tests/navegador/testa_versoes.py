#!/usr/bin/python3
"""The page's releases as a school's server gives them and a student meets them, in headless
Chromium (DevTools): each student is one browser with its own profile (HTTP cache, service
workers, storage) across the page's starts. The releases are the built page (--pagina) with
index.html marked with their version and their list (versao.json) written for them by the
build's own web/ListaDaVersao.cmake; the server answers as python3 -m http.server does (304 by
date, no Cache-Control) unless the case says otherwise. What is checked is the files' delivery and
the page's words, not the program's drawing.

Usage: testa_versoes.py --pagina DIR [--cmake CMAKE] CASE...
Cases: substituida truncado script_cortado reposta lado_a_lado parada parada_da_lista queda (all:
every one).
Exit status: 0 passed, 1 failed, 77 skipped (no Chromium).
"""
import argparse
import gzip
import json
import re
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402
import servidor  # noqa: E402

RAIZ = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LISTA = os.path.join(RAIZ, "web", "ListaDaVersao.cmake")
VELHA = 946684800  # 2000-01-01 00:00 UTC: the date every file of an unzipped package has
PROGRAMA = "kopla.wasm.gz"


def kb(n):
    """Bytes as the page writes them: whole kilobytes."""
    return f"{round(n / 1000):,}".replace(",", ".")

# Has the page's program part say a launch is on screen, from its first line on.
COM_LANCAMENTO = """(() => { let k; Object.defineProperty(window, 'kopla', { configurable: true,
  get: () => k, set: (v) => { k = v; if (v) v.lancamentoNaTela = () => true; } }); })();"""


# --- releases on the server ------------------------------------------------------------------

def faz_versao(args, destino, versao, cortado=None, nivel=9):
    """A release in destino, marked with versao, its list written; cortado: a file then cut to
    half (a copy cut short, with the whole release's list). The program compressed again at
    gzip's nivel: a release whose program's file is another (the same program inside). Dated as
    an unzipped package. Returns the list's id."""
    shutil.copytree(args.pagina, destino)
    with open(os.path.join(destino, "index.html"), "a") as f:
        f.write(f"<!-- kopla-marca {versao} -->\n")
    if nivel != 9:
        programa = os.path.join(destino, PROGRAMA)
        with gzip.open(programa) as f:
            conteudo = f.read()
        with open(programa, "wb") as f:
            f.write(gzip.compress(conteudo, nivel, mtime=0))
    subprocess.run([args.cmake, f"-DPASTA={destino}", f"-DVERSAO={versao}", "-P", LISTA], check=True)
    if cortado:
        caminho = os.path.join(destino, cortado)
        with open(caminho, "r+b") as f:
            f.truncate(os.path.getsize(caminho) // 2)
    data(destino, VELHA)
    with open(os.path.join(destino, "versao.json")) as f:
        return json.load(f)["id"]


def data(pasta, quando):
    for nome in os.listdir(pasta):
        os.utime(os.path.join(pasta, nome), None if quando is None else (quando, quando))


def poe(pasta, origem, fresca=False):
    """Release origem copied over the folder pasta as school IT does it: the files replaced, with
    the package's dates (fresca: with the copy's own, now)."""
    for nome in os.listdir(pasta):
        os.unlink(os.path.join(pasta, nome))
    for nome in os.listdir(origem):
        shutil.copy2(os.path.join(origem, nome), os.path.join(pasta, nome))
    if fresca:
        data(pasta, None)


# --- a student ---------------------------------------------------------------------------------

class Aluno:
    """One student's browser across the page's starts."""

    def __init__(self):
        self.b = cdp.Chromium()
        self.b.abre_aba()

    def fecha(self):
        self.b.fecha()

    def avalia(self, expressao, promessa=False):
        """As cdp's, with None while the page is being replaced (a reload)."""
        try:
            return self.b.avalia(expressao, promessa)
        except cdp.Falha as erro:
            if "context" in str(erro).lower() or "navigat" in str(erro).lower():
                return None
            raise

    def espera(self, expressao, segundos, descricao, promessa=False):
        limite = time.time() + segundos
        while True:
            valor = self.avalia(expressao, promessa)
            if valor:
                return valor
            if time.time() > limite:
                raise cdp.Falha(f"{descricao}: not within {segundos} s; the page says: {self.texto()!r}")
            self.b.recebe_eventos(0.1)

    def texto(self):
        return self.avalia("document.body ? document.body.innerText : ''") or ""

    def marca(self):
        """The release whose index.html the page is."""
        return self.avalia("[...document.childNodes].filter((n) => n.nodeType === 8)"
                           ".map((n) => n.data.trim()).find((d) => d.startsWith('kopla-marca'))")

    def abre(self, url):
        self.b.eventos.clear()
        self.b.envia("Page.navigate", url=url)

    def roda(self, versao, segundos=90):
        """Waits until the page runs this release (its files loaded, its window up), through any
        reload of the page's own."""
        self.espera("window.kopla && kopla.etapa === 'falta' || window.KoplaAtualizacao && "
                    "KoplaAtualizacao.estado.iniciada && "
                    f"KoplaAtualizacao.estado.emUso.versao === {json.dumps(versao)}",
                    segundos, f"the page running {versao}")
        if self.avalia("kopla.etapa") == "falta":
            raise cdp.Falha(f"the page shows an error: {self.texto()!r}")
        if self.marca() != f"kopla-marca {versao}":
            raise cdp.Falha(f"the page runs {versao}'s list with index.html of {self.marca()!r}")

    def inicia(self, url, versao):
        self.abre(url)
        self.roda(versao)

    def guardada(self, id_, segundos=90):
        """Waits until the service worker controls the page with release id_, its cache whole."""
        self.espera(f"""(async () => {{
            const c = navigator.serviceWorker.controller;
            if (!c || !c.scriptURL.endsWith('versao={id_}')) return false;
            const escopo = (await navigator.serviceWorker.getRegistration()).scope;
            const nome = 'kopla:' + escopo + ':{id_}';
            if (!(await caches.has(nome))) return false;
            const lista = await (await fetch('versao.json')).json();
            const guardados = (await (await caches.open(nome)).keys()).map((r) => r.url);
            return Object.keys(lista.arquivos).every((n) => guardados.includes(new URL(n, escopo).href));
        }})()""", segundos, f"release {id_} kept by the service worker", promessa=True)

    def caches(self):
        return self.avalia("caches.keys()", promessa=True)

    def diz(self, trecho, segundos=60):
        self.espera(f"document.body && document.body.innerText.includes({json.dumps(trecho)})",
                    segundos, f"the page saying {trecho!r}")

    def clica_botao(self, rotulo):
        if not self.avalia(f"""(() => {{ const b = [...document.querySelectorAll('button')]
              .find((b) => b.textContent.trim() === {json.dumps(rotulo)} && b.offsetParent !== null);
              if (b) b.click(); return !!b; }})()"""):
            raise cdp.Falha(f"no {rotulo!r} button on screen: {self.texto()!r}")

    def sem_rede(self, srv):
        srv.para()
        self.b.envia("Network.emulateNetworkConditions", offline=True, latency=0,
                     downloadThroughput=-1, uploadThroughput=-1)


class Cena:
    """The releases of a case in a temporary folder, a server on it, and its students."""

    def __init__(self, args, **entrega):
        self.args = args
        self.pasta = tempfile.mkdtemp(prefix="kopla-versoes-")
        self.versoes = os.path.join(self.pasta, "versoes")
        self.raiz = os.path.join(self.pasta, "servidor")
        os.makedirs(self.versoes)
        os.makedirs(self.raiz)
        self.ids = {}
        self.entrega = servidor.Entrega(**entrega)
        self.srv = servidor.Servidor(self.raiz, entrega=self.entrega)
        self.alunos = []

    def versao(self, nome, versao, cortado=None, nivel=9):
        self.ids[nome] = faz_versao(self.args, os.path.join(self.versoes, nome), versao, cortado, nivel)
        return os.path.join(self.versoes, nome)

    def serve(self, nome, pasta="kopla-web"):
        """Release nome in the server's folder pasta; its page's address."""
        destino = os.path.join(self.raiz, pasta)
        shutil.copytree(os.path.join(self.versoes, nome), destino)
        return f"{self.srv.url}{pasta}/index.html"

    def aluno(self):
        a = Aluno()
        self.alunos.append(a)
        return a

    def aluno_com(self, nome, versao):
        """A student whose browser keeps release nome (served in kopla-web/) after a start on it;
        the student and the page's address."""
        url = self.serve(nome)
        a = self.aluno()
        a.inicia(url, versao)
        a.guardada(self.ids[nome])
        return a, url

    def troca(self, nome, fresca=False):
        """Release nome copied over the one in kopla-web/."""
        poe(os.path.join(self.raiz, "kopla-web"), os.path.join(self.versoes, nome), fresca)

    def fecha(self):
        for a in self.alunos:
            a.fecha()
        try:
            self.srv.para()
        except Exception:
            pass
        shutil.rmtree(self.pasta, ignore_errors=True)


def caso(funcao):
    """A case on a Cena of its own; roda.entrega, how its server sends files."""
    def roda(args):
        cena = Cena(args, **getattr(roda, "entrega", {"como_python": True}))
        try:
            funcao(cena)
        finally:
            cena.fecha()
    roda.__name__ = funcao.__name__
    roda.__doc__ = funcao.__doc__
    return roda


# --- the cases ---------------------------------------------------------------------------------

@caso
def substituida(cena):
    """Release 1.3 copied over 1.2 in the same folder with the package's old dates, then 1.4 with
    fresh ones: each arrives at the student's next start (the page loads itself again on it) and
    the page says "Nova versão instalada"; with a launch on screen the page stays, offers to
    switch, and switches on the student's word."""
    cena.versao("1.2", "1.2")
    cena.versao("1.3", "1.3", nivel=8)
    cena.versao("1.4", "1.4", nivel=7)
    a, url = cena.aluno_com("1.2", "1.2")

    cena.troca("1.3")
    a.inicia(url, "1.3")
    a.diz("Nova versão instalada: 1.3")
    a.guardada(cena.ids["1.3"])
    print("old dates: 1.3 at the next start, said:", a.texto().split("\n")[-3:])

    cena.troca("1.4", fresca=True)
    a.b.envia("Page.addScriptToEvaluateOnNewDocument", source=COM_LANCAMENTO)
    a.inicia(url, "1.3")
    pagina = a.avalia("performance.timeOrigin")
    a.diz("Nova versão instalada: 1.4. Ela abre na próxima vez")
    time.sleep(3)
    if a.avalia("performance.timeOrigin") != pagina or a.avalia("KoplaAtualizacao.estado.emUso.versao") != "1.3":
        raise cdp.Falha("with a launch on screen the page was replaced")
    a.clica_botao("Usar a nova versão")
    a.roda("1.4")
    a.diz("Nova versão instalada: 1.4")
    a.guardada(cena.ids["1.4"])
    print("fresh dates, a launch on screen: offered, kept, then 1.4 on the student's word")


@caso
def truncado(cena):
    """kopla.wasm.gz cut to half on the server (the list whole): a new student gets the
    Portuguese message that the copy on the server is damaged, no window and no service worker;
    a student with a working release keeps it, online (one line says why the new one is not
    there) and offline."""
    cena.versao("1.2", "1.2")
    cena.versao("1.3-cortada", "1.3", cortado=PROGRAMA, nivel=8)
    url = cena.serve("1.3-cortada", "nova")
    novo = cena.aluno()
    novo.abre(url)
    novo.espera("window.kopla && kopla.etapa === 'falta'", 60, "the page's verdict")
    texto = novo.texto()
    for trecho in ("A cópia do KOPLA – Balistrel neste servidor está danificada", PROGRAMA,
                   "não é o da versão 1.3", "Avise quem cuida do servidor"):
        if trecho not in texto:
            raise cdp.Falha(f"a new student meeting the damaged copy reads {texto!r}, not {trecho!r}")
    if novo.avalia("kopla.desenhada") is not None or novo.avalia(
            "navigator.serviceWorker.getRegistrations().then((r) => r.length)", promessa=True):
        raise cdp.Falha("the damaged copy started, or was kept by a service worker")
    print("a new student:", " ".join(texto.split("\n")))

    a, url = cena.aluno_com("1.2", "1.2")
    cena.troca("1.3-cortada")
    a.inicia(url, "1.2")
    a.diz("A versão 1.3, nova no servidor, não foi instalada: a cópia dela no servidor está "
          f"danificada ({PROGRAMA}). Você continua com a versão 1.2, que funciona.")
    a.guardada(cena.ids["1.2"], 5)
    a.sem_rede(cena.srv)
    a.inicia(url, "1.2")
    a.espera("kopla.desenhada !== null", 30, "the window offline")
    print("a student with 1.2: kept online and offline, told:", a.texto().split("\n")[-3:])


@caso
def script_cortado(cena):
    """A script of the page cut to half on the server (pagina.js, then baixa.js): a new student
    gets, at once, the Portuguese message that the copy on the server is damaged, naming the file,
    and a button to load the page again; never an endless "Carregando"."""
    for arquivo in ("pagina.js", "baixa.js"):
        nome = "1.3-" + arquivo
        cena.versao(nome, "1.3", cortado=arquivo)
        url = cena.serve(nome, "script-" + arquivo.split(".")[0])
        novo = cena.aluno()
        novo.abre(url)
        novo.espera("window.koplaGuarda !== undefined", 20, f"the page's word on a cut {arquivo}")
        texto = novo.texto()
        for trecho in ("A cópia do KOPLA – Balistrel neste servidor está danificada ou incompleta",
                       f"({arquivo})", "avise quem cuida do servidor", "Recarregar"):
            if trecho not in texto:
                raise cdp.Falha(f"a cut {arquivo}: the page reads {texto!r}, not {trecho!r}")
        if "Carregando o programa" in novo.avalia(
                "document.getElementById('carregando').hidden ? '' : 'Carregando o programa'"):
            raise cdp.Falha(f"a cut {arquivo}: the loading notice is still shown")
        print(f"a cut {arquivo}:", " ".join(texto.split("\n")))


@caso
def reposta(cena):
    """A release put back after a broken one: 1.2 works, 1.3 is copied over it cut short (the
    student stays on 1.2), then 1.3 whole, with the same old dates: 1.3 arrives at the next
    start, though every date says the files did not change."""
    cena.versao("1.2", "1.2")
    cena.versao("1.3-cortada", "1.3", cortado=PROGRAMA, nivel=8)
    cena.versao("1.3", "1.3", nivel=8)
    a, url = cena.aluno_com("1.2", "1.2")
    cena.troca("1.3-cortada")
    a.inicia(url, "1.2")
    a.diz("a cópia dela no servidor está danificada")
    cena.troca("1.3")
    a.inicia(url, "1.3")
    a.diz("Nova versão instalada: 1.3")
    a.guardada(cena.ids["1.3"])
    print("put back: 1.3 at the next start")


@caso
def lado_a_lado(cena):
    """kopla-1.2-web/ and kopla-1.3-web/ on one server: each folder is its own app, its cache and
    service worker its own; opening one leaves the other whole; offline both start."""
    cena.versao("1.2", "1.2")
    cena.versao("1.3", "1.3", nivel=8)
    url12 = cena.serve("1.2", "kopla-1.2-web")
    url13 = cena.serve("1.3", "kopla-1.3-web")
    a = cena.aluno()
    a.inicia(url12, "1.2")
    a.guardada(cena.ids["1.2"])
    a.inicia(url13, "1.3")
    a.guardada(cena.ids["1.3"])
    a.inicia(url12, "1.2")
    a.guardada(cena.ids["1.2"], 10)
    nomes = a.caches()
    esperados = [f"kopla:{cena.srv.url}kopla-1.2-web/:{cena.ids['1.2']}",
                 f"kopla:{cena.srv.url}kopla-1.3-web/:{cena.ids['1.3']}"]
    if sorted(nomes) != esperados:
        raise cdp.Falha(f"the caches are {nomes}, not {esperados}")
    a.sem_rede(cena.srv)
    for url, versao in ((url12, "1.2"), (url13, "1.3")):
        a.inicia(url, versao)
        a.espera("kopla.desenhada !== null", 30, f"{versao}'s window offline")
    print("side by side, then offline: both start;", nomes)


def pedidos_do_programa(cena, quantos=None):
    """The requests of the program's file, the page's first quantos (the service worker's
    install asks for it after them)."""
    return [n for n in cena.entrega.registro if n["caminho"].endswith("/" + PROGRAMA)][:quantos]


def inteiro_uma_vez(cena, quantos, tamanho):
    enviados = sum(n["enviados"] for n in pedidos_do_programa(cena, quantos))
    if enviados != tamanho:
        raise cdp.Falha(f"{enviados} bytes of {PROGRAMA} sent for a file of {tamanho}: "
                        f"{pedidos_do_programa(cena)}")


@caso
def parada(cena):
    """The link stalls 60 kB into kopla.wasm.gz (the connection held, no byte more): some 15 s
    later the page says that the link stopped, with the bytes received, and offers to try again;
    on the student's click it asks for the rest only (Range) and starts."""
    cena.versao("1.2", "1.2")
    url = cena.serve("1.2")
    tamanho = os.path.getsize(os.path.join(cena.versoes, "1.2", PROGRAMA))
    a = cena.aluno()
    a.abre(url)
    a.diz("A conexão parou: nenhum dado chegou em 15 segundos", 60)
    visto = time.time()
    ultimo = pedidos_do_programa(cena)[0]["ultimo"]
    if not 14 <= visto - ultimo <= 25:
        raise cdp.Falha(f"the stall was told {visto - ultimo:.1f} s after the last byte")
    texto = a.texto()
    if f"60 kB de {kb(tamanho)} kB recebidos" not in texto or a.avalia("kopla.desenhada") is not None:
        raise cdp.Falha(f"at the stall the page says {texto!r}")
    a.clica_botao("Tentar de novo")
    a.roda("1.2")
    pedidos = pedidos_do_programa(cena, 2)
    if [(n["range"], n["status"]) for n in pedidos] != [(None, 200), ("bytes=60000-", 206)]:
        raise cdp.Falha(f"after the stall: {pedidos}")
    inteiro_uma_vez(cena, 2, tamanho)
    linhas = a.avalia("KoplaBaixa.registro")
    if "Continuando de onde parou (60 kB já recebidos)." not in linhas:
        raise cdp.Falha(f"the resume was not told: {linhas}")
    print(f"stall told {visto - ultimo:.1f} s after the last byte:", texto.split("\n")[-3:])


parada.entrega = {"partes": True, "falhas": {PROGRAMA: [("parada", 60_000)]}}


@caso
def parada_da_lista(cena):
    """The link stalls inside the release's list (versao.json) on a first visit: some 30 s later
    the page says that the link stopped before it knew which release to load, and offers to try
    again; on the student's click the page loads and runs."""
    cena.versao("1.2", "1.2")
    url = cena.serve("1.2")
    a = cena.aluno()
    a.abre(url)
    a.diz("A conexão parou antes de a página saber qual versão do programa carregar", 60)
    if a.avalia("kopla.desenhada") is not None:
        raise cdp.Falha("the page started with no list")
    # The button loads the page again: the failed page, marked here, must be gone before the new
    # one is waited for (the failed one says 'falta' until then).
    a.avalia("window.koplaFalhou = true")
    a.clica_botao("Tentar de novo")
    a.espera("typeof window.koplaFalhou === 'undefined' && typeof window.kopla === 'object'", 30,
             "the page loaded again")
    a.roda("1.2")
    print("a stalled list:", a.texto().split("\n")[:3])


parada_da_lista.entrega = {"falhas": {"versao.json": [("parada", 200)]}}


def retomadas(cena, quantos, tamanho):
    """The page's requests of the program's file, each after the first resuming (Range, 206) from
    a point past the last one's start and within what had been sent: no byte asked for twice
    but those a cut lost on the way; the last one to the end."""
    pedidos = pedidos_do_programa(cena, quantos)
    inicio = 0
    for anterior, n in zip(pedidos, pedidos[1:]):
        m = re.fullmatch(r"bytes=(\d+)-", n["range"] or "")
        seguinte = int(m.group(1)) if m else -1
        if n["status"] != 206 or not inicio < seguinte <= inicio + anterior["enviados"]:
            raise cdp.Falha(f"not resumed where the cut left it: {pedidos}")
        inicio = seguinte
    if len(pedidos) != quantos or inicio + pedidos[-1]["enviados"] != tamanho:
        raise cdp.Falha(f"the file not sent to its end: {pedidos}")


@caso
def queda(cena):
    """The link is cut three times, 30 kB of kopla.wasm.gz apart: the page resumes with Range by
    itself twice, then says the connection fell and offers to try again; on the click the rest
    arrives and the page starts. A server that sends no part of a file (python3 -m http.server):
    the page says it fetches the file again from the start, and starts."""
    cena.versao("1.2", "1.2")
    url = cena.serve("1.2")
    tamanho = os.path.getsize(os.path.join(cena.versoes, "1.2", PROGRAMA))
    a = cena.aluno()
    a.abre(url)
    # The bytes a cut loses on the way are not the page's: how many it has is the page's to say.
    total = kb(tamanho)
    a.diz(f"kB de {total} kB recebidos). Verifique a rede e clique em Tentar de novo.")
    texto = a.texto()
    if not re.search(rf"A conexão caiu \(\d+ kB de {total} kB recebidos\)\. Verifique", texto):
        raise cdp.Falha(f"after the third cut the page says {texto!r}")
    a.clica_botao("Tentar de novo")
    a.roda("1.2")
    retomadas(cena, 4, tamanho)
    linhas = a.avalia("KoplaBaixa.registro")
    for linha in (rf"A conexão caiu \(\d+ kB de {total} kB recebidos\); tentando de novo…",
                  r"Continuando de onde parou \(\d+ kB já recebidos\)\."):
        if len([x for x in linhas if re.fullmatch(linha, x)]) < 2:
            raise cdp.Falha(f"not told twice: {linha!r} ({linhas})")
    print("cut three times: resumed twice by itself, once on the click;", linhas)

    # A server without parts of files, the same cut.
    cena.srv.para()
    cena.entrega = servidor.Entrega(como_python=True, vazao=100_000,
                                    falhas={PROGRAMA: [("queda", 60_000)]})
    cena.srv = servidor.Servidor(cena.raiz, entrega=cena.entrega)
    b = cena.aluno()
    b.inicia(f"{cena.srv.url}kopla-web/index.html", "1.2")
    linhas = b.avalia("KoplaBaixa.registro")
    if (f"O servidor não permite continuar de onde parou: o arquivo {PROGRAMA} é baixado de novo "
            "desde o início." not in linhas):
        raise cdp.Falha(f"the start again was not told: {linhas}")
    pedidos = [(n["range"] or "", n["status"], n["enviados"]) for n in pedidos_do_programa(cena, 2)]
    if (len(pedidos) != 2 or pedidos[0] != ("", 200, 60_000) or not pedidos[1][0].startswith("bytes=")
            or pedidos[1][1:] != (200, tamanho)):
        raise cdp.Falha(f"without Range: {pedidos}")
    print("without Range: told, fetched again whole, started")


# Held to 100 kB/s, so that what came before each cut reaches the page before the cut does.
queda.entrega = {"partes": True, "vazao": 100_000, "falhas": {PROGRAMA: [("queda", 30_000)] * 3}}

CASOS = {f.__name__: f for f in (substituida, truncado, script_cortado, reposta, lado_a_lado, parada,
                                  parada_da_lista, queda)}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pagina", required=True)
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("casos", nargs="+")
    args = parser.parse_args()
    if not cdp.acha_chromium():
        print("skipped: no Chromium (chromium) on this machine; bash scripts/setup.sh web installs it")
        return 77
    return cdp.roda_casos(CASOS, args.casos, args)


if __name__ == "__main__":
    sys.exit(main())
