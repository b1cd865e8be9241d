#!/usr/bin/env bash
# Store benchmark: rounds stored per second into a SQLite file through the collector's Store,
# against the sqlite3 shell doing the same inserts, one transaction per round, with the same
# settings (write-ahead log, synchronous=FULL: every round is on the disk when it is stored).
# Prints the rate of each run, the medians and their ratio (the target: within 2 x).
#
#   bash bench/store.sh [--rounds N] [--runs K] [--dir FOLDER] [--no-build]
#
# Builds zorvadi_store_bench into build-bench/ (the bench preset: Release; BENCH_BUILD_DIR picks
# another folder). The files go to FOLDER (default build-bench/store-bench/, on the disk the
# build is on: a tmpfs would measure no disk at all) and are removed afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${BENCH_BUILD_DIR:-build-bench}
DO_BUILD=1
ARGS=()
DIR=""
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds|--runs) ARGS+=("$1" "$2"); shift 2 ;;
    --dir) DIR=$2; shift 2 ;;
    --no-build) DO_BUILD=0; shift ;;
    -h|--help) awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"; exit 0 ;;
    *) echo "unknown option: $1 (try --help)" >&2; exit 2 ;;
  esac
done

if [ "$DO_BUILD" = 1 ]; then
  bash scripts/install-deps.sh
  cmake --preset bench -B "$BUILD_DIR" >/dev/null
  cmake --build "$BUILD_DIR" -j"$(nproc)" --target zorvadi_store_bench
fi
DIR=${DIR:-$BUILD_DIR/store-bench}
mkdir -p "$DIR"
trap 'rm -f "$DIR"/store-*.sqlite* "$DIR"/shell-*.sqlite* "$DIR"/shell-*.sql; rmdir "$DIR" 2>/dev/null || true' EXIT
echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, $(findmnt -n -o FSTYPE -T "$DIR") under $DIR, $(sqlite3 --version | cut -d' ' -f1-2)"
"$BUILD_DIR/bin/zorvadi_store_bench" --dir "$DIR" --sqlite3 "$(command -v sqlite3)" "${ARGS[@]}"
