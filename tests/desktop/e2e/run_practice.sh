#!/bin/sh
# "Practise Mistakes" played from the keyboard on a real X server. See practice_driver.py.
#
#   run_practice.sh PROGRAM RESOURCES WORK_FOLDER ARTEFACTS_FOLDER
#
# It runs inside a network namespace of its own, where loopback is the only interface (no key
# file lies near the program, so nothing is reported anyway). Where such a namespace may not be
# made, or a tool is missing, the test is skipped with a line starting "SKIP:".
here=$(cd "$(dirname "$0")" && pwd)
exec sh "$here/../../support/in_netns.sh" --need "python3 xvfb-run Xvfb xdotool xwininfo import" \
    python3 "$here/practice_driver.py" "$@"
