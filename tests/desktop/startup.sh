#!/usr/bin/env bash
# Starts the game as a player does, in a real window under Xvfb: the
# start-up screen with its connectivity toast, then the main menu (with the
# splash ad over it, closable). Checks the log and that the screenshot of the
# menu is a picture.
#   startup.sh GAME PNG_CHECK OUTPUT.png
set -u
game=$1 check=$2 out=$3
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed (package xvfb): skipped"
  exit 77
fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
log="$data/log.txt"
# No probe leaves this machine: the address is a closed local port, so the
# offline path is taken at once.
mkdir -p "$data/lanternrook"
XDG_DATA_HOME="$data" SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
  "$game" --language English --silent --log "$log" --probe-url http://127.0.0.1:9/ \
  --screenshot "$out" --at 9 --quit-after 9.5 </dev/null
status=$?
if [ "$status" -ne 0 ]; then
  echo "the game exited with $status"
  exit 1
fi
for line in "Toast: Check Your Internet Connection!"; do
  if ! grep -qF "$line" "$log"; then
    echo "missing in the log: $line"
    tail -5 "$log"
    exit 1
  fi
done
"$check" "$out"
