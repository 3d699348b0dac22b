#!/usr/bin/env bash
# Builds Lantern Rook (Release) and starts the game. Arguments go to the
# executable, so `bash scripts/play.sh simulate ...` runs the headless simulator.
# LR_BUILD_DIR picks the build folder (default: build-release).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/setup.sh

build_dir="${LR_BUILD_DIR:-build-release}"
cache="$build_dir/CMakeCache.txt"
if [ -f "$cache" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$cache"; then
  echo "play: $build_dir was configured with another generator: remove it (rm -rf $build_dir) and run again" >&2
  exit 1
fi

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build_dir" --target lanternrook -j"$(nproc)"

exec "$build_dir/lanternrook" "$@"
