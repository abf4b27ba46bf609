#!/usr/bin/env python3
"""Checks the teacher's guide against the program: every row of the guide's launch tables is run
through the scenario runner, and the time of flight, height, range and scale written in the row
must be the texts the window shows for that launch.

Usage: confere-atividades.py GUIDE [EMULATOR...] RUNNER
"""
import json
import subprocess
import sys

CABECALHO = ["Ângulo", "Velocidade", "Gravidade (x10)", "Tempo no ar", "Altura máxima", "Alcance",
             "Escala"]


def celulas(linha):
    return [c.strip() for c in linha.strip().strip("|").split("|")]


def tabelas(texto):
    """The rows of every table whose header is CABECALHO, as (line number, cells)."""
    linhas = texto.splitlines()
    achadas = []
    for i, linha in enumerate(linhas):
        if not linha.startswith("|") or celulas(linha) != CABECALHO:
            continue
        tabela = []
        for j in range(i + 2, len(linhas)):
            if not linhas[j].startswith("|"):
                break
            tabela.append((j + 1, celulas(linhas[j])))
        achadas.append(tabela)
    return achadas


def mostrado(registro):
    """The four texts of the row, as the window showed them."""
    paineis = registro["panels"]
    altura = registro["LAltura"]["caption"].removeprefix("Altura máxima = ")
    alcance = registro["LAlcance"]["caption"].removeprefix("Alcance = ")
    metros, pixels = paineis[1], paineis[2]
    escala = (f"{metros} {'metro' if metros == '1' else 'metros'} para "
              f"{pixels} {'pixel' if pixels == '1' else 'pixels'}")
    return [paineis[0], altura, alcance, escala]


def main():
    guia, comando = sys.argv[1], sys.argv[2:]
    with open(guia, encoding="utf-8") as f:
        achadas = tabelas(f.read())
    linhas = [linha for tabela in achadas for linha in tabela]
    if not achadas or any(not tabela for tabela in achadas):
        print(f"{guia}: no filled launch table with the header {CABECALHO}")
        return 1
    # The guide's activities are all typed under a comma locale.
    entrada = "".join(f"{c[0]}\t{c[1]}\t{c[2]}\t,\n" for _, c in linhas)
    saida = subprocess.run(comando, input=entrada.encode(), stdout=subprocess.PIPE, check=True)
    registros = [json.loads(l) for l in saida.stdout.decode("utf-8").splitlines() if l.strip()]
    if len(registros) != len(linhas):
        print(f"the runner answered {len(registros)} lines for {len(linhas)} launches")
        return 1
    erros = 0
    for (numero, c), registro in zip(linhas, registros):
        if registro["outcome"] != "accepted":
            print(f"{guia}:{numero}: the program refused {c[:3]}: {registro['outcome']}")
            erros += 1
            continue
        esperado = mostrado(registro)
        if c[3:] != esperado:
            print(f"{guia}:{numero}: the guide says {c[3:]}, the program shows {esperado}")
            erros += 1
    print(f"{len(linhas)} launches in {len(achadas)} tables checked, {erros} differ")
    return 1 if erros else 0


if __name__ == "__main__":
    sys.exit(main())
