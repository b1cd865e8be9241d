#!/bin/sh
# Monkey test of Zorvadi on a real X server: a long seeded stream of random clicks, keys and menu
# commands, ending with Ctrl+Q. See monkey.py for what it plays and checks.
#
#   run_monkey.sh PROGRAM RESOURCES WORK_FOLDER
#
# MONKEY_SEED replays a stream (its seed is printed first); MONKEY_SECONDS sets how long it plays.
# Everything runs inside a network namespace of its own, where loopback is the only interface;
# where such a namespace may not be made, or a tool is missing, the test is skipped with a line
# starting "SKIP:".
here=$(cd "$(dirname "$0")" && pwd)
exec sh "$here/../../support/in_netns.sh" --need "python3 xvfb-run Xvfb xdotool xwininfo" \
    python3 "$here/monkey.py" "$@"
