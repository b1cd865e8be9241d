"""What the tests on a real X server share: running commands, ending what they start, checking
the network namespace, laying out a program folder, and playing under xvfb-run."""

import os
import shutil
import signal
import subprocess
import sys
import time

# The X server's arguments. -noreset: by default the server starts afresh whenever its last
# client goes, and refuses connections meanwhile, so a play that runs programs one after another
# could see the next one fail to reach the display.
SERVER_ARGS = "-screen 0 1280x1024x24 -noreset"
_plays = 0  # plays under xvfb-run so far in this process


class Failure(Exception):
    pass


def say(text):
    print(text, flush=True)


def run(cmd, timeout=10, check=True, env=None):
    result = subprocess.run(cmd, capture_output=True, text=True, timeout=timeout, env=env)
    if check and result.returncode != 0:
        raise Failure(f"{' '.join(cmd)} failed ({result.returncode}): {result.stderr.strip()}")
    return result.stdout


def stop(process, name, grace=5):
    """Ends a process this script started: SIGTERM, then SIGKILL, by its pid."""
    if process is None or process.poll() is not None:
        return
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        say(f"{name} (pid {process.pid}) did not stop; killing it")
        process.kill()
        process.wait(timeout=grace)


def only_loopback():
    """Whether loopback is the only network interface here; if not, says the test is skipped."""
    out = run(["ip", "-o", "link", "show"])
    names = [line.split(":")[1].strip().split("@")[0] for line in out.splitlines() if line.strip()]
    if names != ["lo"]:
        say(f"SKIP: network interfaces other than loopback exist here: {names}")
        return False
    return True


def program_folder(work, program_built, resources, name=None):
    """Lays out a program folder of its own under WORK, never touching the build's bin/:
    prog/bin/ with a copy of the program and links to the modules beside it, and prog/Resources
    linked to RESOURCES. Returns the copy's path."""
    prog_bin = os.path.join(work, "prog", "bin")
    os.makedirs(prog_bin)
    program = os.path.join(prog_bin, name or os.path.basename(program_built))
    shutil.copy2(program_built, program)
    built_bin = os.path.dirname(program_built)
    for entry in os.listdir(built_bin):
        if entry.endswith(".so"):
            os.symlink(os.path.join(built_bin, entry), os.path.join(prog_bin, entry))
    os.symlink(os.path.abspath(resources), os.path.join(work, "prog", "Resources"))
    return program


def play_under_xvfb(script, args, timeout, env=None):
    """Runs SCRIPT ARGS... with Python under xvfb-run and returns its exit status. Past TIMEOUT
    seconds everything under xvfb-run (one process group of our own making: the X server, the
    player, the program) is ended and Failure raised."""
    global _plays
    _plays += 1
    # xvfb-run -a takes the first display number whose lock file is missing; two plays starting
    # at once (the e2e and monkey tests run side by side) could both take the same one. So each
    # play looks for a free number from a place of its own.
    first = 100 + (os.getpid() * 16 + _plays * 7) % 800
    process = subprocess.Popen(["xvfb-run", "-n", str(first), "-a", "-s", SERVER_ARGS, sys.executable,
                                os.path.abspath(script), *args], env=env, start_new_session=True)
    try:
        code = process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        _end_group(process, wait_first=0)
        raise Failure(f"took longer than {timeout:g} s")
    # xvfb-run has told its X server to stop but does not wait for it; after a failed play a
    # program may be left as well. Whatever is left of the group we made is ended here.
    _end_group(process, wait_first=5)
    return code


def _wait_group(process, seconds):
    """Waits up to SECONDS for no process to be left in the group PROCESS leads (the leader
    itself reaped as soon as it ends, since an unreaped one still counts); says whether none is."""
    deadline = time.monotonic() + seconds
    while True:
        process.poll()
        try:
            os.killpg(process.pid, 0)
        except ProcessLookupError:
            return True
        if time.monotonic() >= deadline:
            return False
        time.sleep(0.05)


def _end_group(process, wait_first):
    """Ends what is left of the process group that PROCESS leads (started by this module in a
    session of its own): lets it end by itself for WAIT_FIRST seconds, then SIGTERM, then SIGKILL."""
    if _wait_group(process, wait_first):
        return
    if wait_first:
        say(f"processes of play group {process.pid} still running after {wait_first:g} s; ending them")
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            return
        if _wait_group(process, 2):
            return
