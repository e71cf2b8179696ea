#!/usr/bin/env python3
"""Times a paste in a real window on the X display of $DISPLAY: Ctrl+V goes in through XTest,
and the paste counts as done at the window's last repaint (XDamage) before 250 ms without one.
The clipboard must hold the text already (scripts/bench-paste puts it there with xclip).

    paste-timer.py WINDOW RUNS CLEARKEY

Each paste follows CLEARKEY (a key name, or a chord such as "Control_L+a") and a quiet spell;
the first is a warm-up. Prints the median, minimum and maximum in milliseconds.
"""
import ctypes
import statistics
import sys
import time

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
xtst = ctypes.cdll.LoadLibrary("libXtst.so.6")
xdmg = ctypes.cdll.LoadLibrary("libXdamage.so.1")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xdmg.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
xdmg.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
xdmg.XDamageCreate.restype = ctypes.c_ulong
xdmg.XDamageSubtract.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]

window, runs, clear = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
dpy = x11.XOpenDisplay(None)
base, err = ctypes.c_int(), ctypes.c_int()
assert xdmg.XDamageQueryExtension(dpy, ctypes.byref(base), ctypes.byref(err))
damage = xdmg.XDamageCreate(dpy, window, 3)  # XDamageReportNonEmpty
event = ctypes.create_string_buffer(192)

def code(name):
    return x11.XKeysymToKeycode(dpy, x11.XStringToKeysym(name.encode()))

def chord(*names):
    for n in names:
        xtst.XTestFakeKeyEvent(dpy, code(n), 1, 0)
    for n in reversed(names):
        xtst.XTestFakeKeyEvent(dpy, code(n), 0, 0)
    x11.XFlush(dpy)

def last_damage(start, quiet=0.25, limit=10.0):
    last = None
    while True:
        now = time.perf_counter()
        if now - start > limit or (last is not None and now - last > quiet):
            return last
        while x11.XPending(dpy):
            x11.XNextEvent(dpy, event)
            if ctypes.c_int.from_buffer(event).value == base.value:  # XDamageNotify
                last = time.perf_counter()
                xdmg.XDamageSubtract(dpy, damage, 0, 0)
        time.sleep(0.0005)

samples = []
for i in range(runs + 1):
    chord(*clear.split("+"))
    last_damage(time.perf_counter(), quiet=0.4)
    start = time.perf_counter()
    chord("Control_L", "v")
    end = last_damage(start)
    if end is not None and i > 0:  # the first is a warm-up
        samples.append((end - start) * 1000)
print("median %.1f ms  min %.1f  max %.1f  (%d runs)" % (statistics.median(samples), min(samples), max(samples), len(samples)))
