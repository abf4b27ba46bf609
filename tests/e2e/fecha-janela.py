#!/usr/bin/env python3
"""Asks an X11 window to close, as a window manager's close box does (ICCCM 4.2.8.1): a
ClientMessage of type WM_PROTOCOLS, format 32, data WM_DELETE_WINDOW and CurrentTime, sent to the
window itself. The window is neither destroyed nor its client killed; the client decides.

Usage: fecha-janela.py WINDOW        (the id in decimal, or hex with 0x)
Exit status: 0 sent; 1 no display, or the window does not take WM_DELETE_WINDOW (a window
manager would then kill the client instead).
"""
import ctypes
import sys
from ctypes import POINTER, byref, c_char_p, c_int, c_long, c_ulong, c_void_p

CLIENT_MESSAGE = 33  # X.h: ClientMessage
CURRENT_TIME = 0
NO_EVENT_MASK = 0  # a window manager sends it so: to the window's own client only


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", c_int),
        ("serial", c_ulong),
        ("send_event", c_int),
        ("display", c_void_p),
        ("window", c_ulong),
        ("message_type", c_ulong),
        ("format", c_int),
        ("l", c_long * 5),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", c_long * 24)]


x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.argtypes = [c_char_p]
x11.XOpenDisplay.restype = c_void_p
x11.XInternAtom.argtypes = [c_void_p, c_char_p, c_int]
x11.XInternAtom.restype = c_ulong
x11.XGetWMProtocols.argtypes = [c_void_p, c_ulong, POINTER(POINTER(c_ulong)), POINTER(c_int)]
x11.XFree.argtypes = [c_void_p]
x11.XSendEvent.argtypes = [c_void_p, c_ulong, c_int, c_long, POINTER(XEvent)]
x11.XFlush.argtypes = [c_void_p]
x11.XCloseDisplay.argtypes = [c_void_p]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    janela = int(sys.argv[1], 0)
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    wm_protocols = x11.XInternAtom(display, b"WM_PROTOCOLS", False)
    wm_delete_window = x11.XInternAtom(display, b"WM_DELETE_WINDOW", False)

    protocolos = POINTER(c_ulong)()
    n = c_int()
    aceita = False
    if x11.XGetWMProtocols(display, janela, byref(protocolos), byref(n)):
        aceita = wm_delete_window in protocolos[: n.value]
        x11.XFree(protocolos)
    if not aceita:
        sys.exit(f"window {janela:#x} does not take WM_DELETE_WINDOW")

    evento = XEvent()
    evento.xclient.type = CLIENT_MESSAGE
    evento.xclient.window = janela
    evento.xclient.message_type = wm_protocols
    evento.xclient.format = 32
    evento.xclient.l[0] = wm_delete_window
    evento.xclient.l[1] = CURRENT_TIME
    x11.XSendEvent(display, janela, False, NO_EVENT_MASK, byref(evento))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


main()
