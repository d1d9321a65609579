#!/usr/bin/env bash
# Builds everything and runs every test twice: once as shipped, once under
# AddressSanitizer and UndefinedBehaviorSanitizer.  The benchmark is built
# (not run) so that it keeps compiling.  Last, the batch calculator is fuzzed
# for 30 seconds (clang, libFuzzer; see tools/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc 2>/dev/null || echo 2)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDIMTRA_WERROR=ON -DDIMTRA_BUILD_BENCH=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDIMTRA_SANITIZE=ON
cmake --build build-asan -j "$jobs"
UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure -j "$jobs"

./tools/fuzz.sh 30
