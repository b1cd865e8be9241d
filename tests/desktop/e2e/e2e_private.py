#!/usr/bin/env python3
"""Private rounds of Zorvadi end to end: a class passphrase in the key file.

run_private.sh starts this inside a network namespace of its own (loopback only). It

  1. lays out a program folder of its own (as e2e_driver.py does) with a teacher's key file of
     three lines: the group and the class passphrase;
  2. starts tallibox with the same key file and a store of its own (--db), and tcpdump capturing
     the datagrams on the namespace's loopback;
  3. on an X server of its own, plays from the keyboard alone: a round of 10 simple problems (two
     answers wrong), a name typed into the results window, "Again"; a round of 10 long divisions
     with remainders (two first products wrong), another name, "Again"; two long divisions (the
     second wrong) and "End This Round" from the File menu; a last round of 10 simple problems and
     "Quit" from the results window, right after which the program must end with 0 (it stays, with
     no window, until its last copies have gone, at most 1.5 s);
  4. checks the store: each of the four rounds once (though each was sent three times), with its
     name ("" for the ended one), kind, outcome and score, and one row per problem with the
     numbers put, the blanks as typed, right or wrong and the first wrong step as played;
  5. checks the capture: three datagrams of command 511 for each round, none of command 510, and
     neither name anywhere, in UTF-8 or UTF-16;
  6. sends, with zorvadi_forge_detail, a round sealed with another passphrase: tallibox refuses and
     counts it and the store does not change; then the same tool's round sealed with the right
     passphrase, which the store keeps, so the refusal was the passphrase's doing.

Every wait has a time limit, and every process started here is ended by its pid.

    e2e_private.py PROGRAM TALLIBOX FORGE RESOURCES WORK_FOLDER   (run by run_private.sh)
    e2e_private.py --play PROGRAM PROBLEMS_FILE LOG               (run on an X server of its own)
"""

import json
import os
import shutil
import struct
import subprocess
import sys
import time

from e2e_driver import (Problem, Screen, draws_of_long_round, draws_of_simple_round, play_long_problems,
                        play_simple_round, problems, records, results, set_up, start_tallibox)
from desktop import driver_main, Failure, only_loopback, play_under_xvfb, program_folder, run, say, stop

GROUP = "e2e-private-class-3"
PASSPHRASE = "Fenster 7 Gr\u00fcn, private"
PLAY_TIMEOUT = 200
WAIT = 15

NAMES = ["Zenobia Quartermaine", "Bartholomew Ashcombe"]
SIMPLE_WRONG = {2, 6}
REMAINDER_WRONG = {0, 6}
ENDED_PLAYED = 2
ENDED_WRONG = {1}
LAST_WRONG = set()
COMMAND_REPORT = 510
COMMAND_DETAIL = 511


# --------------------------------------------------------------------------------------------
# On the X server


