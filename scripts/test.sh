#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Every C++ file formatted as .clang-format says, or the run fails at once.
bash scripts/check-format.sh
# Every shipped language complete (every text, help text and menu entry translated) and its
# catalogue up to date with the sources (lupdate), or the run fails at once.
bash scripts/check-translations.sh
bash scripts/build.sh
ctest --preset default -j"$(nproc)"

# -------------------------------------------------------------------------------------------------
# Hardening, part 1: the test suite built with AddressSanitizer and UndefinedBehaviorSanitizer
# (the asan preset: build-asan/, optimised a little and with little debug information, so that it
# builds quickly). Any report fails the run. Only reports that lie wholly inside system libraries
# are suppressed, each with its reason, in tests/sanitizers/; the asan test preset sets the
# sanitizers' options and leaves out the package and benchmark tests (they build or time something
# else) and the monkey (it plays on the normal build above).
# -------------------------------------------------------------------------------------------------
started=$SECONDS
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$(nproc)"
built=$SECONDS
ctest --preset asan -j"$(nproc)"
echo "sanitizers: build $((built - started)) s, tests $((SECONDS - built)) s"

# -------------------------------------------------------------------------------------------------
# Hardening, part 2: the fuzz targets of the network and file inputs (fuzz/), 30 s each, built
# with clang and libFuzzer into build-fuzz/ (the fuzz preset). A finding fails the run and is kept
# for replay.
# -------------------------------------------------------------------------------------------------
started=$SECONDS
bash fuzz/run.sh 30
echo "fuzzing: $((SECONDS - started)) s"
