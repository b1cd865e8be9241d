#!/usr/bin/env bash
# Start-up benchmark: Zorvadi against its floor, a bare Qt window with the set-up window's
# controls and nothing else (bench/floor.cpp), in turn (floor, zorvadi, floor, zorvadi, ...)
# under a private X server. For every run it measures
#   - the time from exec to the first top-level window being mapped, seen from outside by
#     benchwatch, an X client that watches the root window;
#   - the CPU time (utime+stime of the process tree) used until it settles (no growth for 1 s);
#   - the resident memory of the process tree 3 s after the window;
#   - CPU and wake-ups over IDLE seconds idle on the set-up window, and for zorvadi also inside a
#     running round with the clock on (Return on the set-up window = "Begin" with its defaults,
#     then 2 s, then IDLE seconds);
# and once, under strace, the files each program opens before its first window.
# It prints medians, min-max and the ratios to the floor measured in the same run.
#
#   bash bench/run.sh [--runs N] [--idle SECONDS] [--no-build] [--no-strace]
#                     [--nice N] [--program PATH] [--floor PATH]
#
# --nice N runs the X server and both programs at that niceness (e.g. -10, as root), so that
# other work on a busy machine disturbs the wall-clock figures less; both get the same.
#
# Builds into build-bench/ (the bench preset: Release; BENCH_BUILD_DIR picks another folder);
# results are kept in build-bench/bench-results/<time>/.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

RUNS=7
IDLE=10
BUILD_DIR=${BENCH_BUILD_DIR:-build-bench}
DO_BUILD=1
DO_STRACE=1
NICE=0
PROGRAM=
FLOOR=
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) RUNS=$2; shift 2 ;;
    --idle) IDLE=$2; shift 2 ;;
    --no-build) DO_BUILD=0; shift ;;
    --no-strace) DO_STRACE=0; shift ;;
    --nice) NICE=$2; shift 2 ;;
    --program) PROGRAM=$2; shift 2 ;;
    --floor) FLOOR=$2; shift 2 ;;
    -h|--help) awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"; exit 0 ;;
    *) echo "unknown option: $1 (try --help)" >&2; exit 2 ;;
  esac
done
case "$RUNS" in ''|*[!0-9]*|0) echo "--runs needs a whole number above 0" >&2; exit 2 ;; esac
case "$IDLE" in ''|*[!0-9]*|0) echo "--idle needs a whole number of seconds above 0" >&2; exit 2 ;; esac
case "${NICE#-}" in ''|*[!0-9]*) echo "--nice needs a whole number" >&2; exit 2 ;; esac

if [ "$DO_BUILD" = 1 ]; then
  bash scripts/install-deps.sh
  cmake --preset bench -B "$BUILD_DIR" >/dev/null
  cmake --build "$BUILD_DIR" -j"$(nproc)" --target zorvadi zorvadi_floor zorvadi_benchwatch
fi
WATCH=$ROOT/$BUILD_DIR/bin/zorvadi_benchwatch
RUN_WATCH=(nice -n "$NICE" "$WATCH")
PROGRAM=$(readlink -f "${PROGRAM:-$BUILD_DIR/bin/zorvadi}")
FLOOR=$(readlink -f "${FLOOR:-$BUILD_DIR/bin/zorvadi_floor}")
for f in "$WATCH" "$PROGRAM" "$FLOOR"; do
  [ -x "$f" ] || { echo "missing: $f (run without --no-build)" >&2; exit 1; }
done
for tool in Xvfb xdotool strace; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (bash scripts/install-deps.sh)" >&2; exit 1; }
done
# With a key file beside it, or none there and one in /etc/zorvadi, the program would report every
# round on the network: never here.
for key in "$(dirname "$PROGRAM")/TalliboxKeyFile" /etc/zorvadi/TalliboxKeyFile; do
  if [ -e "$key" ]; then
    echo "refusing to run: $key is there (the program would report rounds)" >&2
    exit 1
  fi
done

