#!/usr/bin/env bash
# Builds the game for web browsers into build-web/ and serves the page.
#
#   bash scripts/web.sh                 builds, then serves http://127.0.0.1:8765/
#   bash scripts/web.sh --host 0.0.0.0  serves on every address of this machine,
#                                       for a phone on the same network
#   bash scripts/web.sh --port 9000     serves on another port
#   bash scripts/web.sh --build-only    builds the page and serves nothing
#
# The first run installs emscripten and the tools the libraries need (apt),
# adds a source entry for apt's own mirror when there is none, and builds the
# C libraries from Debian's source packages into ~/.cache/lanternrook-web
# (scripts/web/libs.sh: several minutes, once per set of versions). Later
# runs rebuild only what changed. The page is build-web/page/: index.html,
# lanternrook.js, lanternrook.wasm and lanternrook.data (the fonts, cut down to
# the characters the game uses). LR_WEB_JOBS sets the compile jobs (6).
set -euo pipefail

host=127.0.0.1
port=8765
serve=1
while [ $# -gt 0 ]; do
  case "$1" in
    --host) host="${2:?--host needs an address}"; shift ;;
    --port) port="${2:?--port needs a number}"; shift ;;
    --build-only) serve=0 ;;
    -h|--help) sed -n '2,/^[^#]/{/^#/s/^# \{0,1\}//p}' "$0"; exit 0 ;;
    *) echo "web: unknown option '$1'" >&2; sed -n '2,/^[^#]/{/^#/s/^# \{0,1\}//p}' "$0" >&2; exit 2 ;;
  esac
  shift
done

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
export LR_WEB_JOBS="${LR_WEB_JOBS:-6}"
out=build-web
log() { echo "web: $*" >&2; }

# --- what the build needs: packages, and a source entry for apt -------------
if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
packages=(emscripten dpkg-dev fonttools tcl ninja-build cmake python3 nlohmann-json3-dev fonts-noto-core gzip)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:'; then
  log "adding a source entry (deb-src) for apt's mirror"
  entry=/etc/apt/sources.list.d/lanternrook-web-sources.sources
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | "${SUDO[@]}" tee "$entry" >/dev/null
  else
    grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      "${SUDO[@]}" tee /etc/apt/sources.list.d/lanternrook-web-sources.list >/dev/null
  fi
  missing+=(update-only)
fi
if [ ${#missing[@]} -gt 0 ]; then
  log "installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${SUDO[@]}" apt-get update -q
  wanted=("${missing[@]/update-only/}")
  [ -z "${wanted[*]// /}" ] || "${SUDO[@]}" apt-get install -y -q --no-install-recommends ${wanted[*]}
fi
# emscripten's tools run on node: Debian's modules, and the loader of 3.1.6
# breaks under node 18+'s own fetch.
export NODE_PATH=/usr/share/nodejs
export NODE_OPTIONS=--no-experimental-fetch

# --- the libraries, once per set of versions --------------------------------
started=$(date +%s)
prefix="$(bash scripts/web/libs.sh)"
log "libraries: $prefix ($(($(date +%s) - started)) s)"

# --- the fonts: only the characters the game shows --------------------------
fonts="$out/fonts"
bash scripts/web/fonts.sh "$fonts"

# --- the game ------------------------------------------------------------
started=$(date +%s)
emcmake cmake -S . -B "$out/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DLR_WEB_PREFIX="$prefix" -DLR_WEB_FONTS="$root/$fonts" >"$out/configure.log" 2>&1 ||
  { cat "$out/configure.log" >&2; log "configuring failed"; exit 1; }
cmake --build "$out/cmake" -j"$LR_WEB_JOBS" --target lanternrook
log "game built ($(($(date +%s) - started)) s)"

# --- the page --------------------------------------------------------------
page="$out/page"
mkdir -p "$page"
for f in lanternrook.js lanternrook.wasm lanternrook.data; do cp "$out/cmake/$f" "$page/$f"; done
sed -e "s/@LR_WASM_BYTES@/$(stat -c %s "$page/lanternrook.wasm")/" \
  -e "s/@LR_DATA_BYTES@/$(stat -c %s "$page/lanternrook.data")/" \
  src/platform/web/page/index.html >"$page/index.html"
raw=0
packed=0
for f in index.html lanternrook.js lanternrook.wasm lanternrook.data; do
  r=$(stat -c %s "$page/$f")
  g=$(gzip -9 -c "$page/$f" | wc -c)
  raw=$((raw + r))
  packed=$((packed + g))
  printf 'web:   %-18s %9d bytes, %9d gzipped\n' "$f" "$r" "$g" >&2
done
awk -v r="$raw" -v g="$packed" 'BEGIN { printf "web: the page is %d bytes (%.2f MB), %d gzipped (%.2f MB)\n", r, r / 1048576, g, g / 1048576 }' >&2

[ "$serve" -eq 1 ] || exit 0
log "serving $page on http://$host:$port/ (Ctrl-C stops)"
if [ "$host" = 0.0.0.0 ]; then
  for a in $(hostname -I 2>/dev/null); do log "  on a phone on the same network: http://$a:$port/"; done
fi
exec python3 -m http.server "$port" --bind "$host" --directory "$page"
