#!/usr/bin/env bash
# Configures (the default preset of CMakePresets.json) and builds the program, its tools and its
# tests into build/. BUILD_DIR picks another folder, BUILD_TYPE another build type; further
# arguments go to the configuration (e.g. -DBUILD_TESTING=OFF).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
cmake --preset default -B "$BUILD_DIR" ${BUILD_TYPE:+-DCMAKE_BUILD_TYPE="$BUILD_TYPE"} "$@"
cmake --build "$BUILD_DIR" -j"$(nproc)"
