#!/usr/bin/env bash
# The class board's benchmark, on a school year of one class (bench/board_year.cpp: 30 pupils, 5
# rounds a day each for 180 school days, about 20 problems a round: 27,000 rounds, some 570,000
# problems) in the default SQLite store, under a private X server, in a network namespace of its
# own (loopback only: the board listens, and the arrival timing sends score reports to it):
#
#   - start-up: the time from exec until the board's first window is mapped, showing Today of the
#     class year, against the floor (bench/board_floor.cpp: a bare Qt window with an empty table),
#     seen from outside by benchwatch, in turn, RUNS times each; the resident memory 3 s after;
#   - each view as the teacher switches to it (Today as a round arrives, one pupil over four
#     weeks and over the year, what the class and one pupil should practise, the summary), timed
#     inside the board from the switch until the window has painted it, against the sqlite3 shell
#     answering the same questions (written out by the board with their values);
#   - a score report sent to the group until the pupil's row is painted in Today;
#   - the board's resident memory once every view has shown the whole year.
# With --postgres, the views again on a school of CLASSES such classes in PostgreSQL (a server of
# its own, tests/support/postgres.sh), against psql answering the same questions.
#
#   bash bench/board.sh [--runs N] [--repeat N] [--classes N] [--postgres] [--no-build]
#
# Builds into build-bench/ (the bench preset: Release; BENCH_BUILD_DIR picks another folder);
# the figures are kept in build-bench/bench-results/board-<time>/summary.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

if [ "${ZORVADI_BOARD_BENCH_INNER:-}" = "" ]; then
  # The board listens, and the arrival timing sends: loopback alone.
  exec env ZORVADI_BOARD_BENCH_INNER=netns sh tests/support/in_netns.sh bash "$0" "$@"
fi

RUNS=7
REPEAT=7
CLASSES=20
POSTGRES=0
DO_BUILD=1
BUILD_DIR=${BENCH_BUILD_DIR:-build-bench}
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) RUNS=$2; shift 2 ;;
    --repeat) REPEAT=$2; shift 2 ;;
    --classes) CLASSES=$2; shift 2 ;;
    --postgres) POSTGRES=1; shift ;;
    --no-build) DO_BUILD=0; shift ;;
    -h|--help) awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"; exit 0 ;;
    *) echo "unknown option: $1 (try --help)" >&2; exit 2 ;;
  esac
done
BIN=$ROOT/$BUILD_DIR/bin

if [ "$ZORVADI_BOARD_BENCH_INNER" = netns ] && [ "$DO_BUILD" = 1 ]; then
  bash scripts/install-deps.sh
  cmake --preset bench -B "$BUILD_DIR" >/dev/null
  cmake --build "$BUILD_DIR" -j"$(nproc)" --target tallibox-board zorvadi_board_floor zorvadi_benchwatch \
    zorvadi_board_year zorvadi_board_bench zorvadi_resources
fi

