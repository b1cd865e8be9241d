#!/usr/bin/env python3
"""End-to-end rounds of Zorvadi on a real X server, played from outside like a pupil would.

run_e2e.sh starts this inside a network namespace of its own (loopback only). It

  1. lays out a program folder of its own (prog/bin/zorvadi_e2e beside any modules of the
     program, prog/Resources linked to the build's Resources), never touching the build's bin/;
  2. asks zorvadi_e2e for the problems it will put (zorvadi_e2e is the real program with the
     problem pickers fed from a fixed sequence instead of the random generator; see
     E2eSeam.cpp), so that it knows every answer;
  3. run 1, with a teacher's key file in prog/bin and tallibox listening with that key file:
     on an X server of its own, sets up a round of 10 simple problems and answers it from the keyboard
     alone, two answers wrong (waiting through the feedback panel for "OK", then Return),
     types a name in the results window and chooses "Again"; plays a whole long-division round
     of 10 the same way (two wrong: Check My Work, Show Correct Answer, Continue, all by
     Return), then a whole round with remainders; plays two more long-division problems (one
     wrong) and ends that round from the File menu; quits with Ctrl+Q. Window titles and
     content sizes are checked at every step, and the program must exit with 0. tallibox must
     have printed the unscrambled record of each of the three finished rounds, with the name,
     the score line and the practice line;
  4. run 2, without a key file: one round of 10 right answers, "Quit" from the keyboard; the
     program exits with 0 and tallibox, still listening, prints nothing.

Every wait has a time limit, and every process started here is ended by its pid.

    e2e_driver.py PROGRAM TALLIBOX RESOURCES WORK_FOLDER     (run by run_e2e.sh)
    e2e_driver.py --play RUN PROGRAM PROBLEMS_FILE LOG       (run on an X server of its own by the above)
"""

import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from desktop import driver_main, Failure, only_loopback, play_under_xvfb, program_folder, run, say, stop  # noqa: E402

GROUP = "e2e-classroom-7"
PLAY_TIMEOUT = 150  # seconds for one whole run on the X server
WAIT = 15  # seconds for a window to appear or change
FEEDBACK_WAIT = 4.6  # "OK" is offered 4 s after a wrong simple answer

SIMPLE_WRONG = {2, 6}  # the 3rd and 7th simple answers are wrong
LONG_WRONG = {1, 8}
REMAINDER_WRONG = {0, 6}
ABANDONED_PLAYED = 2  # problems of the last round, ended from the File menu
ABANDONED_WRONG = {1}


# --------------------------------------------------------------------------------------------
# The problems


class Problem:
    def __init__(self, line):
        f = line.split()
        self.kind = f[0]
        (self.dividend, self.divisor, self.quotient, self.digit1, self.digit2, self.line1,
         self.line2, self.line3, self.line4, self.remainder) = map(int, f[1:])

    def blanks(self):
        """The blanks of the working in Tab order, with the text each must hold."""
        values = [self.digit1, self.line1, self.line2, self.digit2, self.line3, self.line4]
        if self.kind == "longwremainders":
            values.append(self.remainder)
        return [str(v) for v in values]

    def __str__(self):
        return f"{self.dividend} / {self.divisor}"


def draws_of_simple_round(count, wrong):
    # The first problem, then one draw after every right answer (the last one too, never
    # shown) and one after the "OK" of every wrong answer but the last.
    return 1 + sum(1 for i in range(count) if i not in wrong or i < count - 1)


def draws_of_long_round(answered, finished):
    # The first problem, then one draw for every answer that is not the last of the round.
    return 1 + answered - (1 if finished else 0)


def problems(program, plan):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    out = run([program, "--print-problems", plan], timeout=30, env=env)
    return [Problem(line) for line in out.splitlines() if line.strip()]


# --------------------------------------------------------------------------------------------
# The program on screen (on the X server of the play)


