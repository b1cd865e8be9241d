#!/usr/bin/env python3
"""Monkey test: the real program, on a real X server, gets a long random stream of input.

run_monkey.sh starts this inside a network namespace of its own (loopback only). It lays out a
program folder of its own (a copy of the program, no key file, so reporting stays off) and runs
the stream on an X server of its own:

  * clicks at random points inside the program's windows (never on the results window's
    "Quit", which would end the program early);
  * key presses: digits, letters, Return, Tab, Escape, into a program window chosen at random;
  * menu commands, by clicking "File" or "Help" in a window's menu bar and then an item of the
    menu that opens ("End This Round", "Zorvadi Help", "About Zorvadi", "Educational Goals";
    never "Quit Zorvadi");
  * and at the end Ctrl+Q.

Between steps it checks that the program still runs and shows exactly one window of the round's
flow (the set-up window, one of the three drill windows, or the results window), and at the end
that it exited with 0.

The print dialog ("Print" on the results window) is modal and would hold every other window:
whenever a window titled "Print" is visible (or any other window the program did not make
itself), the monkey gives it the focus and presses Escape, which cancels printing.

The stream is random but seeded: the seed is printed first, and MONKEY_SEED=<seed> plays the
same stream again (timing may still differ a little). MONKEY_SECONDS sets how long it plays.

    monkey.py PROGRAM RESOURCES WORK_FOLDER          (run by run_monkey.sh)
    monkey.py --play PROGRAM LOG SEED SECONDS         (run on an X server of its own by the above)
"""

import os
import random
import re
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from desktop import Failure, only_loopback, play_under_xvfb, program_folder, run, say  # noqa: E402

SETTLE = 10.0  # seconds the window flow may take to settle after a step (a busy computer is slow)
MENU_BAR = 19  # pixels of the menu bar above each window's content (measured at start)
SET_UP_HEIGHT = 265  # content height of the set-up window

# The windows of a round's flow, by title and content width: exactly one is open at any time.
FLOW = {
    ("Zorvadi", 616): "chooseLevel",  # the set-up window has no title of its own
    ("Simple Division Practice", 533): "MainWindow",
    ("Long Division ", 450): "MainWindow2",
    ("Long Division with Remainders", 450): "MainWindow3",
    ("Zorvadi Results", 487): "EndGame",
}
# The program's other windows (each has a menu bar, like those of the flow).
OWN = {"About", "Help", "Educational Goals", "Tips for Long Division Practice", "Tips"}
# The results window's "Quit" button, in content coordinates: not clicked until the end.
RESULTS_QUIT = (342, 151, 92, 31)
# Buttons a keen monkey presses, in content coordinates: "Begin"; "Enter" and "OK"; "Check My
# Work", "Show Correct Answer" and "Tip"; "Print", "Again" and the second "Print" (never "Quit").
BUTTONS = {
    "chooseLevel": [(419, 212, 167, 31)],
    "MainWindow": [(360, 123, 90, 28), (360, 324, 90, 28)],
    "MainWindow2": [(210, 128, 185, 24), (210, 223, 185, 24), (42, 295, 30, 18)],
    "MainWindow3": [(234, 136, 185, 24), (234, 230, 185, 24), (32, 293, 30, 18)],
    "EndGame": [(52, 151, 92, 31), (197, 151, 92, 31), (342, 263, 92, 31), (342, 263, 92, 31)],
}

# Mostly what a pupil types (digits, Return, Tab), some letters, now and then Escape.
KEYS = ([str(d) for d in range(10)] * 5 + ["Return"] * 20 + ["Tab"] * 12 + ["Escape"] * 3 +
        [chr(c) for c in range(ord("a"), ord("z") + 1)] * 1)
# A top-level window in "xwininfo -root -tree": id, title, size, and (last) its place on the screen.
TREE_LINE = re.compile(r'^\s*(0x[0-9a-f]+) (?:"(.*)"|\(has no name\)):.*\s(\d+)x(\d+)\+-?\d+\+-?\d+'
                       r'\s+\+(-?\d+)\+(-?\d+)\s*$')


class Window:
    def __init__(self, wid, title, width, height, x, y, popup):
        self.wid, self.title, self.width, self.height, self.x, self.y, self.popup = (
            wid, title, width, height, x, y, popup)

    def flow(self):
        return None if self.popup else FLOW.get((self.title, self.width))

    def has_menu_bar(self):
        return not self.popup and (self.flow() is not None or self.title in OWN)

    def __repr__(self):
        return f"{self.title!r} {self.width}x{self.height}{' popup' if self.popup else ''}"


