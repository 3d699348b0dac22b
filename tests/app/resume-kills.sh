#!/usr/bin/env bash
# A deal survives kills: `resume-drill` plays one deal on a store and is
# killed with SIGKILL at random moments (during start-up, or 0-50 ms after a
# stored move), then started again on the same store until it finishes; each
# start finishes the stored deal. The result and the balance it ends with
# must be those of the same deal played on a fresh store without a kill; the
# store stays sound.
#
#   LR_RESUME_KILL_CYCLES  deals (default 20; more for a long run)
#   LR_RESUME_KILL_SEED    the seed of the run (default: drawn), printed on failure
set -u
bin=$1
cycles=${LR_RESUME_KILL_CYCLES:-20}
seed=${LR_RESUME_KILL_SEED:-$((RANDOM * 32768 + RANDOM))}
RANDOM=$seed
failures=0
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
out="$dir/out"
err="$dir/stderr"

fail() {
  echo "FAIL (LR_RESUME_KILL_SEED=$seed): $1"
  [ -s "$err" ] && sed 's/^/  stderr: /' "$err"
  failures=$((failures + 1))
}

kills=0
resumed=0
settled=0
start=$SECONDS
for ((cycle = 1; cycle <= cycles; cycle++)); do
  packs=$((1 + RANDOM % 4))
  modes=(hide katte)
  jokers=(--joker --no-joker)
  table=(--seed $((seed + cycle)) --packs $packs --mode "${modes[RANDOM % 2]}" "${jokers[RANDOM % 2]}"
    --stake $((100 * (1 + RANDOM % 20))))
  rm -rf "$dir/whole" "$dir/cut"
  "$bin" resume-drill --store "$dir/whole/settings.db" "${table[@]}" --pause-ms 0 >"$out" 2>"$err" ||
    fail "cycle $cycle: the deal without a kill ended with $?"
  want=$(grep '^result ' "$out")
  # The same deal, killed up to three times.
  got=
  for ((run = 1; run <= 4; run++)); do
    : >"$out"
    : >"$err"
    if [ $run -eq 4 ]; then
      "$bin" resume-drill --store "$dir/cut/settings.db" "${table[@]}" >"$out" 2>"$err" ||
        fail "cycle $cycle: the last start ended with $?"
    else
      "$bin" resume-drill --store "$dir/cut/settings.db" "${table[@]}" >"$out" 2>"$err" &
      pid=$!
      # A kill during start-up, or 0-50 ms after a random stored move.
      target=$((RANDOM % 40))
      if [ $target -gt 0 ]; then
        deadline=$((SECONDS + 60))
        while [ "$(grep -c '^stored ' "$out")" -lt "$target" ] && kill -0 "$pid" 2>/dev/null &&
          [ $SECONDS -lt $deadline ]; do
          sleep 0.002
        done
      fi
      sleep "0.0$(printf '%02d' $((RANDOM % 51)))"
      kill -KILL "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
      rc=$?
      case $rc in
        137) kills=$((kills + 1)) ;;
        0) ;;
        *) fail "cycle $cycle run $run ended with $rc" ;;
      esac
    fi
    grep -q '^start .* resume ' "$out" && resumed=$((resumed + 1))
    grep -q '^start .* settled' "$out" && settled=$((settled + 1))
    grep -q '^dropped' "$out" && fail "cycle $cycle run $run dropped the stored deal"
    if grep -q '^result ' "$out"; then
      got=$(grep '^result ' "$out")
      break
    fi
  done
  [ "$got" = "$want" ] || fail "cycle $cycle (${table[*]}): killed, the deal ended with \"$got\", played through with \"$want\""
  if command -v sqlite3 >/dev/null; then
    [ "$(sqlite3 "$dir/cut/settings.db" 'PRAGMA integrity_check')" = ok ] ||
      fail "cycle $cycle: the store fails its integrity check"
  fi
done
[ "$resumed" -ge $((cycles / 2)) ] || fail "only $resumed of $cycles deals were resumed"

[ "$failures" -eq 0 ] &&
  echo "$cycles deals, $kills kills, $resumed resumed, $settled found settled: every one ended as played through ($((SECONDS - start)) s)"
exit $((failures > 0))
