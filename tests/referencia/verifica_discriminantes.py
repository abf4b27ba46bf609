#!/usr/bin/env python3
"""Checks the discriminating golden scenarios against the reference record.

Usage: verifica_discriminantes.py REFERENCE INPUT EXPECTED NOTES [--tabela]

- Every expected line's record must be the reference's record of its launch.
- The notes' table must say, for each launch, what every other machine stores: the fields in
  which its record differs from the correct one, with its bits, or "=" when it stores the same.
  The 113-bit and 53-bit extended machines are computed here by the reference; the C library's
  non-FMA sine and cosine on x86-64 (GLIBC_TUNABLES selects that routine on any x86-64 CPU), and
  its FMA routine only on a CPU that has FMA and AVX2. The "Separates" column must name exactly
  the pairs of machines whose records differ.
With --tabela the table's rows are printed as this machine computes them, to paste into the notes.
"""
import json
import os
import platform
import subprocess
import sys

CAMPOS = ["Vx", "Vy", "Alcance", "AlturaMaxima", "TempoNoAr", "Gravidade", "Angulo",
          "Velocidade", "EscalaPixels", "EscalaMetros"]
NAO_FMA = "glibc.cpu.hwcaps=-AVX2,-FMA"
# Column of the notes' table, options of the reference, environment.
MAQUINAS = [
    ("113-bit", ["--precisao", "113"], None),
    ("53-bit", ["--precisao", "53"], None),
    ("glibc FMA", ["--seno", "glibc"], None),
    ("glibc non-FMA", ["--seno", "glibc"], NAO_FMA),
]
NOMES = {"correct": "correct", "113-bit": "113", "53-bit": "53", "glibc FMA": "FMA",
         "glibc non-FMA": "non-FMA"}


def x86_64():
    return platform.machine() in ("x86_64", "AMD64")


def tem_fma_avx2():
    try:
        with open("/proc/cpuinfo", encoding="utf-8") as arquivo:
            for linha in arquivo:
                if linha.startswith("flags"):
                    flags = linha.split(":", 1)[1].split()
                    return "fma" in flags and "avx2" in flags
    except OSError:
        pass
    return False


def registros(referencia, entrada, opcoes, tunables):
    ambiente = dict(os.environ)
    if tunables:
        ambiente["GLIBC_TUNABLES"] = tunables
    saida = subprocess.run([referencia] + opcoes, input=entrada, capture_output=True, text=True,
                           env=ambiente, check=True)
    return [json.loads(l) if l.startswith("{") else l for l in saida.stdout.splitlines()]


def valor(registro, campo):
    return str(registro[campo])


def diferencas(correto, outro):
    """The fields in which outro differs, as "Campo bits, ..." with outro's values; "=" if none."""
    campos = [c for c in CAMPOS if correto[c] != outro[c]]
    return ", ".join(f"{c} {valor(outro, c)}" for c in campos) if campos else "="


def celulas_da_tabela(notas):
    """The rows of the table whose header starts with '| # |', as lists of cells."""
    linhas = []
    cabecalho = None
    with open(notas, encoding="utf-8") as arquivo:
        for linha in arquivo:
            linha = linha.strip()
            if not linha.startswith("|"):
                if cabecalho:
                    break
                continue
            celulas = [c.strip() for c in linha.strip("|").split("|")]
            if cabecalho is None:
                if celulas[0] == "#":
                    cabecalho = celulas
                continue
            if set(linha) <= set("|-: "):
                continue
            linhas.append(dict(zip(cabecalho, celulas)))
    if cabecalho is None:
        raise SystemExit(f"{notas}: no table whose first column is #")
    return linhas


def sem_crases(texto):
    return texto.replace("`", "")