class Screen:
    def __init__(self, program, log):
        self.log = open(log, "w")
        env = dict(os.environ, QT_QPA_PLATFORM="xcb")
        env.pop("QT_SCALE_FACTOR", None)
        self.process = subprocess.Popen([program], stdout=self.log, stderr=subprocess.STDOUT, env=env,
                                        cwd=os.path.dirname(program))
        self.menu_bar = None

    def close(self):
        stop(self.process, "zorvadi_e2e")
        self.log.close()

    def windows(self):
        """The program's visible top-level windows: (id, title, width, height, x, y)."""
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                             capture_output=True, text=True, timeout=10).stdout
        found = []
        for wid in out.split():
            try:
                title = run(["xdotool", "getwindowname", wid]).rstrip("\n")
                info = run(["xwininfo", "-id", wid])
            except Failure:
                continue  # gone meanwhile
            value = lambda key: int(re.search(key + r":\s+(-?\d+)", info).group(1))
            if "IsViewable" not in info:
                continue
            found.append((wid, title, value("Width"), value("Height"), value("Absolute upper-left X"),
                          value("Absolute upper-left Y")))
        return found

    def wait_window(self, title, width, height, step):
        """Waits until the program shows exactly one window, with this title and content size."""
        deadline = time.monotonic() + WAIT
        seen = []
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise Failure(f"{step}: the program ended ({self.process.returncode})")
            seen = self.windows()
            if len(seen) == 1:
                wid, t, w, h, x, y = seen[0]
                if self.menu_bar is None and t == title and w == width:
                    self.menu_bar = h - height  # the set-up window, measured once
                    say(f"    menu bar: {self.menu_bar} pixels high")
                if t == title and w == width and h - (self.menu_bar or 0) == height:
                    # Keys go to the window that has the X input focus.
                    run(["xdotool", "windowfocus", "--sync", wid])
                    say(f"  ok  {step}: \"{t}\", content {w} x {h - self.menu_bar}")
                    return seen[0]
            time.sleep(0.1)
        shown = [(t, w, h - (self.menu_bar or 0)) for (_, t, w, h, _, _) in seen]
        raise Failure(f"{step}: expected one window \"{title}\" with content {width} x {height}; "
                      f"the program shows {shown}")

    def content_height(self, wid):
        info = run(["xwininfo", "-id", wid])
        return int(re.search(r"Height:\s+(\d+)", info).group(1)) - self.menu_bar

    def wait_content_height(self, wid, height, step, retry_key=None):
        deadline = time.monotonic() + WAIT
        retry_at = time.monotonic() + 1.5
        while time.monotonic() < deadline:
            if self.content_height(wid) == height:
                return
            if retry_key and time.monotonic() > retry_at:
                # "OK" was not offered yet when Return came (a busy computer runs the
                # feedback's timer late): press it again. A Return too many meets an empty
                # answer field, which does nothing.
                self.key(retry_key)
                retry_at = time.monotonic() + 1.5
            time.sleep(0.05)
        raise Failure(f"{step}: the window's content did not become {height} high "
                      f"(it is {self.content_height(wid)})")

    def key(self, *keys):
        run(["xdotool", "key", "--delay", "30", *keys])

    def type(self, text):
        run(["xdotool", "type", "--delay", "30", text])

    def click(self, x, y):
        run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"])

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], capture_output=True, timeout=20)

    def wait_exit(self, step):
        try:
            code = self.process.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            raise Failure(f"{step}: the program did not end")
        if code != 0:
            raise Failure(f"{step}: the program ended with {code}, not 0")
        say(f"  ok  {step}: the program ended with 0")


def set_up(screen, kind_downs, step, begin=True):
    """The set-up window from the keyboard: the focus starts on the number of problems (10);
    Tab goes to the kind of problem, Down chooses the next kind, Return is "Begin"."""
    screen.wait_window("Zorvadi", 616, 265, step)
    if kind_downs:
        screen.key("Tab", *["Down"] * kind_downs)
    if begin:
        screen.key("Return")


def play_simple_round(screen, feed, wrong, step):
    wid = screen.wait_window("Simple Division Practice", 533, 195, step)[0]
    problem = next(feed)
    for i in range(10):
        is_wrong = i in wrong
        screen.type(str(problem.quotient + 1 if is_wrong else problem.quotient))
        screen.key("Return")
        if is_wrong:
            screen.wait_content_height(wid, 384, f"{step}: wrong answer to {problem}")
            time.sleep(FEEDBACK_WAIT)
            screen.key("Return")
            if i < 9:
                screen.wait_content_height(wid, 195, f"{step}: OK after {problem}", retry_key="Return")
                problem = next(feed)
        else:
            if i < 9:
                time.sleep(0.15)
                if screen.content_height(wid) != 195:
                    raise Failure(f"{step}: the right answer to {problem} was not taken as right")
            problem = next(feed)
    say(f"  ok  {step}: 10 answers typed, {len(wrong)} of them wrong")