def play_private(screen, feed):
    set_up(screen, 0, "set-up window at start")
    play_simple_round(screen, feed, SIMPLE_WRONG, "simple round")
    results(screen, 302, "results of the simple round, name section open")
    screen.type(NAMES[0])
    screen.key("Tab", "Tab", "space")  # past the second Print to "Again"

    set_up(screen, 2, "set-up window after Again")
    play_long_problems(screen, feed, "Long Division with Remainders", 10, REMAINDER_WRONG,
                       "round with remainders", finish=True)
    results(screen, 302, "results of the round with remainders")
    screen.type(NAMES[1])
    screen.key("Tab", "Tab", "space")

    screen.wait_window("Zorvadi", 616, 265, "set-up window before the ended round")
    screen.key("Tab", "Up", "Return")  # from "Long with Remainders" up to "Long Division"
    play_long_problems(screen, feed, "Long Division ", ENDED_PLAYED, ENDED_WRONG, "ended round", finish=False)
    _, _, _, _, x, y = screen.windows()[0]
    screen.click(x + 18, y + screen.menu_bar // 2)  # the File menu
    time.sleep(0.4)
    screen.key("Down", "Return")  # End This Round

    screen.wait_window("Zorvadi", 616, 265, "set-up window after End This Round")
    screen.key("Tab", "Up", "Return")  # up to "Simple Division"
    play_simple_round(screen, feed, LAST_WRONG, "last simple round")
    results(screen, 302, "results of the last round")
    screen.key("Tab", "Tab", "Tab", "space")  # past the second Print and "Again" to "Quit"
    quit_at = time.monotonic()
    screen.wait_exit("Quit")
    say(f"  ok  the program ended {time.monotonic() - quit_at:.2f} s after Quit (at most 1.5 s of it sending)")


def play(program, problems_file, log):
    with open(problems_file) as f:
        feed = iter([Problem(line) for line in f if line.strip()])
    screen = Screen(program, log)
    try:
        play_private(screen, feed)
    except Exception as e:
        screen.screenshot(log + ".png")
        say(f"FAIL: {e} (screen: {log}.png, program output: {log})")
        return 1
    finally:
        screen.close()
    return 0


# --------------------------------------------------------------------------------------------
# What the rounds must leave in the store


def simple_rows(feed, count, wrong):
    """The problems of a simple round as played by play_simple_round: the quotient typed, or one
    more for a wrong answer; each wrong answer's problem is followed by a fresh draw."""
    rows = []
    problem = next(feed)
    for i in range(count):
        is_wrong = i in wrong
        rows.append((problem.dividend, problem.divisor, [str(problem.quotient + 1 if is_wrong else problem.quotient)],
                     not is_wrong, "answer" if is_wrong else None))
        if i < count - 1:
            problem = next(feed)
    # The draw after the last answer (a right one is followed by one, never shown).
    if count - 1 not in wrong:
        next(feed)
    return rows


def long_rows(feed, count, wrong, finish):
    """The problems of a long round as played by play_long_problems: every blank right but the
    first product of a wrong one."""
    rows = []
    problem = next(feed)
    for i in range(count):
        values = problem.blanks()
        is_wrong = i in wrong
        if is_wrong:
            values[1] = str((int(values[1]) + 1) % 10)
        rows.append((problem.dividend, problem.divisor, values, not is_wrong, "product" if is_wrong else None))
        if i < count - 1 or not finish:
            problem = next(feed)
    return rows


def query(db, sql):
    out = run(["sqlite3", "-readonly", "-json", db, sql], timeout=30)
    return json.loads(out) if out.strip() else []


def wait_rounds(db, count, seconds):
    deadline = time.monotonic() + seconds
    while True:
        rounds = query(db, "SELECT count(*) AS n FROM rounds")[0]["n"] if os.path.exists(db) else 0
        if rounds >= count or time.monotonic() > deadline:
            return rounds
        time.sleep(0.1)


def check_store(db, expected):
    rounds = query(db, "SELECT id, pupil, kind, outcome, total, score, practice, record FROM rounds "
                       "ORDER BY started_utc")
    if len(rounds) != len(expected):
        raise Failure(f"the store holds {len(rounds)} rounds, not {len(expected)}: {rounds}")
    for got, (pupil, kind, outcome, rows) in zip(rounds, expected):
        score = sum(1 for row in rows if row[3])
        facts = (got["pupil"], got["kind"], got["outcome"], got["total"], got["score"], got["practice"])
        if facts != (pupil, kind, outcome, 10, score, 0):
            raise Failure(f"round {got['id']}: {facts}, expected {(pupil, kind, outcome, 10, score, 0)}")
        if not got["record"].startswith(f"{pupil or 'NoName'},Zorvadi 3.3,You scored {score} out of 10 questions"):
            raise Failure(f"round {got['id']}: record {got['record']!r}")
        problems_kept = query(db, "SELECT position, dividend, divisor, answer, correct, step FROM problems "
                                  f"WHERE round_id = '{got['id']}' ORDER BY position")
        if len(problems_kept) != len(rows):
            raise Failure(f"round {got['id']} has {len(problems_kept)} problems in the store, not {len(rows)}")
        for position, (kept, (dividend, divisor, answer, right, step)) in enumerate(zip(problems_kept, rows), 1):
            have = (kept["position"], kept["dividend"], kept["divisor"], json.loads(kept["answer"]),
                    bool(kept["correct"]), kept["step"])
            want = (position, dividend, divisor, answer, right, step)
            if have != want:
                raise Failure(f"round {got['id']}, problem {position}: {have}, expected {want}")
        say(f"  ok  store: {kind} round of {pupil!r}, {outcome}, {score} right, {len(rows)} problems as typed")
    return [r["id"] for r in rounds]


# --------------------------------------------------------------------------------------------
# The capture


def udp_payloads(path, port):
    """The payloads of the UDP datagrams to PORT in a pcap file of Ethernet frames (tcpdump -i lo)."""
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 24:
        raise Failure(f"the capture {path} is empty")
    magic = data[:4]
    order = "<" if magic in (b"\xd4\xc3\xb2\xa1", b"\x4d\x3c\xb2\xa1") else ">"
    if struct.unpack(order + "I", data[20:24])[0] != 1:
        raise Failure("the capture is not of Ethernet frames")
    payloads = []
    at = 24
    while at + 16 <= len(data):
        length = struct.unpack(order + "I", data[at + 8:at + 12])[0]
        frame = data[at + 16:at + 16 + length]
        at += 16 + length
        if len(frame) < 14 + 20 or frame[12:14] != b"\x08\x00":
            continue
        ip = frame[14:]
        header = (ip[0] & 0x0f) * 4
        if ip[9] != 17:
            continue
        udp = ip[header:]
        if struct.unpack(">H", udp[2:4])[0] == port:
            payloads.append(udp[8:])
    return data, payloads


def check_capture(path, rounds):
    data, payloads = udp_payloads(path, 5563)
    commands = [struct.unpack(">ii", p[:8]) for p in payloads if len(p) >= 8]
    details = [c for c in commands if c[1] == COMMAND_DETAIL]
    plain = [c for c in commands if c[1] == COMMAND_REPORT]
    if plain:
        raise Failure(f"{len(plain)} plain score reports (510) went out beside the private ones")
    if len(details) != 3 * rounds:
        raise Failure(f"{len(details)} datagrams of command 511 captured, not 3 for each of {rounds} rounds")
    say(f"  ok  capture: {len(details)} sealed round details (511), three a round, no plain report")
    for name in NAMES:
        for encoding in ("utf-8", "utf-16-le", "utf-16-be"):
            if name.encode(encoding) in data:
                raise Failure(f"the name {name!r} can be read in the capture ({encoding})")
    say(f"  ok  capture: neither name readable in UTF-8 or UTF-16 in {len(data)} bytes")


def start_capture(work):
    path = os.path.join(work, "capture.pcap")
    err_path = os.path.join(work, "tcpdump.err")
    err = open(err_path, "w")
    process = subprocess.Popen(["tcpdump", "-i", "lo", "-U", "--immediate-mode", "-Z", "root", "-w", path,
                                "udp", "port", "5563"], stdout=subprocess.DEVNULL, stderr=err)
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        with open(err_path) as e:
            if "listening on" in e.read():
                return process, path
        if process.poll() is not None:
            break
        time.sleep(0.05)
    stop(process, "tcpdump")
    with open(err_path) as e:
        raise Failure(f"tcpdump did not start capturing: {e.read().strip()}")


# --------------------------------------------------------------------------------------------


def main(program_built, tallibox, forge, resources, work):
    if not only_loopback():
        return 0
    started = time.monotonic()
    shutil.rmtree(work, ignore_errors=True)
    program = program_folder(work, program_built, resources, "zorvadi_e2e")
    key_file = os.path.join(os.path.dirname(program), "TalliboxKeyFile")
    with open(key_file, "w", encoding="utf-8") as f:
        f.write(f"Zorvadi key file for the private end-to-end test\n{GROUP}\n{PASSPHRASE}\n")

    simple1 = draws_of_simple_round(10, SIMPLE_WRONG)
    remainders = draws_of_long_round(10, finished=True)
    ended = draws_of_long_round(ENDED_PLAYED, finished=False)
    simple2 = draws_of_simple_round(10, LAST_WRONG)
    plan = f"simple:{simple1},longwremainders:{remainders},long:{ended},simple:{simple2}"
    drawn = problems(program, plan)
    problems_file = os.path.join(work, "problems.txt")
    with open(problems_file, "w") as f:
        f.write("\n".join(f"{p.kind} {p.dividend} {p.divisor} {p.quotient} {p.digit1} {p.digit2} {p.line1} "
                          f"{p.line2} {p.line3} {p.line4} {p.remainder}" for p in drawn))
    feed = iter(drawn)
    expected = [
        (NAMES[0], "simple", "finished", simple_rows(feed, 10, SIMPLE_WRONG)),
        (NAMES[1], "longwremainders", "finished", long_rows(feed, 10, REMAINDER_WRONG, finish=True)),
        ("", "long", "ended", long_rows(feed, ENDED_PLAYED, ENDED_WRONG, finish=False)),
        ("", "simple", "finished", simple_rows(feed, 10, LAST_WRONG)),  # no name typed
    ]
    say(f"problems: {plan}")

    db = os.path.join(work, "rounds.sqlite")
    collector = capture = None
    try:
        collector, output = start_tallibox(tallibox, ["--key-file", key_file, "--db", db], work, "tallibox")
        capture, capture_path = start_capture(work)
        log = os.path.join(work, "play.log")
        say("playing on an X server of its own")
        if play_under_xvfb(__file__, ["--play", program, problems_file, log], PLAY_TIMEOUT) != 0:
            raise Failure(f"the play failed (see {log})")

        if wait_rounds(db, len(expected), WAIT) != len(expected):
            raise Failure(f"tallibox kept {wait_rounds(db, 0, 0)} rounds, not {len(expected)}")
        lines = records(output, len(expected), wait=2)
        if len(lines) != len(expected):
            raise Failure(f"tallibox printed {len(lines)} lines for {len(expected)} rounds sent three times each")
        time.sleep(0.5)  # a waiting window for a stray copy, not a timing check
        stop(capture, "tcpdump")
        check_store(db, expected)
        check_capture(capture_path, len(expected))

        # A round sealed with another passphrase is refused and counted, and not kept.
        run([forge, GROUP, "another passphrase, wrong", "Forged Pupil"], timeout=30)
        err_path = os.path.join(work, "tallibox.err")
        deadline = time.monotonic() + WAIT
        while "dropped 1 private round report" not in open(err_path).read():
            if time.monotonic() > deadline:
                raise Failure(f"tallibox did not count the forged round as refused: {open(err_path).read()}")
            time.sleep(0.1)
        if "not-verified" not in open(err_path).read():
            raise Failure(f"tallibox refused the forged round for another reason: {open(err_path).read()}")
        # The same tool's round with the right passphrase is kept: only the passphrase differed.
        control = run([forge, GROUP, PASSPHRASE, "Control Pupil"], timeout=30).strip()
        if wait_rounds(db, len(expected) + 1, WAIT) != len(expected) + 1:
            raise Failure("the round sealed with the right passphrase was not kept")
        kept = query(db, "SELECT id, pupil FROM rounds WHERE pupil IN ('Forged Pupil', 'Control Pupil')")
        if kept != [{"id": control, "pupil": "Control Pupil"}]:
            raise Failure(f"the store holds {kept} of the two rounds sent by the forging tool")
        say("  ok  tallibox: a round sealed with another passphrase refused, counted and not kept")
    finally:
        stop(capture, "tcpdump")
        stop(collector, "tallibox")

    say(f"PASS: private rounds end to end in {time.monotonic() - started:.1f} s")
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    driver_main(__doc__, play, 3, main, 5)
