#!/bin/sh
# End-to-end rounds of Zorvadi on a real X server, driven from outside by keystrokes and
# clicks, with the score collector tallibox listening. See e2e_driver.py for what it plays.
#
#   run_e2e.sh PROGRAM TALLIBOX RESOURCES WORK_FOLDER
#
# Everything runs inside a network namespace of its own, where loopback is the only
# interface, so that the score reports never leave this computer. Where such a namespace may
# not be made, or a tool is missing, the test is skipped with a line starting "SKIP:".
here=$(cd "$(dirname "$0")" && pwd)
exec sh "$here/../../support/in_netns.sh" --need "python3 xvfb-run Xvfb xdotool xwininfo" \
    python3 "$here/e2e_driver.py" "$@"
