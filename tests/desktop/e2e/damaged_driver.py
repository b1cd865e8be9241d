#!/usr/bin/env python3
"""Damaged sound and help files on a real X server: the program never hangs on them.

run_damaged.sh starts this inside a network namespace of its own (loopback only). For each case
it lays out a program folder of its own (a copy of the program, no key file) whose Resources
folder holds links to the build's files with one or two damaged files put in their place; the
build's Resources folder is never touched. Then, on one X server of its own, each case runs the real
program and drives it from outside:

  * a damaged beep (the generator's beepSnd.wav less its last byte, cut in half, declaring 4 GB
    of data, or empty): "Begin" plays the beep and opens the drill window, a wrong answer plays a
    second sound and opens the feedback panel, and Ctrl+Q ends the program;
  * a damaged help text (one line of 1 MB, 8 MB or 50 MB, or 1 MB of binary bytes, as the opening
    text and as "General Information"): F1 opens the Help window, whose text area must show text,
    a click shows "General Information", the Help menu opens the Educational Goals window, whose
    text must show too, and Ctrl+Q ends the program.

Each of these steps must be done within LIMIT seconds; the time each took is printed. These are
hang detectors, not measures: the limit is generous for a busy computer, and far below a hang.
The program must end with 0. Every process started here is ended by its pid.

    damaged_driver.py PROGRAM RESOURCES WORK_FOLDER         (run by run_damaged.sh)
    damaged_driver.py --play CASES_FILE                     (run on an X server of its own by the above)
"""

import json
import os
import random
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from desktop import driver_main, Failure, only_loopback, play_under_xvfb, program_folder, run, say, stop  # noqa: E402

LIMIT = 5.0  # seconds a step may take before it counts as a hang
START_WAIT = 30.0  # seconds for the first window (start-up is not what is tested here)
PLAY_TIMEOUT = 300  # seconds for every case together on the X server
SET_UP = ("Zorvadi", 616, 265)  # title, content width and height
DRILL = ("Simple Division Practice", 533)
DRILL_FEEDBACK_HEIGHT = 384  # the drill's content with the feedback panel open
HELP_TEXT = (211, 18, 460, 240)  # inside the Help window's text area, content coordinates
GOALS_TEXT = (12, 12, 520, 240)  # inside the Educational Goals window's text area
GENERAL_INFORMATION = (60, 42)  # the first section link of the Help window

MB = 1 << 20


# --------------------------------------------------------------------------------------------
# The damaged files


def generator_beep(resources):
    with open(os.path.join(resources, "beepSnd.wav"), "rb") as f:
        return f.read()


