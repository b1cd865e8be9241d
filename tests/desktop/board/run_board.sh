#!/bin/sh
# The class board and Zorvadi together on a real X server: a pupil plays a round while the
# teacher's board is open, and the round shows on the board. See board_driver.py.
#
#   run_board.sh PROGRAM BOARD RESOURCES WORK_FOLDER SCREENS_FOLDER
#
# Everything runs inside a network namespace of its own, where loopback is the only interface, so
# that the round's report never leaves this computer; where such a namespace may not be made, or a
# tool is missing, the test is skipped with a line starting "SKIP:".
here=$(cd "$(dirname "$0")" && pwd)
exec sh "$here/../../support/in_netns.sh" --need "python3 Xvfb xdotool xwininfo import" \
    python3 "$here/board_driver.py" "$@"
