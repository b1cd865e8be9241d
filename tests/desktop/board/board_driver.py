#!/usr/bin/env python3
"""The teacher's class board and Zorvadi on one real X server, played from outside.

run_board.sh starts this inside a network namespace of its own (loopback only). It

  1. lays out a program folder for zorvadi_e2e (the real program with its problems from a fixed
     feed, see ../e2e/E2eSeam.cpp) with a teacher's key file beside it, and gives the board the
     same key file; the board's settings and its store (the default SQLite file in the data
     folder) live in the work folder;
  2. on an X server of its own, starts tallibox-board and waits for its window, then plays one
     round of 10 simple problems in Zorvadi from the keyboard, two of them wrong, types the name
     "Ann E2E" and chooses "Again" (the report goes out as the results window closes), and quits
     Zorvadi with Ctrl+Q;
  3. exports the board's Today view as CSV from the keyboard (Ctrl+E, the file's path typed into
     the file dialog) until the pupil's row is there, and checks it: the name, the computer,
     one round, simple division, "8 of 10 (80 %)";
  4. takes a screenshot of each view (Ctrl+1 to Ctrl+4) into the screens folder, and quits the
     board with Ctrl+Q, which must end it with 0;
  5. checks the store: the round's sealed detail (the key file has a class passphrase, so
     Zorvadi sends the detail, three times, in place of the plain score report), once, with its
     ten problems, two of them wrong.

    board_driver.py PROGRAM BOARD RESOURCES WORK_FOLDER SCREENS_FOLDER      (run by run_board.sh)
    board_driver.py --play PROGRAM BOARD KEY_FILE PROBLEMS WORK_FOLDER SCREENS_FOLDER
"""

import csv
import os
import shutil
import socket
import sqlite3
import subprocess
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "support"))
sys.path.insert(0, os.path.join(here, "..", "e2e"))
from desktop import driver_main, Failure, only_loopback, play_under_xvfb, program_folder, run, say, stop  # noqa: E402
from e2e_driver import (Problem, Screen, draws_of_simple_round, play_simple_round, problems,  # noqa: E402
                        results, set_up)

GROUP = "e2e-board-class"
PASSPHRASE = "a passphrase for the board test"
PLAY_TIMEOUT = 150
WAIT = 15
WRONG = {2, 6}


def board_env(work):
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=os.path.join(work, "config"),
               XDG_DATA_HOME=os.path.join(work, "data"), HOME=work)
    env.pop("QT_SCALE_FACTOR", None)
    return env


def store_file(work):
    return os.path.join(work, "data", "tallibox", "tallibox.sqlite")


class Board:
    def __init__(self, board, key_file, work):
        self.log = open(os.path.join(work, "board.log"), "w")
        self.process = subprocess.Popen([board, "--key-file", key_file], stdout=self.log, stderr=subprocess.STDOUT,
                                        env=board_env(work), cwd=work)
        self.work = work
        self.exports = 0

    def window(self):
        """The board's main window: its largest visible top-level window (id, x, y, width, height)."""
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise Failure(f"the board ended ({self.process.returncode}); see {self.log.name}")
            out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                                 capture_output=True, text=True, timeout=10).stdout
            found = []
            for wid in out.split():
                try:
                    info = run(["xwininfo", "-id", wid])
                except Failure:
                    continue
                value = lambda key: int(info.split(key + ":")[1].split()[0])
                found.append((value("Width") * value("Height"), wid, value("Absolute upper-left X"),
                              value("Absolute upper-left Y"), value("Width"), value("Height")))
            if found:
                return max(found)[1:]
            time.sleep(0.1)
        raise Failure("the board shows no window")

    def windows(self):
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                             capture_output=True, text=True, timeout=10).stdout
        return out.split()

    def focus(self):
        wid = self.window()[0]
        run(["xdotool", "windowfocus", "--sync", wid])
        return wid

    def key(self, *keys):
        run(["xdotool", "key", "--delay", "40", *keys])

    def export_today(self):
        """Today as a CSV file, exported from the keyboard through the file dialog: its rows."""
        self.exports += 1
        path = os.path.join(self.work, f"today-{self.exports}.csv")
        self.focus()
        self.key("ctrl+1")
        before = set(self.windows())
        self.key("ctrl+e")
        deadline = time.monotonic() + WAIT
        while not set(self.windows()) - before:
            if time.monotonic() > deadline:
                raise Failure("Ctrl+E opened no file dialog on the board")
            time.sleep(0.1)
        dialog = sorted(set(self.windows()) - before)[0]
        run(["xdotool", "windowfocus", "--sync", dialog])
        time.sleep(0.3)
        # The file name field has the focus with the suggested name chosen: the path replaces it.
        self.key("ctrl+a")
        run(["xdotool", "type", "--delay", "20", path])
        self.key("Return")
        deadline = time.monotonic() + WAIT
        while not os.path.exists(path):
            if time.monotonic() > deadline:
                raise Failure(f"the board wrote no {path}")
            time.sleep(0.1)
        time.sleep(0.2)
        with open(path, newline="", encoding="utf-8") as f:
            return list(csv.reader(f))

    def screenshot(self, path):
        wid, x, y, w, h = self.window()
        subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage", path],
                       capture_output=True, timeout=20)

    def quit(self):
        self.focus()
        self.key("ctrl+q")
        try:
            code = self.process.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            raise Failure("Ctrl+Q did not end the board")
        if code != 0:
            raise Failure(f"the board ended with {code}, not 0")
        say("  ok  Ctrl+Q ended the board with 0")

    def close(self):
        stop(self.process, "tallibox-board")
        self.log.close()


