"""What the tests on a real X server share: running commands, ending what they start, checking
the network namespace, laying out a program folder, and playing on an X server of their own."""

import os
import select
import shutil
import signal
import subprocess
import sys
import time

# The X server's arguments. -noreset: by default the server starts afresh whenever its last
# client goes, and refuses connections meanwhile, so a play that runs programs one after another
# could see the next one fail to reach the display.
SERVER_ARGS = "-screen 0 1280x1024x24 -noreset"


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


def driver_main(doc, play, play_arguments, main, main_arguments):
    """What each driver does when run: "--play" and play's arguments on the X server of its own
    (see play_under_xvfb), else main's; a failure is said and ends it with 1, a wrong call with 2."""
    try:
        if len(sys.argv) == play_arguments + 2 and sys.argv[1] == "--play":
            sys.exit(play(*sys.argv[2:]))
        if len(sys.argv) != main_arguments + 1:
            say(doc)
            sys.exit(2)
        sys.exit(main(*sys.argv[1:]))
    except (Failure, subprocess.TimeoutExpired) as e:
        say(f"FAIL: {e}")
        sys.exit(1)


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
    """Runs SCRIPT ARGS... with Python on an X server of its own (Xvfb) and returns its exit
    status. The server picks a free display number itself (-displayfd), so plays that start at
    the same moment (the desktop tests run side by side) never reach for the same one. Past
    TIMEOUT seconds the player and everything it started (a process group of our own making) is
    ended and Failure raised; the server is always stopped."""
    server = _start_server()
    try:
        player_env = dict(os.environ if env is None else env)
        player_env["DISPLAY"] = f":{server.display}"
        player_env.pop("XAUTHORITY", None)
        player = subprocess.Popen([sys.executable, os.path.abspath(script), *args], env=player_env,
                                  start_new_session=True)
        try:
            code = player.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            _end_group(player, wait_first=0)
            raise Failure(f"took longer than {timeout:g} s")
        # After a failed play a program may be left; whatever is left of its group is ended.
        _end_group(player, wait_first=5)
        return code
    finally:
        _end_group(server, wait_first=0)


def _start_server(seconds=20):
    """Starts Xvfb in a session of its own and waits until it says which display it took."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", *SERVER_ARGS.split()],
                              pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, start_new_session=True)
    os.close(write_end)
    told = b""
    deadline = time.monotonic() + seconds
    try:
        while not told.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or server.poll() is not None:
                _end_group(server, wait_first=0)
                raise Failure("the X server (Xvfb) did not start")
            if select.select([read_end], [], [], min(left, 0.5))[0]:
                chunk = os.read(read_end, 64)
                if not chunk:
                    _end_group(server, wait_first=0)
                    raise Failure("the X server (Xvfb) did not start")
                told += chunk
    finally:
        os.close(read_end)
    server.display = int(told.strip())
    return server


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
