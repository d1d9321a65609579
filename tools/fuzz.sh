#!/usr/bin/env bash
# tools/fuzz.sh SECONDS: builds the libFuzzer target over the batch
# calculator with clang in build-fuzz/ and runs it for SECONDS from the seed
# corpus in fuzz/corpus.  Inputs that reach new code are kept in
# build-fuzz/corpus, an input that breaks the program goes to
# build-fuzz/artifacts/, the fuzzer's log to build-fuzz/fuzz.log.  Exits
# non-zero when the fuzzer finds a fault.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-}
if [[ ! "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: tools/fuzz.sh SECONDS" >&2
  exit 2
fi

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DDIMTRA_FUZZ=ON -DDIMTRA_BUILD_UI=OFF -DDIMTRA_BUILD_TESTS=OFF
cmake --build build-fuzz --target dimtra_batch_fuzzer

mkdir -p build-fuzz/corpus build-fuzz/artifacts
echo "fuzz.sh: running dimtra_batch_fuzzer for ${seconds} s, log in build-fuzz/fuzz.log"
if ./build-fuzz/dimtra_batch_fuzzer -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
     -dict=fuzz/batch.dict -artifact_prefix=build-fuzz/artifacts/ -print_final_stats=1 \
     build-fuzz/corpus fuzz/corpus > build-fuzz/fuzz.log 2>&1; then
  grep -E '^(Done|stat::number_of_executed_units)' build-fuzz/fuzz.log || true
else
  status=$?
  tail -n 80 build-fuzz/fuzz.log
  echo "fuzz.sh: the fuzzer found a fault (status $status); the input is in build-fuzz/artifacts/" >&2
  exit "$status"
fi
