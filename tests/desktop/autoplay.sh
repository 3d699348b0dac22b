#!/usr/bin/env bash
# Plays one whole deal in a real window under Xvfb with the computer playing
# the human seat, then checks that the deal ended and that the screenshot of
# the score board is a picture.
#   autoplay.sh GAME PNG_CHECK PACKS OUTPUT.png
set -u
game=$1 check=$2 packs=$3 out=$4
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed (package xvfb): skipped"
  exit 77
fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
log="$data/log.txt"
XDG_DATA_HOME="$data" SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
  "$game" --autoplay --fast 20 --seed 7 --packs "$packs" --silent --log "$log" \
  --screenshot "$out" --at 40 --quit-after 40.5 </dev/null
status=$?
if [ "$status" -ne 0 ]; then
  echo "the game exited with $status"
  exit 1
fi
if ! grep -q '^Game Over$' "$log"; then
  echo "the deal did not end within the run (no \"Game Over\" in the log)"
  tail -5 "$log"
  exit 1
fi
"$check" "$out"