WORK=$(mktemp -d /tmp/zorvadi-board-bench.XXXXXX)
XVFB_PID=
cleanup() {
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; fi
  rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

start_xvfb() {
  local n got
  for n in $(seq 140 199); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    rm -f "$WORK/xready"; mkfifo "$WORK/xready"
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset -displayfd 3 3>"$WORK/xready" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    if read -r -t 15 got <"$WORK/xready" && [ "$got" = "$n" ]; then
      export DISPLAY=":$n"
      return 0
    fi
    kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; XVFB_PID=
  done
  echo "no free X display found" >&2
  return 1
}
field() { local kv; for kv in $2; do [ "${kv%%=*}" = "$1" ] && { echo "${kv#*=}"; return; }; done; echo NA; }
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "NA"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
minmax() { sort -n | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%s-%s", lo, hi }'; }

# The shell's time for one view's questions, in ms: the sum of each statement's, the median of 3.
shell_ms() { # shell_ms FILE.sql sqlite|postgres
  local i
  for i in 1 2 3; do
    if [ "$2" = sqlite ]; then
      (echo ".timer on"; cat "$1") | sqlite3 "$STORE" 2>&1 |
        awk '/^Run Time:/ { s += $4 * 1000 } END { printf "%.1f\n", s }'
    else
      (echo '\timing on'; cat "$1") | psql -X -q -h "$ZORVADI_TEST_PGHOST" -p "$ZORVADI_TEST_PGPORT" -d school 2>&1 |
        awk '/^Time:/ { s += $2 } END { printf "%.1f\n", s }'
    fi
  done | median
}

views() { # views LOCATION GROUP sqlite|postgres
  mkdir -p "$WORK/sql-$3"
  QT_QPA_PLATFORM=xcb "$BIN/zorvadi_board_bench" views --db "$1" --group "$2" --repeat "$REPEAT" \
    --sql "$WORK/sql-$3" >"$WORK/views-$3.txt" 2>"$WORK/views-$3.err" || { cat "$WORK/views-$3.err" >&2; exit 1; }
  printf "%-26s %-18s %-12s %-12s %s\n" "view ($3)" "board median (max)" "shell" "difference" "target: within 200 ms"
  local line name board max shell diff
  while read -r line; do
    case "$line" in view\ *) ;; *) continue ;; esac
    name=$(echo "$line" | cut -d' ' -f2)
    board=$(field median_ms "$line"); max=$(field max_ms "$line")
    shell=$(shell_ms "$WORK/sql-$3/$name.sql" "$3")
    diff=$(awk -v b="$board" -v s="$shell" 'BEGIN { printf "%+.1f", b - s }')
    printf "%-26s %-18s %-12s %-12s %s\n" "$name" "$board ($max) ms" "$shell ms" "$diff ms" \
      "$(awk -v b="$board" -v s="$shell" 'BEGIN { print (b - s <= 200 ? "met" : "NOT MET") }')"
  done <"$WORK/views-$3.txt"
  echo "board's resident memory after every view over the whole year: $(awk -F= '/^rss_kib/ { printf "%.1f MiB", $2 / 1024 }' "$WORK/views-$3.txt") (target: under 150 MiB)"
}

if [ "$ZORVADI_BOARD_BENCH_INNER" = postgres ]; then
  # Inside tests/support/postgres.sh: a school in PostgreSQL.
  start_xvfb
  URL="postgresql:///school?host=$ZORVADI_TEST_PGHOST&port=$ZORVADI_TEST_PGPORT"
  psql -X -q -h "$ZORVADI_TEST_PGHOST" -p "$ZORVADI_TEST_PGPORT" -d postgres -c "CREATE DATABASE school" >/dev/null
  "$BIN/zorvadi_board_year" --create-store "$URL"
  "$BIN/zorvadi_board_year" --out "$WORK/school" --classes "$CLASSES"
  started=$(date +%s)
  psql -X -q -h "$ZORVADI_TEST_PGHOST" -p "$ZORVADI_TEST_PGPORT" -d school \
    -c "\\copy rounds FROM '$WORK/school/rounds.csv' CSV" -c "\\copy problems FROM '$WORK/school/problems.csv' CSV" \
    -c "ANALYZE"
  echo "loaded in $(( $(date +%s) - started )) s (then ANALYZE, as the server's autovacuum does after a large change)"
  rm -rf "$WORK/school"
  views "$URL" class-07 postgres
  exit 0
fi

STAMP=$(date +%Y%m%d-%H%M%S)
OUT=$ROOT/$BUILD_DIR/bench-results/board-$STAMP
mkdir -p "$OUT"
exec > >(tee "$OUT/summary.txt") 2>&1

echo "Class board benchmark, $(date '+%Y-%m-%d %H:%M %Z'), $(nproc) cores, $(awk '/^MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo), $(sqlite3 --version | cut -d' ' -f1), Qt $(dpkg-query -W -f='${Version}' libqt6core6)"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"

