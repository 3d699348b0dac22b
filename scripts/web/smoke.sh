#!/usr/bin/env bash
# The browser build's smoke test in headless Chromium:
#
#   bash scripts/web/smoke.sh               the page loads (a slow network and
#                                           processor too), reaches the menu,
#                                           and an autoplayed deal plays to its
#                                           score board at 1280 x 720 and on an
#                                           emulated phone (844 x 390 at 3x)
#   bash scripts/web/smoke.sh --shots DIR   also writes the menu and the table
#                                           at both sizes into DIR
#   bash scripts/web/smoke.sh --short       the phone is used by touch but plays
#                                           no deal (the form .ci/run uses)
#   bash scripts/web/smoke.sh --tour DIR    checks nothing: writes the phone's
#                                           screens in the three languages into DIR
#
# The deal's picture is compared with the desktop game's at the same seed (a
# fresh player, under xvfb-run). Builds the page (scripts/web.sh --build-only)
# and the desktop game (build/) first. LR_WEB_SEED picks the seed (7).
set -euo pipefail

shots=""
short=()
tour=""
case "${1:-}" in
  --tour) tour="$(realpath -m "${2:?--tour needs a folder}")"; mkdir -p "$tour" ;;
  --shots) shots="$(realpath -m "${2:?--shots needs a folder}")"; mkdir -p "$shots" ;;
  --short) short=(--short) ;;
  "") ;;
  -h|--help) sed -n '2,/^[^#]/{/^#/s/^# \{0,1\}//p}' "$0"; exit 0 ;;
  *) echo "web-smoke: unknown option '$1'" >&2; exit 2 ;;
esac
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$root"
seed="${LR_WEB_SEED:-7}"
jobs="${LR_WEB_JOBS:-6}"

if ! command -v chromium >/dev/null 2>&1; then
  if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
  DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -q --no-install-recommends chromium
fi
bash scripts/web.sh --build-only
work="$(mktemp -d)"
server=""
cleanup() {
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# The page on a free port of the loopback.
serve() {
  port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
  python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/page >"$work/server.log" 2>&1 &
  server=$!
  for _ in $(seq 50); do
    python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
    sleep 0.1
  done
}
if [ -n "$tour" ]; then
  serve
  node --experimental-websocket scripts/web/smoke.mjs --url "http://127.0.0.1:$port/" --tour "$tour"
  exit
fi

# The desktop's picture of the same deal, from a fresh player.
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs" --target lanternrook
XDG_DATA_HOME="$work/desktop" xvfb-run -a -s "-screen 0 1280x720x24" build/lanternrook --seed "$seed" \
  --autoplay --deals 1 --silent --software --window 1280x720 --screenshot "$work/desktop.png"

serve

extra=()
[ -z "$shots" ] || extra=(--shots "$shots" --board "$shots/web-board-desktop.png")
node --experimental-websocket scripts/web/smoke.mjs --url "http://127.0.0.1:$port/" --seed "$seed" \
  --desktop "$work/desktop.png" "${extra[@]}" "${short[@]}"
