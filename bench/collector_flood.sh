#!/usr/bin/env bash
# Memory of the score collector under a flood: the real tallibox, in a network namespace of its
# own with loopback alone, gets one datagram from each of SENDERS source addresses (bench/flood.py
# binds a socket to each address of 127/8 in turn; all of 127/8 is loopback), each the start of a
# packet that declares 256 KiB and so is kept unfinished. tallibox's resident memory (VmRSS) is
# sampled every 100 ms from before the flood to after it; then one real report must still come
# through. It prints the figures for each size of datagram: 4 bytes (many tiny entries) and
# 65,507 bytes (the largest UDP payload).
#
#   bash bench/collector_flood.sh [--senders N] [--no-build] [--tallibox PATH]
#
# Builds tallibox into build-bench/ (the bench preset: Release; BENCH_BUILD_DIR picks another
# folder). Nothing leaves the namespace.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

SENDERS=100000
DO_BUILD=1
TALLIBOX=
INSIDE=0
BUILD_DIR=${BENCH_BUILD_DIR:-build-bench}
while [ $# -gt 0 ]; do
  case "$1" in
    --senders) SENDERS=$2; shift 2 ;;
    --no-build) DO_BUILD=0; shift ;;
    --tallibox) TALLIBOX=$2; shift 2 ;;
    --inside) INSIDE=1; shift ;;
    -h|--help) awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"; exit 0 ;;
    *) echo "unknown option: $1 (try --help)" >&2; exit 2 ;;
  esac
done
case "$SENDERS" in ''|*[!0-9]*|0) echo "--senders needs a whole number above 0" >&2; exit 2 ;; esac

if [ "$INSIDE" = 0 ]; then
  if [ "$DO_BUILD" = 1 ]; then
    cmake --preset bench -B "$BUILD_DIR" >/dev/null
    cmake --build "$BUILD_DIR" -j"$(nproc)" --target tallibox >/dev/null
  fi
  TALLIBOX=$(readlink -f "${TALLIBOX:-$BUILD_DIR/bin/tallibox}")
  [ -x "$TALLIBOX" ] || { echo "missing: $TALLIBOX (run without --no-build)" >&2; exit 1; }
  exec sh tests/support/in_netns.sh --need python3 bash "$0" --inside --senders "$SENDERS" --tallibox "$TALLIBOX"
fi

WORK=$(mktemp -d /tmp/tallibox-flood.XXXXXX)
PID=
SAMPLER=
cleanup() {
  [ -n "$SAMPLER" ] && kill "$SAMPLER" 2>/dev/null || true
  if [ -n "$PID" ]; then kill -INT "$PID" 2>/dev/null || true; wait "$PID" 2>/dev/null || true; fi
  rm -rf "$WORK"
}
trap cleanup EXIT

rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f MiB", k / 1024 }'; }

printf 'key file for the flood\nfloodroom\nthe flood passphrase\n' >"$WORK/TalliboxKeyFile"
echo "tallibox: $TALLIBOX"
echo "senders: $SENDERS addresses, one datagram each"
for bytes in 4 65507; do
  "$TALLIBOX" --key-file "$WORK/TalliboxKeyFile" --db "$WORK/store-$bytes" --port 5599 \
    >"$WORK/out" 2>"$WORK/err" &
  PID=$!
  for _ in $(seq 100); do grep -q listening "$WORK/err" && break; sleep 0.1; done
  grep -q listening "$WORK/err" || { cat "$WORK/err"; exit 1; }
  address=$(sed -n 's/.*(address \([0-9.]*\), port.*/\1/p' "$WORK/err")
  sleep 1
  before=$(rss "$PID")
  (while :; do rss "$PID" >>"$WORK/samples-$bytes" 2>/dev/null || exit 0; sleep 0.1; done) &
  SAMPLER=$!
  python3 bench/flood.py "$address" 5599 "$SENDERS" "$bytes"
  sleep 2
  during=$(sort -n "$WORK/samples-$bytes" | tail -1)
  # Datagrams the kernel dropped because tallibox's receive buffer was full.
  drops=$(awk 'NR > 1 && $2 ~ /:15DF$/ { d += $NF } END { print d + 0 }' /proc/net/udp)
  # One real report: it must come through, and with it the stale entries go.
  python3 - "$address" <<'PY'
import socket, struct, sys
record = "Flood,Zorvadi 3.3,You scored 1 out of 1 questions".encode()
with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
    s.bind(("127.0.0.1", 0))
    s.sendto(struct.pack(">ii", 8 + len(record), 510) + record, (sys.argv[1], 5599))
PY
  for _ in $(seq 50); do [ -s "$WORK/out" ] && break; sleep 0.1; done
  after=$(rss "$PID")
  kill "$SAMPLER" 2>/dev/null || true
  wait "$SAMPLER" 2>/dev/null || true
  SAMPLER=
  printed=$(wc -l <"$WORK/out")
  kill -INT "$PID"
  wait "$PID" || true
  PID=
  echo "datagrams of $bytes bytes: RSS before $(mib "$before"), highest during the flood $(mib "$during"), after $(mib "$after"); $drops dropped by the kernel; a report after the flood printed: $([ "$printed" = 1 ] && echo yes || echo NO)"
done
