#!/usr/bin/env python3
"""Kills the real brevola program with SIGKILL at random moments, over and over: around
start-up, while it flashes and while it saves a flash. After every kill the database must
pass SQLite's integrity check, keep every log row seen before, and the program must start
again.

Usage: crash_consistency_test.py PATH_TO_BREVOLA [KILLS]
"""

import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from brevola_e2e_test import XServer, wait_until  # noqa: E402

BREVOLA = None
KILLS = 52
WORKERS = 4
# The first flash comes 4 s after start and is saved once it has been hidden. Half the
# kills fall in start-up and the daily backup, half around the flash and its saving.
KILL_WINDOWS = ((0.05, 4.0), (4.0, 6.0))


class Home:
    """One user's folders and session bus, with a database set to flash all day. Each has
    its own bus: on a shared one the copies of the other homes would count as already
    running, and a new start would hand over to them."""

    def __init__(self, root, display):
        self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                                    stdout=subprocess.PIPE, text=True)
        bus_address = self.bus.stdout.readline().strip()
        self.env = {
            **os.environ,
            "DISPLAY": display,
            "QT_QPA_PLATFORM": "xcb",
            "XDG_DATA_HOME": os.path.join(root, "data"),
            "XDG_CACHE_HOME": os.path.join(root, "cache"),
            "XDG_CONFIG_HOME": os.path.join(root, "config"),
            "XDG_RUNTIME_DIR": os.path.join(root, "runtime"),
            "DBUS_SESSION_BUS_ADDRESS": bus_address,
        }
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)
        self.database = os.path.join(self.env["XDG_DATA_HOME"], "brevola", "brevola.db")

    def stop_bus(self):
        self.bus.terminate()
        self.bus.communicate(timeout=10)

    def start(self):
        return subprocess.Popen([BREVOLA], env=self.env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, text=True)

    def rows(self):
        with sqlite3.connect(self.database, timeout=5) as db:
            return set(db.execute("SELECT id, affirmation_id, displayed_at, displayed_text "
                                  "FROM display_log").fetchall())

    def integrity(self):
        with sqlite3.connect(self.database, timeout=5) as db:
            return db.execute("PRAGMA integrity_check").fetchone()[0]

    def prepare(self):
        first = self.start()
        if not wait_until(self._has_token, 20):
            first.kill()
            first.communicate(timeout=10)
            raise AssertionError("the database was not set up")
        first.terminate()
        first.communicate(timeout=10)
        with sqlite3.connect(self.database) as db:
            db.executemany("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)", [
                ("onboarding_complete", "true"), ("intensity", "Intense"),
                ("active_hours_start", "0:0"), ("active_hours_end", "23:59"),
                ("active_days", "1,2,3,4,5,6,7"), ("flash_duration_ms", "200"),
                ("auto_pause_recording", "false")])

    def _has_token(self):
        try:
            # Read-only: asking must not make an empty file before the program makes its own.
            with sqlite3.connect("file:%s?mode=ro" % self.database, uri=True) as db:
                return db.execute(
                    "SELECT value FROM settings WHERE key = 'device_token'").fetchone() is not None
        except sqlite3.Error:
            return False


class CrashConsistency(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.TemporaryDirectory()
        self.x = XServer()
        self.homes = []

    def tearDown(self):
        for home in self.homes:
            home.stop_bus()
        self.x.stop()
        self.root.cleanup()

    def kill_repeatedly(self, home, kills, seed, failures, logged):
        chance = random.Random(seed)
        seen = home.rows()
        for kill in range(kills):
            program = home.start()
            time.sleep(chance.uniform(*KILL_WINDOWS[kill % 2]))
            if program.poll() is not None:
                failures.append(f"run {kill}: the program ended by itself ({program.returncode})")
                return
            program.send_signal(signal.SIGKILL)
            _, errors = program.communicate(timeout=10)
            if "startup failed" in errors:
                failures.append(f"run {kill}: start-up failed: {errors.strip()}")
                return
            verdict = home.integrity()
            if verdict != "ok":
                failures.append(f"run {kill}: integrity check: {verdict}")
                return
            now = home.rows()
            if not seen <= now:
                failures.append(f"run {kill}: log rows lost: {sorted(seen - now)}")
                return
            seen = now
        logged.append(len(seen))

    def test_sigkill_at_random_moments_never_damages_or_loses_data(self):
        homes = self.homes
        for worker in range(WORKERS):
            home = Home(os.path.join(self.root.name, f"user{worker}"), self.x.display)
            homes.append(home)
            home.prepare()
        failures, logged = [], []
        per_worker = -(-KILLS // WORKERS)
        threads = [threading.Thread(target=self.kill_repeatedly,
                                    args=(home, per_worker, 1000 + n, failures, logged))
                   for n, home in enumerate(homes)]
        started = time.monotonic()
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        self.assertEqual(failures, [])
        print(f"{per_worker * WORKERS} kills in {time.monotonic() - started:.0f} s; "
              f"{sum(logged)} flashes logged meanwhile", file=sys.stderr)
        self.assertGreater(sum(logged), 0, "no kill came after a saved flash")

        # And after all that, a normal start still flashes and saves.
        home = homes[0]
        before = len(home.rows())
        program = home.start()
        try:
            self.assertTrue(wait_until(lambda: len(home.rows()) > before, 15),
                            "no flash saved after the last kill")
        finally:
            program.kill()
            program.wait(timeout=10)


if __name__ == "__main__":
    BREVOLA = sys.argv.pop(1)
    if len(sys.argv) > 1 and sys.argv[1].isdigit():
        KILLS = int(sys.argv.pop(1))
    unittest.main()
