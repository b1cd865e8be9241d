#!/bin/sh
# Runs a command inside a network namespace of its own, where loopback (with multicast, and the
# route for group addresses) is the only interface, so that its datagrams and group joins never
# leave this computer. Where such a namespace may not be made, or a tool the command needs is
# missing, it prints a line starting "SKIP: " and exits 0, and the test counts as skipped.
#
#   in_netns.sh [--need "TOOL ..."] COMMAND [ARGUMENT ...]
need=""
if [ "$1" = "--need" ]; then
    need="$2"
    shift 2
fi
for tool in unshare ip $need; do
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
    ip route add 224.0.0.0/4 dev lo src 127.0.0.1 && exec "$0" "$@"' "$@"
