#!/usr/bin/env python3
"""End-to-end checks of the real brevola program on a private X server.

Usage: brevola_e2e_test.py PATH_TO_BREVOLA PATH_TO_API_TEST_SERVER
"""

import glob
import json
import os
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import unittest

import json

import dbus
import dbus.bus
import dbus.lowlevel
import Xlib.display
import Xlib.error
import Xlib.protocol.event
from Xlib import X

BREVOLA = None
API_TEST_SERVER = None
SPEECH_SAMPLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "speech_sample.mp3")
FLASH_TITLE = "Brevola flash"
MAIN_TITLE = "Brevola"


class XServer:
    """An Xvfb of our own, so the test never touches the user's display. It does not reset
    when its last client leaves, which would drop a connection made at that moment."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1440x900x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            self.display = ":" + pipe.readline().strip()

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)


SOURCES = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir={folder}</listen>
  <servicedir>{folder}/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


class SessionBus:
    """A dbus-daemon of our own, so the program never meets the user's session. It starts
    Brevola on demand from the installed kind of D-Bus service file, in the given
    environment, as a desktop session's bus does."""

    def __init__(self, folder, environment):
        services = os.path.join(folder, "services")
        os.makedirs(services)
        with open(os.path.join(SOURCES, "assets", "linux", "com.brevola.Brevola.service.in")) as template:
            service = template.read().replace("@BREVOLA_PROGRAM@", os.path.abspath(BREVOLA))
        with open(os.path.join(services, "com.brevola.Brevola.service"), "w") as out:
            out.write(service)
        config = os.path.join(folder, "bus.conf")
        with open(config, "w") as out:
            out.write(BUS_CONFIG.format(folder=folder))
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["dbus-daemon", "--config-file=" + config, "--nofork", "--nopidfile",
             "--print-address=" + str(write_end)],
            pass_fds=[write_end], env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            self.address = pipe.readline().strip()

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)


class ApiServer:
    """The test API server program; it reports each request it receives as a JSON line."""

    def __init__(self):
        self.process = subprocess.Popen([API_TEST_SERVER], stdout=subprocess.PIPE, text=True)
        first = self.process.stdout.readline().split()
        assert first and first[0] == "listening", first
        self.url = first[1]
        self.requests = []
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stdout:
            self.requests.append(json.loads(line))

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)
        self.reader.join(timeout=10)
        self.process.stdout.close()


def viewable_windows(display, title):
    """The viewable windows with exactly this title, override-redirect ones included."""
    connection = Xlib.display.Display(display)
    try:
        found = []
        pending = [connection.screen().root]
        while pending:
            window = pending.pop()
            try:
                children = window.query_tree().children
                if window.get_wm_name() == title and window.get_attributes().map_state == X.IsViewable:
                    found.append(window.id)
            except Xlib.error.BadWindow:
                continue  # gone while we looked
            pending.extend(children)
        return found
    finally:
        connection.close()


def frame_on_root(display, window_id):
    """(x, y, width, height) of a window in root coordinates, and the root's (width, height)."""
    connection = Xlib.display.Display(display)
    try:
        window = connection.create_resource_object("window", window_id)
        geometry = window.get_geometry()
        root = connection.screen().root
        origin = window.translate_coords(root, 0, 0)
        root_geometry = root.get_geometry()
        return (-origin.x, -origin.y, geometry.width, geometry.height), (root_geometry.width, root_geometry.height)
    finally:
        connection.close()


def shows_something(display, window_id):
    """Whether the window has been painted: its picture is more than one flat colour."""
    connection = Xlib.display.Display(display)
    try:
        window = connection.create_resource_object("window", window_id)
        geometry = window.get_geometry()
        pixels = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF).data
        return len(set(pixels[i:i + 4] for i in range(0, len(pixels), 4))) > 1
    except Xlib.error.XError:
        return False  # gone or unmapped while we looked
    finally:
        connection.close()


def window_class(display, window_id):
    """The (instance, class) pair of WM_CLASS."""
    connection = Xlib.display.Display(display)
    try:
        return connection.create_resource_object("window", window_id).get_wm_class()
    finally:
        connection.close()


