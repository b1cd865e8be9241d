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
exec unshare --net sh -c 'ip link set lo up && ip link set lo multicast on &&
    ip route add 224.0.0.0/4 dev lo src 127.0.0.1 && exec python3 "$0" "$@"' \
    "$here/e2e_driver.py" "$@"
