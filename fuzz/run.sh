#!/usr/bin/env bash
# Long fuzz runs: builds the libFuzzer targets with clang (ASan and UBSan on) and runs them
# side by side, each for FUZZ_SECONDS, starting from the committed corpus.
#
#   fuzz/run.sh                        every target for 600 s
#   FUZZ_SECONDS=3600 fuzz/run.sh      an hour each
#   fuzz/run.sh cardlan hoplet         only these targets
#
# Settings: FUZZ_SECONDS (600), FUZZ_JOBS (1: processes per target), FUZZ_BUILD (build-fuzz, beside this folder), FUZZ_WORK
# (<build>/fuzz-work: the growing corpus, the logs and any crashing inputs). Needs clang
# and libclang-rt-14-dev (or the clang version's own runtime). Exit status 1 when a target
# found a failing input; its reproducer lies in <work>/<target>/crashes/.
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
seconds=${FUZZ_SECONDS:-600}
jobs=${FUZZ_JOBS:-1}
build=${FUZZ_BUILD:-$source_dir/build-fuzz}
work=${FUZZ_WORK:-$build/fuzz-work}

cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCARDLAN_FUZZ=ON -DCARDLAN_SANITIZE=ON -DCARDLAN_TESTS=OFF >/dev/null
cmake --build "$build"

fork=()
if [ "$jobs" -gt 1 ]; then fork=(-fork="$jobs" -ignore_crashes=1); fi

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in "$source_dir"/fuzz/*_fuzz.cpp; do
    name=$(basename "$source" _fuzz.cpp)
    targets+=("$name")
  done
fi

# Each target's scratch data folders, memory-backed where the machine has it, gone at the end.
scratch=$(mktemp -d "$( [ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/cardlan-fuzz-run.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export CARDLAN_FUZZ_TMP=$scratch

mkdir -p "$work"
"$build/fuzz/fuzz_make_seeds" "$work/seeds"
pids=()
for name in "${targets[@]}"; do
  mkdir -p "$work/$name/corpus" "$work/$name/crashes"
  cp -n "$source_dir/tests/fuzz_corpus/$name"/* "$work/seeds/$name"/* "$work/$name/corpus/" 2>/dev/null || true
  (cd "$work/$name" &&
    "$build/fuzz/fuzz_$name" corpus -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=32768 -print_final_stats=1 -artifact_prefix=crashes/ "${fork[@]}" >log.txt 2>&1) &
  pids+=($!)
  echo "fuzz_$name: log $work/$name/log.txt"
done

status=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "fuzz_${targets[$i]} found a failing input: $work/${targets[$i]}/crashes/" >&2
    status=1
  fi
done
for name in "${targets[@]}"; do
  if [ -n "$(ls -A "$work/$name/crashes")" ]; then status=1; fi
  echo "fuzz_$name: $(grep -h -E 'stat::number_of_executed_units|^#[0-9]+: ' "$work/$name/log.txt" | tail -1)"
done
exit $status
