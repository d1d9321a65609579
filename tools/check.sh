#!/usr/bin/env bash
# Builds everything and runs every test twice: once as shipped (gcc,
# RelWithDebInfo, warnings as errors, in build/; the test programs' own
# files at -O1, see CMakeLists.txt), once built with clang at
# -O1 -g1 under AddressSanitizer and UndefinedBehaviorSanitizer (in
# build-asan/).  The benchmarks are built (not run) so that they keep
# compiling.  Last, the batch calculator is fuzzed for 30 seconds with the
# fuzz target of the sanitizer tree (libFuzzer; see tools/fuzz.sh).  Each
# phase's time goes to standard output.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc 2>/dev/null || echo 2)

phase_start=$SECONDS
times_file=$(mktemp)
trap 'rm -f "$times_file"' EXIT
phase() {
  # `times` in this shell (not in a subshell, whose children are none).
  times > "$times_file"
  echo "check.sh: $1 took $((SECONDS - phase_start)) s (processor time of all phases so far, user and system: $(tail -n 1 "$times_file"))"
  phase_start=$SECONDS
}

# RelWithDebInfo with line tables only (-g1): the same machine code as -g,
# stack traces still name file and line, and a fifth less compile time.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
      -DDIMTRA_WERROR=ON -DDIMTRA_BUILD_BENCH=ON
cmake --build build -j "$jobs"
phase "normal build"
ctest --test-dir build --output-on-failure -j "$jobs"
phase "normal tests"

cmake -S . -B build-asan -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
      "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" -DDIMTRA_SANITIZE=ON -DDIMTRA_FUZZ=ON
cmake --build build-asan -j "$jobs"
phase "sanitizer build"
UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure -j "$jobs"
phase "sanitizer tests"

./tools/fuzz.sh 30 build-asan
phase "fuzz run"
echo "check.sh: all phases took $SECONDS s"
