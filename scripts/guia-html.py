#!/usr/bin/python3
"""Writes the teacher's guide as a web page, for a computer where Markdown has no program to open
it (the Windows Start menu's "Guia do professor"), and prints the pictures it shows, one a line.

Usage: guia-html.py GUIDE.md PAGE.html
"""
import html
import re
import sys

import markdown
from markdown.extensions.toc import slugify_unicode


def main():
    origem, destino = sys.argv[1], sys.argv[2]
    with open(origem, encoding="utf-8") as f:
        texto = f.read()
    titulo = texto.splitlines()[0].lstrip("# ").strip()
    # Anchors as GitHub writes them, accents kept, so that the contents links work here too.
    corpo = markdown.markdown(texto, extensions=["tables", "fenced_code", "toc"],
                              extension_configs={"toc": {"slugify": slugify_unicode}})
    with open(destino, "w", encoding="utf-8", newline="\r\n") as f:
        f.write(f"""<!DOCTYPE html>
<html lang="pt-BR">
<head>
<meta charset="utf-8">
<title>{html.escape(titulo)}</title>
<style>
body {{ font-family: sans-serif; max-width: 60em; margin: 1em auto; padding: 0 1em; line-height: 1.4; }}
table {{ border-collapse: collapse; }}
th, td {{ border: 1px solid #999; padding: 0.2em 0.5em; }}
img {{ max-width: 100%; }}
</style>
</head>
<body>
{corpo}
</body>
</html>
""")
    for figura in dict.fromkeys(re.findall(r"!\[[^]]*\]\(([^)]+)\)", texto)):
        print(figura)


if __name__ == "__main__":
    sys.exit(main())
