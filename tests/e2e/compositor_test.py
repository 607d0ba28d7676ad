#!/usr/bin/env python3
"""Flashes of the real program as GNOME's and KDE's compositors draw them, run headless.

Usage: compositor_test.py PATH_TO_BREVOLA [unittest arguments]

Each compositor runs with XWayland on a private session bus (with PipeWire beside it for
GNOME's screen cast), as a desktop session would, with WAYLAND_DISPLAY set and no
XDG_SESSION_TYPE: the program has to choose XWayland by itself. A fullscreen window of
another program has the keyboard focus and is typed into while a flash shows. What the
compositor draws is captured: through org.gnome.Mutter.ScreenCast and PipeWire from
mutter, through org.kde.KWin.ScreenShot2 from KWin.

mutter wants a /tmp/.X11-unix of mode 1777 that nobody else uses, so the test starts itself
again in a private mount namespace with a folder of its own bound there.
"""

import collections
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import unittest

import dbus
import dbus.mainloop.glib
import gi
import Xlib.X
import Xlib.XK
import Xlib.Xatom
import Xlib.display

gi.require_version("Gst", "1.0")
from gi.repository import GLib, Gst  # noqa: E402

import brevola_e2e_test as e2e  # noqa: E402

SCREEN = (1280, 720)
FLASH_MS = 1500
FADE_IN_S = 0.3
PLATE_OPACITY = 0.45
TYPED = "flashcalm"
CAPTURE_ATTEMPTS = 3
PRIVATE_NAMESPACE = "BREVOLA_COMPOSITOR_TEST_NAMESPACE"


def wait_until(condition, timeout, interval=0.02):
    return e2e.wait_until(condition, timeout, interval)


