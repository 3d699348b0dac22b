#!/usr/bin/env bash
# The store across kills: `reward-drill` takes the menu's rewards, buys in
# the shop and plays deals at random on one store and is killed with SIGKILL,
# round after round: during its start-up (0-50 ms after it was started) or
# 0-50 ms after a durable step it acknowledged. After each kill the next run
# opens the store, which must pass its integrity check and hold every
# acknowledged step, with the one step in flight at the kill (a payment and
# what it pays for, a purchase's coins and item, a deal's payout and
# statistics) there whole or not at all. The balance each run finds must be
# what the acknowledged payments add up to, or that plus the one in flight;
# a spin's stored prize is paid once, by the next run.
#
#   LR_REWARD_KILL_ROUNDS  rounds (default 300; `scripts/crash-loop.sh` runs 10,000)
#   LR_REWARD_KILL_SEED    the seed of the run (default: drawn), printed on failure
#   LR_REWARD_KILL_KEEP    a file that keeps the lines of every run
set -u
bin=$1
rounds=${LR_REWARD_KILL_ROUNDS:-300}
seed=${LR_REWARD_KILL_SEED:-$((RANDOM * 32768 + RANDOM))}
RANDOM=$seed
failures=0
dir=$(mktemp -d)
trap '[ -n "${LR_REWARD_KILL_KEEP:-}" ] && cp "$dir/log" "$LR_REWARD_KILL_KEEP"; rm -rf "$dir"' EXIT
store="$dir/data/settings.db"
log="$dir/log"
out="$dir/round"
err="$dir/stderr"

fail() {
  echo "FAIL (LR_REWARD_KILL_SEED=$seed): $1"
  [ -s "$err" ] && sed 's/^/  stderr: /' "$err"
  failures=$((failures + 1))
}

# Keeps the whole lines a run wrote, after a line naming the round.
keep() {
  echo "round $1" >>"$log"
  head -n "$(wc -l <"$out")" "$out" >>"$log"
}

"$bin" reward-drill --store "$store" --seed 0 --actions 0 >"$out" 2>"$err" || fail "the first start"
keep 0
# The stored key that records what the payment in flight pays for, if one
# is: the next run shows it.
show() {
  grep -E '^(paying|paid) ' "$log" | tail -1 | awk '$1 == "paying" { print "--show", $4 }'
}
killed=0
for ((round = 1; round <= rounds; round++)); do
  # Emptied here: the child may not even have opened it when the kill comes.
  : >"$out"
  : >"$err"
  # shellcheck disable=SC2046
  "$bin" reward-drill --store "$store" --seed $((seed + round)) --actions 1000 $(show) >"$out" 2>"$err" &
  pid=$!
  # One round in four during the start-up, the others after a random
  # acknowledged step; then 0 to 50 ms.
  if [ $((RANDOM % 4)) -ne 0 ]; then
    target=$((1 + RANDOM % 80))
    deadline=$((SECONDS + 120))
    while [ "$(grep -c '^ack ' "$out")" -lt "$target" ] && kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do
      sleep 0.002
    done
  fi
  sleep "0.0$(printf '%02d' $((RANDOM % 51)))"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  rc=$?
  case $rc in
    137) killed=$((killed + 1)) ;;
    0) ;;
    *) fail "round $round ended with $rc" ;;
  esac
  keep "$round"
done
# A last run reads what the store holds (and pays a stored prize).
# shellcheck disable=SC2046
"$bin" reward-drill --store "$store" --seed 1 --actions 0 $(show) >"$out" 2>"$err" || fail "the last start"
keep last

