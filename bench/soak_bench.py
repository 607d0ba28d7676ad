#!/usr/bin/env python3
"""Soak of the real brevola program: thousands of flashes on a private Xvfb with xcompmgr.

Usage: soak_bench.py PATH_TO_BREVOLA [--flashes 2000] [--cadence-ms 150]

First the resident memory at start, with every tab opened, and after closing the window.
Then flashes come through the session bus's ShowPreview, texts of several lengths and
scripts in rotation, on a plate; the affirmations carry an image, so the scheduler's own
flashes (every minute or two) show one. Every 100 flashes the main window is brought back
through the bus's Activate and closed again with its close button. Resident memory,
anonymous memory (the heap and the allocator's arenas), the X resources of the program's
connection, its open file descriptors and its threads are printed at the start, after 1,000
flashes and at the end, each taken with the window closed and no flash on screen.
Targets: growth under 2 MB; no X resource, descriptor or thread left over.
"""

import argparse
import os
import sqlite3
import subprocess
import sys
import tempfile
import time

import Xlib.display
import Xlib.error
import Xlib.protocol.event
from Xlib import X

SOURCES = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
IMAGE = os.path.join(SOURCES, "assets", "hicolor", "256x256", "apps", "com.brevola.Brevola.png")
APPLICATION_ID = "com.brevola.Brevola"
OBJECT_PATH = "/com/brevola/Brevola"
MAIN_TITLE = "Brevola"
TEXTS = [
    "I am calm.",
    "I finish what I start, one small step at a time, and I am proud of each step.",
    "Je suis capable de grandes choses.",
    "私は落ち着いています。",
    "Я спокоен и уверен в себе.",
    "Every day I grow a little stronger,\nand a little kinder to myself.",
]
BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir={folder}</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""
SAMPLE_AT = 1000
X_RESOURCE_MASK = 0x1FFFFF  # the client part of a resource id on Xvfb


def start_reporting(command, **kwargs):
    """Starts a server that writes its address on a pipe; the process and that address."""
    read_end, write_end = os.pipe()
    process = subprocess.Popen([arg.format(fd=write_end) for arg in command], pass_fds=[write_end],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kwargs)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        return process, pipe.readline().strip()


def wait_until(condition, timeout, interval=0.05):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(interval)
    return False


class Machine:
    """Xvfb, xcompmgr, a session bus and a home of our own."""

    def __init__(self):
        self.home = tempfile.TemporaryDirectory()
        self.xvfb, number = start_reporting(
            ["Xvfb", "-displayfd", "{fd}", "-screen", "0", "1440x900x24", "-nolisten", "tcp", "-noreset"])
        self.display = ":" + number
        self.env = {
            **os.environ, "DISPLAY": self.display, "QT_QPA_PLATFORM": "xcb", "LANGUAGE": "en",
            "XDG_DATA_HOME": os.path.join(self.home.name, "data"),
            "XDG_CACHE_HOME": os.path.join(self.home.name, "cache"),
            "XDG_CONFIG_HOME": os.path.join(self.home.name, "config"),
            "XDG_RUNTIME_DIR": os.path.join(self.home.name, "runtime"),
        }
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)
        self.compositor = subprocess.Popen(["xcompmgr", "-c"], env=self.env, stderr=subprocess.DEVNULL)
        bus_folder = os.path.join(self.home.name, "bus")
        os.makedirs(bus_folder)
        config = os.path.join(bus_folder, "bus.conf")
        with open(config, "w") as out:
            out.write(BUS_CONFIG.format(folder=bus_folder))
        self.bus, self.env["DBUS_SESSION_BUS_ADDRESS"] = start_reporting(
            ["dbus-daemon", "--config-file=" + config, "--nofork", "--nopidfile", "--print-address={fd}"])
        self.database = os.path.join(self.env["XDG_DATA_HOME"], "brevola", "brevola.db")

    def stop(self):
        for process in (self.bus, self.compositor, self.xvfb):
            process.terminate()
            process.wait(timeout=10)
        self.home.cleanup()