def sound_cases(resources):
    beep = generator_beep(resources)
    if beep[36:40] != b"data":
        raise Failure("the generator's beep has no data chunk where it is expected")
    huge = bytearray(beep)
    huge[4:8] = (0xFFFFFFF8).to_bytes(4, "little")
    huge[40:44] = (0xFFFFFFF0).to_bytes(4, "little")
    return [
        ("beep less its last byte", beep[:-1]),
        ("beep cut in half", beep[:len(beep) // 2]),
        ("beep declaring 4 GB of data", bytes(huge)),
        ("beep of zero length", b""),
    ]


def one_line(size, piece):
    return (piece * (size // len(piece) + 1))[:size]


def help_cases():
    noise = random.Random(11)
    return [
        ("help text of 1 MB in one line of words", lambda: [one_line(MB, b"divide ")]),
        ("help text of 8 MB in one line without a blank", lambda: [one_line(8 * MB, b"q")]),
        ("help text of 50 MB in one line without a blank", lambda: [one_line(MB, b"r")] * 50),
        ("help text of 1 MB of binary bytes", lambda: [noise.randbytes(MB)]),
    ]


def overlay(built, folder, replaced):
    """A Resources folder of links to the build's files, with REPLACED (name: path of the file
    to use instead) put in their place."""
    os.makedirs(folder)
    for name in os.listdir(built):
        target = replaced.get(name, os.path.join(os.path.abspath(built), name))
        os.symlink(target, os.path.join(folder, name))


def lay_out(program_built, resources, work):
    cases = []
    for n, (name, data) in enumerate(sound_cases(resources)):
        folder = os.path.join(work, f"sound{n}")
        os.makedirs(folder)
        damaged = os.path.join(folder, "beepSnd.wav")
        with open(damaged, "wb") as f:
            f.write(data)
        overlay(resources, os.path.join(folder, "resources"), {"beepSnd.wav": damaged})
        cases.append({"name": name, "kind": "sound",
                      "program": program_folder(folder, program_built, os.path.join(folder, "resources"))})
    for n, (name, parts) in enumerate(help_cases()):
        folder = os.path.join(work, f"help{n}")
        os.makedirs(folder)
        damaged = os.path.join(folder, "damaged.txt")
        with open(damaged, "wb") as f:
            for part in parts():
                f.write(part)
        overlay(resources, os.path.join(folder, "resources"),
                {"ReadMeFirstMac0.txt": damaged, "ReadMeFirstMac1.txt": damaged})
        cases.append({"name": name, "kind": "help",
                      "program": program_folder(folder, program_built, os.path.join(folder, "resources"))})
    return cases


# --------------------------------------------------------------------------------------------
# The program on screen (on the X server of the play)


def shows_text(wid, region, menu_bar):
    """Whether the region (content coordinates) of the window shows dark text on white: a
    window not painted yet shows neither."""
    shot = subprocess.run(["import", "-window", wid, "ppm:-"], capture_output=True, timeout=20).stdout
    # A binary PPM: "P6", width, height, the largest value, then RGB bytes.
    fields, at = [], 0
    while len(fields) < 4:
        while shot[at:at + 1].isspace():
            at += 1
        end = at
        while not shot[end:end + 1].isspace():
            end += 1
        fields.append(shot[at:end])
        at = end
    if fields[0] != b"P6":
        return False
    width, height = int(fields[1]), int(fields[2])
    pixels = shot[at + 1:]
    x0, y0, w, h = region
    y0 += menu_bar
    dark = white = 0
    for y in range(y0, min(y0 + h, height), 2):
        row = pixels[3 * (y * width + x0):3 * (y * width + min(x0 + w, width))]
        for i in range(0, len(row), 6):
            level = row[i] + row[i + 1] + row[i + 2]
            if level < 3 * 100:
                dark += 1
            elif level > 3 * 235:
                white += 1
    total = (w // 2) * (h // 2)
    return white > total * 0.3 and dark > total * 0.003


class Program:
    def __init__(self, program, log):
        self.log = open(log, "w")
        env = dict(os.environ, QT_QPA_PLATFORM="xcb")
        env.pop("QT_SCALE_FACTOR", None)
        self.process = subprocess.Popen([program], stdout=self.log, stderr=subprocess.STDOUT, env=env,
                                        cwd=os.path.dirname(program))
        self.menu_bar = 0

    def close(self):
        stop(self.process, "zorvadi")
        self.log.close()

    def window(self, title, width=None):
        """The program's visible window of that title (and content width): (id, width, height,
        x, y), or None."""
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                             capture_output=True, text=True, timeout=10).stdout
        for wid in out.split():
            try:
                if run(["xdotool", "getwindowname", wid]).rstrip("\n") != title:
                    continue
                geometry = run(["xdotool", "getwindowgeometry", "--shell", wid])
            except Failure:
                continue  # gone meanwhile
            g = dict(line.split("=", 1) for line in geometry.split())
            if width is None or int(g["WIDTH"]) == width:
                return wid, int(g["WIDTH"]), int(g["HEIGHT"]), int(g["X"]), int(g["Y"])
        return None

    def alive(self, step):
        if self.process.poll() is not None:
            raise Failure(f"{step}: the program ended ({self.process.returncode})")

    def within(self, limit, step, ready):
        """Waits until ready() gives something other than None or False; returns it and the
        seconds it took. Past LIMIT seconds the step has hung."""
        started = time.monotonic()
        while True:
            self.alive(step)
            found = ready()
            took = time.monotonic() - started
            if found:
                return found, took
            if took > limit:
                raise Failure(f"{step}: not done after {limit:g} s")
            time.sleep(0.05)

    def focus(self, wid):
        run(["xdotool", "windowfocus", "--sync", wid])

    def key(self, *keys):
        run(["xdotool", "key", "--delay", "30", *keys])

    def click(self, x, y):
        run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"])

    def set_up(self):
        title, width, height = SET_UP
        window, _ = self.within(START_WAIT, "the set-up window at start", lambda: self.window(title, width))
        self.menu_bar = window[2] - height
        self.focus(window[0])
        return window

    def quit(self, wid):
        self.focus(wid)
        started = time.monotonic()
        self.key("ctrl+q")
        try:
            code = self.process.wait(timeout=LIMIT)
        except subprocess.TimeoutExpired:
            raise Failure(f"Ctrl+Q: the program had not ended after {LIMIT:g} s")
        if code != 0:
            raise Failure(f"Ctrl+Q: the program ended with {code}, not 0")
        return time.monotonic() - started


def step_done(case, step, took):
    say(f"  ok  {case}: {step} in {took:.2f} s")


def play_sound_case(p, case):
    p.set_up()
    p.key("Return")  # Begin: the (damaged) beep
    drill, took = p.within(LIMIT, "Begin", lambda: p.window(*DRILL))
    step_done(case, "Begin opened the drill window", took)
    p.focus(drill[0])
    p.key("9", "9", "9", "9", "9", "Return")  # a wrong answer: the second sound
    _, took = p.within(LIMIT, "a wrong answer",
                       lambda: (w := p.window(*DRILL)) and w[2] - p.menu_bar == DRILL_FEEDBACK_HEIGHT)
    step_done(case, "a wrong answer opened the feedback panel", took)
    step_done(case, "Ctrl+Q ended the program with 0", p.quit(drill[0]))


def play_help_case(p, case):
    p.set_up()
    started = time.monotonic()
    p.key("F1")
    help_window, _ = p.within(LIMIT, "F1", lambda: p.window("Help"))
    p.within(LIMIT - (time.monotonic() - started), "the opening text",
             lambda: shows_text(help_window[0], HELP_TEXT, p.menu_bar))
    step_done(case, "F1 opened the Help window showing the opening text", time.monotonic() - started)

    wid, _, _, x, y = help_window
    started = time.monotonic()
    p.click(x + GENERAL_INFORMATION[0], y + p.menu_bar + GENERAL_INFORMATION[1])
    # Help > Educational Goals, the menu's last item; it opens only once the section is shown.
    p.click(x + 55, y + p.menu_bar // 2)
    time.sleep(0.3)
    p.key("Up", "Return")
    goals, _ = p.within(LIMIT, "General Information, then Educational Goals",
                        lambda: p.window("Educational Goals"))
    p.within(LIMIT - (time.monotonic() - started), "the goals text",
             lambda: shows_text(goals[0], GOALS_TEXT, p.menu_bar))
    step_done(case, "General Information shown, then the Educational Goals window with its text",
              time.monotonic() - started)
    step_done(case, "Ctrl+Q ended the program with 0", p.quit(goals[0]))


def play(cases_file):
    with open(cases_file) as f:
        cases = json.load(f)
    failed = []
    for case in cases:
        log = os.path.join(os.path.dirname(os.path.dirname(case["program"])), "zorvadi.log")
        say(f"{case['name']}:")
        p = Program(case["program"], log)
        try:
            (play_sound_case if case["kind"] == "sound" else play_help_case)(p, case["name"])
        except Exception as e:
            subprocess.run(["import", "-window", "root", log + ".png"], capture_output=True, timeout=20)
            say(f"FAIL: {case['name']}: {e} (screen: {log}.png, program output: {log})")
            failed.append(case["name"])
        finally:
            p.close()
    if failed:
        say(f"FAIL: {len(failed)} of {len(cases)} cases: {', '.join(failed)}")
        return 1
    return 0


# --------------------------------------------------------------------------------------------
# Outside the X server


def main(program_built, resources, work):
    if not only_loopback():
        return 0
    started = time.monotonic()
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    cases = lay_out(program_built, resources, work)
    cases_file = os.path.join(work, "cases.json")
    with open(cases_file, "w") as f:
        json.dump(cases, f)

    # A home of its own, and no session bus, as for the monkey.
    home = os.path.join(work, "home")
    os.makedirs(home, mode=0o700)
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_RUNTIME_DIR=home,
               DBUS_SESSION_BUS_ADDRESS="unix:path=" + os.path.join(work, "no-bus"))
    say(f"{len(cases)} cases laid out; playing on an X server of its own")
    code = play_under_xvfb(__file__, ["--play", cases_file], PLAY_TIMEOUT, env)
    if code != 0:
        raise Failure(f"see the lines above; the program folders are kept in {work}")
    say(f"PASS: damaged files in {time.monotonic() - started:.1f} s")
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    driver_main(__doc__, play, 1, main, 3)
