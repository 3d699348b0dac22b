#!/usr/bin/env bash
# The executable and the player's data: one process per store, failed writes
# that are said, a store path that is not a store, the balance a table chosen
# on the command line needs, and one pack without jokers.
set -u
bin=$1
failures=0
dir=$(mktemp -d)
err="$dir/stderr"
trap 'rm -rf "$dir"' EXIT

# A value in a store, when the sqlite3 shell is there to read it.
stored() {
  command -v sqlite3 >/dev/null || { echo skip; return; }
  sqlite3 "$1" "SELECT value FROM settings WHERE key = '$2'"
}

fail() {
  echo "FAIL: $1"
  [ -f "$err" ] && sed 's/^/  stderr: /' "$err"
  failures=$((failures + 1))
}

# A second simulate on a store in use is refused with a message that names it.
store="$dir/one/settings.db"
mkdir -p "$dir/one"
: >"$store.lock"
exec 9<"$store.lock"
flock -n 9 || fail "could not take the lock for the test"
"$bin" simulate --deals 1 --seed 1 --store "$store" >/dev/null 2>"$err"
rc=$?
{ [ "$rc" -ne 0 ] && grep -q "in use" "$err" && grep -q "$store" "$err"; } ||
  fail "simulate on a store in use -> exit $rc"
[ -e "$store" ] && fail "simulate on a store in use opened the store"
exec 9<&-
# A game window on a data folder in use says the game is running and leaves.
mkdir -p "$dir/xdg/lanternrook"
: >"$dir/xdg/lanternrook/settings.db.lock"
exec 9<"$dir/xdg/lanternrook/settings.db.lock"
flock -n 9
XDG_DATA_HOME="$dir/xdg" timeout 20 "$bin" --quit-after 30 >/dev/null 2>"$err" </dev/null
rc=$?
{ [ "$rc" -eq 1 ] && grep -q "already running" "$err"; } || fail "a second game window -> exit $rc"
exec 9<&-

# Two runs one after the other both count in the store.
store="$dir/two/settings.db"
for run in 1 2; do
  "$bin" simulate --deals 1 --seed $run --store "$store" >/dev/null 2>"$err" || fail "simulate run $run"
done
case $(stored "$store" games_played) in 2 | skip) ;; *) false ;; esac ||
  fail "two runs on one store do not both count"

# Writes that fail (the file may not grow: as a full disk) make simulate fail
# with a message instead of a clean summary.
store="$dir/full/settings.db"
(
  trap '' XFSZ
  ulimit -f 40
  "$bin" simulate --deals 40 --seed 3 --store "$store" >/dev/null 2>"$err"
)
rc=$?
{ [ "$rc" -eq 1 ] && grep -q "could not" "$err"; } || fail "simulate with failing writes -> exit $rc"

# A folder given as the store is an error that names it, and stays a folder.
mkdir -p "$dir/folder.db/inside"
"$bin" simulate --deals 1 --store "$dir/folder.db" >/dev/null 2>"$err"
rc=$?
{ [ "$rc" -eq 2 ] && grep -q "$dir/folder.db" "$err"; } || fail "simulate --store FOLDER -> exit $rc"
[ -d "$dir/folder.db/inside" ] || fail "the folder given as the store was moved"
ls "$dir" | grep -q corrupt && fail "something was moved aside"

# A table chosen on the command line needs its stake: the first start has
# 10,000 coins, so a stake of 50,000 is refused before any window opens.
XDG_DATA_HOME="$dir/poor" timeout 20 "$bin" --stake 50000 --quit-after 5 >/dev/null 2>"$err" </dev/null
rc=$?
lines=$(wc -l <"$err")
{ [ "$rc" -eq 2 ] && [ "$lines" -eq 1 ] && grep -q "50000" "$err"; } ||
  fail "a stake above the balance -> exit $rc, $lines line(s)"
case $(stored "$dir/poor/lanternrook/settings.db" coin) in 10000 | skip) ;; *) false ;; esac ||
  fail "the refused table touched the balance"

# One pack has no jokers, and the command line says so.
out=$("$bin" deal --packs 1 --joker --seed 4 2>"$err")
echo "$out" | head -1 | grep -q "with jokers" && fail "deal --packs 1 --joker prints a deal with jokers"
grep -q "1 pack has no jokers" "$err" || fail "deal --packs 1 --joker does not say that 1 pack has no jokers"

[ "$failures" -eq 0 ] && echo "all player-data checks passed"
exit $((failures > 0))
