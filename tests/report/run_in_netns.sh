#!/bin/sh
# Runs a test program inside a network namespace of its own, where loopback is the only
# interface, so that its datagrams and group joins never leave this computer. Where such a
# namespace may not be made (no privilege), the test is skipped rather than run outside one.
test_program="$1"
shift
if ! unshare --net true 2>/dev/null; then
    echo "SKIP   : $(basename "$test_program"): a private network namespace is not permitted here (unshare --net)"
    exit 0
fi
exec unshare --net sh -c 'ip link set lo up; ip link set lo multicast on; ip route add 224.0.0.0/4 dev lo src 127.0.0.1; exec "$0" "$@"' "$test_program" "$@"
