#!/usr/bin/env bash
# Every file read whole has a limit that fits its content: a file beyond it
# is refused with a message that names the limit, at once, without reading
# it (the large files here are sparse, so the test writes nothing). A paste
# reads its input before it takes the folder, and its error messages stay
# short whatever it was given.
set -euo pipefail
mvqcat=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export XDG_CONFIG_HOME=$work/config

"$mvqcat" sample --out "$work/f" --items 40 --seed 3 >/dev/null 2>&1
cp -r "$work/f" "$work/pristine"
fresh() { rm -rf "$work/f"; cp -r "$work/pristine" "$work/f"; }

# expect CASE STATUS MESSAGE COMMAND...: the command ends (no hang) with the
# status and says MESSAGE on standard error.
expect() {
  local what=$1 status=$2 message=$3 rc=0
  shift 3
  timeout 30 "$@" >"$work/out" 2>"$work/err" </dev/null || rc=$?
  [[ $rc -ne 124 ]] || fail "$what: no answer within 30 s"
  [[ $rc -eq $status ]] || fail "$what: exit $rc, expected $status ($(head -c 300 "$work/err"))"
  grep -qF -- "$message" "$work/err" || fail "$what: no '$message' in: $(head -c 300 "$work/err")"
}

# File, size beyond its limit, command, status, message.
fresh
truncate -s $((512 * 1024 * 1024 + 1)) "$work/f/MVQCATD.TXT"
expect "data file" 1 "MVQCATD.TXT" "$mvqcat" load "$work/f" --count
grep -qF "larger than 512 MB" "$work/err" || fail "data file: the limit is not named"

fresh
truncate -s $((1024 * 1024 + 1)) "$work/f/MVQCODE.TXT"
expect "code tables" 1 "larger than 1 MB" "$mvqcat" load "$work/f" --count

fresh
"$mvqcat" changes "$work/f" --record >/dev/null
record=$(ls "$XDG_CONFIG_HOME"/morvantique/catalogues/* | head -1)
truncate -s $((16 * 1024 * 1024 + 1)) "$record"
expect "catalogues record" 0 "larger than 16 MB" "$mvqcat" changes "$work/f"
grep -q '^new=0$' "$work/out" || fail "a record beyond its limit counts as none"

fresh
truncate -s $((128 * 1024 * 1024 + 1)) "$work/big.VUZ"
expect "add-order file" 2 "larger than 128 MB" "$mvqcat" list add-order "$work/f" "$work/big.VUZ"

mkdir -p "$work/orders"
printf 'CartDate=09-14-2007\r\nTotalSumme=1,00\r\n' >"$work/orders/MORVANTIQUE0001.VUZ"
truncate -s $((128 * 1024 * 1024 + 1)) "$work/orders/MORVANTIQUE0002.VUZ"
expect "history file" 1 "The file is larger than 128 MB." "$mvqcat" history "$work/orders"

fresh
truncate -s $((512 * 1024 + 1)) "$work/f/MVQCATU.TXT"
expect "user file" 2 "larger than 512 KB" "$mvqcat" user show "$work/f"

fresh
expect "paste input" 2 "standard input is longer than 1 MB" \
  bash -c "'$mvqcat' list paste '$work/f' </dev/zero"
expect "user save input" 2 "standard input is longer than 512 KB" \
  bash -c "'$mvqcat' user save '$work/f' </dev/zero"

# A bad line of 900 KB is quoted by its first 80 characters; 30 bad lines
# are named up to 20, then counted.
{
  head -c 900000 /dev/zero | tr '\0' 'x'
  echo
  for i in $(seq 1 30); do echo "NOSUCH$i;1"; done
} >"$work/codes"
expect "paste messages" 2 "... and 11 more lines that cannot be added" \
  bash -c "'$mvqcat' list paste '$work/f' <'$work/codes'"
[[ $(wc -c <"$work/err") -lt 3000 ]] || fail "paste messages: $(wc -c <"$work/err") bytes on standard error"
grep -qF "line 1: $(printf 'x%.0s' $(seq 1 80))...: not in this catalogue" "$work/err" ||
  fail "the long line is not quoted by its first 80 characters"

# A paste waiting for its input does not hold the folder: another command
# writes meanwhile.
fresh
mkfifo "$work/pipe"
"$mvqcat" list paste "$work/f" <"$work/pipe" >"$work/paste.out" 2>&1 &
paster=$!
exec 3>"$work/pipe"
timeout 30 "$mvqcat" list add "$work/f" 1 || fail "the folder was held by a paste waiting for input"
code=$(grep -a '^D' "$work/f/MVQCATL.TXT" | head -1 | cut -c72-81 | tr -d ' ')
printf '%s;2\n' "$code" >&3
exec 3>&-
wait "$paster" || fail "the paste failed: $(cat "$work/paste.out")"
grep -q '^added=1$' "$work/paste.out" || fail "paste: $(cat "$work/paste.out")"
[[ $(grep -ac '^D' "$work/f/MVQCATL.TXT") -eq 2 ]] || fail "both adds are in the list"
echo "limits: all refused in time"