def main():
    argumentos = [a for a in sys.argv[1:] if not a.startswith("--")]
    tabela = "--tabela" in sys.argv
    referencia, entrada_tsv, esperadas, notas = argumentos

    with open(entrada_tsv, encoding="utf-8") as arquivo:
        lancamentos = [l.rstrip("\n").split("\t") for l in arquivo if l.strip()]
    entrada = "".join("\t".join(c) + "\n" for c in lancamentos)
    corretos = registros(referencia, entrada, [], None)

    falhas = []
    verificadas = {"113-bit", "53-bit"}
    if x86_64():
        verificadas.add("glibc non-FMA")
        if tem_fma_avx2():
            verificadas.add("glibc FMA")
    outros = {nome: registros(referencia, entrada, opcoes, tunables)
              for nome, opcoes, tunables in MAQUINAS if nome in verificadas or tabela}

    def separa(i):
        """The machines that store other bits than the correct one, and whether the two
        routines of the C library store different bits."""
        outras = [NOMES[n] for n, _, _ in MAQUINAS if n in outros and outros[n][i] != corretos[i]]
        texto = "correct ≠ " + ", ".join(outras) if outras else ""
        if "glibc FMA" in outros and "glibc non-FMA" in outros and (
                outros["glibc FMA"][i] != outros["glibc non-FMA"][i]):
            texto += "; FMA ≠ non-FMA"
        return texto

    def correto_difere(i):
        """The correct bits of every field in which some other machine differs."""
        diferentes = [c for c in CAMPOS if any(corretos[i][c] != outros[n][i][c] for n in outros)]
        return ", ".join(f"{c} {valor(corretos[i], c)}" for c in diferentes)

    if tabela:
        for i, campos in enumerate(lancamentos):
            celulas = [str(i + 1), f"`{campos[0]}`", f"`{campos[1]}`", campos[2], separa(i),
                       correto_difere(i)]
            celulas += [diferencas(corretos[i], outros[n][i]) for n, _, _ in MAQUINAS]
            print("| " + " | ".join(celulas) + " |")
        return 0

    with open(esperadas, encoding="utf-8") as arquivo:
        linhas_esperadas = [json.loads(l) for l in arquivo if l.strip()]
    if len(linhas_esperadas) != len(lancamentos):
        falhas.append(f"{len(lancamentos)} launches, {len(linhas_esperadas)} expected lines")
    for i, (campos, registro, linha) in enumerate(zip(lancamentos, corretos, linhas_esperadas)):
        if linha.get("record") != registro:
            falhas.append(f"line {i + 1}: expected record {linha.get('record')}, "
                          f"reference {registro}")

    linhas_notas = celulas_da_tabela(notas)
    if len(linhas_notas) != len(lancamentos):
        falhas.append(f"{len(lancamentos)} launches, {len(linhas_notas)} rows in the notes")
    for i, (campos, linha) in enumerate(zip(lancamentos, linhas_notas)):
        onde = f"notes row {i + 1}"
        lancamento = [sem_crases(linha.get("Angle", "")), sem_crases(linha.get("Speed", "")),
                      linha.get("g", "")]
        if lancamento != campos[:3]:
            falhas.append(f"{onde}: launch {lancamento}, input line {campos[:3]}")
            continue
        for nome in verificadas:
            obtido = diferencas(corretos[i], outros[nome][i])
            if linha.get(nome) != obtido:
                falhas.append(f"{onde}, {nome}: notes say '{linha.get(nome)}', "
                              f"the reference gives '{obtido}'")
        if verificadas == {n for n, _, _ in MAQUINAS}:
            if linha.get("Separates") != separa(i):
                falhas.append(f"{onde}: separates '{linha.get('Separates')}', "
                              f"the reference gives '{separa(i)}'")
            if not separa(i):
                falhas.append(f"{onde}: every machine stores the same bits")
            if linha.get("Correct") != correto_difere(i):
                falhas.append(f"{onde}: correct '{linha.get('Correct')}', "
                              f"the reference gives '{correto_difere(i)}'")

    for falha in falhas:
        print(falha)
    print(f"{len(lancamentos)} launches; machines checked: correct, "
          f"{', '.join(sorted(verificadas))}; {len(falhas)} differences")
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