def plate_patch(frame, left=4):
    """A small patch inside the plate's left margin, half-way down, beside the text; with a
    negative left, just outside the plate."""
    x, y, width, height = frame
    return (x + left, y + height // 2 - 3, 6, 7)


def strength_of(grey):
    """How strongly the plate darkens the white window below: 0 none, 1 the full flash."""
    return (255 - grey) / (255 * PLATE_OPACITY)


class FullscreenWindow:
    """A fullscreen white window of another program that takes what is typed."""

    def __init__(self):
        self.display = Xlib.display.Display()
        screen = self.display.screen()
        self.window = screen.root.create_window(
            0, 0, *SCREEN, 0, screen.root_depth, background_pixel=screen.white_pixel,
            event_mask=Xlib.X.KeyPressMask)
        self.window.set_wm_name("Typing here")
        self.window.set_wm_class("typing", "Typing")
        state = self.display.intern_atom("_NET_WM_STATE")
        fullscreen = self.display.intern_atom("_NET_WM_STATE_FULLSCREEN")
        self.window.change_property(state, Xlib.Xatom.ATOM, 32, [fullscreen])
        self.window.map()
        self.display.flush()
        self.typed = []
        self.running = True
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        self.ticker = threading.Thread(target=self._tick, daemon=True)
        self.ticker.start()

    def _tick(self):
        """Changes two pixels in the top left corner every 20 ms, as a clock in the corner
        of a real program would: a screen cast sends frames only when something changes,
        and a compositor may leave out a change that comes too soon after the one before."""
        drawing = Xlib.display.Display()
        window = drawing.create_resource_object("window", self.window.id)
        screen = drawing.screen()
        colours = [window.create_gc(foreground=colour) for colour in (screen.black_pixel, screen.white_pixel)]
        count = 0
        while self.running:
            window.fill_rectangle(colours[count % 2], 0, 0, 2, 1)
            drawing.flush()
            count += 1
            time.sleep(0.02)
        drawing.close()

    def _read(self):
        while self.running:
            while self.display.pending_events():
                event = self.display.next_event()
                if event.type == Xlib.X.KeyPress:
                    keysym = self.display.keycode_to_keysym(event.detail, 0)
                    self.typed.append(Xlib.XK.keysym_to_string(keysym))
            time.sleep(0.005)

    def has_input_focus(self):
        probe = Xlib.display.Display()
        try:
            focus = probe.get_input_focus().focus
            return getattr(focus, "id", focus) == self.window.id
        finally:
            probe.close()

    def close(self):
        self.running = False
        self.reader.join(timeout=5)
        self.ticker.join(timeout=5)
        self.display.close()


class Session:
    """One compositor with XWayland, a private bus, the program and the window below it;
    mixed into a test case per compositor."""

    compositor = None

    def setUp(self):
        self.home = tempfile.TemporaryDirectory()
        self.processes = []
        self.below = None
        # Cleanups run even when setting up fails half-way, unlike tearDown.
        self.addCleanup(self.home.cleanup)
        runtime = os.path.join(self.home.name, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.env = {key: value for key, value in os.environ.items()
                    if key not in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM",
                                   "XDG_SESSION_TYPE", "DBUS_SESSION_BUS_ADDRESS")}
        self.env.update({
            "XDG_RUNTIME_DIR": runtime,
            "XDG_DATA_HOME": os.path.join(self.home.name, "data"),
            "XDG_CACHE_HOME": os.path.join(self.home.name, "cache"),
            "XDG_CONFIG_HOME": os.path.join(self.home.name, "config"),
            "LANGUAGE": "en",
        })
        self.bus = e2e.SessionBus(os.path.join(self.home.name, "bus"), self.env)
        self.addCleanup(self.bus.stop)
        self.addCleanup(self.stop_processes)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.bus.address
        sockets_before = set(os.listdir("/tmp/.X11-unix"))
        self.start_compositor()
        self.assertTrue(wait_until(lambda: set(os.listdir("/tmp/.X11-unix")) - sockets_before, 30),
                        "the compositor started no XWayland")
        socket = sorted(set(os.listdir("/tmp/.X11-unix")) - sockets_before)[0]
        self.env["DISPLAY"] = ":" + socket.lstrip("X")
        self.assertTrue(wait_until(self.xwayland_runs, 15), "XWayland did not start")
        # The test's own X connections and PipeWire client talk to this session.
        for key in ("DISPLAY", "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS"):
            os.environ[key] = self.env[key]
        os.environ.pop("XAUTHORITY", None)
        if "XAUTHORITY" in self.env:
            os.environ["XAUTHORITY"] = self.env["XAUTHORITY"]
        self.database = os.path.join(self.env["XDG_DATA_HOME"], "brevola", "brevola.db")

    def stop_processes(self):
        if self.below:
            self.below.close()
        # XWayland is the compositor's child and goes with it.
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait(timeout=10)

    def spawn(self, arguments, env=None, log=None):
        if log:
            with open(os.path.join(self.home.name, log), "w") as output:
                process = subprocess.Popen(arguments, env=env or self.env, stdout=output,
                                           stderr=subprocess.STDOUT)
        else:
            process = subprocess.Popen(arguments, env=env or self.env, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.STDOUT)
        self.processes.append(process)
        return process

    def xwayland_runs(self):
        """Whether XWayland runs for the display; its -auth file where it has one (mutter's),
        which its clients then need."""
        result = subprocess.run(["pgrep", "-a", "Xwayland"], capture_output=True, text=True)
        for line in result.stdout.splitlines():
            words = line.split()
            if self.env["DISPLAY"] in words:
                if "-auth" in words:
                    self.env["XAUTHORITY"] = words[words.index("-auth") + 1]
                return True
        return False

    # --- the program -------------------------------------------------------------------

    def start_brevola(self, position):
        """Brevola paused (no flash of its own), flashing for 1.5 s on a plate when asked."""
        if not os.path.exists(self.database):
            first = self.spawn([e2e.BREVOLA])
            self.assertTrue(wait_until(self.has_device_token, 20), "the database was not set up")
            first.terminate()
            first.wait(timeout=10)
        with sqlite3.connect(self.database) as db:
            db.executemany("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)", [
                ("onboarding_complete", "true"), ("is_paused", "true"),
                ("flash_duration_ms", str(FLASH_MS)), ("text_background_enabled", "true"),
                ("flash_position", position), ("colour_rotation_enabled", "false"),
                ("font_rotation_enabled", "false")])
        self.brevola = self.spawn([e2e.BREVOLA], log="brevola.log")
        # A program started from the launcher comes up with its window; closing it leaves
        # the program in the tray, and the user goes back to work.
        self.assertTrue(wait_until(lambda: e2e.viewable_windows(self.env["DISPLAY"], e2e.MAIN_TITLE), 20),
                        "the main window did not appear")

        def closed():
            for window in e2e.viewable_windows(self.env["DISPLAY"], e2e.MAIN_TITLE):
                e2e.ask_to_close(self.env["DISPLAY"], window)
            return wait_until(lambda: not e2e.viewable_windows(self.env["DISPLAY"], e2e.MAIN_TITLE), 0.5)
        self.assertTrue(wait_until(closed, 15, interval=0.1), "the main window did not close")

    def has_device_token(self):
        try:
            # Read-only: asking must not make an empty file before the program makes its own.
            with sqlite3.connect("file:%s?mode=ro" % self.database, uri=True) as db:
                return db.execute("SELECT 1 FROM settings WHERE key = 'device_token'").fetchone() is not None
        except sqlite3.Error:
            return False

    def log(self):
        with open(os.path.join(self.home.name, "brevola.log")) as log:
            return log.read()

    def open_window_below(self):
        self.below = FullscreenWindow()
        self.assertTrue(wait_until(self.below.has_input_focus, 10), "the window below has no focus")

    def show_preview(self, text):
        bus = dbus.bus.BusConnection(self.env["DBUS_SESSION_BUS_ADDRESS"])
        try:
            control = bus.get_object("com.brevola.Brevola", "/com/brevola/Brevola")
            control.ShowPreview(text, dbus_interface="com.brevola.Brevola.Control")
        finally:
            bus.close()

    def flash_frame(self):
        """The flash window's frame on the X server, once it shows."""
        found = []

        def shown():
            found[:] = e2e.viewable_windows(self.env["DISPLAY"], e2e.FLASH_TITLE)
            return bool(found)
        self.assertTrue(wait_until(shown, 5, interval=0.005), "no flash appeared")
        frame, _ = e2e.frame_on_root(self.env["DISPLAY"], found[0])
        return frame

    def wait_for_flash_to_end(self):
        self.assertTrue(wait_until(lambda: not e2e.viewable_windows(self.env["DISPLAY"], e2e.FLASH_TITLE),
                                   FLASH_MS / 1000 + 3), "the flash stayed")

    # --- what the test does ------------------------------------------------------------

    def test_a_fading_flash_rises_from_nothing_above_the_work_and_takes_no_key(self):
        self.start_brevola("MC")
        self.open_window_below()
        # A first flash shows where the plate will be.
        self.show_preview("I stay calm")
        x, y, width, height = self.flash_frame()
        self.wait_for_flash_to_end()
        self.assertAlmostEqual(x + width / 2, SCREEN[0] / 2, delta=1)
        self.assertAlmostEqual(y + height / 2, SCREEN[1] / 2, delta=1)

        # A patch inside each flash's plate darkens to full strength below, so the compositor
        # drew the flash there. A capture can miss frames on a busy machine: one that never
        # saw the flash at full strength proves nothing and is taken again. A frame too
        # strong or a dip fails.
        for attempt in range(1, CAPTURE_ATTEMPTS + 1):
            frames, shown_at, mapped_at = self.capture_a_flash()
            fade = [(at - mapped_at, strength) for at, strength in frames
                    if at >= shown_at and at <= mapped_at + FADE_IN_S + 0.2]
            report = ", ".join("%+.0f ms %.0f %%" % (at * 1000, strength * 100) for at, strength in fade)
            print("%s fade-in, capture %d: %s" % (self.compositor, attempt, report))
            visible = [(at, strength) for at, strength in fade if strength > 0.02]
            if visible:
                first_at, first = visible[0]
                progress = min(1.0, max(0.0, first_at) / FADE_IN_S)
                self.assertLessEqual(first, progress + 0.10, "the first frame is too strong: " + report)
                for (_, before), (_, after) in zip(visible, visible[1:]):
                    self.assertGreaterEqual(after, before - 0.03, "the fade dips: " + report)
            if visible and max(strength for _, strength in frames) > 0.9:
                break
        else:
            self.fail("no capture saw the whole fade")

        # The work below kept the keyboard and got every key.
        typed = TYPED * attempt
        self.assertTrue(wait_until(lambda: "".join(self.below.typed) == typed, 5), self.below.typed)
        self.assertTrue(self.below.has_input_focus())
        self.assertIn("Running on xcb", self.log())

    def test_a_top_right_flash_sits_near_the_corner(self):
        self.start_brevola("TR")
        self.open_window_below()
        self.show_preview("I stay calm")
        frame = self.flash_frame()
        x, y, width, height = frame
        # The same fractions of the free space as on any X server: 0.9 across, 0.1 down.
        self.assertAlmostEqual(x, 0.9 * (SCREEN[0] - width), delta=1)
        self.assertAlmostEqual(y, 0.1 * (SCREEN[1] - height), delta=1)
        time.sleep(0.6)
        # Drawn there: inside the plate's left margin dark, just left of the plate white.
        screen = self.capture_whole_screen()
        self.assertGreater(patch_strength(screen, plate_patch(frame)), 0.9)
        self.assertLess(patch_strength(screen, plate_patch(frame, left=-10)), 0.1)
        self.assertTrue(self.below.has_input_focus())

    def capture_a_flash(self):
        """Frames of a patch inside the plate while a flash shows and keys are typed; when
        the flash was asked for and when its window appeared. Each flash draws its own font
        size, so the patch is placed once this flash's window is known."""
        capture = self.start_capture()
        shown_at = time.monotonic()
        self.show_preview("I stay calm")
        mapped_at = self.wait_for_map()
        capture.watch(plate_patch(self.flash_frame()))
        self.type_during_the_flash()
        self.wait_for_flash_to_end()
        return capture.stop(), shown_at, mapped_at

    def wait_for_map(self):
        """The moment the flash window is viewable, as close as the test can tell."""
        self.assertTrue(wait_until(lambda: e2e.viewable_windows(self.env["DISPLAY"], e2e.FLASH_TITLE), 5,
                                   interval=0.002))
        return time.monotonic()


def patch_strength(image, patch):
    width, height, stride, pixels = image
    x, y, w, h = patch
    values = [pixels[(row * stride) + column * 4 + 1]
              for row in range(y, y + h) for column in range(x, x + w)]
    return strength_of(sum(values) / len(values))


class ScreenCast:
    """mutter's screen cast of its monitor, read through PipeWire as it comes."""

    def __init__(self, bus_address):
        self.patch = None
        # Frames that come before the patch is known are kept whole, the latest few only.
        self.unread = collections.deque(maxlen=16)
        self.frames = []
        self.first = None
        self.lock = threading.Lock()
        dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
        self.bus = dbus.bus.BusConnection(bus_address)
        remote = self.bus.get_object("org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop")
        self.remote = self.bus.get_object(
            "org.gnome.Mutter.RemoteDesktop",
            remote.CreateSession(dbus_interface="org.gnome.Mutter.RemoteDesktop"))
        session_id = self.remote.Get("org.gnome.Mutter.RemoteDesktop.Session", "SessionId",
                                     dbus_interface="org.freedesktop.DBus.Properties")
        cast = self.bus.get_object("org.gnome.Mutter.ScreenCast", "/org/gnome/Mutter/ScreenCast")
        session = self.bus.get_object("org.gnome.Mutter.ScreenCast", cast.CreateSession(
            {"remote-desktop-session-id": session_id}, dbus_interface="org.gnome.Mutter.ScreenCast"))
        stream = self.bus.get_object("org.gnome.Mutter.ScreenCast", session.RecordMonitor(
            "", {"cursor-mode": dbus.UInt32(0)}, dbus_interface="org.gnome.Mutter.ScreenCast.Session"))
        nodes = []
        stream.connect_to_signal("PipeWireStreamAdded", nodes.append,
                                 dbus_interface="org.gnome.Mutter.ScreenCast.Stream")
        self.remote.Start(dbus_interface="org.gnome.Mutter.RemoteDesktop.Session")
        # The virtual keyboard's first key only sets it up: press a key that types nothing.
        self.type_keys([Xlib.XK.XK_Shift_L], 0)
        context = GLib.MainContext.default()
        deadline = time.monotonic() + 10
        while not nodes and time.monotonic() < deadline:
            context.iteration(False)
            time.sleep(0.01)
        if not nodes:
            raise AssertionError("mutter offered no PipeWire stream")
        Gst.init(None)
        # mutter records a frame only into a free buffer and does not try again later, so
        # frames are copied out at once and nothing is converted on the way.
        self.pipeline = Gst.parse_launch(
            "pipewiresrc path=%d always-copy=true ! video/x-raw,format=BGRx ! "
            "appsink name=sink emit-signals=true sync=false max-buffers=64 drop=false" % nodes[0])
        self.pipeline.get_by_name("sink").connect("new-sample", self._on_sample)
        self.pipeline.set_state(Gst.State.PLAYING)
        if not wait_until(lambda: self.first is not None, 10):
            raise AssertionError("no frame came from the screen cast")

    def _on_sample(self, sink):
        at = time.monotonic()
        sample = sink.emit("pull-sample")
        structure = sample.get_caps().get_structure(0)
        width, height = structure.get_value("width"), structure.get_value("height")
        buffer = sample.get_buffer()
        ok, mapped = buffer.map(Gst.MapFlags.READ)
        if ok:
            view = (width, height, mapped.size // height, mapped.data)
            with self.lock:
                # Copying every frame would slow the stream down until mutter leaves frames
                # out: only the first and those before the patch is known are kept whole.
                if self.first is None:
                    self.first = view[:3] + (bytes(mapped.data),)
                if self.patch:
                    self.frames.append((at, patch_strength(view, self.patch)))
                else:
                    self.unread.append((at, view[:3] + (bytes(mapped.data),)))
            buffer.unmap(mapped)
        return Gst.FlowReturn.OK

    def watch(self, patch):
        with self.lock:
            self.patch = patch
            self.frames += [(at, patch_strength(view, patch)) for at, view in self.unread]
            self.unread.clear()

    def type_keys(self, keysyms, gap):
        for keysym in keysyms:
            for pressed in (True, False):
                self.remote.NotifyKeyboardKeysym(dbus.UInt32(keysym), pressed,
                                                 dbus_interface="org.gnome.Mutter.RemoteDesktop.Session")
            time.sleep(gap)

    def whole_screen(self):
        """The first frame: the whole screen as it was when the cast started."""
        with self.lock:
            return self.first

    def stop(self):
        self.pipeline.set_state(Gst.State.NULL)
        try:
            self.remote.Stop(dbus_interface="org.gnome.Mutter.RemoteDesktop.Session")
        except dbus.DBusException:
            pass  # the session ends with the stream already
        self.bus.close()
        with self.lock:
            return list(self.frames)


class KWinShooter:
    """One connection to KWin's screenshot interface."""

    def __init__(self, bus_address):
        self.bus = dbus.bus.BusConnection(bus_address)
        self.shots = self.bus.get_object("org.kde.KWin", "/org/kde/KWin/ScreenShot2")

    def capture(self, method, *arguments):
        read_end, write_end = os.pipe()
        try:
            results = getattr(self.shots, method)(*arguments, {"native-resolution": True},
                                                   dbus.types.UnixFd(write_end),
                                                   dbus_interface="org.kde.KWin.ScreenShot2")
        finally:
            os.close(write_end)
        with os.fdopen(read_end, "rb") as pipe:
            pixels = pipe.read()
        return (int(results["width"]), int(results["height"]), int(results["stride"]), pixels)

    def whole_screen(self):
        return self.capture("CaptureWorkspace")

    def close(self):
        self.bus.close()


class KWinScreenshots:
    """KWin's screenshots of the patch, taken one after another as fast as KWin answers once
    the patch is known."""

    def __init__(self, bus_address):
        self.patch = None
        self.watching = threading.Event()
        self.frames = []
        self.patches = KWinShooter(bus_address)
        self.running = True
        self.taker = threading.Thread(target=self._take, daemon=True)
        self.taker.start()

    def watch(self, patch):
        self.patch = patch
        self.watching.set()

    def _take(self):
        while self.running and not self.watching.wait(0.1):
            pass
        if not self.running:
            return
        x, y, w, h = self.patch
        while self.running:
            image = self.patches.capture("CaptureArea", x, y, dbus.UInt32(w), dbus.UInt32(h))
            at = time.monotonic()
            self.frames.append((at, patch_strength(image, (0, 0, w, h))))

    def stop(self):
        self.running = False
        self.taker.join(timeout=10)
        self.patches.close()
        return list(self.frames)


class Mutter(Session, unittest.TestCase):
    compositor = "mutter"

    def start_compositor(self):
        self.spawn(["pipewire"], log="pipewire.log")
        time.sleep(0.3)
        self.spawn(["wireplumber"], log="wireplumber.log")
        self.spawn(["mutter", "--headless", "--wayland", "--virtual-monitor", "%dx%d" % SCREEN],
                   log="mutter.log")
        self.env["WAYLAND_DISPLAY"] = "wayland-0"

    def start_capture(self):
        self.cast = ScreenCast(self.env["DBUS_SESSION_BUS_ADDRESS"])
        return self.cast

    def capture_whole_screen(self):
        cast = ScreenCast(self.env["DBUS_SESSION_BUS_ADDRESS"])
        try:
            return cast.whole_screen()
        finally:
            cast.stop()

    def type_during_the_flash(self):
        self.cast.type_keys([Xlib.XK.string_to_keysym(letter) for letter in TYPED], 0.1)


class KWin(Session, unittest.TestCase):
    compositor = "kwin"

    def start_compositor(self):
        # The installed binary carries file capabilities, which a test may not keep.
        kwin = os.path.join(self.home.name, "kwin_wayland")
        shutil.copy("/usr/bin/kwin_wayland", kwin)
        env = dict(self.env, KWIN_SCREENSHOT_NO_PERMISSION_CHECKS="1")
        self.spawn([kwin, "--virtual", "--width", str(SCREEN[0]), "--height", str(SCREEN[1]),
                    "--socket", "brevola-kwin", "--xwayland", "--no-lockscreen"], env=env, log="kwin.log")
        self.env["WAYLAND_DISPLAY"] = "brevola-kwin"

    def start_capture(self):
        return KWinScreenshots(self.env["DBUS_SESSION_BUS_ADDRESS"])

    def capture_whole_screen(self):
        shooter = KWinShooter(self.env["DBUS_SESSION_BUS_ADDRESS"])
        try:
            return shooter.whole_screen()
        finally:
            shooter.close()

    def type_during_the_flash(self):
        # KWin offers no input API without a portal; XWayland's XTEST reaches the X window
        # with the focus, which is the one the flash must not take.
        subprocess.run(["xdotool", "type", "--delay", "100", TYPED], env=self.env, check=True, timeout=10)


def in_private_namespace():
    """Starts this script again in a mount namespace of its own with a private
    /tmp/.X11-unix, unless it runs there already."""
    sockets = os.environ.get(PRIVATE_NAMESPACE)
    if sockets:
        subprocess.run(["mount", "--bind", sockets, "/tmp/.X11-unix"], check=True)
        return None
    # The mount point has to exist; made as X servers make it.
    if not os.path.isdir("/tmp/.X11-unix"):
        os.makedirs("/tmp/.X11-unix")
        os.chmod("/tmp/.X11-unix", 0o1777)
    with tempfile.TemporaryDirectory(prefix="brevola-x11-") as sockets:
        os.chmod(sockets, 0o1777)
        env = dict(os.environ, **{PRIVATE_NAMESPACE: sockets})
        return subprocess.run(["unshare", "--mount", "--propagation", "private", sys.executable,
                               os.path.abspath(__file__), *sys.argv[1:]], env=env).returncode


if __name__ == "__main__":
    code = in_private_namespace()
    if code is not None:
        sys.exit(code)
    e2e.BREVOLA = sys.argv.pop(1)
    unittest.main()