def ask_to_close(display, window_id):
    """What the close button does: a WM_DELETE_WINDOW message to the window."""
    connection = Xlib.display.Display(display)
    try:
        window = connection.create_resource_object("window", window_id)
        protocols = connection.intern_atom("WM_PROTOCOLS")
        delete = connection.intern_atom("WM_DELETE_WINDOW")
        message = Xlib.protocol.event.ClientMessage(window=window, client_type=protocols,
                                                    data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(message)
        connection.flush()
    finally:
        connection.close()


def wait_until(condition, timeout, interval=0.02):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(interval)
    return False


class BrevolaProgram(unittest.TestCase):
    def setUp(self):
        self.home = tempfile.TemporaryDirectory()
        self.x = XServer()
        self.env = {
            **os.environ,
            "DISPLAY": self.x.display,
            "QT_QPA_PLATFORM": "xcb",
            "XDG_DATA_HOME": os.path.join(self.home.name, "data"),
            "XDG_CACHE_HOME": os.path.join(self.home.name, "cache"),
            "XDG_CONFIG_HOME": os.path.join(self.home.name, "config"),
            "XDG_RUNTIME_DIR": os.path.join(self.home.name, "runtime"),
        }
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)
        self.bus = SessionBus(os.path.join(self.home.name, "bus"), self.env)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.bus.address
        self.database = os.path.join(self.env["XDG_DATA_HOME"], "brevola", "brevola.db")
        self.processes = []

    def tearDown(self):
        for process in self.processes:
            if process.poll() is None:
                process.kill()
            process.wait(timeout=10)
        self.bus.stop()
        self.x.stop()
        self.home.cleanup()

    def start(self):
        process = subprocess.Popen([BREVOLA], env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                   text=True)
        self.processes.append(process)
        return process

    def command(self, *arguments):
        """Runs a command for the running copy; its exit code, output and errors."""
        done = subprocess.run([BREVOLA, *arguments], env=self.env, capture_output=True, text=True,
                              timeout=30)
        return done.returncode, done.stdout, done.stderr

    def status(self):
        code, output, errors = self.command("status", "--json")
        self.assertEqual(code, 0, errors)
        return json.loads(output)

    def on_the_bus(self):
        return self.command("status")[0] == 0

    def stored(self, key):
        with sqlite3.connect(self.database) as db:
            row = db.execute("SELECT value FROM settings WHERE key = ?", (key,)).fetchone()
            return row[0] if row else None

    def has_device_token(self):
        try:
            # Read-only: asking must not make an empty file before the program makes its own.
            with sqlite3.connect("file:%s?mode=ro" % self.database, uri=True) as db:
                return db.execute("SELECT value FROM settings WHERE key = 'device_token'").fetchone() is not None
        except sqlite3.Error:
            return False

    def setting(self, key):
        with sqlite3.connect(self.database) as db:
            row = db.execute("SELECT value FROM settings WHERE key = ?", (key,)).fetchone()
            return row[0] if row else None

    def prepare_database(self):
        """A database as Brevola makes it, set to flash every minute all day, every day."""
        first = self.start()
        self.assertTrue(wait_until(self.has_device_token, 15), "the database was not set up")
        first.terminate()
        first.wait(timeout=10)
        with sqlite3.connect(self.database) as db:
            db.executemany("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)", [
                ("onboarding_complete", "true"), ("intensity", "Intense"), ("active_hours_start", "0:0"),
                ("active_hours_end", "23:59"), ("active_days", "1,2,3,4,5,6,7"), ("flash_duration_ms", "500")])

    def test_a_flash_appears_vanishes_and_is_logged(self):
        self.prepare_database()
        self.start()
        self.assertTrue(wait_until(lambda: viewable_windows(self.x.display, FLASH_TITLE), 8), "no flash within 8 s")
        self.assertTrue(wait_until(lambda: not viewable_windows(self.x.display, FLASH_TITLE), 3), "the flash stayed")

        def logged():
            with sqlite3.connect(self.database) as db:
                return db.execute("SELECT displayed_text FROM display_log").fetchall()
        self.assertTrue(wait_until(lambda: len(logged()) == 1, 3))
        self.assertTrue(logged()[0][0])

    def test_a_stored_100000_character_affirmation_flashes_within_its_screen_and_on_time(self):
        self.prepare_database()
        text = ("I keep my word to myself, one small promise at a time. " * 1800)[:100000]
        with sqlite3.connect(self.database) as db:
            db.execute("UPDATE affirmations SET is_active = 0")
            db.execute("INSERT INTO affirmations (id, content, is_active, is_custom, created_at) VALUES (?, ?, 1, 1, ?)",
                       ("very-long", text, "2026-01-01T09:00:00.000"))
        self.start()
        self.assertTrue(wait_until(lambda: viewable_windows(self.x.display, FLASH_TITLE), 10), "no flash within 10 s")
        seen = time.monotonic()
        windows = viewable_windows(self.x.display, FLASH_TITLE)
        self.assertTrue(windows, "the flash left before it could be measured")
        (x, y, width, height), (screen_width, screen_height) = frame_on_root(self.x.display, windows[0])
        self.assertTrue(0 <= x and 0 <= y and x + width <= screen_width and y + height <= screen_height,
                        f"the flash {width}x{height}+{x}+{y} leaves its {screen_width}x{screen_height} screen")
        # 500 ms on screen and a quarter-second fade-out, with room for a busy machine.
        self.assertTrue(wait_until(lambda: not viewable_windows(self.x.display, FLASH_TITLE), 3), "the flash stayed")
        self.assertLess(time.monotonic() - seen, 1.5, "the flash did not end on time")

    def test_a_copy_from_another_login_session_does_not_run_on_the_same_data(self):
        self.prepare_database()
        first = self.start()
        self.assertTrue(wait_until(self.on_the_bus, 15), "the first copy did not appear on the bus")
        # Another login session of the same user: its own runtime folder and session bus.
        other = dict(self.env, XDG_RUNTIME_DIR=os.path.join(self.home.name, "runtime-2"))
        os.makedirs(other["XDG_RUNTIME_DIR"], mode=0o700)
        other_bus = SessionBus(os.path.join(self.home.name, "bus-2"), other)
        try:
            other["DBUS_SESSION_BUS_ADDRESS"] = other_bus.address
            second = subprocess.Popen([BREVOLA], env=other, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            self.processes.append(second)
            # It tells the user instead of opening the database beside the first copy.
            self.assertTrue(wait_until(lambda: len(viewable_windows(self.x.display, MAIN_TITLE)) >= 2, 15),
                            "the second start showed nothing")
            status = subprocess.run([BREVOLA, "status"], env=other, capture_output=True, text=True, timeout=30)
            self.assertEqual(status.returncode, 1, "a second copy runs in the other session")
            second.kill()
            _, errors = second.communicate(timeout=10)
            self.assertIn("Another copy of Brevola runs on the data", errors)
            self.assertIsNone(first.poll())
        finally:
            other_bus.stop()

    def test_a_command_the_program_cannot_answer_in_time_says_it_may_still_happen(self):
        self.prepare_database()
        program = self.start()
        self.assertTrue(wait_until(self.on_the_bus, 15), "the program did not appear on the bus")
        program.send_signal(signal.SIGSTOP)
        try:
            code, _, errors = self.command("pause", "15m")
        finally:
            program.send_signal(signal.SIGCONT)
        self.assertEqual(code, 1)
        self.assertIn("may still carry it out", errors)
        # Once it runs again it does carry it out, as it said.
        self.assertTrue(wait_until(lambda: self.status()["paused"], 10))

    def test_a_spoken_flash_asks_the_api_server_and_caches_the_audio(self):
        server = ApiServer()
        self.addCleanup(server.stop)
        self.prepare_database()
        with sqlite3.connect(self.database) as db:
            db.execute("INSERT OR REPLACE INTO settings (key, value) VALUES ('tts_enabled', 'true')")
        self.env["BREVOLA_API_URL"] = server.url
        self.start()
        self.assertTrue(wait_until(lambda: viewable_windows(self.x.display, FLASH_TITLE), 8), "no flash within 8 s")

        speech = "/api/v1/tts/generate"
        self.assertTrue(wait_until(lambda: any(r["path"] == speech for r in server.requests), 5),
                        "the speech request did not arrive")
        request = next(r for r in server.requests if r["path"] == speech)
        self.assertEqual(request["device_token"], self.setting("device_token"))

        def logged():
            with sqlite3.connect(self.database) as db:
                return db.execute("SELECT COUNT(*) FROM display_log").fetchone()[0]
        # A flash is written to the log once it has been hidden.
        self.assertTrue(wait_until(lambda: logged() > 0, 5), "the flash was not logged")
        with sqlite3.connect(self.database) as db:
            affirmation_id, = db.execute("SELECT affirmation_id FROM display_log").fetchone()
            shown, = db.execute("SELECT displayed_text FROM display_log").fetchone()
        self.assertEqual(json.loads(request["body"]), {"text": shown, "voice": "whisper"})

        cache = os.path.join(self.env["XDG_CACHE_HOME"], "brevola", "tts_cache")
        audio = os.path.join(cache, affirmation_id + "_whisper.mp3")
        self.assertTrue(wait_until(lambda: os.path.exists(os.path.join(cache, "index.json")), 5))
        with open(audio, "rb") as cached, open(SPEECH_SAMPLE, "rb") as sample:
            self.assertEqual(cached.read(), sample.read())
        with open(os.path.join(cache, "index.json")) as index:
            entries = json.load(index)
        self.assertEqual([(e["affirmation_id"], e["voice"], e["file_path"]) for e in entries],
                         [(affirmation_id, "whisper", audio)])

    def test_a_corrupt_database_shows_the_error_page(self):
        os.makedirs(os.path.dirname(self.database))
        with open(self.database, "wb") as garbage:
            garbage.write(b"this is not a database" * 200)
        program = self.start()
        self.assertTrue(wait_until(lambda: viewable_windows(self.x.display, MAIN_TITLE), 15), "no main window")
        # With nothing loaded there is nothing to keep running: closing the page quits.
        def closed():
            for window in viewable_windows(self.x.display, MAIN_TITLE):
                ask_to_close(self.x.display, window)
            return wait_until(lambda: program.poll() is not None, 0.5)
        self.assertTrue(wait_until(closed, 15, interval=0.1), "closing the error page did not quit")
        _, errors = program.communicate(timeout=10)
        self.assertEqual(program.returncode, 0)
        self.assertIn("Brevola: startup failed: ", errors)

    def test_a_truncated_database_is_recovered_from_its_backup(self):
        self.prepare_database()
        folder = os.path.dirname(self.database)
        with sqlite3.connect(self.database) as db:
            db.execute("INSERT INTO display_log (affirmation_id, displayed_at, duration_ms, position, "
                       "displayed_text) VALUES ('default_1', '2025-03-14T09:00:00.000', 500, 'Center', "
                       "'kept by the backup')")
        for old in glob.glob(os.path.join(folder, "brevola-backup-*.db")):
            os.remove(old)
        backed_up = self.start()
        self.assertTrue(wait_until(lambda: glob.glob(os.path.join(folder, "brevola-backup-*.db")), 15),
                        "no backup was made at start")
        backed_up.terminate()
        backed_up.wait(timeout=10)

        with sqlite3.connect(self.database) as db:
            db.execute("PRAGMA wal_checkpoint(TRUNCATE)")
        size = os.path.getsize(self.database)
        with open(self.database, "r+b") as damaged:
            damaged.truncate(size // 2)
        with open(self.database, "rb") as damaged:
            damaged_bytes = damaged.read()

        program = self.start()
        self.assertTrue(wait_until(lambda: viewable_windows(self.x.display, MAIN_TITLE), 15), "no main window")
        window = viewable_windows(self.x.display, MAIN_TITLE)[0]
        # The page focuses "Restore the latest backup" as it is shown, so once it is painted
        # and has the keyboard, the keyboard chooses it.
        self.assertTrue(wait_until(lambda: shows_something(self.x.display, window), 15), "the page was never painted")
        subprocess.run(["xdotool", "windowfocus", "--sync", str(window)], env=self.env, check=True, timeout=10)
        subprocess.run(["xdotool", "key", "space"], env=self.env, check=True, timeout=10)

        def restored():
            try:
                with sqlite3.connect(self.database) as db:
                    texts = [row[0] for row in db.execute("SELECT displayed_text FROM display_log")]
                return "kept by the backup" in texts
            except sqlite3.Error:
                return False
        kept = lambda: glob.glob(os.path.join(folder, "brevola-damaged-*.db"))  # noqa: E731
        self.assertTrue(wait_until(kept, 15), "the damaged file was not moved aside")
        self.assertEqual(len(kept()), 1)
        with open(kept()[0], "rb") as moved:
            self.assertEqual(moved.read(), damaged_bytes, "the damaged file was not kept as it was")
        self.assertTrue(wait_until(restored, 15), "the backup's rows did not come back")
        # The page says which backup came back and focuses "Continue" in the same step that
        # restored the rows, so a key pressed now reaches "Continue"; the program carries on
        # with the restored data instead of the error page.
        subprocess.run(["xdotool", "key", "space"], env=self.env, check=True, timeout=10)
        time.sleep(1)
        self.assertIsNone(program.poll())
        with sqlite3.connect(self.database) as db:
            self.assertEqual(db.execute("PRAGMA integrity_check").fetchone()[0], "ok")

    def test_a_second_start_raises_the_first_and_exits(self):
        self.second_start_raises_the_first()

    def test_without_a_session_bus_the_local_socket_still_keeps_one_copy(self):
        self.env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + os.path.join(self.home.name, "no-bus")
        self.second_start_raises_the_first()

    def test_commands_without_a_running_copy_fail_with_a_message(self):
        for arguments in (["status"], ["status", "--json"], ["pause", "15m"], ["resume"], ["show"], ["quit"]):
            code, output, errors = self.command(*arguments)
            self.assertEqual(code, 1, arguments)
            self.assertEqual(output, "")
            self.assertIn("Brevola is not running", errors)
        # A command must not start the program either.
        self.assertFalse(viewable_windows(self.x.display, MAIN_TITLE))

    def test_the_command_line_pauses_resumes_reports_and_quits(self):
        self.prepare_database()
        program = self.start()
        self.assertTrue(wait_until(self.on_the_bus, 15), "the program did not appear on the bus")
        self.assertEqual(self.status(), {"active": True, "paused": False, "paused_until": None, "reason": None})
        # Launchers match the window to the desktop entry by its class.
        windows = viewable_windows(self.x.display, MAIN_TITLE)
        self.assertTrue(windows)
        self.assertEqual(window_class(self.x.display, windows[0])[1], "com.brevola.Brevola")

        code, output, errors = self.command("pause", "15m")
        self.assertEqual(code, 0, errors)
        self.assertTrue(output.startswith("Paused until "), output)
        status = self.status()
        self.assertEqual((status["active"], status["paused"], status["reason"]), (False, True, "paused_with_timer"))
        self.assertEqual(status["paused_until"], self.stored("paused_until"))
        self.assertEqual(self.stored("is_paused"), "true")

        self.assertEqual(self.command("pause", "forever")[0], 0)
        self.assertEqual(self.status()["reason"], "paused_indefinitely")
        self.assertEqual(self.command("resume")[:2], (0, "Active: affirmations are flashing\n"))
        self.assertEqual(self.stored("is_paused"), "false")

        code, _, errors = self.command("pause", "soon")
        self.assertEqual(code, 2)
        self.assertIn('Cannot pause for "soon"', errors)

        self.assertEqual(self.command("quit")[0], 0)
        self.assertEqual(program.wait(timeout=15), 0)

    def test_a_launcher_action_starts_brevola_through_the_bus(self):
        self.prepare_database()
        # What a launcher does for an entry with DBusActivatable when Brevola is not running.
        launcher = subprocess.run(
            ["gdbus", "call", "--session", "--dest", "com.brevola.Brevola", "--object-path", "/com/brevola/Brevola",
             "--method", "org.freedesktop.Application.ActivateAction", "pause-15-minutes", "[]", "{}"],
            env=self.env, capture_output=True, text=True, timeout=40)
        self.assertEqual(launcher.returncode, 0, launcher.stderr)
        self.assertEqual(self.status()["reason"], "paused_with_timer")
        self.assertTrue(wait_until(lambda: viewable_windows(self.x.display, MAIN_TITLE), 5))
        self.assertEqual(self.command("quit")[0], 0)
        self.assertTrue(wait_until(lambda: not self.on_the_bus(), 15), "the started Brevola did not quit")

    def test_a_launcher_action_without_waiting_for_an_answer_starts_brevola_and_is_carried_out(self):
        self.prepare_database()
        # GNOME Shell and Plasma send the action and carry on without an answer; their
        # connection stays, so the bus hands the call over once Brevola owns its name.
        launcher = dbus.bus.BusConnection(self.env["DBUS_SESSION_BUS_ADDRESS"])
        self.addCleanup(launcher.close)
        call = dbus.lowlevel.MethodCallMessage("com.brevola.Brevola", "/com/brevola/Brevola",
                                               "org.freedesktop.Application", "ActivateAction")
        call.append("pause-15-minutes", dbus.Array([], signature="v"), dbus.Dictionary({}, signature="sv"),
                    signature="sava{sv}")
        call.set_no_reply(True)
        launcher.send_message(call)
        launcher.flush()
        self.assertTrue(wait_until(self.on_the_bus, 15), "the launcher did not start Brevola")
        self.assertTrue(wait_until(lambda: self.status()["reason"] == "paused_with_timer", 5),
                        "the action was lost: %s" % self.status())
        self.assertEqual(self.stored("is_paused"), "true")
        self.assertTrue(wait_until(lambda: viewable_windows(self.x.display, MAIN_TITLE), 5))
        self.assertEqual(self.command("quit")[0], 0)

    def test_the_login_item_is_written_only_after_the_first_run(self):
        autostart = os.path.join(self.env["XDG_CONFIG_HOME"], "autostart", "com.brevola.Brevola.desktop")
        # Quitting on the first-run screen: start at login is on by default, but the user
        # has not got past the first run, so nothing starts at the next login.
        first = self.start()
        self.assertTrue(wait_until(self.on_the_bus, 15))
        self.assertTrue(wait_until(lambda: viewable_windows(self.x.display, MAIN_TITLE), 5))
        self.assertEqual(self.command("quit")[0], 0)
        self.assertEqual(first.wait(timeout=15), 0)
        self.assertFalse(os.path.exists(autostart))

        # With the first run complete, the next start makes the login item agree.
        with sqlite3.connect(self.database) as db:
            db.execute("INSERT OR REPLACE INTO settings (key, value) VALUES ('onboarding_complete', 'true')")
        self.start()
        self.assertTrue(wait_until(lambda: os.path.exists(autostart), 15), "no autostart entry")
        with open(autostart) as entry:
            keys = dict(line.rstrip("\n").split("=", 1) for line in entry if "=" in line)
        program = os.path.realpath(BREVOLA)
        self.assertEqual(keys["Exec"], '"%s"' % program)
        # A desktop skips the entry once the program is gone.
        self.assertEqual(keys["TryExec"], program)
        self.assertEqual(self.command("quit")[0], 0)

    def second_start_raises_the_first(self):
        self.prepare_database()
        first = self.start()
        self.assertTrue(wait_until(lambda: viewable_windows(self.x.display, MAIN_TITLE), 15))
        # The close button hides the window once the program has finished starting.
        def closed():
            for window in viewable_windows(self.x.display, MAIN_TITLE):
                ask_to_close(self.x.display, window)
            return wait_until(lambda: not viewable_windows(self.x.display, MAIN_TITLE), 0.5)
        self.assertTrue(wait_until(closed, 15, interval=0.1), "the close button did not hide the window")
        second = self.start()
        self.assertEqual(second.wait(timeout=15), 0)
        self.assertTrue(wait_until(lambda: viewable_windows(self.x.display, MAIN_TITLE), 5), "the first did not come back")
        self.assertIsNone(first.poll())
        # Closing gave back the native window; the one made anew is named for the desktop too.
        windows = viewable_windows(self.x.display, MAIN_TITLE)
        self.assertEqual(window_class(self.x.display, windows[0])[1], "com.brevola.Brevola")

    def test_a_second_start_tells_the_user_when_the_first_does_not_answer(self):
        self.prepare_database()
        first = self.start()
        self.assertTrue(wait_until(lambda: viewable_windows(self.x.display, MAIN_TITLE), 15))
        def closed():
            for window in viewable_windows(self.x.display, MAIN_TITLE):
                ask_to_close(self.x.display, window)
            return wait_until(lambda: not viewable_windows(self.x.display, MAIN_TITLE), 0.5)
        self.assertTrue(wait_until(closed, 15, interval=0.1), "the close button did not hide the window")
        first.send_signal(signal.SIGSTOP)
        try:
            second = self.start()
            # Not a silent exit: the second start stays up with a message for the user.
            self.assertTrue(wait_until(lambda: viewable_windows(self.x.display, MAIN_TITLE), 15),
                            "no message about the copy that does not answer")
            self.assertIsNone(second.poll())
            second.kill()
            _, errors = second.communicate(timeout=10)
            self.assertIn("not responding", errors)
        finally:
            first.send_signal(signal.SIGCONT)


if __name__ == "__main__":
    BREVOLA = sys.argv.pop(1)
    API_TEST_SERVER = sys.argv.pop(1)
    unittest.main()
