#!/usr/bin/env bash
# The window's figures of two versions side by side on one pinned core, with
# the ratio of each (old / new, so above 1 is better):
#
#   bash bench/window.sh [--core N] [--rounds R] [--idle S] [--frames F] OLD NEW
#
# OLD and NEW are commits (anything `git rev-parse` takes), `work` for the
# working tree or a build folder that holds the game. Each is built once (RelWithDebInfo, the game only, with
# ${LR_BENCH_JOBS:-6} jobs) under
# ${LR_BENCH_DIR:-/tmp/lanternrook-bench}/<commit>/. The games run on one
# virtual display (xvfb-run starts it when none is set), each with a fresh data
# folder, pinned to the core with taskset:
# - idle processor use: the game's user and system time (/proc/<pid>/stat)
#   over S seconds (default 30) at the main menu, and at a 4-player katte
#   table from the moment the player is to play (the same seed every run);
# - a full redraw at 1280 x 720 on the software renderer, p50 and p99 over F
#   frames (default 300), at the menu and at the table, from --bench-frames:
#   every item drawn in turn, and over the kept still layers;
# - the time to the first frame and the peak memory of a first start (the
#   renderer probe loads OpenGL) and of the next start on the same data
#   folder (the probe's answer is remembered).
# Every round runs each figure for both versions back to back, the order
# swapped from round to round; the table gives the medians over the rounds and
# the lowest and highest round of each.
set -euo pipefail

core=2
rounds=3
idle=30
frames=300
while [[ $# -gt 0 ]]; do
  case "$1" in
    --core) core=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --idle) idle=$2; shift 2 ;;
    --frames) frames=$2; shift 2 ;;
    -h|--help) sed -n '2,24p' "$0"; exit 0 ;;
    -*) echo "window.sh: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
