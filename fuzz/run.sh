#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset: clang, libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer, linked with the program's own libraries) and runs each for a
# bounded time, starting from our seeds and from what earlier runs in the same build folder
# found. Exits non-zero when a target finds a fault; the input that shows it is kept as
# <build>/findings/<target>-crash-... (replay: <build>/bin/fuzz_<target> <that file>).
#
#   bash fuzz/run.sh                  # every target, 45 s each, as many at once as processors
#   bash fuzz/run.sh 3600 key_file    # one target for an hour
#   bash fuzz/run.sh --measure        # timings of the key file reader and the receiving side
#
# The targets, and the longest input each is given, are those fuzz/CMakeLists.txt names; the
# build lists them in <build>/fuzz-targets.txt. FUZZ_BUILD_DIR picks the build folder (default
# build-fuzz); FUZZ_CXX the compiler (default clang++); FUZZ_ARGS adds libFuzzer options (e.g.
# FUZZ_ARGS="-runs=10000000"); FUZZ_PARALLEL sets how many targets run at once.
set -euo pipefail
cd "$(dirname "$0")/.."

# The timings are taken from the benchmark's build (the bench preset): optimised, without the
# sanitizers, as the program is built.
if [ "${1:-}" = "--measure" ]; then
    build=${BENCH_BUILD_DIR:-build-bench}
    cmake --preset bench -B "$build" >/dev/null
    cmake --build "$build" -j"$(nproc)" --target measure_inputs >/dev/null
    exec "$build/bin/measure_inputs"
fi

build=${FUZZ_BUILD_DIR:-build-fuzz}
# AddressSanitizer records a short stack for each allocation only: a full one costs more than
# half of the time of the receiving side's target. A finding is replayed with the full stacks.
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=4}

# A folder configured from another source tree (the fuzz targets were once a project of their
# own) cannot be configured again in place; it is made afresh.
if [ -f "$build/CMakeCache.txt" ] && ! grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$PWD" "$build/CMakeCache.txt"; then
    rm -rf "$build"
fi
cmake --preset fuzz -B "$build" ${FUZZ_CXX:+-DCMAKE_CXX_COMPILER="$FUZZ_CXX"} >/dev/null
cmake --build "$build" -j"$(nproc)" --target zorvadi_fuzzers >/dev/null

# Every target the build made: name, longest input, program.
declare -A max_len=() program=()
all=()
while read -r name length path; do
    [ -n "$name" ] || continue
    all+=("$name")
    max_len[$name]=$length
    program[$name]=$path
done <"$build/fuzz-targets.txt"

seconds=${1:-45}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=("${all[@]}")
fi
for target in "${targets[@]}"; do
    if [ -z "${program[$target]:-}" ]; then
        echo "no fuzz target $target; there are: ${all[*]}" >&2
        exit 2
    fi
done

bash fuzz/corpus/make-seeds.sh fuzz/corpus
"$build/bin/make_detail_seeds" fuzz/corpus
mkdir -p "$build/findings"

# Runs one target; its report goes to <build>/fuzz_<target>.log.
fuzz_one() {
    local target=$1 corpus="$build/corpus/$1" log="$build/fuzz_$1.log" seeds=()
    mkdir -p "$corpus"
    # The first folder keeps what the run finds new; the seeds, where a target has some, are only
    # read.
    [ -d "fuzz/corpus/$target" ] && seeds=("fuzz/corpus/$target")
    # shellcheck disable=SC2086
    "${program[$target]}" "$corpus" "${seeds[@]}" \
        -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len="${max_len[$target]}" \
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