class Monkey:
    def __init__(self, program, log, seed):
        self.random = random.Random(seed)
        self.log = open(log, "w")
        env = dict(os.environ, QT_QPA_PLATFORM="xcb")
        env.pop("QT_SCALE_FACTOR", None)
        self.process = subprocess.Popen([program], stdout=self.log, stderr=subprocess.STDOUT, env=env,
                                        cwd=os.path.dirname(program))
        self.counts = {"click": 0, "key": 0, "burst": 0, "press": 0, "menu": 0, "menu item": 0}
        self.escapes = {}  # Escape presses per window not of the program's own making
        self.foreign = []  # titles of those windows (the print dialog: "Print")
        self.current = None
        self.path = []  # the windows of the flow, in the order they came
        self.popup_ids = {}

    def close(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(timeout=5)
        self.log.close()

    def alive(self, step):
        code = self.process.poll()
        if code is not None:
            raise Failure(f"{step}: the program ended with {code}")

    def windows(self):
        """The program's visible windows, from two calls whatever their number."""
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                             capture_output=True, text=True, timeout=10).stdout
        visible = {int(wid) for wid in out.split()}
        tree = run(["xwininfo", "-root", "-tree"])
        found = []
        for line in tree.splitlines():
            m = TREE_LINE.match(line)
            if not m or int(m.group(1), 16) not in visible:
                continue
            wid = str(int(m.group(1), 16))
            if wid not in self.popup_ids:  # whether X manages the window never changes
                info = subprocess.run(["xwininfo", "-id", wid], capture_output=True, text=True, timeout=10)
                self.popup_ids[wid] = "Override Redirect State: yes" in info.stdout
            found.append(Window(wid, m.group(2) or "", int(m.group(3)), int(m.group(4)), int(m.group(5)),
                                int(m.group(6)), self.popup_ids[wid]))
        return found

    def settled_flow(self, step):
        """Waits for the flow to show exactly one window; returns all windows then."""
        deadline = time.monotonic() + SETTLE
        while True:
            self.alive(step)
            shown = self.windows()
            flow = [w for w in shown if w.flow()]
            if len(flow) == 1:
                if flow[0].flow() != self.current:
                    self.current = flow[0].flow()
                    self.path.append(self.current)
                return shown
            if time.monotonic() > deadline:
                raise Failure(f"{step}: {len(flow)} windows of the round's flow are open: {shown}")
            time.sleep(0.05)

    def focus(self, window):
        run(["xdotool", "windowfocus", window.wid], check=False)

    def close_foreign(self, shown):
        """Cancels the print dialog (and any other window the program did not make itself)."""
        for w in shown:
            # A message box of the program's own is titled "Zorvadi"; the monkey answers it.
            if w.popup or w.has_menu_bar() or w.title == "Zorvadi":
                continue
            self.escapes[w.wid] = self.escapes.get(w.wid, 0) + 1
            if self.escapes[w.wid] > 10:
                raise Failure(f"the window {w} does not close with Escape")
            if self.escapes[w.wid] == 1:
                self.foreign.append(w.title)
            self.focus(w)
            run(["xdotool", "key", "Escape"], check=False)
            time.sleep(0.2)
            return True
        return False

    def click(self, shown):
        targets = [w for w in shown if not w.popup and not w.title.startswith("Print")]
        if not targets:
            return
        w = self.random.choice(targets)
        top = MENU_BAR if w.has_menu_bar() else 0
        if w.height <= top + 1:
            return
        x, y = self.random.randrange(w.width), self.random.randrange(top, w.height)
        if w.flow() == "EndGame":
            qx, qy, qw, qh = RESULTS_QUIT
            if qx - 2 <= x < qx + qw + 2 and qy - 2 <= y - top < qy + qh + 2:
                return
        run(["xdotool", "mousemove", str(w.x + x), str(w.y + y), "click", "1"], check=False)
        self.counts["click"] += 1

    def key(self, shown):
        targets = [w for w in shown if not w.popup]
        if targets and self.random.random() < 0.5:
            self.focus(self.random.choice(targets))
        run(["xdotool", "key", self.random.choice(KEYS)], check=False)
        self.counts["key"] += 1

    def burst(self, shown):
        """A run of keys as a pupil types them into the window of the flow: a guess and Return in
        the simple drill, digits and Tab through the blanks and then Return in the long-division
        drills, a name and Return in the results window; so that rounds get finished."""
        flow = [w for w in shown if w.flow()]
        if flow and self.random.random() < 0.8:
            self.focus(flow[0])
        kind = flow[0].flow() if flow else None
        digits = lambda: [str(self.random.randrange(10)) for _ in range(self.random.randint(1, 2))]
        if kind == "MainWindow":
            keys = digits()
        elif kind in ("MainWindow2", "MainWindow3"):
            keys = []
            for _ in range(self.random.randint(1, 9)):
                keys += digits() + ["Tab"]
        elif kind == "EndGame":
            keys = [self.random.choice("abcdefghijklmnopqrstuvwxyz") for _ in range(self.random.randint(0, 6))]
        else:
            keys = [self.random.choice(KEYS) for _ in range(self.random.randint(1, 4))]
        keys.append("Return" if self.random.random() < 0.85 else self.random.choice(KEYS))
        run(["xdotool", "key", "--delay", "15", *keys], check=False)
        self.counts["burst"] += 1

    def press(self, shown):
        """A click on one of the buttons a pupil would press in the window of the flow."""
        flow = [w for w in shown if w.flow()]
        if not flow:
            return
        w = flow[0]
        x, y, width, height = self.random.choice(BUTTONS[w.flow()])
        run(["xdotool", "mousemove", str(w.x + x + width // 2), str(w.y + MENU_BAR + y + height // 2), "click", "1"],
            check=False)
        self.counts["press"] += 1

    def popups(self):
        return [w for w in self.windows() if w.popup]

    def menu(self, shown):
        bars = [w for w in shown if w.has_menu_bar()]
        if not bars:
            return
        w = self.random.choice(bars)
        title_x = 20 if self.random.random() < 0.35 else 55  # "File", "Help"
        run(["xdotool", "mousemove", str(w.x + title_x), str(w.y + MENU_BAR // 2), "click", "1"], check=False)
        self.counts["menu"] += 1
        deadline = time.monotonic() + 1.0
        menus = []
        while time.monotonic() < deadline and not menus:
            time.sleep(0.05)
            menus = [p for p in self.popups() if p.height > 30]
        if len(menus) == 1:
            menu = menus[0]
            items = round((menu.height - 4) / 20.5)
            # File holds "End This Round" and "Quit Zorvadi": only the first is chosen, and not
            # every time (it ends the round). Help's three items may all be chosen.
            choices = {2: [0], 3: [0, 1, 2]}.get(items, [])
            if choices and (items == 3 or self.random.random() < 0.4):
                item = self.random.choice(choices)
                item_height = (menu.height - 4) / items
                run(["xdotool", "mousemove", str(menu.x + 30), str(int(menu.y + 2 + (item + 0.5) * item_height)),
                     "click", "1"], check=False)
                self.counts["menu item"] += 1
                time.sleep(0.1)
        if self.popups():
            self.leave_menus()

    def leave_menus(self):
        """Closes an open menu with Escape, and with a second Escape leaves the menu bar too:
        after the first, the menu bar still has the keyboard, and Return would open the File
        menu on "Quit Zorvadi" (the only item enabled outside a round)."""
        run(["xdotool", "key", "Escape"], check=False)
        time.sleep(0.1)
        run(["xdotool", "key", "Escape"], check=False)

    def play(self, seconds):
        global MENU_BAR
        shown = self.settled_flow("start")
        MENU_BAR = [w for w in shown if w.flow()][0].height - SET_UP_HEIGHT
        say(f"  the menu bar is {MENU_BAR} pixels high")
        step = 0
        end = time.monotonic() + seconds
        mood, mood_ends = "wild", 0
        while time.monotonic() < end:
            step += 1
            name = f"step {step}"
            shown = self.settled_flow(name)
            if self.close_foreign(shown):
                continue
            if any(w.popup for w in shown):  # a menu left open: closed before anything else
                self.leave_menus()
                continue
            # The monkey has moods: wild (clicks and keys anywhere, menus) and, for a while now and
            # then, keen (typing into the round's window), so that rounds also get finished.
            if step >= mood_ends:
                mood = "keen" if self.random.random() < 0.7 else "wild"
                mood_ends = step + self.random.randint(15, 60)
            roll = self.random.random()
            if mood == "keen":
                if roll < 0.75:
                    self.burst(shown)
                elif roll < 0.90:
                    self.press(shown)
                else:
                    self.click([w for w in shown if w.flow()])
            elif roll < 0.45:
                self.click(shown)
            elif roll < 0.80:
                self.key(shown)
            elif roll < 0.90:
                self.burst(shown)
            else:
                self.menu(shown)
            time.sleep(self.random.choice([0.02, 0.05, 0.1]))
        say(f"  {step} steps: {self.counts}")
        say(f"  the flow went: {' > '.join(self.path)}")
        say(f"  closed with Escape: {self.foreign or 'nothing'}")

        # The end: dialogs away (a modal one would hold the shortcut), then Ctrl+Q.
        for attempt in range(20):
            shown = self.settled_flow("before Ctrl+Q")
            if self.close_foreign(shown):
                continue
            modal = [w for w in shown if not w.popup and w.title == "Zorvadi" and not w.flow()]
            if modal or any(w.popup for w in shown):
                self.focus((modal or shown)[0])
                run(["xdotool", "key", "Escape"], check=False)
                time.sleep(0.2)
                continue
            break
        flow = [w for w in shown if w.flow()][0]
        self.focus(flow)
        time.sleep(0.1)
        run(["xdotool", "key", "ctrl+q"], check=False)
        try:
            code = self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            raise Failure("Ctrl+Q: the program did not end")
        if code != 0:
            raise Failure(f"Ctrl+Q: the program ended with {code}, not 0")
        say("  ok  Ctrl+Q: the program ended with 0")


def play(program, log, seed, seconds):
    monkey = Monkey(program, log, seed)
    try:
        monkey.play(seconds)
    except Exception as e:
        subprocess.run(["import", "-window", "root", log + ".png"], capture_output=True, timeout=20)
        say(f"FAIL: {e} (seed {seed}; screen: {log}.png, program output: {log})")
        monkey.close()
        with open(log) as f:
            tail = f.read()[-4000:]
        say("program output ends:\n" + tail)
        return 1
    monkey.close()
    return 0


def main(program_built, resources, work):
    if not only_loopback():
        return 0
    seed = int(os.environ.get("MONKEY_SEED") or time.time_ns() % 1_000_000_007)
    seconds = float(os.environ.get("MONKEY_SECONDS") or 75)
    say(f"monkey seed {seed}, {seconds:g} s (replay: MONKEY_SEED={seed} ctest -L monkey)")

    shutil.rmtree(work, ignore_errors=True)
    # The program's own folder, with no key file, so nothing is ever reported.
    program = program_folder(work, program_built, resources)

    # A home of its own (a certificate "printed" to a file lands there), and links open nothing:
    # xdg-open only notes the address.
    home = os.path.join(work, "home")
    fake_bin = os.path.join(work, "fake-bin")
    os.makedirs(home)
    os.makedirs(fake_bin)
    opener = os.path.join(fake_bin, "xdg-open")
    with open(opener, "w") as f:
        f.write(f'#!/bin/sh\necho "$@" >> "{work}/links-opened.txt"\n')
    os.chmod(opener, 0o755)
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_RUNTIME_DIR=home, PATH=fake_bin + os.pathsep + os.environ.get("PATH", ""),
               DBUS_SESSION_BUS_ADDRESS="unix:path=" + os.path.join(work, "no-bus"))
    os.chmod(home, 0o700)

    log = os.path.join(work, "zorvadi.log")
    limit = seconds + 120
    try:
        code = play_under_xvfb(__file__, ["--play", program, log, str(seed), str(seconds)], limit, env)
    except Failure as e:
        say(f"FAIL: the monkey {e} (seed {seed})")
        return 1
    if code != 0:
        say(f"FAIL: seed {seed}; replay with MONKEY_SEED={seed}")
        return 1
    say(f"ok: seed {seed}")
    return 0


if __name__ == "__main__":
    if len(sys.argv) == 6 and sys.argv[1] == "--play":
        sys.exit(play(sys.argv[2], sys.argv[3], int(sys.argv[4]), float(sys.argv[5])))
    if len(sys.argv) == 4:
        sys.exit(main(*sys.argv[1:]))
    sys.exit(__doc__)
