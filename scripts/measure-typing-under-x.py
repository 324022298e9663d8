#!/usr/bin/env python3
"""Measures typing in a 3,000,000-byte document as a person does it, under X.

Keys go through the X server (XTest) into the editor, with a session bus and the accessibility
bus running as on a desktop. For each case it prints the time from the first key sent until the
editor has finished working on the keys, and the processor time it spent on them.

    scripts/measure-typing-under-x.py [path/to/quillet]

It starts its own X server (Xvfb) and session bus. With QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 it
measures with accessibility switched on, as when a screen reader runs.
Needs: xvfb, dbus, at-spi2-core, xdotool (apt-get install xvfb dbus at-spi2-core xdotool).
"""
import ctypes
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

DOCUMENT_SIZE = 3_000_000
KEYS = 200
LINE = b"<P>The quick brown fox jumps over the lazy dog, again and again.</P>\r\n"
# The editor has finished once it has rested this long: shorter than the caret's blink.
REST = 0.05


def main():
    editor = os.path.realpath(sys.argv[1] if len(sys.argv) > 1 else "build/quillet")
    for tool in ("xvfb-run", "dbus-run-session", "xdotool"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing: apt-get install xvfb dbus at-spi2-core xdotool")
    if "QUILLET_MEASURE_INSIDE" not in os.environ:
        os.environ["QUILLET_MEASURE_INSIDE"] = "1"
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24",
                               "dbus-run-session", "--", sys.executable, __file__, editor])
    keyboard = Keyboard()
    with tempfile.TemporaryDirectory() as work:
        os.environ.setdefault("XDG_RUNTIME_DIR", work)
        # A desktop session starts the accessibility bus at login; Qt joins it when it is there.
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                       stdout=subprocess.DEVNULL, check=True)
        for place, name in (("End", "end"), ("Home", "start")):
            with Editor(editor, work) as running:
                keyboard.press(["Control_L", place])
                running.wait_until_rested()
                letters = [chr(ord("a") + i % 26) for i in range(KEYS)]
                # The keys are followed by a save: the file written with every key in it shows
                # that they were all processed, and every byte stayed.
                save = running.measure_until_saved(keyboard, [], DOCUMENT_SIZE + 2)
                both = running.measure_until_saved(keyboard, letters, DOCUMENT_SIZE + KEYS + 2)
                report(f"{KEYS} keys at the {name} of 3,000,000 bytes",
                       (both[0] - save[0], both[1] - save[1]))
        with Editor(editor, work) as running:
            keyboard.press(["Control_L", "End"])
            running.wait_until_rested()
            report_each("one key at the end, one every 150 ms",
                        [running.measure(lambda: keyboard.type(["a"]), pause=0.15)
                         for _ in range(20)])
            report_each("Page Up near the end",
                        [running.measure(lambda: keyboard.press(["Prior"]), pause=0.15)
                         for _ in range(10)])
            ends = []
            for _ in range(10):
                keyboard.press(["Control_L", "Home"])
                running.wait_until_rested()
                ends.append(running.measure(lambda: keyboard.press(["Control_L", "End"])))
            report_each("Ctrl+End from the start", ends)


class Keyboard:
    """Keys pressed and released through the XTest extension."""

    def __init__(self):
        self.x = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XStringToKeysym.restype = ctypes.c_ulong
        self.x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                ctypes.c_ulong]
        self.display = self.x.XOpenDisplay(None)
        if not self.display:
            sys.exit("no X display")

    def code(self, name):
        return self.x.XKeysymToKeycode(self.display, self.x.XStringToKeysym(name.encode()))

    def type(self, letters):
        for letter in letters:
            self.press([letter], flush=False)
        self.x.XFlush(self.display)

    def press(self, names, flush=True):
        codes = [self.code(name) for name in names]
        for code in codes:
            self.xtst.XTestFakeKeyEvent(self.display, code, True, 0)
        for code in reversed(codes):
            self.xtst.XTestFakeKeyEvent(self.display, code, False, 0)
        if flush:
            self.x.XFlush(self.display)


class Editor:
    """The editor running with a fresh 3,000,000-byte document, focused."""

    def __init__(self, program, work):
        self.program = program
        self.work = work
        self.document = os.path.join(work, "large.html")

    def __enter__(self):
        text = LINE * (DOCUMENT_SIZE // len(LINE) + 1)
        with open(self.document, "wb") as f:
            f.write(text[:DOCUMENT_SIZE])
        self.process = subprocess.Popen([self.program, self.document],
                                        env=dict(os.environ, QUILLET_HOME=self.work),
                                        stderr=subprocess.DEVNULL)
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                 str(self.process.pid), "--name", "Quillet"],
                                capture_output=True, text=True, check=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        self.wait_until_rested()
        return self

    def __exit__(self, *exception):
        self.process.send_signal(signal.SIGTERM)
        self.process.wait()

    def cpu(self):
        """Processor time of every thread of the editor, in seconds."""
        total = 0
        tasks = f"/proc/{self.process.pid}/task"
        for task in os.listdir(tasks):
            with open(f"{tasks}/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        return total / 1e9

    def wait_until_rested(self):
        """Returns when the editor last worked, and its processor time then."""
        last_cpu, worked = self.cpu(), time.monotonic()
        while time.monotonic() - worked < REST:
            time.sleep(0.0005)
            cpu = self.cpu()
            if cpu != last_cpu:
                last_cpu, worked = cpu, time.monotonic()
        return worked, last_cpu

    def measure(self, send, pause=0.0):
        """Time until the keys were processed, and the processor time spent on them."""
        time.sleep(pause)
        cpu = self.cpu()
        sent = time.monotonic()
        send()
        # On a busy machine the keys may reach the editor late: its rest starts after its work.
        deadline = sent + 5
        while self.cpu() == cpu and time.monotonic() < deadline:
            time.sleep(0.0005)
        worked, rested_cpu = self.wait_until_rested()
        return worked - sent, rested_cpu - cpu

    def measure_until_saved(self, keyboard, letters, expected):
        """Time and processor time until the keys and a save after them are done."""
        before = os.stat(self.document).st_mtime_ns
        cpu = self.cpu()
        sent = time.monotonic()
        keyboard.type(letters)
        keyboard.press(["Control_L", "s"])
        deadline = sent + 60
        while os.stat(self.document).st_mtime_ns == before and time.monotonic() < deadline:
            time.sleep(0.0005)
        saved, saved_cpu = time.monotonic(), self.cpu()
        size = os.path.getsize(self.document)
        if size != expected:
            print(f"  the saved file has {size} bytes, not {expected}")
        self.wait_until_rested()
        return saved - sent, saved_cpu - cpu


def report(what, measured):
    wall, cpu = measured
    print(f"{what:40} {wall * 1000:8.1f} ms until processed, {cpu * 1000:7.1f} ms of processor")


def report_each(what, measurements):
    walls = [wall for wall, _ in measurements]
    cpus = [cpu for _, cpu in measurements]
    print(f"{what:40} {statistics.median(walls) * 1000:8.1f} ms until processed, "
          f"{statistics.median(cpus) * 1000:7.1f} ms of processor (medians of "
          f"{len(measurements)})")


if __name__ == "__main__":
    main()