class Program:
    """The running brevola and what can be asked of it from outside."""

    def __init__(self, binary, machine):
        self.machine = machine
        self.log = open(os.path.join(machine.home.name, "brevola.log"), "a")
        self.process = subprocess.Popen([binary], env=machine.env, stdout=self.log, stderr=self.log)
        self.pid = self.process.pid
        self.resource_base = None
        self.x = Xlib.display.Display(machine.display)
        if not wait_until(lambda: self.call("org.freedesktop.DBus.Peer.Ping", reply=True), 30):
            raise RuntimeError("brevola did not appear on the session bus:\n" + self.output())

    def output(self):
        with open(self.log.name) as log:
            return log.read()

    def call(self, method, *arguments, reply=False):
        command = ["dbus-send", "--session", "--dest=" + APPLICATION_ID, "--type=method_call", OBJECT_PATH,
                   method, *arguments]
        if reply:
            command.insert(2, "--print-reply")
        return subprocess.run(command, env=self.machine.env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0

    def flash(self, text):
        self.call("com.brevola.Brevola.Control.ShowPreview", "string:" + text)

    def main_windows(self):
        """Our viewable top-level windows titled like the main window."""
        found = []
        for window in self.x.screen().root.query_tree().children:
            try:
                if window.get_wm_name() == MAIN_TITLE and window.get_attributes().map_state == X.IsViewable:
                    found.append(window)
            except Xlib.error.XError:
                continue  # gone while we looked
        return found

    def open_and_close_window(self):
        # Activate carries a dictionary of platform data; gdbus spells an empty one easily.
        subprocess.run(["gdbus", "call", "--session", "--dest", APPLICATION_ID, "--object-path", OBJECT_PATH,
                        "--method", "org.freedesktop.Application.Activate", "{}"],
                       env=self.machine.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        if not wait_until(lambda: self.main_windows(), 10):
            raise RuntimeError("the main window did not come back")
        self.close_window()

    def client_base(self):
        """The resource base of the program's X connection, from one of its windows. Found
        while the main window shows and kept: a closed window leaves none to ask."""
        if self.resource_base is not None:
            return self.resource_base
        net_wm_pid = self.x.intern_atom("_NET_WM_PID")
        for window in self.x.screen().root.query_tree().children:
            try:
                owner = window.get_full_property(net_wm_pid, X.AnyPropertyType)
            except Xlib.error.XError:
                continue
            if owner and owner.value[0] == self.pid:
                self.resource_base = window.id & ~X_RESOURCE_MASK
                return self.resource_base
        raise RuntimeError("no window of brevola found")

    def open_every_screen(self):
        """Each tab in turn through its keyboard shortcut (real key presses through XTEST to
        the focused main window), back to the Dashboard, then a moment to settle."""
        for keys in ("ctrl+2", "ctrl+3", "ctrl+4", "ctrl+1"):
            subprocess.run(["xdotool", "key", keys], env=self.machine.env, check=True)
            time.sleep(1.5)

    def close_window(self):
        """What the close button does: WM_DELETE_WINDOW to each main window, until none shows."""
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        delete = self.x.intern_atom("WM_DELETE_WINDOW")
        for window in self.main_windows():
            window.send_event(Xlib.protocol.event.ClientMessage(
                window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0])))
        self.x.flush()
        if not wait_until(lambda: not self.main_windows(), 10):
            raise RuntimeError("the main window did not close")

    def stop(self):
        self.x.close()
        self.process.terminate()
        self.process.wait(timeout=10)
        self.log.close()


def prepare_database(binary, machine):
    """A database as Brevola makes it, past onboarding, with a plate and an image on every
    affirmation; the chime stays off (there is no sound device here)."""
    first = Program(binary, machine)
    first.stop()
    with sqlite3.connect(machine.database) as db:
        db.executemany("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)", [
            ("onboarding_complete", "true"), ("intensity", "Intense"), ("active_hours_start", "0:0"),
            ("active_hours_end", "23:59"), ("active_days", "1,2,3,4,5,6,7"), ("flash_duration_ms", "100"),
            ("text_background_enabled", "true"), ("audio_chime_enabled", "false")])
        db.execute("UPDATE affirmations SET image_path = ?", (IMAGE,))


def proc_fields(pid, name, keys):
    values = {}
    with open(f"/proc/{pid}/{name}") as source:
        for line in source:
            key, _, rest = line.partition(":")
            if key in keys:
                values[key] = rest.split()[0]
    return values


def x_resources(display, client_base):
    """The X resources the server counts for the program's connection. xrestop finds no
    process id for Qt's connection, so the connection is told by its resource base."""
    output = subprocess.run(["xrestop", "-d", display, "-b", "-m", "1"], capture_output=True, text=True,
                            check=True).stdout
    totals, ours = {}, False
    for line in output.splitlines():
        if not line.startswith("\t"):
            ours = False
            continue
        key, _, value = (part.strip() for part in line.partition(":"))
        if key == "res_base":
            ours = int(value, 16) == client_base
        elif ours and value.lstrip("~").isdigit():
            totals[key] = int(value.lstrip("~"))
    return totals


def sample(program, machine):
    time.sleep(1.5)  # the last flash and its fade-out are over
    status = proc_fields(program.pid, "status", {"VmRSS", "RssFile", "Threads"})
    rollup = proc_fields(program.pid, "smaps_rollup", {"Anonymous"})
    return {
        "rss_kb": int(status["VmRSS"]),
        "anon_kb": int(rollup["Anonymous"]),
        "file_kb": int(status["RssFile"]),
        "fds": len(os.listdir(f"/proc/{program.pid}/fd")),
        "threads": int(status["Threads"]),
        "x": x_resources(machine.display, program.client_base()),
    }


