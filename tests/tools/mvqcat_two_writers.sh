#!/usr/bin/env bash
# Two mvqcat commands on one working folder at once, a bounded number of
# rounds: an export and a list add started together. Whatever the timing,
# an item whose add reported success is in the new order or still in the
# list, and a command that finds the folder held refuses with exit 2 and
# the reason.
set -euo pipefail
mvqcat=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home
mkdir -p "$HOME"
fail() { echo "FAIL: $*" >&2; exit 1; }
crlf() { printf '%s\r\n' "$@"; }

dir=$work/f
orders=$work/orders
mkdir -p "$orders"
"$mvqcat" sample --out "$dir" --items 20 --seed 3 >/dev/null 2>&1
crlf 'AddrVname=Anna' 'AddrNname=Lindqvist' 'AddrStr=Hauptstr. 1' 'InternalCity=Bonn' \
  'InternalGermany=True' >"$dir/MVQCATU.TXT"

refused=0
for round in $(seq 1 20); do
  "$mvqcat" list new "$dir"
  "$mvqcat" list add "$dir" 1 >/dev/null
  rm -f "$orders"/*
  "$mvqcat" export "$dir" --orders "$orders" >/dev/null 2>"$work/export.err" &
  exporter=$!
  "$mvqcat" list add "$dir" 2 >/dev/null 2>"$work/add.err" &
  adder=$!
  set +e
  wait "$exporter"; export_rc=$?
  wait "$adder"; add_rc=$?
  set -e
  for pair in "export:$export_rc" "add:$add_rc"; do
    rc=${pair#*:}
    [[ $rc == 0 || $rc == 2 ]] || fail "round $round: $pair: $(cat "$work/${pair%%:*}.err")"
    if [[ $rc == 2 ]]; then
      grep -q 'is in use by another Morvantique program' "$work/${pair%%:*}.err" ||
        fail "round $round: ${pair%%:*} refused without the reason: $(cat "$work/${pair%%:*}.err")"
      refused=$((refused + 1))
    fi
  done
  in_order=0
  if [[ $export_rc == 0 ]]; then
    in_order=$(sed -n 's/^TotalPos=\([0-9]*\)\r$/\1/p' "$orders"/MORVANTIQUE*.VUZ)
  fi
  in_list=$(grep -ac '^D' "$dir/MVQCATL.TXT" || true)
  added=$((1 + (add_rc == 0 ? 1 : 0)))
  [[ $((in_order + in_list)) == "$added" ]] ||
    fail "round $round: $added items added, $in_order in the order and $in_list in the list"
done
echo "mvqcat two writers: passed ($refused refusals)"