# Replays the lines: A is the acknowledged balance, F the payment in flight
# (its key K stored as B before and as T after it), W a spin's prize known to
# be stored, U a spin that may have stored one. What a run finds stored must
# be all of a payment or none of it.
problems=$(awk '
  function bad(what) { print "  " where ": " what; n++ }
  $1 == "round" { where = "round " $2; next }
  $1 == "integrity" || $1 == "held" || $1 == "held-end" || $1 == "commit" || $1 == "ack" { next }
  $1 == "deals" { deals = $2; next }
  $1 == "stored" { value[$2] = $3; next }
  $1 == "start" {
    s = $3
    if (!begun) { begun = 1; a = s; after = 1; next }
    if (inflight) {
      if (!(k in value)) bad("the key " k " of the payment in flight was not shown")
      else if (s == a + f && value[k] == t) { if (fk == "spin") w = 0 }
      else if (s == a && value[k] == b) { if (fk == "spin") w = f }
      else bad("found " s " coins and " k " = " value[k] " after " fk " of " f " from " a " coins (" k ": " b " to " t ")")
    } else if (dealing) {
      # Killed at the table: the record line of this run says how it stood.
      recordable = dealing; pre = a; wasresumed = resumed
    } else if (s != a) bad("the stored balance " s " is not the acknowledged " a)
    a = s; inflight = 0; dealing = 0; resumed = 0; after = 1; delete value; next
  }
  after && !($1 == "paying" && $2 == "spin") {
    if (w > 0) bad("the stored prize " w " of a spin was not paid at the start")
    u = 0; w = 0
  }
  $1 == "dealing" {
    if (inflight) bad("a deal while a payment is in flight")
    dealing = $2; before = deals; after = 0; next
  }
  # After a kill at the table: no record, and the deal never took its stake
  # (not for one finished from its record) or ended, paid and counted whole;
  # or the record, with its stake in the pot and the deal not counted.
  $1 == "record" && $2 == "none" {
    if (recordable) {
      d = recordable
      if (!((a == pre && deals == before && !wasresumed) || ((a == pre - d || a == pre + d) && deals == before + 1)))
        bad("no deal record, " a " coins and " deals " deals after a deal of " d " from " pre " coins and " before " deals")
    }
    recordable = 0; next
  }
  $1 == "record" {
    if (!recordable || $2 != recordable || a != pre - $2 || deals != before)
      bad("a deal record of " $2 " with " a " coins and " deals " deals (" pre " and " before " before it)")
    next
  }
  $1 == "gave" {
    if (a != pre - $3) bad("gave up a deal of " $3 " with " a " coins")
    recordable = 0; next
  }
  $1 == "resuming" { dealing = $2; resumed = 1; a = pre; recordable = 0; next }
  $1 == "dealt" {
    want = a - dealing + ($2 == 1 ? 2 * dealing : 0)
    if ($4 != want) bad("a deal of " dealing " (winner " $2 ") left " $4 " coins, not " want)
    a = $4; dealing = 0; resumed = 0; deals++; next
  }
  $1 == "deciding" { u = 1; after = 0; next }
  $1 == "paying" {
    if (after && $2 == "spin") {
      if (w > 0 && $3 != w) bad("a stored prize of " w " was paid as " $3)
      if (w == 0 && !u) bad("a spin paid at the start without a stored prize (paid twice?)")
    } else if (inflight) bad("two payments in flight")
    inflight = 1; f = $3; fk = $2; k = $4; b = $5; t = $6; u = 0; after = 0; next
  }
  $1 == "paid" {
    if (!inflight || $2 != fk || $3 != f) bad("paid " $2 " " $3 " without its announcement")
    else if ($5 != a + f) bad($2 " of " f " left the balance at " $5 ", not " a + f)
    a = $5; inflight = 0; u = 0; if ($2 == "spin") w = 0; after = 0; next
  }
  $1 == "end" {
    if ($3 != a || inflight) bad("ended at " $3 ", the acknowledged balance is " a)
    u = 0; after = 0; next
  }
  { bad("an unknown line: " $0) }
  END { print "balance " a; exit (n > 0) }
' "$log")
[ $? -eq 0 ] || fail "the balance does not follow the payments:
$problems"
balance=$(echo "$problems" | tail -1 | cut -d' ' -f2)

# Replays the store's steps: M is what the acknowledged steps left in the
# store, P the step said but not acknowledged when the kill came. Each run
# lists what it finds (held): exactly M, with P there wholly or not at all.
steps=$(awk '
  function bad(what) { print "  " where ": " what; n++ }
  function at(map, k) { return (k in map) ? map[k] : "-" }
  $1 == "round" { where = "round " $2; delete now; next }
  $1 == "held" { now[$2] = $3; next }
  $1 == "held-end" {
    runs++
    if (pending) {
      whole = 1; none = 1
      for (k in p) { if (at(now, k) != p[k]) whole = 0; if (at(now, k) != at(m, k)) none = 0 }
      if (whole) { for (k in p) m[k] = p[k] }
      else if (!none) bad("step " pn " in flight is there in part: " line)
    }
    for (k in m) if (!(pending && k in p) && at(now, k) != m[k]) bad("the store holds " k " " at(now, k) ", the acknowledged " m[k])
    for (k in now) if (!(k in m) && !(pending && k in p)) bad("the store holds " k " " now[k] ", never written")
    delete now; pending = 0; next
  }
  $1 == "commit" {
    if (pending) bad("step " $2 " begun while step " pn " was not acknowledged")
    pending = 1; pn = $2; line = $0; delete p
    for (i = 3; i < NF; i += 2) p[$i] = $(i + 1)
    next
  }
  $1 == "ack" {
    if (!pending || $2 != pn) bad("ack " $2 " of no step in flight")
    for (k in p) m[k] = p[k]
    acked++; pending = 0; next
  }
  $1 == "unkept" { bad("step " $2 " was not kept by the store"); pending = 0; next }
  END { print "steps " acked " runs " runs; exit (n > 0) }
' "$log")
[ $? -eq 0 ] || fail "the store does not hold the acknowledged steps:
$steps"
acked=$(echo "$steps" | tail -1 | cut -d' ' -f2)
payments=$(grep -c '^paid' "$log")
[ "$payments" -ge $((rounds / 4)) ] || fail "only $payments payments in $rounds rounds"
[ "$killed" -ge $((rounds / 2)) ] || fail "only $killed of $rounds rounds were killed"
# A purchase comes about once in thirty rounds: asked for in long runs only.
[ "$rounds" -lt 200 ] || grep -q '^paying shop' "$log" || fail "no purchase in the shop"
grep -q '^dealt' "$log" || fail "no deal played to its end"
grep -q '^resuming' "$log" || fail "no deal finished from its record"
ls "$dir/data" | grep -q corrupt && fail "the store was moved aside"

if command -v sqlite3 >/dev/null; then
  [ "$(sqlite3 "$store" 'PRAGMA integrity_check')" = ok ] || fail "the store fails its integrity check"
  stored=$(sqlite3 "$store" "SELECT value FROM settings WHERE key = 'coin'")
  [ "$stored" = "$balance" ] || fail "the store holds $stored coins, the payments add up to $balance"
fi

[ "$failures" -eq 0 ] &&
  echo "the store held $acked acknowledged steps and the balance followed $payments payments through $killed kills in $rounds rounds"
exit $((failures > 0))
