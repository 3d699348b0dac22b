#!/usr/bin/env bash
# A million deals on the plain rules: builds the game (RelWithDebInfo, in
# build/) and runs `lanternrook simulate --plain` at four, six and eight seats
# in both modes, a sixth of the deals each, over every core. Each table runs
# first a hundredth of its deals, then all of them: the peak memory of the
# long run must stay within 4 MB of the short one's (flat memory), no deal
# may break a check, and the player's coins must add up (the start, the
# refills, the stakes into the pots and the payouts) to the end balance.
#
#   bash scripts/long-run.sh          1,000,000 deals
#   bash scripts/long-run.sh --short  60,000 deals
#
# LR_LONG_RUN_DEALS sets another total, LR_LONG_RUN_JOBS the threads (default:
# every core), LR_BUILD_DIR the build folder. Prints a line per table and the
# totals; exits non-zero when a check fails.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
lr_start long-run --short "$@"

build_dir="${LR_BUILD_DIR:-build}"
total=${LR_LONG_RUN_DEALS:-1000000}
[ "$flag_given" -eq 1 ] && total=60000
jobs=${LR_LONG_RUN_JOBS:-$(nproc)}
lr_ninja_folder long-run "$build_dir"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" --target lanternrook -j"$(nproc)" >/dev/null
bin="$build_dir/lanternrook"

# The number after "key": in a one-line JSON summary.
field() { sed -n "s/.*\"$1\":\\([-0-9.a-z]*\\).*/\\1/p" <<<"$2"; }

failures=0
played=0
began=$SECONDS
table=0
printf '%-10s %9s %7s %11s %11s %12s %12s %s\n' table deals errors 'short MB' 'long MB' 'deals/s' 'end coins' conserved
for packs in 2 3 4; do
  for mode in hide katte; do
    # A sixth each; the first tables take what does not divide.
    per_table=$((total / 6 + (table < total % 6 ? 1 : 0)))
    table=$((table + 1))
    short=$("$bin" simulate --plain --stats --jobs "$jobs" --packs "$packs" --mode "$mode" --seed "$packs" \
      --deals $((per_table / 100 > 0 ? per_table / 100 : 1))) || failures=$((failures + 1))
    long=$("$bin" simulate --plain --stats --jobs "$jobs" --packs "$packs" --mode "$mode" --seed "$packs" \
      --deals "$per_table") || failures=$((failures + 1))
    deals=$(field deals "$long")
    errors=$(field errors "$long")
    conserved=$(field conserved "$long")
    short_mb=$(field peakRssMB "$short")
    long_mb=$(field peakRssMB "$long")
    printf '%-10s %9s %7s %11.1f %11.1f %12.0f %12s %s\n' "$packs/$mode" "$deals" "$errors" "$short_mb" "$long_mb" \
      "$(field dealsPerSecond "$long")" "$(field end "$long")" "$conserved"
    played=$((played + deals))
    [ "$errors" = 0 ] || { echo "long-run: $errors deals broke a check at $packs packs, $mode" >&2; failures=$((failures + 1)); }
    [ "$conserved" = true ] || { echo "long-run: the coins do not add up at $packs packs, $mode" >&2; failures=$((failures + 1)); }
    if ! awk -v s="$short_mb" -v l="$long_mb" 'BEGIN { exit !(l <= s + 4) }'; then
      echo "long-run: peak memory grew from $short_mb MB to $long_mb MB at $packs packs, $mode" >&2
      failures=$((failures + 1))
    fi
  done
done
echo "long-run: $played deals on $jobs threads in $((SECONDS - began)) s, $failures failed checks"
exit $((failures > 0))
