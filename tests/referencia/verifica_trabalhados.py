#!/usr/bin/env python3
"""Runs the reference record over the worked values and compares every given field bit for bit.

Usage: verifica_trabalhados.py REFERENCE TABLE
The table's values are decimal texts of float32 values; each is turned into its bit pattern here,
and a text that is no float32 value is an error of the table, not a pass. A row may give an outcome
word (refused, overflow, unshowable) instead of the fields.
"""
import json
import struct
import subprocess
import sys

CAMPOS = ["Vx", "Vy", "TempoNoAr", "AlturaMaxima", "Alcance", "Gravidade", "Angulo"]
INTEIROS = ["EscalaPixels", "EscalaMetros"]


def bits_float32(texto):
    valor = float(texto)
    (f,) = struct.unpack("<f", struct.pack("<f", valor))
    if f != valor or (valor == 0.0 and texto.startswith("-")):
        raise SystemExit(f"table value {texto} is no float32 value")
    return "%08x" % struct.unpack("<I", struct.pack("<f", valor))[0]


def main():
    referencia, tabela = sys.argv[1], sys.argv[2]
    linhas = []
    with open(tabela, encoding="utf-8") as arquivo:
        for linha in arquivo:
            if linha.startswith("#") or not linha.strip():
                continue
            linhas.append(linha.rstrip("\n").split("\t"))
    entrada = "".join("\t".join(c[:3]) + "\t.\n" for c in linhas)
    saida = subprocess.run([referencia], input=entrada, capture_output=True, text=True, check=True)
    registros = saida.stdout.splitlines()
    if len(registros) != len(linhas):
        raise SystemExit(f"{len(linhas)} launches, {len(registros)} answers")

    falhas = 0
    comparados = 0
    for campos, texto in zip(linhas, registros):
        lancamento = " ".join(campos[:3])
        if len(campos) == 4:
            comparados += 1
            if texto != campos[3]:
                print(f"{lancamento}: {texto}, expected {campos[3]}")
                falhas += 1
            continue
        if not texto.startswith("{"):
            print(f"{lancamento}: {texto}")
            falhas += 1
            continue
        registro = json.loads(texto)
        esperados = dict(zip(CAMPOS + INTEIROS, campos[3:]))
        for nome, esperado in esperados.items():
            if esperado == "-":
                continue
            esperado = int(esperado) if nome in INTEIROS else bits_float32(esperado)
            comparados += 1
            if registro[nome] != esperado:
                print(f"{lancamento}: {nome} = {registro[nome]}, expected {esperado}")
                falhas += 1
    print(f"{len(linhas)} launches, {comparados} fields compared, {falhas} differ")
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
