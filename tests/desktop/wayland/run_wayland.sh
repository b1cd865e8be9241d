#!/bin/sh
# Zorvadi on Wayland: the real program under the compositor weston, with no key file; its window
# must be mapped at the set-up window's size with the menu entry's name as its app id, and it
# must end with 0 on Ctrl+Q. See wayland_smoke.py.
#
#   run_wayland.sh PROGRAM RESOURCES DESKTOP_FILE WORK_FOLDER
#
# Everything runs inside a network namespace of its own, where loopback is the only interface.
# Where such a namespace may not be made, a tool is missing or weston cannot start, the test is
# skipped with a line starting "SKIP:".
here=$(cd "$(dirname "$0")" && pwd)
exec sh "$here/../../support/in_netns.sh" --need "python3 xvfb-run Xvfb xdotool weston" \
    python3 "$here/wayland_smoke.py" "$@"
