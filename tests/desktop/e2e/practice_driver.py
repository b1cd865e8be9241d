#!/usr/bin/env python3
""""Practise Mistakes" played end to end on a real X server, from the keyboard alone.

run_practice.sh starts this inside a network namespace of its own (loopback only), with no key
file anywhere near the program. It

  1. lays out a program folder of its own (prog/bin/zorvadi_e2e beside the program's modules,
     prog/Resources linked to the build's Resources) and asks zorvadi_e2e for the problems its
     fixed feed gives (see E2eSeam.cpp);
  2. under xvfb-run: switches Read Aloud on in the set-up window (Alt, Left to "Speech", Down,
     Return), sets up a long-division round of 10 and plays it with three wrong workings: a
     wrong first product, a wrong second product and a wrong first difference;
  3. checks the results window has grown for "Practise Mistakes", keeps a screenshot of it
     (ARTEFACTS/results-practise-mistakes.png), reaches the button with Tab and presses it with
     Space;
  4. plays the practice round: the three long divisions in the long-division window (the first
     of them wrong again), then the facts of the two wrong products in the simple drill. The
     practice round's order is drawn by the program, so the test learns which problem is on the
     screen from what Read Aloud says (zorvadi_e2e writes it to standard output); the set of
     problems must be exactly the three and their facts;
  5. practises again: the one long division missed, right this time; the results window then
     offers nothing more (its short height), and "Quit" from the keyboard ends the program with 0.

Window titles and content sizes are checked at every step.

    practice_driver.py PROGRAM RESOURCES WORK_FOLDER ARTEFACTS       (run by run_practice.sh)
    practice_driver.py --play PROGRAM PROBLEMS_FILE LOG ARTEFACTS     (under xvfb-run)
"""

import os
import re
import shutil
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "support"))
sys.path.insert(0, here)
from desktop import driver_main, Failure, only_loopback, play_under_xvfb, program_folder, run, say  # noqa: E402
from e2e_driver import WAIT, Problem, Screen, problems, set_up  # noqa: E402

PLAY_TIMEOUT = 150
LONG_TITLE = "Long Division "
SIMPLE_TITLE = "Simple Division Practice"
# The blanks in Tab order: tens digit, first product, first difference, ones digit, second
# product, second difference.
FIRST_PRODUCT, FIRST_DIFFERENCE, SECOND_PRODUCT = 1, 2, 4
WRONG = {1: FIRST_PRODUCT, 4: SECOND_PRODUCT, 7: FIRST_DIFFERENCE}  # problem -> its wrong blank

ONES = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven",
        "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"]