# The class year in the default store, and the board's settings: the key file of class-01.
export XDG_DATA_HOME=$WORK/data XDG_CONFIG_HOME=$WORK/config
STORE=$XDG_DATA_HOME/tallibox/tallibox.sqlite
mkdir -p "$XDG_DATA_HOME/tallibox" "$XDG_CONFIG_HOME/Zorvadi"
printf 'key file of the benchmark\nclass-01\n' >"$WORK/key"
printf '[General]\nkeyFile=%s\n' "$WORK/key" >"$XDG_CONFIG_HOME/Zorvadi/tallibox-board.conf"
"$BIN/zorvadi_board_year" --out "$WORK/year"
"$BIN/zorvadi_board_year" --create-store "$STORE"
sqlite3 "$STORE" ".mode csv" ".import $WORK/year/rounds.csv rounds" ".import $WORK/year/problems.csv problems" \
  "UPDATE problems SET step = NULL WHERE step = ''"
rm -rf "$WORK/year"
echo "store: $(du -m "$STORE" | cut -f1) MB, $(sqlite3 "$STORE" 'SELECT COUNT(*) FROM rounds') rounds, $(sqlite3 "$STORE" 'SELECT COUNT(*) FROM problems') problems"

start_xvfb
export QT_QPA_PLATFORM=xcb
echo
echo "start-up, $RUNS runs of each in turn (one unmeasured start of each first):"
: >"$WORK/startup.tsv"
launch() { # launch LABEL PROGRAM -> a line "LABEL map_ms rss_kib"
  local fd wpid l1 l2
  exec {fd}< <(exec "$BIN/zorvadi_benchwatch" launch --timeout 30 -- "$2" 2>>"$WORK/stderr.log")
  wpid=$!
  if read -r -t 45 -u "$fd" l1 && [ "${l1%% *}" = mapped ]; then
    read -r -t 60 -u "$fd" l2 || l2=""
    kill "$(field pid "$l1")" 2>/dev/null || true
    echo "$1 $(field map_ms "$l1") $(field rss_kib "$l2")"
  else
    echo "$1 NA NA"
  fi
  wait "$wpid" 2>/dev/null || true
  exec {fd}<&-
}
launch warm "$BIN/zorvadi_board_floor" >/dev/null
launch warm "$BIN/tallibox-board" >/dev/null
for i in $(seq 1 "$RUNS"); do
  launch floor "$BIN/zorvadi_board_floor" >>"$WORK/startup.tsv"
  launch board "$BIN/tallibox-board" >>"$WORK/startup.tsv"
done
for label in floor board; do
  printf "  %-6s window %s ms (%s), RSS 3 s after %s MiB\n" "$label" \
    "$(awk -v l=$label '$1 == l { print $2 }' "$WORK/startup.tsv" | median)" \
    "$(awk -v l=$label '$1 == l { print $2 }' "$WORK/startup.tsv" | minmax)" \
    "$(awk -v l=$label '$1 == l && $3 != "NA" { printf "%.1f\n", $3 / 1024 }' "$WORK/startup.tsv" | median)"
done
awk '$1 == "floor" { f[++nf] = $2 } $1 == "board" { b[++nb] = $2 }
  function med(a, n,   i, j, t) { for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2 }
  END { r = med(b, nb) / med(f, nf); printf "  ratio %.2f x (target: at most 1.5 x): %s\n", r, r <= 1.5 ? "met" : "NOT MET" }' \
  "$WORK/startup.tsv"

echo
views "$STORE" class-01 sqlite

echo
cp "$STORE" "$WORK/arrival.sqlite"
line=$("$BIN/zorvadi_board_bench" arrival --db "$WORK/arrival.sqlite" --group class-01 --repeat 20)
echo "a score report from its datagram to the pupil's row painted in Today: median $(field median_ms "$line") ms," \
  "slowest $(field max_ms "$line") ms of $(field n "$line") (target: within 100 ms)"

if [ "$POSTGRES" = 1 ]; then
  echo
  echo "PostgreSQL: a school of $CLASSES classes (one class's year each), one class's board:"
  kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; XVFB_PID=
  ZORVADI_BOARD_BENCH_INNER=postgres sh tests/support/postgres.sh bash "$0" --no-build --repeat "$REPEAT" \
    --classes "$CLASSES"
fi
echo
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "kept in $OUT/summary.txt"