STAMP=$(date +%Y%m%d-%H%M%S)
OUT=$ROOT/$BUILD_DIR/bench-results/$STAMP
mkdir -p "$OUT"
WORK=$(mktemp -d /tmp/zorvadi-bench.XXXXXX)
XVFB_PID=
LIVE_PIDS=()
cleanup() {
  local p
  for p in "${LIVE_PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; fi
  rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# A private X server on the first free display from :140 up; Xvfb reports on a pipe when it is
# ready to take clients.
start_xvfb() {
  local n got
  for n in $(seq 140 199); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    rm -f "$WORK/xready"; mkfifo "$WORK/xready"
    nice -n "$NICE" Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset -displayfd 3 3>"$WORK/xready" \
      >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    if read -r -t 15 got <"$WORK/xready" && [ "$got" = "$n" ]; then
      export DISPLAY=":$n"
      return 0
    fi
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
  done
  echo "no free X display found" >&2
  return 1
}

field() { # field NAME "k=v k=v ..." -> v
  local kv
  for kv in $2; do [ "${kv%%=*}" = "$1" ] && { echo "${kv#*=}"; return; }; done
  echo NA
}

# One run of one program. Appends a line to results.tsv:
#   program run map_ms settle_cpu_ms settle_sched_ms rss_kib
#   setup_cpu_pct setup_sched_pct setup_wakeups round_cpu_pct round_sched_pct round_wakeups
#   map_sched_ms
run_once() {
  local label=$1 bin=$2 run=$3 round=$4
  local fd wpid line1 line2 pid win idle1="" idle2="" r1 r2 r3
  exec {fd}< <(exec "${RUN_WATCH[@]}" launch --timeout 30 -- "$bin" 2>>"$OUT/stderr.$label.log")
  wpid=$!
  if ! read -r -t 45 -u "$fd" line1 || [ "${line1%% *}" != mapped ]; then
    echo "  $label run $run: no window (${line1:-timeout})" >&2
    exec {fd}<&-
    wait "$wpid" 2>/dev/null || true
    printf '%s\t%s\tNA\tNA\tNA\tNA\tNA\tNA\tNA\tNA\tNA\tNA\tNA\n' "$label" "$run" >>"$OUT/results.tsv"
    return
  fi
  pid=$(field pid "$line1")
  win=$(field window "$line1")
  LIVE_PIDS=("$pid")
  read -r -t 90 -u "$fd" line2 || line2=""
  idle1=$("$WATCH" idle "$pid" "$IDLE" || true)
  r1=NA r2=NA r3=NA
  if [ "$round" = 1 ]; then
    xdotool windowfocus --sync "$win" 2>/dev/null || true
    xdotool key Return
    sleep 2
    # The round is on when the set-up window has gone and another window of the program shows.
    local shown
    shown=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | tr '\n' ' ' || true)
    if [ -n "$shown" ] && ! grep -qw "$win" <<<"$shown"; then
      idle2=$("$WATCH" idle "$pid" "$IDLE" || true)
      r1=$(field cpu_pct "$idle2") r2=$(field sched_pct "$idle2") r3=$(field wakeups_per_s "$idle2")
    else
      echo "  $label run $run: the round did not start (windows: ${shown:-none})" >&2
    fi
  fi
  kill "$pid" 2>/dev/null || true
  wait "$wpid" 2>/dev/null || true
  exec {fd}<&-
  LIVE_PIDS=()
  printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$label" "$run" \
    "$(field map_ms "$line1")" "$(field cpu_ms "$line2")" "$(field sched_ms "$line2")" "$(field rss_kib "$line2")" \
    "$(field cpu_pct "$idle1")" "$(field sched_pct "$idle1")" "$(field wakeups_per_s "$idle1")" \
    "$r1" "$r2" "$r3" "$(field map_sched_ms "$line1")" >>"$OUT/results.tsv"
  tail -n 1 "$OUT/results.tsv" | awk -F'\t' '{printf "  %-8s run %s: window %s ms, settle CPU %s ms, RSS %.1f MiB, idle %s %% (%s wake-ups/s)%s\n",
    $1, $2, $3, $4, $6/1024, $7, $9, ($10 == "NA" ? "" : sprintf(", round %s %% (%s wake-ups/s)", $10, $12))}'
}

