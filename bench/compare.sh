#!/usr/bin/env bash
# The speed figures of two or more versions side by side on one pinned core,
# with the ratio of each later version to the first (new / old; for times,
# old / new, so above 1 is faster).
#
#   bash bench/compare.sh [--core N] [--rounds R] [--deals D] OLD NEW [NEWER ...]
#   bash bench/compare.sh --traces [--deals D] OLD NEW
#
# The versions are commits (anything `git rev-parse` takes), `work` for the
# working tree as it is, or a build folder (one holding `lanternrook`) taken as
# it stands. A commit or a working tree is built once (RelWithDebInfo, at most
# ${LR_BENCH_JOBS:-6} compile jobs) under ${LR_BENCH_DIR:-/tmp/lanternrook-bench}/<commit>/
# and kept for later runs. Every round runs each figure for every version one
# after the other, the order turned from round to round, so that a machine
# getting busier slows them all; the table gives the medians over the rounds.
# A figure a version lacks (the plain run before it existed) reads "-".
#
# --traces compares instead the traces of the two versions, byte for byte,
# over 16 table types (packs, jokers, mode, the human seat's driver): D deals
# of each through `simulate --plain` (default 2000) and D / 10 through the
# scene. It prints one line a run and exits 1 when any differs.
set -euo pipefail

core=2
rounds=5
deals=
traces=0
while [[ $# -gt 0 ]]; do
  case "$1" in
    --core) core=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --deals) deals=$2; shift 2 ;;
    --traces) traces=1; shift ;;
    -h|--help) sed -n '2,21p' "$0"; exit 0 ;;
    -*) echo "compare.sh: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
