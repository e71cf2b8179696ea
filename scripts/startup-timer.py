#!/usr/bin/env python3
"""Times desktop programs from exec to their first visible window on the X display of
$DISPLAY, reads their resident memory one second later, and times their exit from SIGTERM
(abacor closes its window on it as on a close by the user, saving its place first).

    startup-timer.py RUNS NAME=COMMAND [NAME=COMMAND ...]

Runs every command RUNS times, the programs taking turns (ours, the peer's, ours, ...) after
one discarded warm-up run each, and prints a table of the medians, the ratios of the first
program's medians to the second's beside the goals (time <= 0.8, memory <= 0.6), and every
sample as JSON.
The window list is polled every 2 ms through Xlib (xdotool --sync polls twice a second); a
window counts once it is mapped and viewable as a child of the root (no window manager runs
on the virtual screen).
"""
import ctypes
import json
import os
import shlex
import signal
import statistics
import subprocess
import sys
import time

IS_VIEWABLE = 2
POLL_SECONDS = 0.002
TIMEOUT_SECONDS = 30.0


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong), ("c_class", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class Display:
    def __init__(self):
        self.x = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                      ctypes.POINTER(ctypes.c_ulong),
                                      ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                      ctypes.POINTER(ctypes.c_uint)]
        self.x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                                ctypes.POINTER(XWindowAttributes)]
        self.x.XFree.argtypes = [ctypes.c_void_p]
        self.x.XSetErrorHandler.argtypes = [ctypes.c_void_p]
        # A window may vanish between listing and asking; ignore the X error that gives.
        self.handler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
        self.x.XSetErrorHandler(ctypes.cast(self.handler, ctypes.c_void_p))
        self.display = self.x.XOpenDisplay(None)
        if not self.display:
            sys.exit("startup-timer: cannot open the display " + os.environ.get("DISPLAY", "(unset)"))
        self.root = self.x.XDefaultRootWindow(self.display)

    def viewable_windows(self):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children = ctypes.POINTER(ctypes.c_ulong)()
        count = ctypes.c_uint()
        if not self.x.XQueryTree(self.display, self.root, ctypes.byref(root), ctypes.byref(parent),
                                 ctypes.byref(children), ctypes.byref(count)):
            return set()
        found = set()
        attributes = XWindowAttributes()
        for i in range(count.value):
            if self.x.XGetWindowAttributes(self.display, children[i], ctypes.byref(attributes)) and \
                    attributes.map_state == IS_VIEWABLE and not attributes.override_redirect:
                found.add(children[i])
        if children:
            self.x.XFree(children)
        return found


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def stop(process):
    """Milliseconds from SIGTERM to the end of the process (killed after 5 s)."""
    start = time.perf_counter()
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    return (time.perf_counter() - start) * 1000.0


def run_once(display, command):
    before = display.viewable_windows()
    start = time.perf_counter()
    process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        while not (display.viewable_windows() - before):
            if process.poll() is not None:
                sys.exit(f"startup-timer: {command[0]} ended before showing a window")
            if time.perf_counter() - start > TIMEOUT_SECONDS:
                sys.exit(f"startup-timer: {command[0]} showed no window within {TIMEOUT_SECONDS} s")
            time.sleep(POLL_SECONDS)
        elapsed_ms = (time.perf_counter() - start) * 1000.0
        time.sleep(1.0)
        rss_mib = resident_kib(process.pid) / 1024.0
    except BaseException:
        stop(process)
        raise
    return elapsed_ms, rss_mib, stop(process)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    runs = int(sys.argv[1])
    programs = [(name, shlex.split(command)) for name, command in (a.split("=", 1) for a in sys.argv[2:])]
    display = Display()
    samples = {name: {"ms": [], "rssMiB": [], "exitMs": []} for name, _ in programs}
    for _, command in programs:
        run_once(display, command)
    for _ in range(runs):
        for name, command in programs:
            ms, rss, exit_ms = run_once(display, command)
            samples[name]["ms"].append(round(ms, 1))
            samples[name]["rssMiB"].append(round(rss, 1))
            samples[name]["exitMs"].append(round(exit_ms, 1))
    for sample in samples.values():
        sample["medianMs"] = round(statistics.median(sample["ms"]), 1)
        sample["medianRssMiB"] = round(statistics.median(sample["rssMiB"]), 1)
        sample["medianExitMs"] = round(statistics.median(sample["exitMs"]), 1)
    report(samples)


def report(samples):
    print("| Program | median time to window (ms) | median RSS after 1 s (MiB) "
          "| median SIGTERM to exit (ms) | runs |")
    print("|---|---:|---:|---:|---:|")
    for name, sample in samples.items():
        print(f"| {name} | {sample['medianMs']:.1f} | {sample['medianRssMiB']:.1f} "
              f"| {sample['medianExitMs']:.1f} | {len(sample['ms'])} |")
    names = list(samples)
    if len(names) >= 2:
        ours, peer = samples[names[0]], samples[names[1]]
        time_ratio = ours["medianMs"] / peer["medianMs"]
        memory_ratio = ours["medianRssMiB"] / peer["medianRssMiB"]
        print()
        print(f"time ratio   {time_ratio:.2f} (goal <= 0.8: {'met' if time_ratio <= 0.8 else 'missed'})")
        print(f"memory ratio {memory_ratio:.2f} (goal <= 0.6: {'met' if memory_ratio <= 0.6 else 'missed'})")
        exit_ms = ours["medianExitMs"]
        print(f"close to exit {exit_ms:.1f} ms (goal <= 100 ms: {'met' if exit_ms <= 100 else 'missed'})")
    print()
    print("samples:", json.dumps(samples))


if __name__ == "__main__":
    main()
