#!/bin/sh
# Private rounds of Zorvadi end to end: the real program with a class passphrase in its key file,
# played on a real X server while tallibox listens with the same key file, the datagrams
# captured. See e2e_private.py for what it plays and checks.
#
#   run_private.sh PROGRAM TALLIBOX FORGE RESOURCES WORK_FOLDER
#
# Everything runs inside a network namespace of its own, where loopback is the only interface, so
# that nothing sent leaves this computer. Where such a namespace may not be made, or a tool is
# missing, the test is skipped with a line starting "SKIP:".
here=$(cd "$(dirname "$0")" && pwd)
exec sh "$here/../../support/in_netns.sh" --need "python3 xvfb-run Xvfb xdotool xwininfo tcpdump sqlite3" \
    python3 "$here/e2e_private.py" "$@"
