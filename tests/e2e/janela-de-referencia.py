#!/usr/bin/env python3
"""Shows a plain X11 window with the given caption, WIDTH pixels wide, so that the window
manager draws that caption in a title bar surely wide enough for it. Prints the window's id in
decimal once it is mapped, then waits to be killed.

Usage: janela-de-referencia.py CAPTION WIDTH
Exit status: 0; 1 when the display cannot be opened.
"""
import ctypes
import sys
import time
from ctypes import c_char_p, c_int, c_long, c_uint, c_ulong, c_void_p

PROP_MODE_REPLACE = 0  # X.h: PropModeReplace
STRUCTURE_NOTIFY_MASK = 1 << 17
MAP_NOTIFY = 19


class XEvent(ctypes.Union):
    _fields_ = [("type", c_int), ("pad", c_long * 24)]


x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.argtypes = [c_char_p]
x11.XOpenDisplay.restype = c_void_p
x11.XDefaultRootWindow.argtypes = [c_void_p]
x11.XDefaultRootWindow.restype = c_ulong
x11.XCreateSimpleWindow.argtypes = [c_void_p, c_ulong, c_int, c_int, c_uint, c_uint, c_uint,
                                    c_ulong, c_ulong]
x11.XCreateSimpleWindow.restype = c_ulong
x11.XInternAtom.argtypes = [c_void_p, c_char_p, c_int]
x11.XInternAtom.restype = c_ulong
x11.XChangeProperty.argtypes = [c_void_p, c_ulong, c_ulong, c_ulong, c_int, c_int, c_char_p,
                                c_int]
x11.XSelectInput.argtypes = [c_void_p, c_ulong, c_long]
x11.XMapWindow.argtypes = [c_void_p, c_ulong]
x11.XNextEvent.argtypes = [c_void_p, ctypes.POINTER(XEvent)]
x11.XFlush.argtypes = [c_void_p]


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    titulo = sys.argv[1].encode("utf-8")
    largura = int(sys.argv[2])
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    raiz = x11.XDefaultRootWindow(display)
    janela = x11.XCreateSimpleWindow(display, raiz, 0, 0, largura, 60, 0, 0, 0xFFFFFF)
    utf8 = x11.XInternAtom(display, b"UTF8_STRING", False)
    for nome in (b"_NET_WM_NAME", b"WM_NAME"):
        x11.XChangeProperty(display, janela, x11.XInternAtom(display, nome, False), utf8, 8,
                            PROP_MODE_REPLACE, titulo, len(titulo))
    x11.XSelectInput(display, janela, STRUCTURE_NOTIFY_MASK)
    x11.XMapWindow(display, janela)
    evento = XEvent()
    while True:
        x11.XNextEvent(display, ctypes.byref(evento))
        if evento.type == MAP_NOTIFY:
            break
    print(janela, flush=True)
    while True:
        time.sleep(60)


main()