# The files a program opens before its first window: strace stamps every openat with the wall
# clock (-ttt) and benchwatch notes the wall clock when it sees the map. The map reaches the
# watcher a little after the program asked for it, so the cut errs towards counting a file or two
# opened just after the window as opened before it, never the other way.
trace_once() {
  local label=$1 bin=$2
  local fd wpid line1 line2 spid child cut
  exec {fd}< <(exec "${RUN_WATCH[@]}" launch --timeout 60 --quiet-ms 500 --rss-after-ms 0 -- \
    strace -f -ttt -e trace=openat -o "$OUT/openat.$label.trace" "$bin" 2>>"$OUT/stderr.$label.log")
  wpid=$!
  if ! read -r -t 75 -u "$fd" line1 || [ "${line1%% *}" != mapped ]; then
    echo "  $label under strace: no window" >&2
    exec {fd}<&-; wait "$wpid" 2>/dev/null || true
    return
  fi
  spid=$(field pid "$line1")
  cut=$(field realtime "$line1")
  read -r -t 90 -u "$fd" line2 || true
  for child in $(pgrep -P "$spid" || true); do kill "$child" 2>/dev/null || true; done
  wait "$wpid" 2>/dev/null || true
  exec {fd}<&-
  awk -v cut="$cut" '
    $2 + 0 < cut && /openat\(/ {
      n = split($0, q, "\""); path = q[2]
      ok = ($0 ~ /= [0-9]+$/) ? "ok" : ($0 ~ /unfinished/ ? "?" : "fail")
      print ok "\t" path
    }' "$OUT/openat.$label.trace" >"$OUT/opened-before-window.$label.tsv"
}

report_files() {
  local f=$OUT/opened-before-window.$1.tsv
  [ -s "$f" ] || { echo "  $1: no trace"; return; }
  awk -F'\t' -v label="$1" '
    { calls++; if ($1 == "ok") { if (!seen[$2]++) { n++
        if ($2 ~ /\.so(\.[0-9]+)*$/) lib++
        else if ($2 ~ /\/fonts?\/|fontconfig|\.tt[fc]$|\.otf$/) font++
        else other++ } } }
    END { printf "  %-8s %4d openat calls, %3d files opened: %3d libraries and plugins, %3d font files, %3d others\n",
            label, calls, n, lib, font, other }' "$f"
}

check_files() {
  local f=$OUT/opened-before-window.zorvadi.tsv
  [ -s "$f" ] || return
  local resdir
  resdir=$(readlink -f "$(dirname "$PROGRAM")/../Resources")
  echo "  zorvadi, its own files (resources, key file) opened before the first window:"
  awk -F'\t' -v res="$resdir/" -v key="$(dirname "$PROGRAM")/TalliboxKeyFile" '
    index($2, res) == 1 || $2 == key { if (!seen[$2]++) printf "    %-4s %s\n", $1, $2 }' "$f"
  local bad
  bad=$(awk -F'\t' -v res="$resdir/" 'index($2, res) == 1 {
          name = substr($2, length(res) + 1)
          if (name ~ /\.wav$/ || name ~ /^ReadMeFirst/ || (name ~ /\.bmp$/ && name !~ /^zorvadi_logo_vert(@2x)?\.bmp$/)) print name }' "$f" | sort -u)
  if [ -n "$bad" ]; then
    echo "  NOT MET: opened before the first window: $(echo $bad)"
  else
    echo "  met: no sound, no help text and no picture but the set-up window's strip before the first window"
  fi
  local extra
  extra=$(awk -F'\t' '$1 == "ok" { print $2 }' "$OUT/opened-before-window.floor.tsv" 2>/dev/null | sort -u >"$WORK/floor.files"
          awk -F'\t' '$1 == "ok" && $2 ~ /\.so(\.[0-9]+)*$/ { print $2 }' "$f" | sort -u | comm -23 - "$WORK/floor.files" |
          xargs -r -n1 basename | tr '\n' ' ')
  echo "  shared objects zorvadi opens before its window that the floor does not: ${extra:-none}"
}

median_line() { # median_line TITLE COLUMN SCALE DIGITS RATIO(1/0) TARGET
  local title=$1 col=$2 scale=$3 digits=$4 ratio=$5 target=$6
  awk -F'\t' -v col="$col" -v scale="$scale" -v d="$digits" -v ratio="$ratio" -v target="$target" -v title="$title" '
    function med(a, n,   i, j, t) {
      for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
      return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    $col != "NA" && $col != "" { v = $col / scale; if ($1 == "floor") f[++nf] = v; else z[++nz] = v }
    END {
      fmt = "%." d "f"
      if (nf) mf = med(f, nf)
      if (nz) mz = med(z, nz)
      fs = nf ? sprintf(fmt " (" fmt "-" fmt ")", mf, f[1], f[nf]) : "n/a"
      zs = nz ? sprintf(fmt " (" fmt "-" fmt ")", mz, z[1], z[nz]) : "n/a"
      verdict = ""; rs = ""
      if (ratio == 1 && nf && nz && mf > 0) {
        r = mz / mf; rs = sprintf("%.2f x", r)
        if (target != "") verdict = (r <= target + 1e-9) ? "met" : "NOT MET"
      } else if (ratio == 0 && target != "" && nz) {
        verdict = (mz <= target + 1e-9) ? "met" : "NOT MET"
      }
      tg = (target == "") ? "" : (ratio == 1 ? "<= " target " x" : "<= " target)
      printf "%-34s %-24s %-24s %-8s %-9s %s\n", title, fs, zs, rs, tg, verdict
    }' "$OUT/results.tsv"
}

machine() {
  local cpu mem os qt
  cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
  mem=$(awk '/^MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo)
  os=$(. /etc/os-release 2>/dev/null && echo "$PRETTY_NAME")
  qt=$(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo "?")
  echo "$(nproc) cores ($cpu), $mem, $os, kernel $(uname -r), Qt $qt, Xvfb"
}

start_xvfb
{
  echo "Zorvadi start-up benchmark, $(date '+%Y-%m-%d %H:%M %Z')"
  echo "machine: $(machine)"
  echo "runs: $RUNS of each, in turn; idle periods of $IDLE s; display $DISPLAY; niceness $NICE"
  echo "program: $PROGRAM"
  echo "floor:   $FLOOR"
  echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
} | tee "$OUT/summary.txt"

export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY QT_DEBUG_PLUGINS
: >"$OUT/results.tsv"
# One unmeasured start of each first, so both find their files in the page cache.
for bin in "$FLOOR" "$PROGRAM"; do
  exec {w}< <(exec "${RUN_WATCH[@]}" launch --timeout 30 --quiet-ms 200 --rss-after-ms 0 -- "$bin" 2>/dev/null)
  wp=$!
  if read -r -t 45 -u "$w" l && [ "${l%% *}" = mapped ]; then kill "$(field pid "$l")" 2>/dev/null || true; fi
  wait "$wp" 2>/dev/null || true
  exec {w}<&-
done
for i in $(seq 1 "$RUNS"); do
  run_once floor "$FLOOR" "$i" 0
  run_once zorvadi "$PROGRAM" "$i" 1
done
if [ "$DO_STRACE" = 1 ]; then
  trace_once floor "$FLOOR"
  trace_once zorvadi "$PROGRAM"
fi

{
  echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
  echo
  printf "%-34s %-24s %-24s %-8s %-9s %s\n" "median (min-max) of $RUNS runs" "floor" "zorvadi" "ratio" "target" ""
  median_line "time to first window, ms" 3 1 1 1 1.15
  median_line "  CPU until window (sched.), ms" 13 1 1 1 ""
  median_line "CPU until settled, ms" 4 1 0 1 2
  median_line "  (scheduler clock), ms" 5 1 1 1 ""
  median_line "RSS 3 s after the window, MiB" 6 1024 1 1 1.3
  median_line "idle CPU, set-up window, %" 7 1 2 0 0.1
  median_line "  (scheduler clock), %" 8 1 3 0 0.1
  median_line "  wake-ups per second" 9 1 1 0 ""
  median_line "idle CPU, round with clock, %" 10 1 2 0 0.1
  median_line "  (scheduler clock), %" 11 1 3 0 0.1
  median_line "  wake-ups per second" 12 1 1 0 ""
  if [ "$DO_STRACE" = 1 ]; then
    echo
    echo "files opened before the first window (strace -f -e trace=openat, cut at the map):"
    report_files floor
    report_files zorvadi
    check_files
  fi
  echo
  echo "every run: $OUT/results.tsv"
} | tee -a "$OUT/summary.txt"
