#!/usr/bin/env python3
"""Source lines for a private apt, made from the machine's own apt sources.

Every enabled "deb" entry of the machine, in the one-line format (sources.list, *.list) or in
the deb822 format (*.sources), becomes a "deb-src" entry with the same URIs, suites, components
and keyring, so that source packages come from whatever mirror the machine is set up with.
The result is written in the deb822 format, which carries an inline keyring as it is.

Usage: fontes-apt.py [--lista FILE] [--partes DIR]
  By default the files apt itself reads (Dir::Etc::SourceList and Dir::Etc::SourceParts).
"""
import argparse
import os
import subprocess
import sys

# Options that say where a source comes from and how it is trusted; the others (arch, lang,
# target) only concern binary packages.
OPCOES_MANTIDAS = {"signed-by": "Signed-By", "trusted": "Trusted"}


def entradas_de_uma_linha(texto):
    """The deb entries of a one-line sources file, as dicts of deb822 fields."""
    for linha in texto.splitlines():
        linha = linha.split("#", 1)[0].strip()
        if not linha:
            continue
        tipo, _, resto = linha.partition(" ")
        if tipo != "deb":
            continue
        resto = resto.strip()
        opcoes = {}
        if resto.startswith("["):
            fim = resto.find("]")
            if fim < 0:
                raise ValueError(f"option list without its ']': {linha}")
            for opcao in resto[1:fim].split():
                nome, _, valor = opcao.partition("=")
                nome = nome.rstrip("+-").lower()
                if nome in OPCOES_MANTIDAS:
                    opcoes[OPCOES_MANTIDAS[nome]] = valor
            resto = resto[fim + 1 :].strip()
        partes = resto.split()
        if len(partes) < 2:
            raise ValueError(f"a deb line needs a URI and a suite: {linha}")
        entrada = {"URIs": partes[0], "Suites": partes[1]}
        if len(partes) > 2:
            entrada["Components"] = " ".join(partes[2:])
        entrada.update(opcoes)
        yield entrada


def estrofes(texto):
    """The stanzas of a deb822 file: lists of (field, value) with continuation lines kept."""
    atual = []
    for linha in texto.splitlines():
        if linha.startswith("#"):
            continue
        if not linha.strip():
            if atual:
                yield atual
            atual = []
        elif linha[0] in " \t":
            if not atual:
                raise ValueError(f"continuation line outside a field: {linha!r}")
            nome, valor = atual[-1]
            atual[-1] = (nome, valor + "\n" + linha)
        else:
            nome, sep, valor = linha.partition(":")
            if not sep:
                raise ValueError(f"a deb822 line with no field name: {linha!r}")
            atual.append((nome.strip(), valor.strip()))
    if atual:
        yield atual


def entradas_deb822(texto):
    """The enabled deb entries of a deb822 sources file."""
    nomes = {"uris": "URIs", "suites": "Suites", "components": "Components",
             "signed-by": "Signed-By", "trusted": "Trusted"}
    for estrofe in estrofes(texto):
        campos = {nome.lower(): valor for nome, valor in estrofe}
        if campos.get("enabled", "yes").strip().lower() == "no":
            continue
        if "deb" not in campos.get("types", "").split():
            continue
        if "uris" not in campos or "suites" not in campos:
            raise ValueError(f"a deb stanza needs URIs and Suites: {estrofe}")
        yield {nomes[n]: v for n, v in campos.items() if n in nomes}


def escreve(entradas):
    saida = []
    vistas = set()
    for e in entradas:
        chave = tuple(sorted(e.items()))
        if chave in vistas:
            continue
        vistas.add(chave)
        linhas = ["Types: deb-src"]
        for campo in ("URIs", "Suites", "Components", "Signed-By", "Trusted"):
            if campo in e:
                valor = e[campo]
                # A value that starts on the next line (an inline keyring) keeps no blank after ':'.
                linhas.append(f"{campo}:{'' if valor.startswith(chr(10)) else ' '}{valor}")
        saida.append("\n".join(linhas) + "\n")
    return "\n".join(saida)


def arquivos_do_apt():
    """The sources files apt reads, in its order: the list, then the parts folder sorted."""
    saida = subprocess.run(
        ["apt-config", "shell", "L", "Dir::Etc::SourceList/f", "P", "Dir::Etc::SourceParts/d"],
        check=True, capture_output=True, text=True).stdout
    valores = {}
    for linha in saida.splitlines():
        nome, _, valor = linha.partition("=")
        valores[nome] = valor.strip("'")
    return valores.get("L", "/etc/apt/sources.list"), valores.get("P", "/etc/apt/sources.list.d/")


def entradas_dos_arquivos(lista, partes):
    if lista and os.path.isfile(lista):
        with open(lista, encoding="utf-8") as f:
            yield from entradas_de_uma_linha(f.read())
    if partes and os.path.isdir(partes):
        for nome in sorted(os.listdir(partes)):
            caminho = os.path.join(partes, nome)
            # apt reads only these two kinds; any other name (x.list.disabled, x.save) is ignored.
            if nome.endswith(".list"):
                with open(caminho, encoding="utf-8") as f:
                    yield from entradas_de_uma_linha(f.read())
            elif nome.endswith(".sources"):
                with open(caminho, encoding="utf-8") as f:
                    yield from entradas_deb822(f.read())


def main():
    args = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    args.add_argument("--lista", help="the one-line sources file (apt's sources.list)")
    args.add_argument("--partes", help="the folder of *.list and *.sources files")
    a = args.parse_args()
    if a.lista is None and a.partes is None:
        a.lista, a.partes = arquivos_do_apt()
    try:
        texto = escreve(entradas_dos_arquivos(a.lista, a.partes))
    except ValueError as erro:
        print(f"fontes-apt.py: {erro}", file=sys.stderr)
        return 1
    if not texto:
        print("fontes-apt.py: the machine's apt has no deb entry", file=sys.stderr)
        return 1
    sys.stdout.write(texto)
    return 0


if __name__ == "__main__":
    sys.exit(main())
