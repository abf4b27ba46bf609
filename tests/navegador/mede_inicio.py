#!/usr/bin/python3
"""The page's transfer and start time in headless Chromium: the files' sizes as each server sends
them (plain; gzip -9 or brotli -q 11 by the server, which sends a file already compressed, the
module's kopla.wasm.gz, as it is), and the time from navigation to a usable window (drawn, its
fields taking keys) at 10 Mbit/s (DevTools network emulation, 20 ms latency) with an empty
cache, served plain (python3 -m http.server) and compressed: with the machine's CPU and with it
slowed 4 times (DevTools' CPU throttling, a cheap phone or Chromebook), then again from the
service worker; the bytes the browser received until then. Then Lighthouse's mobile scores
(npm's lighthouse, from scripts/setup.sh web, over Debian's Chromium), where it is installed.
Prints Markdown tables.

Usage: mede_inicio.py PAGE_DIR [RUNS]
"""
import json
import subprocess
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402
import servidor  # noqa: E402

BYTES_POR_SEGUNDO = 10_000_000 / 8
LATENCIA_MS = 20


def rede(b):
    b.envia("Network.emulateNetworkConditions", offline=False, latency=LATENCIA_MS,
            downloadThroughput=BYTES_POR_SEGUNDO, uploadThroughput=BYTES_POR_SEGUNDO)


def desenhada(b, segundos=180):
    b.espera("window.kopla && (kopla.desenhada !== null || kopla.etapa === 'falta')", segundos,
             "the window drawn")
    if b.avalia("kopla.etapa") == "falta":
        raise cdp.Falha("the page shows an error: " + b.avalia("document.getElementById('falta').innerText"))
    return b.avalia("kopla.desenhada")


def recebido(b):
    """The bytes on the wire of every response so far (headers included)."""
    b.recebe_eventos(0.2)
    return sum(e["params"]["encodedDataLength"] for e in b.eventos if e["method"] == "Network.loadingFinished")


def mede(pagina, codificacao, vezes, lenta=False):
    frio, sw, bytes_ = [], [], []
    for _ in range(vezes):
        s = servidor.Servidor(pagina, codificacao)
        b = cdp.Chromium()
        try:
            b.abre_aba()
            b.envia("Network.setCacheDisabled", cacheDisabled=True)
            rede(b)
            if lenta:
                b.envia("Emulation.setCPUThrottlingRate", rate=4)
            b.vai(s.url + "index.html", espera_carga=False)
            frio.append(desenhada(b))
            bytes_.append(recebido(b))
            b.espera("navigator.serviceWorker.controller !== null", 120, "the service worker")
            limite = time.time() + 120
            while not b.avalia("""caches.keys().then(async (nomes) => { for (const n of nomes) {
                    const ks = await (await caches.open(n)).keys();
                    if (ks.some((r) => r.url.endsWith('/kopla.wasm.gz'))) return true; } return false; })""",
                               promessa=True):
                if time.time() > limite:
                    raise cdp.Falha("kopla.wasm.gz not kept by the service worker")
                time.sleep(0.5)
            b.vai(s.url + "index.html", espera_carga=False)
            sw.append(desenhada(b))
        finally:
            b.fecha()
            s.para()
    return frio, sw, bytes_


def lighthouse(pagina):
    """Lighthouse's mobile performance and accessibility scores of the page served plain."""
    cache = os.environ.get("KOPLA_CACHE") or os.path.join(
        os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "kopla")
    cli = os.path.join(cache, "npm-web", "node_modules", "lighthouse", "cli", "index.js")
    if not os.path.exists(cli) or not cdp.acha_chromium():
        return None
    s = servidor.Servidor(pagina)
    try:
        saida = subprocess.run(
            ["node", cli, s.url + "index.html", "--quiet", "--output=json", "--output-path=stdout",
             "--only-categories=performance,accessibility,best-practices",
             "--chrome-flags=--headless=new --no-sandbox --lang=pt-BR"],
            capture_output=True, text=True, timeout=300,
            env=dict(os.environ, CHROME_PATH=cdp.acha_chromium()))
        relatorio = json.loads(saida.stdout)
    finally:
        s.para()
    categorias = {k: v["score"] for k, v in relatorio["categories"].items()}
    metricas = {k: relatorio["audits"][k]["displayValue"]
                for k in ("first-contentful-paint", "largest-contentful-paint", "total-blocking-time",
                          "cumulative-layout-shift", "speed-index") if k in relatorio["audits"]}
    return relatorio.get("lighthouseVersion"), categorias, metricas


def tamanhos(pagina):
    linhas = []
    total = [0, 0, 0]
    for nome in sorted(os.listdir(pagina)):
        dados = open(os.path.join(pagina, nome), "rb").read()
        if nome.endswith(servidor.JA_COMPRIMIDOS):
            g = br = len(dados)
        else:
            g = len(servidor.comprime(dados, "gzip"))
            br = len(servidor.comprime(dados, "br")) if servidor.tem_brotli() else 0
        linhas.append((nome, len(dados), g, br))
        total = [total[0] + len(dados), total[1] + g, total[2] + br]
    linhas.append(("total", *total))
    return linhas


def main():
    pagina = sys.argv[1]
    vezes = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    kib = lambda n: (f"{n / 1048576:.2f} MiB" if n >= 1048576 else f"{n / 1024:.1f} KiB").replace(".", ",")
    print("| file | plain | gzip -9 | brotli -q 11 |")
    print("|---|---|---|---|")
    for nome, a, g, br in tamanhos(pagina):
        print(f"| {nome} | {kib(a)} | {kib(g)} | {kib(br)} |")
    print()
    print(f"Start, navigation to the first drawn window, 10 Mbit/s, {LATENCIA_MS} ms latency, "
          f"median of {vezes} (each run):")
    print()
    print("| served | CPU | empty cache | from the service worker | received (empty cache) |")
    print("|---|---|---|---|---|")
    fmt = lambda v: f"{statistics.median(v) / 1000:.2f} s ({', '.join(f'{x / 1000:.2f}' for x in v)})".replace(".", ",")
    for codificacao in (None, "gzip", "br"):
        if codificacao == "br" and not servidor.tem_brotli():
            continue
        for lenta in (False, True):
            frio, sw, recebidos = mede(pagina, codificacao, vezes, lenta)
            print(f"| {codificacao or 'plain'} | {'slowed 4×' if lenta else 'this machine'} | {fmt(frio)} | "
                  f"{fmt(sw)} | {kib(statistics.median(recebidos))} |", flush=True)
    farol = lighthouse(pagina)
    if farol:
        versao, categorias, metricas = farol
        print()
        print(f"Lighthouse {versao}, mobile (its default: a slow 4G link, the CPU slowed 4×), served plain:")
        print()
        print("| " + " | ".join(categorias) + " | " + " | ".join(metricas) + " |")
        print("|" + "---|" * (len(categorias) + len(metricas)))
        print("| " + " | ".join(f"{v:.2f}".replace(".", ",") for v in categorias.values()) + " | "
              + " | ".join(metricas.values()) + " |")
    else:
        print()
        print("Lighthouse: not installed (bash scripts/setup.sh web)")


if __name__ == "__main__":
    main()