def play_long_problems(screen, feed, title, count, wrong, step, finish):
    screen.wait_window(title, 450, 331, step)
    problem = next(feed)
    for i in range(count):
        values = problem.blanks()
        if i in wrong:
            values[1] = str((int(values[1]) + 1) % 10)  # a wrong first product
        for n, v in enumerate(values):
            screen.type(v)
            if n < len(values) - 1:
                screen.key("Tab")
        screen.key("Return")  # Check My Work
        if i in wrong:
            screen.key("Return")  # Show Correct Answer
            screen.key("Return")  # Continue
        if i < count - 1 or not finish:
            problem = next(feed)
    say(f"  ok  {step}: {count} workings typed, {len(wrong)} of them wrong")


def results(screen, height, step):
    return screen.wait_window("Zorvadi Results", 487, height, step)


def play_run1(screen, feed):
    set_up(screen, 0, "set-up window at start")
    play_simple_round(screen, feed, SIMPLE_WRONG, "simple round")
    results(screen, 302, "results of the simple round, name section open")
    screen.type("Ann E2E")
    screen.key("Tab", "Tab", "space")  # past the second Print to "Again"

    set_up(screen, 1, "set-up window after Again")
    play_long_problems(screen, feed, "Long Division ", 10, LONG_WRONG, "long division round", finish=True)
    results(screen, 302, "results of the long division round")
    screen.type("Bo E2E")
    screen.key("Tab", "Tab", "space")

    set_up(screen, 1, "set-up window before the remainders round")
    play_long_problems(screen, feed, "Long Division with Remainders", 10, REMAINDER_WRONG,
                       "round with remainders", finish=True)
    results(screen, 302, "results of the round with remainders")
    screen.type("Cy E2E")
    screen.key("Tab", "Tab", "space")

    # Down from "Long with Remainders" is no choice: Up goes back to "Long Division".
    screen.wait_window("Zorvadi", 616, 265, "set-up window before the abandoned round")
    screen.key("Tab", "Up", "Return")
    play_long_problems(screen, feed, "Long Division ", ABANDONED_PLAYED, ABANDONED_WRONG, "abandoned round",
                       finish=False)
    # End This Round: a click on the File menu, then its first item from the keyboard.
    wid, _, _, _, x, y = screen.windows()[0]
    screen.click(x + 18, y + screen.menu_bar // 2)
    time.sleep(0.4)
    screen.key("Down", "Return")
    set_up(screen, 0, "set-up window after End This Round", begin=False)
    screen.key("ctrl+q")
    screen.wait_exit("Ctrl+Q")


def play_run2(screen, feed):
    set_up(screen, 0, "set-up window at start")
    play_simple_round(screen, feed, set(), "simple round without a key file")
    results(screen, 197, "results, short: no name section without a key file")
    screen.key("Tab", "Tab", "space")  # from "Print" past "Again" to "Quit"
    screen.wait_exit("Quit")


def play(run_name, program, problems_file, log):
    with open(problems_file) as f:
        feed = iter([Problem(line) for line in f if line.strip()])
    screen = Screen(program, log)
    try:
        (play_run1 if run_name == "run1" else play_run2)(screen, feed)
    except Exception as e:
        screen.screenshot(log + ".png")
        say(f"FAIL: {e} (screen: {log}.png, program output: {log})")
        return 1
    finally:
        screen.close()
    return 0


# --------------------------------------------------------------------------------------------
# Outside the X server: the namespace, the program folder, tallibox


def start_tallibox(tallibox, args, work, name):
    out = open(os.path.join(work, name + ".out"), "w")
    err = open(os.path.join(work, name + ".err"), "w")
    process = subprocess.Popen([tallibox, *args], stdout=out, stderr=err)
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        with open(err.name) as e:
            if "listening" in e.read():
                return process, out.name
        if process.poll() is not None:
            break
        time.sleep(0.05)
    stop(process, "tallibox")
    with open(err.name) as e:
        raise Failure(f"tallibox did not start listening: {e.read().strip()}")


def records(path, expected, wait):
    """The lines tallibox printed, once there are `expected` of them or the time is up."""
    deadline = time.monotonic() + wait
    while True:
        with open(path) as f:
            lines = [line.rstrip("\n") for line in f if line.strip()]
        if len(lines) >= expected or time.monotonic() > deadline:
            return lines
        time.sleep(0.1)


def play_under_x(run_name, program, problems_file, work):
    log = os.path.join(work, run_name + ".log")
    say(f"{run_name}: playing on an X server of its own")
    try:
        code = play_under_xvfb(__file__, ["--play", run_name, program, problems_file, log], PLAY_TIMEOUT)
    except Failure as e:
        raise Failure(f"{run_name} {e}")
    if code != 0:
        raise Failure(f"{run_name} failed under X (see {log})")


def check_record(line, name, score_line, practice_line):
    for piece in (f"{name},Zorvadi 3.3,", score_line + " " + practice_line + " Your time was "):
        if piece not in line:
            raise Failure(f"tallibox printed {line!r}, which lacks {piece!r}")
    say(f"  ok  tallibox: {line}")


def main(program_built, tallibox, resources, work):
    if not only_loopback():
        return 0

    started = time.monotonic()
    shutil.rmtree(work, ignore_errors=True)
    # The key file goes into the program folder's bin/, never into the build's.
    program = program_folder(work, program_built, resources, "zorvadi_e2e")
    prog_bin = os.path.dirname(program)

    simple1 = draws_of_simple_round(10, SIMPLE_WRONG)
    long1 = draws_of_long_round(10, finished=True)
    remainders1 = draws_of_long_round(10, finished=True)
    abandoned1 = draws_of_long_round(ABANDONED_PLAYED, finished=False)
    plan1 = f"simple:{simple1},long:{long1},longwremainders:{remainders1},long:{abandoned1}"
    problems1 = os.path.join(work, "problems1.txt")
    with open(problems1, "w") as f:
        f.write("\n".join(f"{p.kind} {p.dividend} {p.divisor} {p.quotient} {p.digit1} {p.digit2} {p.line1} "
                          f"{p.line2} {p.line3} {p.line4} {p.remainder}" for p in problems(program, plan1)))
    problems2 = os.path.join(work, "problems2.txt")
    with open(problems2, "w") as f:
        f.write("\n".join(f"{p.kind} {p.dividend} {p.divisor} {p.quotient} 0 0 0 0 0 0 0"
                          for p in problems(program, f"simple:{draws_of_simple_round(10, set())}")))
    say(f"problems: {plan1} for run 1, simple ones for run 2")

    key_file = os.path.join(prog_bin, "TalliboxKeyFile")
    with open(key_file, "w") as f:
        f.write(f"Zorvadi key file for the end-to-end test\n{GROUP}\n")
    collector = None
    try:
        collector, output = start_tallibox(tallibox, ["--key-file", key_file], work, "tallibox1")
        play_under_x("run1", program, problems1, work)
        lines = records(output, 3, wait=5)
        if len(lines) != 3:
            raise Failure(f"tallibox printed {len(lines)} records for 3 finished rounds: {lines}")
        check_record(lines[0], "Ann E2E", "You scored 8 out of 10 questions", "practicing simple division.")
        check_record(lines[1], "Bo E2E", "You scored 8 out of 10 questions",
                     "practicing long division with no remainders.")
        check_record(lines[2], "Cy E2E", "You scored 8 out of 10 questions", "practicing long division with remainders.")
        stop(collector, "tallibox")

        os.remove(key_file)
        collector, output = start_tallibox(tallibox, ["--group", GROUP], work, "tallibox2")
        play_under_x("run2", program, problems2, work)
        lines = records(output, 1, wait=2)
        if lines:
            raise Failure(f"without a key file a round was reported: {lines}")
        say("  ok  tallibox: nothing received from the round played without a key file")
    finally:
        stop(collector, "tallibox")

    say(f"PASS: end-to-end rounds in {time.monotonic() - started:.1f} s")
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    driver_main(__doc__, play, 4, main, 4)
