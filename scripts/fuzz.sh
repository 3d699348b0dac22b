#!/usr/bin/env bash
# Fuzzes the readers of outside data (the promotion's feeds, the player-record
# answers, the cached "App_Data" list) with clang's libFuzzer under
# AddressSanitizer and UndefinedBehaviorSanitizer.
#
#   bash scripts/fuzz.sh          about a minute each (what CI runs)
#   bash scripts/fuzz.sh --long   10 million executions each
#
# Builds in build-fuzz/ (LR_FUZZ_BUILD_DIR picks another folder). The seed
# inputs are in fuzz/corpus/; what a run learns is kept in
# <build>/corpus/, a crashing input in <build>/artifacts/. Exits non-zero when
# set-up, the build or any target fails.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
lr_start fuzz --long "$@"
long=$flag_given

build_dir="${LR_FUZZ_BUILD_DIR:-build-fuzz}"
CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLR_FUZZ=ON \
  -DLR_BUILD_TESTS=OFF -DLR_BUILD_BENCH=OFF -DLR_CHECK_LAYERS=OFF >/dev/null
cmake --build "$build_dir" -j"$(nproc)" --target fuzz_feed fuzz_record fuzz_cache

# The cache target writes a file per input: memory is much faster than disk.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

if [ "$long" -eq 1 ]; then
  limit=(-runs=10000000)
else
  limit=(-max_total_time=60)
fi
mkdir -p "$build_dir/artifacts"
for target in feed record cache; do
  corpus="$build_dir/corpus/$target"
  mkdir -p "$corpus"
  cp -n fuzz/corpus/"$target"/* "$corpus"/
  echo "fuzz: $target (${limit[*]})"
  "$build_dir/fuzz/fuzz_$target" "${limit[@]}" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build_dir/artifacts/$target-" "$corpus" 2>"$build_dir/fuzz-$target.log" ||
    { tail -n 40 "$build_dir/fuzz-$target.log" >&2; echo "fuzz: $target failed; the input is in $build_dir/artifacts/" >&2; exit 1; }
  grep -E '^stat::number_of_executed_units|^Done' "$build_dir/fuzz-$target.log" || true
done
echo "fuzz: no crash"