def play(program, board_program, key_file, problems_file, work, screens):
    with open(problems_file) as f:
        feed = iter([Problem(line) for line in f if line.strip()])
    board = Board(board_program, key_file, work)
    screen = None
    try:
        wid, _, _, width, height = board.window()
        say(f"  ok  the board's window is up ({width} x {height})")
        os.makedirs(screens, exist_ok=True)
        board.screenshot(os.path.join(screens, "0-today-before.png"))

        started = time.monotonic()
        screen = Screen(program, os.path.join(work, "zorvadi.log"))
        set_up(screen, 0, "set-up window")
        play_simple_round(screen, feed, WRONG, "simple round")
        results(screen, 302, "results, name section open")
        screen.type("Ann E2E")
        screen.key("Tab", "Tab", "space")  # "Again": the results window closes, the report goes out
        set_up(screen, 0, "set-up window after Again", begin=False)
        sent = time.monotonic()
        screen.key("ctrl+q")
        screen.wait_exit("Ctrl+Q")

        row = None
        while row is None:
            rows = board.export_today()
            row = next((r for r in rows if r and r[0] == "Ann E2E"), None)
            if row is None and time.monotonic() - sent > WAIT:
                raise Failure(f"the board's Today has no row for Ann E2E: {rows}")
        say(f"  ok  the board's Today shows {row} ({time.monotonic() - sent:.1f} s after the round, "
            f"{time.monotonic() - started:.0f} s after the play began)")
        if row[1] != socket.gethostname() or row[2] != "1" or row[3] != "simple division" or row[4] != "8 of 10 (80 %)":
            raise Failure(f"the pupil's row is {row}, not {socket.gethostname()}, 1 round, simple division, "
                          "8 of 10 (80 %)")

        names = ["1-today", "2-pupil", "3-practise", "4-summary"]
        for n, name in enumerate(names, start=1):
            board.focus()
            board.key(f"ctrl+{n}")
            time.sleep(0.8)
            board.screenshot(os.path.join(screens, name + ".png"))
        say(f"  ok  screenshots of the four views in {screens}")
        board.quit()
    except Exception as e:
        subprocess.run(["import", "-window", "root", os.path.join(work, "failure.png")], capture_output=True,
                       timeout=20)
        say(f"FAIL: {e} (screen: {work}/failure.png)")
        return 1
    finally:
        if screen:
            screen.close()
        board.close()
    return 0


def main(program_built, board_program, resources, work, screens):
    if not only_loopback():
        return 0
    started = time.monotonic()
    shutil.rmtree(work, ignore_errors=True)
    program = program_folder(work, program_built, resources, "zorvadi_e2e")
    key_file = os.path.join(os.path.dirname(program), "TalliboxKeyFile")
    with open(key_file, "w") as f:
        f.write(f"Zorvadi key file for the class board's test\n{GROUP}\n{PASSPHRASE}\n")
    problems_file = os.path.join(work, "problems.txt")
    with open(problems_file, "w") as f:
        f.write("\n".join(f"{p.kind} {p.dividend} {p.divisor} {p.quotient} {p.digit1} {p.digit2} {p.line1} "
                          f"{p.line2} {p.line3} {p.line4} {p.remainder}"
                          for p in problems(program, f"simple:{draws_of_simple_round(10, WRONG)}")))
    say("playing on an X server of its own")
    code = play_under_xvfb(__file__, ["--play", program, board_program, key_file, problems_file, work, screens],
                           PLAY_TIMEOUT)
    if code != 0:
        raise Failure(f"the play failed (see {work})")

    # What the board stored: the round's detail, once, in the default store; no plain report.
    with sqlite3.connect(f"file:{store_file(work)}?mode=ro", uri=True) as db:
        rounds = db.execute("SELECT id, group_name, pupil, kind, score, total, record FROM rounds").fetchall()
        wrong = db.execute("SELECT COUNT(*), SUM(correct = 0) FROM problems").fetchone()
        reports = db.execute("SELECT COUNT(*) FROM reports").fetchone()[0]
    if (len(rounds) != 1 or rounds[0][1:6] != (GROUP, "Ann E2E", "simple", 8, 10)
            or not rounds[0][6].startswith("Ann E2E,Zorvadi 3.3,You scored 8 out of 10 questions practicing "
                                           "simple division.")):
        raise Failure(f"the store holds the rounds {rounds}")
    if wrong != (10, 2) or reports != 0:
        raise Failure(f"the store holds {wrong[0]} problems, {wrong[1]} wrong, and {reports} plain reports")
    say(f"  ok  the store holds the round's detail, once: {rounds[0][6]}")
    say(f"PASS: the class board showed the round Zorvadi played, in {time.monotonic() - started:.1f} s")
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    driver_main(__doc__, play, 6, main, 5)
