#!/usr/bin/env bash
# The crash loop at length: builds the game (RelWithDebInfo, in build/) and
# runs the kill test of the player's store (tests/app/reward-kills.sh) for
# 10,000 rounds: a drill that takes rewards, buys in the shop and plays deals
# on one store, killed with SIGKILL during its start-up or 0-50 ms after a
# step it acknowledged; after each kill the store must open, pass its
# integrity check and hold every acknowledged step, the one in flight whole or
# not at all. The suite runs 300 rounds of the same test (app_reward_kills).
#
#   bash scripts/crash-loop.sh          10,000 rounds
#   bash scripts/crash-loop.sh --short  300 rounds
#
# LR_REWARD_KILL_ROUNDS sets another count, LR_REWARD_KILL_SEED the seed,
# LR_BUILD_DIR the build folder. Prints the rounds, kills, steps, payments and
# the time; exits non-zero on the first failed check.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
lr_start crash-loop --short "$@"

build_dir="${LR_BUILD_DIR:-build}"
lr_ninja_folder crash-loop "$build_dir"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" --target lanternrook -j"$(nproc)" >/dev/null

rounds=10000
[ "$flag_given" -eq 1 ] && rounds=300
export LR_REWARD_KILL_ROUNDS="${LR_REWARD_KILL_ROUNDS:-$rounds}"
began=$SECONDS
status=0
bash tests/app/reward-kills.sh "$build_dir/lanternrook" || status=$?
echo "crash-loop: $LR_REWARD_KILL_ROUNDS rounds in $((SECONDS - began)) s, exit status $status"
exit "$status"
