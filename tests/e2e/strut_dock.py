#!/usr/bin/env python3
"""A desktop panel for the end-to-end runs: a dock window along the bottom of
the screen that reserves its height (_NET_WM_STRUT_PARTIAL), as a task bar
does, so that the window manager's work area is the screen less that strip.
Talks to libX11 directly, so that nothing beyond Python is needed. Prints
"ready" once the dock is mapped and stays until it is killed.

    strut_dock.py HEIGHT
"""
import ctypes
import ctypes.util
import signal
import sys
import time

Window = ctypes.c_ulong
Atom = ctypes.c_ulong


def main():
    height = int(sys.argv[1])
    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultScreen.argtypes = [ctypes.c_void_p]
    x11.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XDefaultRootWindow.restype = Window
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XCreateSimpleWindow.restype = Window
    x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int,
                                        ctypes.c_uint, ctypes.c_uint, ctypes.c_uint,
                                        ctypes.c_ulong, ctypes.c_ulong]
    x11.XInternAtom.restype = Atom
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XChangeProperty.argtypes = [ctypes.c_void_p, Window, Atom, Atom, ctypes.c_int,
                                    ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
    x11.XStoreName.argtypes = [ctypes.c_void_p, Window, ctypes.c_char_p]
    x11.XMapWindow.argtypes = [ctypes.c_void_p, Window]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]

    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("strut_dock: no display")
    screen = x11.XDefaultScreen(display)
    width = x11.XDisplayWidth(display, screen)
    screen_height = x11.XDisplayHeight(display, screen)
    dock = x11.XCreateSimpleWindow(display, x11.XDefaultRootWindow(display), 0,
                                   screen_height - height, width, height, 0, 0, 0x404050)
    x11.XStoreName(display, dock, b"strut dock")

    def atom(name):
        return x11.XInternAtom(display, name, 0)

    def set_longs(prop, kind, values):
        data = (ctypes.c_long * len(values))(*values)
        x11.XChangeProperty(display, dock, atom(prop), kind, 32, 0, data, len(values))

    xa_atom, xa_cardinal = 4, 6
    set_longs(b"_NET_WM_WINDOW_TYPE", xa_atom, [atom(b"_NET_WM_WINDOW_TYPE_DOCK")])
    # left, right, top, bottom, then the start and end of each strip.
    set_longs(b"_NET_WM_STRUT_PARTIAL", xa_cardinal,
              [0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1])
    set_longs(b"_NET_WM_STRUT", xa_cardinal, [0, 0, 0, height])
    # Placed where it asks (USPosition, USSize, PPosition, PSize), not where
    # the window manager would put a new window.
    xa_wm_size_hints, xa_wm_normal_hints = 41, 40
    hints = [15, 0, screen_height - height, width, height] + [0] * 13
    data = (ctypes.c_long * len(hints))(*hints)
    x11.XChangeProperty(display, dock, xa_wm_normal_hints, xa_wm_size_hints, 32, 0, data, len(hints))
    x11.XMapWindow(display, dock)
    x11.XSync(display, 0)
    print("ready", flush=True)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    while True:
        time.sleep(1)


if __name__ == "__main__":
    main()
