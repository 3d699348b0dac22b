#!/usr/bin/env bash
# Plays two whole deals in a real window under Xvfb with the computer playing
# the human seat: it presses "Next deal" after the first score board and the
# game ends by itself after the second, writing a screenshot of that board.
# Checks that both deals ended and that the screenshot is a picture. The
# time-out is only a bound: a run that reaches it has failed.
#   autoplay.sh GAME PNG_CHECK PACKS OUTPUT.png
set -u
game=$1 check=$2 packs=$3 out=$4
bound=150
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed (package xvfb): skipped"
  exit 77
fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
log="$data/log.txt"
rm -f "$out"
XDG_DATA_HOME="$data" SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
  "$game" --autoplay --deals 2 --fast 20 --seed 7 --packs "$packs" --silent --log "$log" \
  --screenshot "$out" --quit-after "$bound" </dev/null
status=$?
if [ "$status" -ne 0 ]; then
  echo "the game exited with $status"
  exit 1
fi
deals=$(grep -c '^Game Over$' "$log")
if [ "$deals" -ne 2 ]; then
  echo "$deals deals ended within $bound s, not 2 (\"Game Over\" lines in the log)"
  tail -5 "$log"
  exit 1
fi
if ! grep -q '^Autoplay: 2 deals played, the game ends$' "$log"; then
  echo "the game did not end by itself after the second score board (stopped by the $bound s bound)"
  tail -5 "$log"
  exit 1
fi
"$check" "$out"
