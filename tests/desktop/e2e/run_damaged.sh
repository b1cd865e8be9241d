#!/bin/sh
# Damaged sound and help files under the real program on a real X server: each window they touch
# opens at once and Ctrl+Q still ends the program. See damaged_driver.py for the cases.
#
#   run_damaged.sh PROGRAM RESOURCES WORK_FOLDER
#
# Everything runs inside a network namespace of its own, where loopback is the only interface;
# where such a namespace may not be made, or a tool is missing, the test is skipped with a line
# starting "SKIP:".
here=$(cd "$(dirname "$0")" && pwd)
exec sh "$here/../../support/in_netns.sh" --need "python3 xvfb-run Xvfb xdotool import" \
    python3 "$here/damaged_driver.py" "$@"
