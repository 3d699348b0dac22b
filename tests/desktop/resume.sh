#!/usr/bin/env bash
# A deal killed in a real window under Xvfb is finished at the next start:
# the first run plays at the table with the computer at the human's seat and
# is killed with SIGKILL after a few tricks; the second opens the menu, whose
# offer the autoplayer answers with "Finish", replays the deal and plays it to
# its score board. The balance it ends with is the start's with the stake
# lost or won once, and the screenshot of the board is a picture.
#   resume.sh GAME PNG_CHECK OUTPUT.png
set -u
game=$1 check=$2 out=$3
bound=150
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed (package xvfb): skipped"
  exit 77
fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
first="$data/first.txt"
second="$data/second.txt"
rm -f "$out"
export XDG_DATA_HOME="$data" SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 1280x720x24" sh -c '"$0" "$@" & echo $! >"'"$data"'/pid"; wait' \
  "$game" --autoplay --fast 5 --packs 2 --silent --ads off --log "$first" </dev/null &
runner=$!
tricks() { cat "$first" 2>/dev/null | grep -c '^Trick Winner'; }
deadline=$((SECONDS + 90))
while { [ ! -s "$data/pid" ] || [ "$(tricks)" -lt 3 ]; } && [ $SECONDS -lt $deadline ]; do
  sleep 0.05
done
if [ -s "$data/pid" ]; then
  kill -KILL "$(cat "$data/pid")" 2>/dev/null
else
  kill "$runner" 2>/dev/null
fi
wait "$runner" 2>/dev/null
if [ "$(tricks)" -lt 3 ]; then
  echo "the first run played fewer than 3 tricks in 90 s"
  tail -5 "$first"
  exit 1
fi
xvfb-run -a -s "-screen 0 1280x720x24" \
  "$game" --scene MainMenu --autoplay --deals 1 --fast 5 --silent --ads off --log "$second" \
  --screenshot "$out" --quit-after "$bound" </dev/null
status=$?
if [ "$status" -ne 0 ]; then
  echo "the second run exited with $status"
  exit 1
fi
found=$(grep -m1 '^Deal record found: ' "$second")
stake=$(echo "$found" | sed -n 's/.* stake \([0-9]*\),.*/\1/p')
moves=$(echo "$found" | sed -n 's/^Deal record found: \([0-9]*\) moves.*/\1/p')
if [ -z "$stake" ] || [ "${moves:-0}" -lt 12 ]; then
  echo "no deal of 12 moves or more was offered: ${found:-no offer}"
  exit 1
fi
if ! grep -q "^Deal resumed after $moves moves$" "$second"; then
  echo "the offered deal was not replayed to its $moves moves"
  grep '^Deal' "$second"
  exit 1
fi
balance=$(sed -n 's/^Resumed deal settled: the balance is \([0-9]*\)$/\1/p' "$second")
if [ "$balance" != $((10000 - stake)) ] && [ "$balance" != $((10000 + stake)) ]; then
  echo "the resumed deal left ${balance:-no} balance, not 10000 with the stake of $stake lost or won once"
  exit 1
fi
if ! grep -q '^Autoplay: 1 deals played, the game ends$' "$second"; then
  echo "the resumed deal did not reach its score board (stopped by the $bound s bound)"
  tail -5 "$second"
  exit 1
fi
"$check" "$out"
