#!/usr/bin/env bash
# mvqcat export and mvqcat history end to end on folders outside the
# project: the order file line by line (date and time by their form), the
# emptied work file, refusals and a failed write that change nothing, and
# the history lists of the folder written.
set -euo pipefail
mvqcat=$1
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
crlf() { printf '%s\r\n' "$@"; }
pad() { printf "%-${2}s" "$1"; }
rpad() { printf "%${2}s" "$1"; }
detail() { # item title quantity price weight
  printf 'D%s%s%s%s%s%s%s1' "$(pad 'Bach Johann Sebasti' 20)" "$(pad "$2" 50)" "$(pad "$1" 10)" \
    "$(rpad "$3" 5)" "$(rpad "$4" 10)" "$(rpad "$5" 10)" "$(rpad 12 10)"
}

dir=$work/working
orders=$work/orders
mkdir -p "$dir" "$orders"
crlf 'AddrAn=Frau' 'AddrVname=Anna' 'AddrNname=Lindqvist' 'AddrFirma=' 'AddrStr=Hauptstr. 1' \
  'AddrEmail=anna@example.org' 'CashX361=4111' 'InternalCity=Bonn' 'InternalGermany=True' >"$dir/MVQCATU.TXT"
write_list() {
  crlf 'HShopping list for Morvantique - 09-14-2007 - 10:31:16' \
    'HComposer/performer  Title                                             OrderNumber Qty    UnitPr    Weight' \
    "$(detail MV1234 'Cello Suites' 2 12.50 250)" "$(detail MV77 'Sonatas' 1 '3,05' '')" >"$dir/MVQCATL.TXT"
}
write_list
: >"$orders/MORVANTIQUE0003.VUZ"
: >"$orders/MORVANTIQUE0009.VUZ"
: >"$orders/morvantique0010.vuz"
mkdir "$orders/MORVANTIQUE0011.VUZ" # a folder is not an order file

out=$("$mvqcat" export "$dir" --orders "$orders" --user-order ' PO-17 ' --remark 'Bitte bis Juni')
[[ "$out" == "$orders/MORVANTIQUE0010.VUZ" ]] || fail "export printed '$out'"
file=$orders/MORVANTIQUE0010.VUZ
[[ $(stat -c %a "$file") == 600 ]] || fail "order file mode $(stat -c %a "$file")"
mapfile -t got < <(sed 's/\r$//' "$file")
[[ "${got[0]}" =~ ^CartDate=[01][0-9]-[0-3][0-9]-[0-9]{4}$ ]] || fail "date line '${got[0]}'"
[[ "${got[1]}" =~ ^CartTime=[0-2][0-9]:[0-5][0-9]$ ]] || fail "time line '${got[1]}'"
expected=(
  'CartOrder=PO-17' 'AddrAn=Frau' 'AddrVname=Anna' 'AddrNname=Lindqvist' 'AddrFirma=' 'AddrStr=Hauptstr. 1'
  'AddrEmail=anna@example.org' 'CashX361=4111'
  'OrderNr1=MV1234    ' 'OrderIsbn1=' "OrderTitel1=$(pad 'Cello Suites' 50)" 'OrderMwc1=1' 'OrderAnz1=2'
  'OrderPreis1=12,50' 'OrderGewicht1=250'
  'OrderNr2=MV77      ' 'OrderIsbn2=' "OrderTitel2=$(pad Sonatas 50)" 'OrderMwc2=1' 'OrderAnz2=1'
  'OrderPreis2=3,05' 'OrderGewicht2=0'
  'TotalPos=2' 'TotalAnz=3' 'TotalPreis=28,05' 'TotalNetto=' 'TotalSumme=28,05' 'TotalSteuer='
  'Remark=Bitte bis Juni' 'AGBCommit=0')
[[ ${#got[@]} -eq $((${#expected[@]} + 2)) ]] || fail "order file has ${#got[@]} lines"
for i in "${!expected[@]}"; do
  [[ "${got[$((i + 2))]}" == "${expected[$i]}" ]] || fail "line $((i + 3)): '${got[$((i + 2))]}', expected '${expected[$i]}'"
done
[[ $(grep -c $'\r$' "$file") -eq ${#got[@]} ]] || fail "order file lines do not end in CR LF"
[[ $(grep -ac '^D' "$dir/MVQCATL.TXT") -eq 0 && $(grep -ac '^H' "$dir/MVQCATL.TXT") -eq 2 ]] ||
  fail "the work file was not emptied"

# Refusals (exit 2) and a failed write (exit 1) change nothing.
snapshot() { (cd "$work" && find working orders -printf '%p %s %m\n' | sort && cat working/MVQCATL.TXT working/MVQCATU.TXT 2>/dev/null || true) | md5sum; }
expect_exit() { # code message-start args...
  local code=$1 message=$2 rc
  shift 2
  local before
  before=$(snapshot)
  set +e
  "$mvqcat" export "$dir" "$@" >"$work/stdout" 2>"$work/stderr"
  rc=$?
  set -e
  [[ $rc -eq $code ]] || fail "export $* exited $rc, expected $code: $(cat "$work/stderr")"
  grep -qF "$message" "$work/stderr" || fail "export $*: no '$message' in: $(cat "$work/stderr")"
  [[ ! -s "$work/stdout" ]] || fail "export $* printed $(cat "$work/stdout")"
  [[ "$(snapshot)" == "$before" ]] || fail "export $* changed something"
}
expect_exit 2 'The shopping list is empty' --orders "$orders"
write_list
expect_exit 2 'holds characters that the order file cannot store' --orders "$orders" --user-order 'PO ✓'
expect_exit 1 'Error opening Order file for output.' --orders "$work/gone"
cp "$dir/MVQCATU.TXT" "$work/user"
crlf 'AddrVname=Anna' 'AddrNname=Lindqvist' 'AddrStr=Hauptstr. 1' 'InternalCity=' >"$dir/MVQCATU.TXT"
expect_exit 2 'You can only export when sufficient user information is supplied.' --orders "$orders"
rm "$dir/MVQCATU.TXT"
expect_exit 2 'You can only export when the user information is supplied.' --orders "$orders"
cp "$work/user" "$dir/MVQCATU.TXT"
: >"$orders/MORVANTIQUE9999.VUZ"
expect_exit 2 'Order number 9999 is in use' --orders "$orders"
"$mvqcat" history "$orders" | grep -qx 'next=none' || fail "history with 9999 in use: a next number"
rm "$orders/MORVANTIQUE9999.VUZ"

# The history of the folder: 0003 and 0009 are empty files.
cat >"$work/expected-history" <<HISTORY
count=3
highest=10
next=0011
[List1]
MORVANTIQUE0003.VUZ
MORVANTIQUE0009.VUZ
MORVANTIQUE0010.VUZ
[List2]
${got[0]#CartDate=} - ${got[1]#CartTime=}
[List3]
PO-17
[List4]
      28,05
HISTORY
"$mvqcat" history "$orders" >"$work/history"
diff -u "$work/expected-history" "$work/history" || fail "history lists"
echo "mvqcat export and history: passed"
