#!/usr/bin/env python3
"""A desktop panel along the top edge of the screen, as a dock window that reserves the strip it
covers (_NET_WM_STRUT_PARTIAL): the window manager then leaves it out of the work area.

Usage: painel.py HEIGHT
Stays until it is killed.
"""
import sys

from Xlib import X, Xatom, display


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    altura = int(sys.argv[1])
    d = display.Display()
    tela = d.screen()
    largura = tela.width_in_pixels
    janela = tela.root.create_window(0, 0, largura, altura, 0, tela.root_depth,
                                     background_pixel=tela.black_pixel)
    atomo = d.intern_atom
    janela.change_property(atomo("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32,
                           [atomo("_NET_WM_WINDOW_TYPE_DOCK")])
    # left, right, top, bottom, then the start and end of each strip along its edge.
    janela.change_property(atomo("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32,
                           [0, 0, altura, 0, 0, 0, 0, 0, 0, largura - 1, 0, 0])
    janela.change_property(atomo("_NET_WM_STRUT"), Xatom.CARDINAL, 32, [0, 0, altura, 0])
    janela.map()
    d.flush()
    while True:
        d.next_event()


main()
