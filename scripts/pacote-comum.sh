# What the two package tests share: the program's version and id as CMakeLists.txt sets them,
# the files the package must install, and the launch they type into the window. Sourced, from
# the checkout's root, after tests/e2e/comum.sh.
# shellcheck shell=bash
# versao and id are for the sourcing script; janela and falha come from tests/e2e/comum.sh.
# shellcheck disable=SC2034,SC2154

campo_cmake() { sed -n "s/^set($1 \"\\(.*\\)\"[) ].*/\\1/p" CMakeLists.txt | head -n 1; }
versao=$(campo_cmake KOPLA_VERSAO_PRODUTO)
id=$(campo_cmake KOPLA_ID_APLICACAO)

# Installed paths, each where a desktop and a software centre look for it.
arquivos_do_pacote() {
    printf '%s\n' /usr/bin/kopla /usr/share/applications/"$id".desktop \
        /usr/share/metainfo/"$id".metainfo.xml /usr/share/icons/hicolor/scalable/apps/"$id".svg \
        /usr/share/icons/hicolor/32x32/apps/"$id".png /usr/share/man/man1/kopla.1.gz \
        /usr/share/doc/kopla/copyright /usr/share/doc/kopla/guia-do-professor.md
}

# 45°, 20 m/s and Enter, typed into the window last found.
lanca_45_20() {
    xdotool windowfocus --sync "$janela" || falha "could not focus the window"
    xdotool type --delay 40 45
    xdotool key Tab
    xdotool type --delay 40 20
    xdotool key Return
}