if [[ $# -ne 2 ]]; then
  echo "usage: bash bench/window.sh [--core N] [--rounds R] [--idle S] [--frames F] OLD NEW" >&2
  exit 2
fi
if [[ -z ${DISPLAY:-} ]]; then
  exec xvfb-run -a -s "-screen 0 1280x720x24 -nolisten tcp" bash "$0" --core "$core" --rounds "$rounds" \
    --idle "$idle" --frames "$frames" "$@"
fi

repo=$(cd "$(dirname "$0")/.." && pwd)
cache=${LR_BENCH_DIR:-/tmp/lanternrook-bench}
mkdir -p "$cache"

# Builds version $1 (the game only) and prints its build folder; a build
# folder that holds the game stands for itself.
build_game() {
  local version=$1 key src=$repo
  if [[ -x $version/lanternrook ]]; then
    (cd "$version" && pwd)
    return
  fi
  # One folder per checkout: worktrees of the same repository do not share it.
  key=work-$(printf '%s' "$repo" | md5sum | cut -c1-8)
  if [[ $version != work ]]; then
    key=$(git -C "$repo" rev-parse --short=12 "$version^{commit}")
    src=$cache/$key/src
    [[ -f $src/CMakeLists.txt ]] || { mkdir -p "$src" && git -C "$repo" archive "$key" | tar -x -C "$src"; }
  fi
  cmake -S "$src" -B "$cache/$key/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$cache/$key/build" -j"${LR_BENCH_JOBS:-6}" --target lanternrook >/dev/null
  echo "$cache/$key/build"
}

echo "building $1 and $2 ..." >&2
old=$(build_game "$1")
new=$(build_game "$2")

table=(--scene Game --packs 2 --mode katte --seed 7)
turn_at=24  # seconds after launch: the deal is dealt and the player is to play
tick=$(getconf CLK_TCK)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A fresh data folder: a first start.
fresh() { mktemp -d -p "$work"; }

# Processor ticks (user + system) of process $1 so far.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Idle processor use of build $1, in % of a core, from $2 seconds after launch
# for $idle seconds; the rest are the game's options.
idle_percent() {
  local B=$1 from=$2 pid t0 t1 w0 w1
  shift 2
  XDG_DATA_HOME=$(fresh) taskset -c "$core" "$B/lanternrook" --software --silent --ads off \
    --language English --quit-after "$((from + idle + 5))" "$@" >/dev/null 2>&1 &
  pid=$!
  sleep "$from"
  t0=$(ticks "$pid")
  w0=$(date +%s.%N)
  sleep "$idle"
  t1=$(ticks "$pid")
  w1=$(date +%s.%N)
  wait "$pid" || true
  python3 -c "print(round(($t1 - $t0) / $tick / ($w1 - $w0) * 100, 3))"
}

# The figures of one --bench-frames run of build $1 as one line: full redraw
# p50 and p99, the same over the kept still layers ("-" for a version without
# them), first frame, peak RSS. The rest are the game's options.
bench_line() {
  local B=$1
  shift
  taskset -c "$core" "$B/lanternrook" --silent --ads off --language English "$@" 2>/dev/null | python3 -c '
import re, sys
t = sys.stdin.read()
def find(pattern, groups):
    m = re.search(pattern, t)
    return [m.group(g) for g in groups] if m else ["-"] * len(groups)
print(" ".join(find(r"frame time\s+p50 ([\d.]+) ms, p99 ([\d.]+) ms", (1, 2)) +
               find(r"over still\s+p50 ([\d.]+) ms, p99 ([\d.]+) ms", (1, 2)) +
               find(r"first frame\s+(\d+) ms", (1,)) + find(r"peak RSS\s+([\d.]+) MB", (1,))))'
}

# Prints the figures of build $1, one per line, in the order of `names`.
measure() {
  local B=$1 data
  idle_percent "$B" 8 --scene MainMenu
  idle_percent "$B" "$turn_at" "${table[@]}"
  XDG_DATA_HOME=$(fresh) bench_line "$B" --software --bench-frames "$frames" --scene MainMenu \
    --bench-after 3 | awk '{ print $1; print $2; print $3; print $4 }'
  XDG_DATA_HOME=$(fresh) bench_line "$B" --software --bench-frames "$frames" "${table[@]}" \
    --bench-after "$turn_at" | awk '{ print $1; print $2; print $3; print $4 }'
  data=$(fresh)
  for _ in first later; do
    XDG_DATA_HOME=$data bench_line "$B" --bench-frames 1 --scene MainMenu | awk '{ print $5; print $6 }'
  done
}
names=(
  "idle at the menu (% of a core)"
  "idle at the table, player to play (%)"
  "full redraw at the menu, p50 (ms)"
  "full redraw at the menu, p99 (ms)"
  "  over kept still layers, p50 (ms)"
  "  over kept still layers, p99 (ms)"
  "full redraw at the table, p50 (ms)"
  "full redraw at the table, p99 (ms)"
  "  over kept still layers, p50 (ms)"
  "  over kept still layers, p99 (ms)"
  "first start: first frame (ms)"
  "first start: peak RSS (MB)"
  "later start: first frame (ms)"
  "later start: peak RSS (MB)"
)

results=$work/results
for ((r = 0; r < rounds; ++r)); do
  echo "round $((r + 1)) of $rounds ..." >&2
  if ((r % 2 == 0)); then
    o=$(measure "$old")
    n=$(measure "$new")
  else
    n=$(measure "$new")
    o=$(measure "$old")
  fi
  paste <(echo "$o") <(echo "$n") >>"$results"
done

printf '%s\n' "${names[@]}" >"$work/names"
python3 - "$results" "$work/names" "$1" "$2" "$core" "$rounds" <<'EOF'
import statistics, sys
names = open(sys.argv[2]).read().splitlines()
old, new = [[] for _ in names], [[] for _ in names]
for k, line in enumerate(open(sys.argv[1])):
    o, n = line.rstrip("\n").split("\t")
    if o != "-": old[k % len(names)].append(float(o))
    if n != "-": new[k % len(names)].append(float(n))
print(f"core {sys.argv[5]}, {sys.argv[6]} rounds, medians (and the rounds' spread): {sys.argv[3]} -> {sys.argv[4]}")
print(f"{'figure':42} {'old':>9} {'new':>9} {'ratio':>7}  {'old spread':>15} {'new spread':>15}")
for i, name in enumerate(names):
    mo = statistics.median(old[i]) if old[i] else None
    mn = statistics.median(new[i]) if new[i] else None
    ratio = f"{mo / mn:.2f}x" if mo and mn else "-"
    f = lambda v: "-" if v is None else f"{v:.2f}"
    spread = lambda vs: f"{min(vs):.2f}-{max(vs):.2f}" if vs else "-"
    print(f"{name:42} {f(mo):>9} {f(mn):>9} {ratio:>7}  {spread(old[i]):>15} {spread(new[i]):>15}")
EOF