if [[ $# -lt 2 || ($traces == 1 && $# -ne 2) ]]; then
  echo "usage: bash bench/compare.sh [--core N] [--rounds R] [--deals D] OLD NEW [NEWER ...]" >&2
  echo "       bash bench/compare.sh --traces [--deals D] OLD NEW" >&2
  exit 2
fi

repo=$(cd "$(dirname "$0")/.." && pwd)
cache=${LR_BENCH_DIR:-/tmp/lanternrook-bench}
mkdir -p "$cache"

# Builds version $1 and prints its build folder.
build() {
  local version=$1 key src dir
  if [[ -x $version/lanternrook ]]; then
    echo "$version"
    return
  fi
  if [[ $version == work ]]; then
    # One folder per checkout: worktrees of the same repository do not share it.
    key=work-$(printf '%s' "$repo" | md5sum | cut -c1-8)
    src=$repo
  else
    key=$(git -C "$repo" rev-parse --short=12 "$version^{commit}")
    src=$cache/$key/src
    if [[ ! -f $src/CMakeLists.txt ]]; then
      mkdir -p "$src"
      git -C "$repo" archive "$key" | tar -x -C "$src"
    fi
  fi
  dir=$cache/$key/build
  {
    cmake -S "$src" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$dir" -j"${LR_BENCH_JOBS:-6}" --target lanternrook bench_simulate bench_bots_rules >/dev/null
  } >&2
  echo "$dir"
}

versions=("$@")
dirs=()
for v in "${versions[@]}"; do
  echo "building $v ..." >&2
  dirs+=("$(build "$v")")
done
count=${#versions[@]}

if [[ $traces == 1 ]]; then
  deals=${deals:-2000}
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
  tables=()
  for packs in 1 2 3 4; do
    for mode in katte hide; do
      if [[ $packs == 1 ]]; then
        tables+=("--packs 1 --no-joker --mode $mode --human bot" "--packs 1 --no-joker --mode $mode --human random")
      else
        tables+=("--packs $packs --joker --mode $mode --human bot" "--packs $packs --no-joker --mode $mode --human bot")
      fi
    done
  done
  differ=0
  for run in plain scene; do
    if [[ $run == plain ]]; then flags=(--plain); n=$deals; else flags=(); n=$((deals / 10)); fi
    for i in "${!tables[@]}"; do
      # shellcheck disable=SC2206
      table=(${tables[$i]})
      seed=$((1000 + i))
      for k in 0 1; do
        "${dirs[$k]}/lanternrook" simulate "${flags[@]}" --deals "$n" "${table[@]}" --seed "$seed" \
          --trace "$out/$k.jsonl" >/dev/null
      done
      if cmp -s "$out/0.jsonl" "$out/1.jsonl"; then verdict=same; else verdict=DIFFERENT; differ=1; fi
      printf '%-6s %-52s %6d deals, %9d lines: %s\n' "$run" "${tables[$i]} --seed $seed" "$n" \
        "$(wc -l <"$out/1.jsonl")" "$verdict"
    done
  done
  exit "$differ"
fi
deals=${deals:-300}

# Each figure: a name, a kind (rate: more is better; time: less is better)
# and the command that prints it, run with the build folder as $B.
figures=(
  "simulate 4 seats (deals/s)|rate|sim --deals $deals --packs 2 --seed 7"
  "simulate 4 seats, 1 pack|rate|sim --deals $deals --packs 1 --seed 7"
  "simulate 4 seats, hide|rate|sim --deals $deals --packs 2 --mode hide --seed 7"
  "simulate 6 seats|rate|sim --deals $deals --packs 3 --seed 7"
  "simulate 8 seats|rate|sim --deals $deals --packs 4 --seed 7"
  "simulate --plain 4 seats|rate|sim --plain --deals $((deals * 200)) --packs 2 --seed 7"
  "simulate --plain 6 seats|rate|sim --plain --deals $((deals * 200)) --packs 3 --seed 7"
  "simulate --plain 8 seats|rate|sim --plain --deals $((deals * 200)) --packs 4 --seed 7"
  "BM_WholeDeal 4 seats (us)|time|bm bench_simulate BM_WholeDeal/packs:2/hide:0$"
  "BM_PlainDeal 4 seats (us)|time|bm bench_bots_rules BM_PlainDeal/packs:2/joker:1/mode:1$"
  "BM_PlainDeal 6 seats (us)|time|bm bench_bots_rules BM_PlainDeal/packs:3/joker:1/mode:1$"
  "BM_PlainDeal 8 seats (us)|time|bm bench_bots_rules BM_PlainDeal/packs:4/joker:1/mode:1$"
)

# Prints one figure of build folder $1, or "-" when that version lacks it.
measure() {
  local B=$1 kind=$2
  shift 2
  case "$1" in
    sim)
      shift
      if [[ $1 == --plain ]] && ! "$B/lanternrook" simulate --help | grep -q -- --plain; then
        echo -
        return
      fi
      taskset -c "$core" "$B/lanternrook" simulate "$@" |
        python3 -c 'import json,sys; print(json.load(sys.stdin)["dealsPerSecond"])'
      ;;
    bm)
      taskset -c "$core" "$B/bench/$2" --benchmark_filter="$3" --benchmark_format=json 2>/dev/null |
        python3 -c '
import json, sys
runs = [b for b in json.load(sys.stdin)["benchmarks"] if b.get("run_type", "iteration") == "iteration"]
scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
print(runs[0]["real_time"] * scale[runs[0]["time_unit"]] if runs else "-")'
      ;;
  esac
}

results=$(mktemp)
trap 'rm -f "$results"' EXIT
for ((r = 0; r < rounds; ++r)); do
  echo "round $((r + 1)) of $rounds ..." >&2
  for i in "${!figures[@]}"; do
    IFS='|' read -r name kind cmd <<<"${figures[$i]}"
    # Round r starts with version r (mod the count) and goes on in turn.
    values=()
    for ((k = 0; k < count; ++k)); do
      j=$(((r + k) % count))
      # shellcheck disable=SC2086
      values[j]=$(measure "${dirs[$j]}" "$kind" $cmd)
    done
    printf '%s\t%s' "$i" "$kind" >>"$results"
    printf '\t%s' "${values[@]}" >>"$results"
    printf '\n' >>"$results"
  done
done

names=$(printf '%s\n' "${figures[@]}" | cut -d'|' -f1)
python3 - "$results" "$core" "$rounds" "${versions[@]}" <<EOF
import statistics, sys
names = """$names""".splitlines()
versions = sys.argv[4:]
rows = {}
for line in open(sys.argv[1]):
    i, kind, *values = line.rstrip("\n").split("\t")
    row = rows.setdefault(int(i), [kind, [[] for _ in versions]])
    for k, v in enumerate(values):
        if v != "-": row[1][k].append(float(v))
print(f"core {sys.argv[2]}, {sys.argv[3]} rounds, medians: {' -> '.join(versions)}")
head = f"{'figure':34}" + "".join(f" {v[:12]:>12}" for v in versions)
head += "".join(f" {'ratio ' + str(k + 1):>8}" for k in range(1, len(versions)))
print(head)
f = lambda v: "-" if v is None else f"{v:.1f}"
for i, name in enumerate(names):
    if i not in rows: continue  # no rounds
    kind, lists = rows[i]
    meds = [statistics.median(l) if l else None for l in lists]
    line = f"{name:34}" + "".join(f" {f(m):>12}" for m in meds)
    for m in meds[1:]:
        ratio = "-"
        if meds[0] and m: ratio = f"{(m / meds[0] if kind == 'rate' else meds[0] / m):.2f}x"
        line += f" {ratio:>8}"
    print(line)
EOF
