#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for a bounded time, starting from our seeds and from what earlier runs in the
# same build folder found. Exits non-zero when a target finds a fault; the input that shows it
# is kept as <build>/findings/<target>-crash-... (replay: <build>/fuzz_<target> <that file>).
#
#   bash fuzz/run.sh                  # every target, 45 s each, as many at once as processors
#   bash fuzz/run.sh 3600 key_file    # one target for an hour
#   bash fuzz/run.sh --measure        # timings of the key file reader and the receiving side
#
# FUZZ_BUILD_DIR picks the build folder (default build-fuzz); FUZZ_ARGS adds libFuzzer options
# (e.g. FUZZ_ARGS="-runs=10000000"); FUZZ_PARALLEL sets how many targets run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD_DIR:-build-fuzz}
# AddressSanitizer records a short stack for each allocation only: a full one costs more than
# half of the time of the receiving side's target. A finding is replayed with the full stacks.
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=4}

cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="${FUZZ_CXX:-clang++}" >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

if [ "${1:-}" = "--measure" ]; then
    exec "$build/measure_inputs"
fi

seconds=${1:-45}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(udp_receive group_address key_file scrambler round_detail sealed_detail)
fi

declare -A max_len=([udp_receive]=16384 [group_address]=1024 [key_file]=8192 [scrambler]=4096
                    [round_detail]=16384 [sealed_detail]=16384)

bash fuzz/corpus/make-seeds.sh fuzz/corpus
"$build/make_detail_seeds" fuzz/corpus
mkdir -p "$build/findings"

# Runs one target; its report goes to <build>/fuzz_<target>.log.
fuzz_one() {
    local target=$1 corpus="$build/corpus/$1" log="$build/fuzz_$1.log"
    mkdir -p "$corpus"
    # The first folder keeps what the run finds new; the seeds are only read.
    # shellcheck disable=SC2086
    "$build/fuzz_$target" "$corpus" "fuzz/corpus/$target" \
        -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len="${max_len[$target]:-4096}" \
        -print_final_stats=1 -artifact_prefix="$build/findings/$target-" ${FUZZ_ARGS:-} >"$log" 2>&1
}

report() {
    local target=$1 status=$2 log="$build/fuzz_$1.log"
    if [ "$status" -eq 0 ]; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        echo "fuzz_$target: no finding in ${runs:-?} runs (${seconds} s), corpus $(ls "$build/corpus/$target" | wc -l) inputs"
    else
        echo "fuzz_$target: FOUND A FAULT; the report ends:"
        tail -n 60 "$log"
    fi
}

# As many targets at a time as there are processors (FUZZ_PARALLEL), each on one.
parallel=${FUZZ_PARALLEL:-$(nproc)}
status=0
for ((first = 0; first < ${#targets[@]}; first += parallel)); do
    batch=("${targets[@]:first:parallel}")
    pids=()
    for target in "${batch[@]}"; do
        fuzz_one "$target" &
        pids+=($!)
    done
    for i in "${!batch[@]}"; do
        code=0
        wait "${pids[$i]}" || code=$?
        report "${batch[$i]}" "$code"
        [ "$code" -eq 0 ] || status=1
    done
done
exit $status