def thread_switches(pid):
    """Each thread's name and how often it has gone to sleep and been woken, so far."""
    switches = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            fields = proc_fields(f"{pid}/task/{tid}", "status",
                                 {"voluntary_ctxt_switches", "nonvoluntary_ctxt_switches"})
            with open(f"/proc/{pid}/task/{tid}/comm") as comm:
                name = comm.read().strip()
        except FileNotFoundError:
            continue  # ended while we looked
        switches[tid] = (name, int(fields["voluntary_ctxt_switches"]) +
                         int(fields["nonvoluntary_ctxt_switches"]))
    return switches


def wakeups_while_paused(program, seconds):
    """Wake-ups a minute of the whole program while it is paused and its window closed: the
    context switches of all its threads over the interval (a thread that sleeps counts one
    each time it is woken), and the same by thread name."""
    program.call("com.brevola.Brevola.Control.Pause", "int32:0", reply=True)
    time.sleep(5)  # the pause has settled: the flash timer and the status change are over
    before = thread_switches(program.pid)
    time.sleep(seconds)
    after = thread_switches(program.pid)
    program.call("com.brevola.Brevola.Control.Resume", reply=True)
    by_name = {}
    for tid, (name, count) in after.items():
        by_name[name] = by_name.get(name, 0) + count - before.get(tid, (name, 0))[1]
    per_minute = {name: count * 60 / seconds for name, count in by_name.items() if count}
    return sum(per_minute.values()), per_minute


def describe(label, figures):
    x = figures["x"]
    return (f"{label:>14}: resident {figures['rss_kb'] / 1024:6.1f} MB, anonymous {figures['anon_kb'] / 1024:6.1f} MB, "
            f"mapped files {figures['file_kb'] / 1024:6.1f} MB, "
            f"fds {figures['fds']}, threads {figures['threads']}, X windows {x.get('windows', 0)} "
            f"pixmaps {x.get('pixmaps', 0)} pictures {x.get('pictures', 0)} GCs {x.get('GCs', 0)} "
            f"other {x.get('unknowns', 0)} (pixmap bytes {x.get('pixmap bytes', 0)})")


def growth(label, before, after):
    def x(key):
        return after["x"].get(key, 0) - before["x"].get(key, 0)
    return (f"growth {label}: resident {(after['rss_kb'] - before['rss_kb']) / 1024:+.1f} MB, "
            f"anonymous {(after['anon_kb'] - before['anon_kb']) / 1024:+.1f} MB, "
            f"mapped files {(after['file_kb'] - before['file_kb']) / 1024:+.1f} MB, "
            f"fds {after['fds'] - before['fds']:+d}, threads {after['threads'] - before['threads']:+d}, "
            f"X windows {x('windows'):+d}, pixmaps {x('pixmaps'):+d}, pictures {x('pictures'):+d}, "
            f"GCs {x('GCs'):+d}, other {x('unknowns'):+d}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--flashes", type=int, default=2000)
    parser.add_argument("--cadence-ms", type=int, default=150)
    parser.add_argument("--wake-seconds", type=int, default=60,
                        help="how long to count wake-ups while paused (0: not at all)")
    args = parser.parse_args()

    machine = Machine()
    program = None
    try:
        prepare_database(args.binary, machine)
        program = Program(args.binary, machine)
        time.sleep(3)  # start-up settles: first frame, first database reads
        print(describe("window shown", sample(program, machine)), flush=True)
        program.open_every_screen()
        print(describe("every tab seen", sample(program, machine)), flush=True)
        program.close_window()
        figures = {"start": sample(program, machine)}
        print(describe("window closed", figures["start"]), flush=True)
        if args.wake_seconds:
            total, by_thread = wakeups_while_paused(program, args.wake_seconds)
            threads = ", ".join(f"{name} {count:.0f}" for name, count in sorted(by_thread.items()))
            print(f"wake-ups while paused with the window closed: {total:.0f} a minute "
                  f"over {args.wake_seconds} s ({threads or 'none'})", flush=True)
        started = time.monotonic()
        for flash in range(1, args.flashes + 1):
            program.flash(TEXTS[flash % len(TEXTS)])
            time.sleep(args.cadence_ms / 1000)
            if flash % 100 == 0:
                program.open_and_close_window()
            if flash == SAMPLE_AT and args.flashes > SAMPLE_AT:
                figures[SAMPLE_AT] = sample(program, machine)
                print(describe(f"after {SAMPLE_AT}", figures[SAMPLE_AT]), flush=True)
        figures["end"] = sample(program, machine)
        print(describe(f"after {args.flashes}", figures["end"]))
        print(growth(f"over {args.flashes} flashes in {time.monotonic() - started:.0f} s",
                     figures["start"], figures["end"]))
        if SAMPLE_AT in figures:
            print(growth(f"from flash {SAMPLE_AT} to the end", figures[SAMPLE_AT], figures["end"]))
        if program.process.poll() is not None:
            sys.exit("brevola ended during the soak")
    finally:
        if program:
            program.stop()
        machine.stop()


if __name__ == "__main__":
    main()
