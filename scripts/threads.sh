#!/usr/bin/env bash
# Builds the tests that use threads with ThreadSanitizer and runs them: the
# HTTP worker and its clients, both ad networks and the advertising's reports
# from worker threads, the main-thread dispatcher, the picture loader, the
# plain simulation's workers and the expert's search.
#
#   bash scripts/threads.sh          those tests, in build-tsan/
#   bash scripts/threads.sh --all    every test of the engine, the game, the
#                                    simulator and the bots' rules
#
# LR_TSAN_BUILD_DIR picks another build folder. A race, a lock-order
# inversion or any failing test ends it with a non-zero status.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
lr_start threads --all "$@"
all=$flag_given

build_dir="${LR_TSAN_BUILD_DIR:-build-tsan}"
lr_ninja_folder threads "$build_dir"

cmake -S . -B "$build_dir" -G Ninja -DLR_TSAN=ON -DLR_SANITIZE=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLR_BUILD_TESTS=ON -DLR_BUILD_BENCH=OFF
# --all builds every test executable; else only the threaded tests' own.
if [ "$all" -eq 1 ]; then
  cmake --build "$build_dir" -j"$(nproc)" --target test_engine test_platform test_game test_app test_bots_rules
else
  cmake --build "$build_dir" -j"$(nproc)" --target test_threads
fi

# halt_on_error: the first report fails the test that raised it.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:history_size=4"
if [ "$all" -eq 1 ]; then
  # The script tests and the window's need the executable or a display: not here.
  exec ctest --test-dir "$build_dir" --output-on-failure --no-tests=error --timeout 900 -j"$(nproc)" \
    -E '^(threads\.|app_|simulate_|desktop_|package_)|_NOT_BUILT|Screens'
fi
exec ctest --test-dir "$build_dir" --output-on-failure --no-tests=error --timeout 900 -j"$(nproc)" -R '^threads\.'
