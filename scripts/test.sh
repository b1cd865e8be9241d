#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
cd build
ctest --output-on-failure -j"$(nproc)"
cd ..

# -------------------------------------------------------------------------------------------------
# Hardening, part 1: the test suite built with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/, optimised a little and with little debug information, so that it builds quickly).
# Any report fails the run. Only reports that lie wholly inside system libraries are suppressed,
# each with its reason, in tests/sanitizers/. The package and benchmark tests are left out (they
# build or time something else), and so is the monkey (it plays on the normal build above).
# -------------------------------------------------------------------------------------------------
started=$SECONDS
cmake -S . -B build-asan -G Ninja -DZORVADI_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" >/dev/null
cmake --build build-asan -j"$(nproc)"
built=$SECONDS
ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:check_initialization_order=1:fast_unwind_on_malloc=0" \
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$PWD/tests/sanitizers/ubsan.supp" \
LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0" \
    ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -LE "package|bench|monkey"
echo "sanitizers: build $((built - started)) s, tests $((SECONDS - built)) s"

# -------------------------------------------------------------------------------------------------
# Hardening, part 2: the fuzz targets of the network and file inputs (fuzz/), 45 s each, built
# with clang and libFuzzer into build-fuzz/. A finding fails the run and is kept for replay.
# -------------------------------------------------------------------------------------------------
started=$SECONDS
bash fuzz/run.sh 45
echo "fuzzing: $((SECONDS - started)) s"
