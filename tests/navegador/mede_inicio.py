#!/usr/bin/python3
"""The page's transfer and start time in headless Chromium: the files' sizes as each server sends
them (plain; gzip -9 or brotli -q 11 by the server, which sends a file already compressed, the
program's kopla.wasm.gz, as it is), and the time from navigation to the first drawn window at 10 Mbit/s (DevTools
network emulation, 20 ms latency) with an empty cache, served plain (python3 -m http.server)
and compressed, then again from the service worker. Prints a Markdown table.

Usage: mede_inicio.py PAGE_DIR [RUNS]
"""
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


def mede(pagina, codificacao, vezes):
    frio, sw = [], []
    for _ in range(vezes):
        s = servidor.Servidor(pagina, codificacao)
        b = cdp.Chromium()
        try:
            b.abre_aba()
            b.envia("Network.setCacheDisabled", cacheDisabled=True)
            rede(b)
            b.vai(s.url + "index.html", espera_carga=False)
            frio.append(desenhada(b))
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
    return frio, sw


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
    print("| served | empty cache | from the service worker |")
    print("|---|---|---|")
    for codificacao in (None, "gzip", "br"):
        if codificacao == "br" and not servidor.tem_brotli():
            continue
        frio, sw = mede(pagina, codificacao, vezes)
        fmt = lambda v: f"{statistics.median(v) / 1000:.2f} s ({', '.join(f'{x / 1000:.2f}' for x in v)})".replace(".", ",")
        print(f"| {codificacao or 'plain'} | {fmt(frio)} | {fmt(sw)} |", flush=True)


if __name__ == "__main__":
    main()
