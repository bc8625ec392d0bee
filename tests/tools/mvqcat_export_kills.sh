#!/usr/bin/env bash
# One order, once, with real kills: `mvqcat export` is traced once, then run
# again and again, each time killed (SIGKILL, through strace's injection) as
# it enters another system call, from the one that marks the work file to
# its last. Whatever the call, the list goes out once: either there is no
# order and the list is whole, or there is one order and the list is empty
# or known as that order's, so the next export writes no second one.
set -euo pipefail
mvqcat=$1
command -v strace >/dev/null || { echo "strace is not installed: skipped"; exit 0; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export XDG_CONFIG_HOME=$work/config
# In a sanitizer build the leak check at the end cannot stop the threads of
# a process that strace traces, and fails it; leaks are no matter here.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
calls=openat,write,fsync,fdatasync,linkat,link,rename,renameat,renameat2,unlink,unlinkat,ftruncate,close

"$mvqcat" sample --out "$work/start" --items 30 --seed 4 >/dev/null 2>&1
printf '%s\r\n' 'AddrVname=Anna' 'AddrNname=Lindqvist' 'AddrStr=Hauptstr. 1' 'InternalCity=Bonn' \
  'InternalGermany=True' >"$work/start/MVQCATU.TXT"
"$mvqcat" list new "$work/start"
"$mvqcat" list add "$work/start" 1 2 3
mkdir "$work/start/orders"
details() { grep -a '^D' "$1/MVQCATL.TXT" || true; }
details "$work/start" >"$work/lines"

fresh() { rm -rf "$work/f"; cp -a "$work/start" "$work/f"; }
fresh
strace -qq -y -o "$work/trace" -e trace=$calls "$mvqcat" export "$work/f" --orders "$work/f/orders" >/dev/null

# Each call from the mark on, as strace counts it: its name and the number
# of its invocation among the calls of that name.
awk -v mark="$work/f/MVQCATL.TXT" '
  { name = $0; sub(/^[0-9]+ +/, "", name); sub(/\(.*/, "", name); n[name]++ }
  !from && name == "openat" && index($0, mark ">") && index($0, "O_APPEND") { from = 1 }
  from { print name, n[name] }' "$work/trace" >"$work/points"
count=$(wc -l <"$work/points")
[[ $count -ge 15 ]] || fail "only $count calls traced after the mark"

killed=0
while read -r call nth; do
  fresh
  # In a subshell of its own: the shell's note of the kill stays out of the log.
  (
    strace -qq -o /dev/null -e trace=$calls -e inject="$call:signal=KILL:when=$nth" \
      "$mvqcat" export "$work/f" --orders "$work/f/orders" >/dev/null 2>&1
    exit $?
  ) 2>/dev/null && continue
  killed=$((killed + 1))
  orders=$(ls "$work/f/orders" | grep -c '^MORVANTIQUE' || true)
  if [[ $orders -eq 0 ]]; then
    details "$work/f" | cmp -s - "$work/lines" || fail "$call #$nth: no order, and the list is not whole"
    continue
  fi
  [[ $orders -eq 1 ]] || fail "$call #$nth: $orders orders"
  [[ -z "$(details "$work/f")" ]] && continue
  details "$work/f" | cmp -s - "$work/lines" || fail "$call #$nth: the list changed"
  # The next export knows the list as that order's: no second order.
  out=$("$mvqcat" export "$work/f" --orders "$work/f/orders" 2>"$work/err") ||
    fail "$call #$nth: the next export failed: $(cat "$work/err")"
  [[ "$out" == "$work/f/orders/MORVANTIQUE0001.VUZ" ]] || fail "$call #$nth: the next export gave $out"
  grep -q "holds this list already" "$work/err" || fail "$call #$nth: $(cat "$work/err")"
  [[ $(ls "$work/f/orders" | grep -c '^MORVANTIQUE') -eq 1 ]] || fail "$call #$nth: a second order"
  [[ -z "$(details "$work/f")" ]] || fail "$call #$nth: the list was not emptied"
done <"$work/points"
[[ $killed -ge 15 ]] || fail "only $killed runs were killed"
echo "export killed at $killed system calls: never two orders"