TENS = ["", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"]


def number(words):
    """The number that Read Aloud says in words ("seventy-two", "one hundred forty-four")."""
    total = 0
    for word in words.lower().split():
        if word == "hundred":
            total *= 100
            continue
        value = 0
        for part in word.split("-"):
            if part in ONES:
                value += ONES.index(part)
            elif part in TENS:
                value += TENS.index(part) * 10
            else:
                raise ValueError(word)
        total += value
    return total


def spoken_problem(line):
    """(dividend, divisor) of a line that says a new problem, else None."""
    m = re.fullmatch(r"spoken: (?:Right! )?(.+) divided by (.+)\.", line)
    if not m:
        return None
    try:
        return number(m.group(1)), number(m.group(2))
    except ValueError:
        return None  # "... divided by nine is eight.": an answer, not a problem


def working(dividend, divisor):
    q = dividend // divisor
    tens, ones = q // 10, q % 10
    first = divisor * tens
    difference = dividend - 10 * first
    second = divisor * ones
    return [str(v) for v in (tens, first, difference, ones, second, difference - second)]


def wrong_text(text):
    other = str(int(text) + 1)
    return other if len(other) == len(text) else str(int(text) - 1)


def facts_of(dividend, divisor, digit):
    """The division facts of divisor x digit; none for a product of 0."""
    if digit == 0:
        return set()
    return {(divisor * digit, divisor), (divisor * digit, digit)}


class Speech:
    """What the program said so far, read from its output."""

    def __init__(self, log):
        self.log = log
        self.problems_heard = 0

    def lines(self):
        with open(self.log) as f:
            return [line.rstrip("\n") for line in f if line.startswith("spoken: ")]

    def problems(self):
        return [p for p in map(spoken_problem, self.lines()) if p]

    def next_problem(self, step):
        """Waits for the next problem Read Aloud says, and returns it."""
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            heard = self.problems()
            if len(heard) > self.problems_heard:
                self.problems_heard += 1
                return heard[self.problems_heard - 1]
            time.sleep(0.05)
        raise Failure(f"{step}: Read Aloud said no new problem; it said {self.lines()[-3:]}")

    def expect(self, start, step):
        """Waits for Read Aloud to say something that starts so, and returns the rest."""
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            for line in reversed(self.lines()):
                if line.startswith("spoken: " + start):
                    say(f"  ok  {step}: Read Aloud said \"{line[len('spoken: '):]}\"")
                    return line[len("spoken: " + start):]
            time.sleep(0.05)
        raise Failure(f"{step}: Read Aloud never said {start!r}...; it said {self.lines()[-4:]}")


def type_working(screen, values, wrong_at=None):
    values = list(values)
    if wrong_at is not None:
        values[wrong_at] = wrong_text(values[wrong_at])
    for n, v in enumerate(values):
        screen.type(v)
        if n < len(values) - 1:
            screen.key("Tab")
    screen.key("Return")  # Check My Work
    if wrong_at is not None:
        screen.key("Return")  # Show Correct Answer
        screen.key("Return")  # Continue


def results(screen, height, step):
    return screen.wait_window("Zorvadi Results", 487, height, step)


def practise(screen, wid, step):
    """From "Print", where the focus starts: Tab to "Again", "Quit", "Practise Mistakes"; Space."""
    screen.key("Tab", "Tab", "Tab", "space")
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline and any(w[0] == wid for w in screen.windows()):
        time.sleep(0.05)
    say(f"  ok  {step}: Practise Mistakes pressed from the keyboard")


def play(program, problems_file, log, artefacts):
    with open(problems_file) as f:
        feed = [Problem(line) for line in f if line.strip()]
    screen = Screen(program, log)
    speech = Speech(log)
    try:
        set_up(screen, 0, "set-up window at start", begin=False)
        # Read Aloud on: Alt takes the keyboard to the menu bar, Left goes round from "File" to
        # "Speech", Down opens it on "Read Aloud", Return switches it on.
        screen.key("alt")
        time.sleep(0.3)
        screen.key("Left", "Down")
        time.sleep(0.3)
        screen.key("Return")
        time.sleep(0.3)
        set_up(screen, 1, "set-up window, long division chosen")

        # The round: three wrong workings.
        screen.wait_window(LONG_TITLE, 450, 331, "long division round")
        expected_facts = set()
        for i, p in enumerate(feed[:10]):
            if speech.next_problem(f"problem {i + 1}") != (p.dividend, p.divisor):
                raise Failure(f"problem {i + 1}: Read Aloud did not say {p}")
            type_working(screen, p.blanks(), WRONG.get(i))
            if WRONG.get(i) == FIRST_PRODUCT:
                expected_facts |= facts_of(p.dividend, p.divisor, p.digit1)
                said = speech.expect("Not right. The first product is wrong: ", "wrong product")
                m = re.fullmatch(r"(.+) times (.+) is (.+)\.", said)
                if not m or [number(g) for g in m.groups()] != [p.divisor, p.digit1, p.line1]:
                    raise Failure(f"wrong product: Read Aloud said {said!r} for {p}")
            elif WRONG.get(i) == SECOND_PRODUCT:
                expected_facts |= facts_of(p.dividend, p.divisor, p.digit2)
        say("  ok  long division round: 10 workings typed, 3 of them wrong, every problem read aloud")
        expected_long = {(feed[i].dividend, feed[i].divisor) for i in WRONG}

        wid = results(screen, 240, "results with Practise Mistakes")[0]
        time.sleep(0.5)  # the window drawn
        os.makedirs(artefacts, exist_ok=True)
        shot = os.path.join(artefacts, "results-practise-mistakes.png")
        run(["import", "-window", wid, shot], timeout=20)
        say(f"  ok  screenshot: {shot}")
        practise(screen, wid, "results of the round")

        # The practice round: the long divisions first, the first of them wrong again.
        total = len(expected_long) + len(expected_facts)
        screen.wait_window(LONG_TITLE, 450, 331, f"practice round of {total}: long divisions")
        asked_long = []
        for n in range(len(expected_long)):
            dividend, divisor = speech.next_problem(f"practice problem {n + 1}")
            asked_long.append((dividend, divisor))
            type_working(screen, working(dividend, divisor), 0 if n == 0 else None)
        if set(asked_long) != expected_long:
            raise Failure(f"the practice round asked {asked_long}, not the wrong ones {sorted(expected_long)}")
        screen.wait_window(SIMPLE_TITLE, 533, 195, "practice round: the facts in the simple drill")
        asked_facts = []
        for n in range(len(expected_facts)):
            dividend, divisor = speech.next_problem(f"practice fact {n + 1}")
            asked_facts.append((dividend, divisor))
            screen.type(str(dividend // divisor))
            screen.key("Return")
        if sorted(asked_facts) != sorted(expected_facts):
            raise Failure(f"the practice round asked the facts {asked_facts}, not {sorted(expected_facts)}")
        say(f"  ok  practice round: {sorted(asked_long)}, then the facts {sorted(asked_facts)}")

        # Once more: the long division missed again, right this time.
        wid = results(screen, 240, "results of the practice round, one missed")[0]
        practise(screen, wid, "results of the practice round")
        screen.wait_window(LONG_TITLE, 450, 331, "second practice round")
        again = speech.next_problem("second practice round")
        if again != asked_long[0]:
            raise Failure(f"the second practice round asked {again}, not {asked_long[0]}")
        type_working(screen, working(*again))
        results(screen, 197, "results of a perfect practice round: nothing more to practise")
        screen.key("Tab", "Tab", "space")  # from "Print" past "Again" to "Quit"
        screen.wait_exit("Quit")
    except Exception as e:
        screen.screenshot(log + ".png")
        say(f"FAIL: {e} (screen: {log}.png, program output: {log})")
        return 1
    finally:
        screen.close()
    return 0


def main(program_built, resources, work, artefacts):
    if not only_loopback():
        return 0
    started = time.monotonic()
    shutil.rmtree(work, ignore_errors=True)
    program = program_folder(work, program_built, resources, "zorvadi_e2e")
    if os.path.exists(os.path.join(os.path.dirname(program), "TalliboxKeyFile")):
        raise Failure("a key file lies beside the program")
    feed = os.path.join(work, "problems.txt")
    with open(feed, "w") as f:
        f.write("\n".join(f"{p.kind} {p.dividend} {p.divisor} {p.quotient} {p.digit1} {p.digit2} {p.line1} "
                          f"{p.line2} {p.line3} {p.line4} {p.remainder}" for p in problems(program, "long:10")))
    log = os.path.join(work, "practice.log")
    say("playing under xvfb-run")
    code = play_under_xvfb(__file__, ["--play", program, feed, log, artefacts], PLAY_TIMEOUT)
    if code != 0:
        raise Failure(f"the practice rounds failed under X (see {log})")
    say(f"PASS: Practise Mistakes end to end in {time.monotonic() - started:.1f} s")
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    driver_main(__doc__, play, 4, main, 4)
