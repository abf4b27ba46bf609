#!/usr/bin/env python3
"""Holds the program's folders to their layers: each folder includes only its own headers and those
of the folders below it (the table in ARCHITECTURE.md), and no header of ours is reached again from
a file it includes (no include cycle). Exit status 1 with every violation listed.

Usage: confere-camadas.py SOURCE_ROOT
"""
import os
import re
import sys

# Each folder, from the bottom up, and the folders of ours it may include besides its own.
CAMADAS = {
    "aritmetica": [],
    "plataforma": ["aritmetica"],
    "core": ["aritmetica"],
    "plot": ["aritmetica", "core"],
    "sessao": ["aritmetica", "plataforma", "core", "plot"],
    "ui": ["aritmetica", "plataforma", "core", "plot", "sessao"],
    "ui/acessivel": ["aritmetica", "plataforma", "core", "plot", "sessao", "ui"],
    "inicio": ["aritmetica", "plataforma", "core", "plot", "sessao", "ui", "ui/acessivel"],
    "tools": ["aritmetica", "plataforma", "core", "plot", "sessao"],
    "web/modulo": ["aritmetica", "plataforma", "core", "plot", "sessao"],
}
# The plain seams (plataforma/ files that are not *Qt.*) may be included below the window; a Qt
# adapter only by the window and the start-up.
QT_DE_PLATAFORMA = re.compile(r"^plataforma/.*Qt\.h$")
QUEM_PODE_QT_DE_PLATAFORMA = {"plataforma", "ui", "ui/acessivel", "inicio"}

INCLUSAO = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def pasta_de(caminho):
    pasta = os.path.dirname(caminho)
    return pasta if pasta in CAMADAS else None


def main():
    raiz = sys.argv[1]
    arquivos = {}
    for pasta in CAMADAS:
        absoluta = os.path.join(raiz, pasta)
        if not os.path.isdir(absoluta):
            continue
        for nome in sorted(os.listdir(absoluta)):
            if nome.endswith((".h", ".cpp")):
                caminho = f"{pasta}/{nome}"
                with open(os.path.join(raiz, caminho), encoding="utf-8") as f:
                    arquivos[caminho] = INCLUSAO.findall(f.read())
    if not arquivos:
        print(f"no source files under {raiz}", file=sys.stderr)
        return 1

    faltas = []
    for caminho, incluidos in arquivos.items():
        pasta = pasta_de(caminho)
        for incluido in incluidos:
            destino = os.path.dirname(incluido)
            if destino not in CAMADAS:
                continue  # generated headers (Versao.h) and the like
            if destino != pasta and destino not in CAMADAS[pasta]:
                faltas.append(f"{caminho} includes {incluido}: {pasta}/ may not include {destino}/")
            elif QT_DE_PLATAFORMA.match(incluido) and pasta not in QUEM_PODE_QT_DE_PLATAFORMA:
                faltas.append(f"{caminho} includes {incluido}: a Qt adapter, above {pasta}/")

    # No cycle among our headers: a depth-first walk from each file.
    cabecalhos = {c: [i for i in incs if i in arquivos] for c, incs in arquivos.items()}
    estado = {}

    def visita(caminho, pilha):
        estado[caminho] = "aberto"
        pilha.append(caminho)
        for incluido in cabecalhos[caminho]:
            if estado.get(incluido) == "aberto":
                ciclo = pilha[pilha.index(incluido):] + [incluido]
                faltas.append("include cycle: " + " -> ".join(ciclo))
            elif incluido not in estado:
                visita(incluido, pilha)
        pilha.pop()
        estado[caminho] = "fechado"

    for caminho in sorted(cabecalhos):
        if caminho not in estado:
            visita(caminho, [])

    for falta in faltas:
        print(falta, file=sys.stderr)
    print(f"{len(arquivos)} files in {len(CAMADAS)} folders checked, {len(faltas)} violations")
    return 1 if faltas else 0


if __name__ == "__main__":
    sys.exit(main())
