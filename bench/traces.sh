#!/usr/bin/env bash
# The fingerprints of the full-stack simulator's traces: one md5 per table type
# (packs 1-4 x hide/katte x jokers on/off, 200 deals each from seed 5, the
# timing lines left out) and a combined one over the sixteen. A change that
# only makes the simulator faster leaves every line as it was.
#
#   bash bench/traces.sh [--deals D] [--seed S] [LANTERNROOK]
#
# LANTERNROOK is the binary to run (default: build/lanternrook of this checkout).
set -euo pipefail

deals=200
seed=5
while [[ $# -gt 0 ]]; do
  case "$1" in
    --deals) deals=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    -h|--help) sed -n '2,9p' "$0"; exit 0 ;;
    -*) echo "traces.sh: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
bin=${1:-$(cd "$(dirname "$0")/.." && pwd)/build/lanternrook}

sums=$(mktemp)
trap 'rm -f "$sums"' EXIT
for packs in 1 2 3 4; do
  for mode in hide katte; do
    for joker in --joker --no-joker; do
      sum=$("$bin" simulate --deals "$deals" --seed "$seed" --packs "$packs" --mode "$mode" "$joker" --trace - |
        grep -v seconds | md5sum)
      echo "$sum" >>"$sums"
      printf 'packs %s %-5s %-10s %s\n' "$packs" "$mode" "$joker" "${sum%% *}"
    done
  done
done
printf 'combined %s\n' "$(md5sum <"$sums" | cut -d' ' -f1)"
