#!/usr/bin/env python3
"""Zorvadi on Wayland: the real program under the Wayland compositor weston, seen from outside.

run_wayland.sh starts this inside a network namespace of its own (loopback only). It lays out a
program folder of its own (a copy of the program, links to its modules and its Resources, and no
key file) and then, on an X server of its own:

  1. starts weston with its own XDG_RUNTIME_DIR (a fresh temporary folder) and its own socket
     name. weston draws into a window of the X server, and takes its keyboard from there: its
     headless back end has no keyboard at all, and Debian ships none of weston's test modules
     that could type into it. The program itself speaks only Wayland (QT_QPA_PLATFORM=wayland,
     no DISPLAY);
  2. starts the program with WAYLAND_DEBUG=client, so that it writes every request it makes
     and every event it gets to its error output, and reads that log: the program must map
     one top-level window (the compositor tells it that its surface entered an output) whose
     buffer is the set-up window at its designed size, 616 x 265 for the content and one menu
     bar's height more above it, and whose app id is the name of the menu entry without
     ".desktop", so that the desktop can match the window to its entry and icon;
  3. once the window has the keyboard, presses Ctrl+Q on weston's window: the program must end
     with 0.

The client's own log is what it asks the compositor for, word for word, whatever the compositor
and whatever it prints about itself, so the test depends on the Wayland protocol alone.
Qt draws no window decorations here (QT_WAYLAND_DISABLE_WINDOWDECORATION): weston leaves
decorations to its clients, and the ones Qt would draw are no part of the program's window.

Where weston is not installed or cannot start, the test is skipped with a line starting "SKIP:".
Every wait has a time limit, and weston and the program are ended by their pids.

    wayland_smoke.py PROGRAM RESOURCES DESKTOP_FILE WORK_FOLDER   (run by run_wayland.sh)
    wayland_smoke.py --play PROGRAM DESKTOP_FILE WORK_FOLDER      (on an X server of its own, by the above)
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from desktop import driver_main, Failure, only_loopback, play_under_xvfb, program_folder, run, say, stop  # noqa: E402

CONTENT = (616, 265)  # the set-up window's content
MENU_BAR = range(12, 49)  # one line of menu titles, in pixels
PLAY_TIMEOUT = 90
WAIT = 20  # seconds for weston to start, for the window to be mapped, for the program to end
SKIPPED = 77  # the play's exit status when no compositor could start


# --------------------------------------------------------------------------------------------
# The program's Wayland log


class WaylandLog:
    """What a client's WAYLAND_DEBUG log says about its top-level windows. Objects are followed
    by their ids in the order the log gives them, so that an id used again after its object was
    destroyed names the new object."""

    REQUEST = re.compile(r"^\[\s*[\d.]+\]\s+-> (\w+)@(\d+)\.(\w+)\((.*)\)\s*$")
    EVENT = re.compile(r"^\[\s*[\d.]+\]\s+(\w+)@(\d+)\.(\w+)\((.*)\)\s*$")

    def __init__(self):
        self.surface_of_xdg = {}  # xdg_surface id -> wl_surface id
        self.toplevels = {}  # xdg_toplevel id -> xdg_surface id
        self.app_id = {}  # xdg_toplevel id -> app id
        self.buffers = {}  # wl_buffer id -> (width, height)
        self.pending = {}  # wl_surface id -> buffer size attached, not yet committed
        self.scale = {}  # wl_surface id -> buffer scale
        self.shown = {}  # wl_surface id -> buffer size committed
        self.on_output = set()  # wl_surface ids the compositor has put on an output
        self.keyboard_focus = None  # wl_surface id

    def feed(self, line):
        request = self.REQUEST.match(line)
        if request:
            self._request(*request.groups())
            return
        event = self.EVENT.match(line)
        if event:
            self._event(*event.groups())

    @staticmethod
    def _id(argument):
        m = re.search(r"@(\d+)", argument)
        return int(m.group(1)) if m else None

    def _request(self, interface, oid, name, args):
        oid = int(oid)
        a = [x.strip() for x in args.split(",")] if args else []
        if interface == "xdg_wm_base" and name == "get_xdg_surface":
            self.surface_of_xdg[self._id(a[0])] = self._id(a[1])
        elif interface == "xdg_surface" and name == "get_toplevel":
            self.toplevels[self._id(a[0])] = oid
        elif interface == "xdg_toplevel" and name == "set_app_id":
            self.app_id[oid] = args.strip().strip('"')
        elif interface == "xdg_toplevel" and name == "destroy":
            self.toplevels.pop(oid, None)
            self.app_id.pop(oid, None)
        elif interface == "wl_shm_pool" and name == "create_buffer":
            self.buffers[self._id(a[0])] = (int(a[2]), int(a[3]))
        elif interface == "wl_surface" and name == "attach":
            self.pending[oid] = self.buffers.get(self._id(a[0])) if a[0] != "nil" else None
        elif interface == "wl_surface" and name == "set_buffer_scale":
            self.scale[oid] = int(a[0])
        elif interface == "wl_surface" and name == "commit" and oid in self.pending:
            self.shown[oid] = self.pending.pop(oid)
        elif interface == "wl_surface" and name == "destroy":
            for table in (self.pending, self.scale, self.shown):
                table.pop(oid, None)
            self.on_output.discard(oid)

    def _event(self, interface, oid, name, args):
        if interface == "wl_surface" and name == "enter":
            self.on_output.add(int(oid))
        elif interface == "wl_surface" and name == "leave":
            self.on_output.discard(int(oid))
        elif interface == "wl_keyboard" and name == "enter":
            self.keyboard_focus = self._id(args.split(",")[1])
        elif interface == "wl_keyboard" and name == "leave":
            self.keyboard_focus = None

    def mapped_toplevels(self):
        """The top-level windows on an output with a buffer: (app id, logical size, focused)."""
        found = []
        for toplevel, xdg in self.toplevels.items():
            surface = self.surface_of_xdg.get(xdg)
            size = self.shown.get(surface)
            if surface in self.on_output and size:
                scale = self.scale.get(surface, 1)
                found.append((self.app_id.get(toplevel), (size[0] // scale, size[1] // scale),
                              surface == self.keyboard_focus))
        return found


def read_log(path, log, offset):
    """Feeds LOG the whole lines written to PATH since OFFSET; returns the new offset."""
    with open(path, "rb") as f:
        f.seek(offset)
        data = f.read()
    end = data.rfind(b"\n") + 1
    for line in data[:end].decode("utf-8", "replace").splitlines():
        log.feed(line)
    return offset + end


# --------------------------------------------------------------------------------------------
# On the X server of the play: weston, the program, Ctrl+Q


def start_weston(runtime, socket, log_path):
    """Starts weston on a window of this X server; returns (process, its X window id), or None
    with the reason when it cannot start. Its log goes to LOG_PATH, its other output beside it."""
    with open(log_path + ".out", "w") as out:
        process = subprocess.Popen(["weston", "--backend=x11-backend.so", "--use-pixman", "--width=1024",
                                    "--height=768", f"--socket={socket}", "--no-config", "--idle-time=0",
                                    f"--log={log_path}"], stdout=out, stderr=subprocess.STDOUT,
                                   env=dict(os.environ, XDG_RUNTIME_DIR=runtime))

    def text(path):
        if not os.path.exists(path):
            return ""
        with open(path, errors="replace") as f:
            return f.read()

    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        window = re.search(r"x11 output \d+x\d+, window id (\d+)", text(log_path))
        if window and os.path.exists(os.path.join(runtime, socket)):
            return process, window.group(1)
        if process.poll() is not None:
            said = (text(log_path) + text(log_path + ".out")).strip()
            return None, f"weston ended with {process.returncode}: {said[-600:]}"
        time.sleep(0.05)
    stop(process, "weston")
    return None, f"weston did not open its socket within {WAIT} s"


def play(program, desktop_file, work):
    expected_id = os.path.basename(desktop_file)
    if not expected_id.endswith(".desktop"):
        raise Failure(f"{desktop_file} is not a menu entry (*.desktop)")
    expected_id = expected_id[:-len(".desktop")]
    runtime = tempfile.mkdtemp(prefix="xdg-runtime-", dir=work)  # mode 0700, as Wayland asks
    socket = f"zorvadi-smoke-{os.getpid()}"
    weston, window = start_weston(runtime, socket, os.path.join(work, "weston.log"))
    if weston is None:
        say(f"SKIP: no Wayland compositor could start here ({window})")
        return SKIPPED
    client_log = os.path.join(work, "zorvadi-wayland.log")
    zorvadi = None
    try:
        # Keys go to the X window that has the input focus: weston's, which hands them on to the
        # Wayland window that has its keyboard. It takes the X focus before the program starts,
        # since each change of it takes the keyboard away from the program and gives it back.
        run(["xdotool", "windowfocus", "--sync", window])
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_SOCKET", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                            "QT_QPA_PLATFORMTHEME")}
        env.update(XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland",
                   WAYLAND_DEBUG="client", QT_WAYLAND_DISABLE_WINDOWDECORATION="1")
        with open(client_log, "w") as out:
            zorvadi = subprocess.Popen([program], stdout=out, stderr=subprocess.STDOUT, env=env,
                                       cwd=os.path.dirname(program))
        say(f"weston (pid {weston.pid}) on socket {socket}; the program (pid {zorvadi.pid}) logs to {client_log}")

        log, offset = WaylandLog(), 0
        deadline = time.monotonic() + WAIT
        windows = []
        while True:
            offset = read_log(client_log, log, offset)
            windows = log.mapped_toplevels()
            if len(windows) == 1 and windows[0][2]:
                break
            if zorvadi.poll() is not None:
                raise Failure(f"the program ended ({zorvadi.returncode}) before its window was mapped")
            if time.monotonic() > deadline:
                raise Failure(f"no single focused top-level window within {WAIT} s: {windows}")
            time.sleep(0.05)
        app_id, (width, height), _ = windows[0]
        say(f"  ok  one top-level window mapped, with the keyboard: {width} x {height}, app id {app_id!r}")

        # Every check is made, and the program still asked to quit, before any failure counts.
        problems = []
        if app_id == expected_id:
            say(f"  ok  the app id names the menu entry {os.path.basename(desktop_file)}")
        else:
            problems.append(f"the window's app id is {app_id!r}; the menu entry {os.path.basename(desktop_file)} "
                            f"asks for {expected_id!r}")
        if width == CONTENT[0] and height - CONTENT[1] in MENU_BAR:
            say(f"  ok  set-up window: content {width} x {CONTENT[1]}, menu bar {height - CONTENT[1]} pixels high")
        else:
            problems.append(f"the set-up window is {width} x {height}; expected {CONTENT[0]} x {CONTENT[1]} "
                            f"content and a menu bar of {MENU_BAR.start} to {MENU_BAR.stop - 1} pixels above it")

        # Should the first press come before the program has taken the keyboard focus in, the
        # second one finds it ready; a press after the program ended is lost.
        for _ in range(2):
            run(["xdotool", "key", "ctrl+q"])
            try:
                code = zorvadi.wait(timeout=WAIT / 2)
                break
            except subprocess.TimeoutExpired:
                code = None
        if code is None:
            problems.append(f"the program did not end on Ctrl+Q (see {client_log})")
        elif code != 0:
            problems.append(f"the program ended with {code} on Ctrl+Q, not 0")
        else:
            say("  ok  Ctrl+Q: the program ended with 0")
        if problems:
            raise Failure("; ".join(problems))
    finally:
        stop(zorvadi, "zorvadi")
        stop(weston, "weston")
        shutil.rmtree(runtime, ignore_errors=True)
    return 0


# --------------------------------------------------------------------------------------------
# Outside the X server: the namespace and the program folder


def main(program_built, resources, desktop_file, work):
    if not only_loopback():
        return 0
    if not os.path.isfile(desktop_file):
        raise Failure(f"there is no menu entry {desktop_file}")
    started = time.monotonic()
    shutil.rmtree(work, ignore_errors=True)
    program = program_folder(work, program_built, resources)
    if os.path.exists(os.path.join(os.path.dirname(program), "TalliboxKeyFile")):
        raise Failure("a key file lies beside the program")
    code = play_under_xvfb(__file__, ["--play", program, desktop_file, work], PLAY_TIMEOUT)
    if code == SKIPPED:
        return 0
    if code != 0:
        raise Failure(f"the play on its X server failed ({code}; see {work})")
    say(f"PASS: Zorvadi on Wayland in {time.monotonic() - started:.1f} s")
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    driver_main(__doc__, play, 3, main, 4)
