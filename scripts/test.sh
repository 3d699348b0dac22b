#!/usr/bin/env bash
# Builds everything and runs the whole test suite.
#
#   bash scripts/test.sh              RelWithDebInfo build in build/
#   bash scripts/test.sh --sanitize   Debug build with AddressSanitizer and
#                                     UndefinedBehaviorSanitizer in build-asan/
#                                     (60 rounds of the kill test, not 300)
#
# LR_BUILD_DIR and LR_ASAN_BUILD_DIR pick other build folders. A test that
# runs past 300 s, or past the shorter limit it sets itself, fails. Exits
# non-zero when set-up, configuring, building or any test fails.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
lr_start test --sanitize "$@"
sanitize=$flag_given

jobs="$(nproc)"
if [ "$sanitize" -eq 1 ]; then
  build_dir="${LR_ASAN_BUILD_DIR:-build-asan}"
  options=(-DLR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DLR_BUILD_BENCH=OFF)
  export ASAN_OPTIONS="detect_leaks=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  # A kill round costs five times as much here: the ordinary pass runs the
  # 300 rounds, this one 60.
  export LR_REWARD_KILL_ROUNDS="${LR_REWARD_KILL_ROUNDS:-60}"
else
  build_dir="${LR_BUILD_DIR:-build}"
  options=(-DLR_SANITIZE=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLR_BUILD_BENCH=ON)
fi

lr_ninja_folder test "$build_dir"

cmake -S . -B "$build_dir" -G Ninja -DLR_BUILD_TESTS=ON "${options[@]}"
cmake --build "$build_dir" -j"$jobs"
ctest --test-dir "$build_dir" --output-on-failure --no-tests=error --timeout 300 -j"$jobs"
