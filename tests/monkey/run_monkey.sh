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
for tool in python3 xvfb-run Xvfb xdotool xwininfo unshare ip; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
        exit 0
    fi
done
if ! unshare --net true 2>/dev/null; then
    echo "SKIP: a private network namespace is not permitted here (unshare --net)"
    exit 0
fi
exec unshare --net sh -c 'ip link set lo up && exec python3 "$0" "$@"' "$here/monkey.py" "$@"
