#!/usr/bin/env bash
# The executable's exit status and its words on stderr: a bad option gives
# exactly one line and status 2; a trace or a summary that cannot be written
# gives a message and a status other than 0.
set -u
bin=$1
failures=0
err=$(mktemp)
out=$(mktemp)
trap 'rm -f "$err" "$out"' EXIT

fail() {
  echo "FAIL: $1"
  sed 's/^/  stderr: /' "$err"
  failures=$((failures + 1))
}

refused() {
  # A value taken by mistake could open the window: do not wait for it.
  timeout 20 "$bin" "$@" >/dev/null 2>"$err" </dev/null
  local rc=$? lines
  lines=$(wc -l <"$err")
  [ "$rc" -eq 2 ] && [ "$lines" -eq 1 ] || fail "lanternrook $(printf '%q ' "$@")-> exit $rc, $lines line(s)"
}

refused deal --seed 99999999999999999999
refused deal --stake 9999999999999999999
refused deal --fast 9999999999999999999
refused deal --packs 9999999999999999999
refused deal --mode $'hide\nkatte'
refused --window 4294967456x720
refused --at $'1\n2'
refused simulate --seed 99999999999999999999
refused simulate --stake 9999999999999999999
refused simulate --packs $'2\n3'
refused simulate --trace $'/nonexistent/a\nb'
refused deal --log $'/nonexistent/a\nb'

# Seeds take the whole 64-bit range, as in simulate.
"$bin" deal --seed 18446744073709551615 >/dev/null 2>"$err"
rc=$?
[ "$rc" -eq 0 ] || fail "deal --seed 18446744073709551615 -> exit $rc"

# A run whose output arrives exits 0.
"$bin" simulate --deals 1 --seed 1 --trace "$out" >/dev/null 2>"$err"
rc=$?
[ "$rc" -eq 0 ] && [ -s "$out" ] || fail "simulate with a writable trace -> exit $rc"

unwritable() {
  local what=$1 rc=$2
  [ "$rc" -ne 0 ] && grep -q "cannot write" "$err" || fail "simulate, $what -> exit $rc"
}
"$bin" simulate --deals 1 --seed 1 --trace /dev/full >/dev/null 2>"$err"
unwritable "trace to a full disk" $?
"$bin" simulate --deals 1 --seed 1 >&- 2>"$err"
unwritable "standard output closed" $?
"$bin" simulate --deals 1 --seed 1 --trace - >&- 2>"$err"
unwritable "trace to a closed standard output" $?

[ "$failures" -eq 0 ] && echo "all exit statuses as expected"
exit $((failures > 0))
