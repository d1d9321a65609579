#!/usr/bin/env bash
# tools/fuzz.sh SECONDS [BUILD_DIR]: builds the libFuzzer target over the
# batch calculator with clang and runs it for SECONDS from the seed corpus in
# fuzz/corpus.  Without BUILD_DIR it configures a tree of its own,
# build-fuzz/; with BUILD_DIR it builds the target in that tree, which must
# have been configured with clang and -DDIMTRA_FUZZ=ON (tools/check.sh fuzzes
# in its sanitizer build so).  Inputs that reach new code are kept in
# BUILD_DIR/corpus, an input that breaks the program goes to
# BUILD_DIR/artifacts/, the fuzzer's log to BUILD_DIR/fuzz.log.  Exits
# non-zero when the fuzzer finds a fault.
set -euo pipefail

seconds=${1:-}
tree=${2:-}
if [[ ! "$seconds" =~ ^[1-9][0-9]*$ || $# -gt 2 ]]; then
  echo "usage: tools/fuzz.sh SECONDS [BUILD_DIR]" >&2
  exit 2
fi
if [[ -n "$tree" ]]; then
  tree=$(cd "$tree" && pwd)
fi
cd "$(dirname "$0")/.."

if [[ -z "$tree" ]]; then
  tree=build-fuzz
  cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DDIMTRA_FUZZ=ON -DDIMTRA_BUILD_UI=OFF -DDIMTRA_BUILD_TESTS=OFF
elif ! grep -qs '^DIMTRA_FUZZ:BOOL=ON$' "$tree/CMakeCache.txt"; then
  echo "fuzz.sh: $tree is not a build tree configured with -DDIMTRA_FUZZ=ON (and clang)" >&2
  exit 2
fi
cmake --build "$tree" --target dimtra_batch_fuzzer

mkdir -p "$tree/corpus" "$tree/artifacts"
echo "fuzz.sh: running dimtra_batch_fuzzer for ${seconds} s, log in $tree/fuzz.log"
if "$tree/dimtra_batch_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
     -dict=fuzz/batch.dict -artifact_prefix="$tree/artifacts/" -print_final_stats=1 \
     "$tree/corpus" fuzz/corpus > "$tree/fuzz.log" 2>&1; then
  grep -E '^(Done|stat::number_of_executed_units)' "$tree/fuzz.log" || true
else
  status=$?
  tail -n 80 "$tree/fuzz.log"
  echo "fuzz.sh: the fuzzer found a fault (status $status); the input is in $tree/artifacts/" >&2
  exit "$status"
fi
