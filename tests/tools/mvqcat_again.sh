#!/usr/bin/env bash
# mvqcat list add-order, list paste and changes end to end on a sample
# folder: an exported order added back gives the same lines, a vanished
# item and a changed price are named, pasted codes go all or nothing, and
# the catalogue's changes are found against the recorded load.
set -euo pipefail
mvqcat=$1
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
crlf() { printf '%s\r\n' "$@"; }
details() { grep -a '^D' "$1/MVQCATL.TXT" || true; }
export XDG_CONFIG_HOME=$work/config

dir=$work/f
orders=$work/orders
mkdir -p "$orders"
"$mvqcat" sample --out "$dir" --items 60 --seed 3 >/dev/null 2>&1
crlf 'AddrAn=Frau' 'AddrVname=Anna' 'AddrNname=Lindqvist' 'AddrStr=Hauptstr. 1' 'InternalCity=Bonn' \
  'InternalGermany=True' >"$dir/MVQCATU.TXT"
# Item numbers and prices of the catalogue, by position.
number_at() { "$mvqcat" load "$dir" | awk -F'\t' -v p="$1" '$1 == p { print $3 }'; }

# An order of three lines (one item twice), a quantity changed by hand.
"$mvqcat" list new "$dir"
"$mvqcat" list add "$dir" 4 9 4
sed -i '3s/^\(.\{81\}\)    1/\1   12/' "$dir/MVQCATL.TXT"
details "$dir" >"$work/ordered"
order=$("$mvqcat" export "$dir" --orders "$orders" --user-order PO-1)
[[ -z "$(details "$dir")" ]] || fail "the export left lines in the work file"

# 1. Added back with the catalogue unchanged: the same lines.
out=$("$mvqcat" list add-order "$dir" "$order")
[[ "$out" == "added=3" ]] || fail "add-order printed '$out'"
diff <(details "$dir") "$work/ordered" >/dev/null || fail "the lines added back differ from the order's"
[[ "$(sed -n 3p "$dir/MVQCATL.TXT" | cut -c82-86)" == "   12" ]] || fail "quantity not kept"

# 2. Unreadable orders exit 2 and change nothing; a failed write exits 1.
cp "$dir/MVQCATL.TXT" "$work/before"
printf 'CartDate=01-02-2026\r\nTotalPos=0\r\n' >"$work/not-an-order.VUZ"
for bad in "$work/not-an-order.VUZ" "$work/missing.VUZ"; do
  set +e; "$mvqcat" list add-order "$dir" "$bad" 2>/dev/null; rc=$?; set -e
  [[ $rc -eq 2 ]] || fail "add-order of $bad exited $rc"
  cmp -s "$dir/MVQCATL.TXT" "$work/before" || fail "a refused add-order changed the work file"
done
chmod a-w "$dir/MVQCATL.TXT"
if [[ ! -w "$dir/MVQCATL.TXT" ]]; then # not as root
  set +e; "$mvqcat" list add-order "$dir" "$order" >/dev/null 2>&1; rc=$?; set -e
  [[ $rc -eq 1 ]] || fail "add-order onto a read-only work file exited $rc"
  cmp -s "$dir/MVQCATL.TXT" "$work/before" || fail "a failed add-order changed the work file"
fi
chmod u+w "$dir/MVQCATL.TXT"

# 3. Pasted codes: tabs, semicolons and blanks, case and blanks ignored.
first=$(number_at 4)
second=$(number_at 9)
"$mvqcat" list new "$dir"
out=$(printf '%s\t2\r\n\r\n%s ; 3\n  %s  \n' "$first" "${second,,}" "$first" | "$mvqcat" list paste "$dir")
[[ "$out" == "added=3" ]] || fail "paste printed '$out'"
mapfile -t got < <(details "$dir" | cut -c72-86)
expected=("$(printf '%-10s%5s' "$first" 2)" "$(printf '%-10s%5s' "$second" 3)" "$(printf '%-10s%5s' "$first" 1)")
[[ "${got[*]}" == "${expected[*]}" ]] || fail "pasted lines: ${got[*]}"
cp "$dir/MVQCATL.TXT" "$work/before"
set +e
err=$(printf '%s;2\nNOSUCH1\n%s;0\n%s 100000\n' "$first" "$first" "$second" | "$mvqcat" list paste "$dir" 2>&1 >/dev/null)
rc=$?
set -e
[[ $rc -eq 2 ]] || fail "a paste with bad lines exited $rc"
cmp -s "$dir/MVQCATL.TXT" "$work/before" || fail "a refused paste changed the work file"
for expect in "line 2: NOSUCH1: not in this catalogue" "line 3: $first: quantity" "line 4: $second: quantity"; do
  [[ "$err" == *"$expect"* ]] || fail "paste error output lacks '$expect': $err"
done
[[ "$err" != *"line 1:"* ]] || fail "a good line was named as bad"

# 4. What is new: nothing recorded yet, then a recorded load, then a
# catalogue with an item added, one removed and one repriced.
zero=$'new=0\ngone=0\nprice=0'
[[ "$("$mvqcat" changes "$dir")" == "$zero" ]] || fail "changes before any record"
[[ "$("$mvqcat" changes "$dir" --record)" == "$zero" ]] || fail "the first record reports changes"
[[ -z "$(find "$dir" -newer "$work/before" -name '*.seen')" ]] || fail "a record was written into the working folder"
"$mvqcat" unscramble "$dir/MVQCATD.TXT" | tr -d '\r' >"$work/plain"
gone=$(awk -F'|' 'NR == 2 { print $3 }' "$work/plain")
repriced=$(awk -F'|' 'NR == 4 { print $3 }' "$work/plain")
old_price=$(awk -F'|' 'NR == 4 { printf "%.2f", $12 }' "$work/plain")
awk -F'|' -v OFS='|' 'NR == 2 { next } NR == 4 { $12 = "999.95" } { print } END { $0 = last; $3 = "NEW-1"; print }
  { last = $0 }' "$work/plain" | "$mvqcat" scramble >"$dir/MVQCATD.TXT"
expected=$(printf 'new=1\ngone=1\nprice=1\n+ NEW-1\n- %s\n~ %s %s 999.95' "$gone" "$repriced" "$old_price")
out=$("$mvqcat" changes "$dir")
[[ "$out" == "$expected" ]] || fail "changes printed '$out', expected '$expected'"
[[ "$("$mvqcat" changes "$dir")" == "$expected" ]] || fail "changes without --record recorded"
[[ "$("$mvqcat" changes "$dir" --record)" == "$expected" ]] || fail "changes --record"
[[ "$("$mvqcat" changes "$dir")" == "$zero" ]] || fail "the record did not take the new catalogue"

# 5. The order added back onto the changed catalogue: the vanished item is
# skipped, the changed price named.
"$mvqcat" list new "$dir"
printf 'OrderNr1=%-10s\r\nOrderAnz1=2\r\nOrderPreis1=1,00\r\nOrderNr2=%-10s\r\nOrderAnz2=1\r\nOrderPreis2=%s\r\n' \
  "$gone" "$repriced" "${old_price/./,}" >"$work/old.VUZ"
out=$("$mvqcat" list add-order "$dir" "$work/old.VUZ")
[[ "$out" == "$(printf 'added=1\ngone=%s\nprice=%s %s 999.95' "$gone" "$repriced" "$old_price")" ]] ||
  fail "add-order on the changed catalogue printed '$out'"

# 6. A list kept from a run on the old catalogue: today's prices taken, the
# vanished item named and, with --remove-gone, taken off.
kept_line() { printf 'D%-20s%-50s%-10s%5s%10s%10s%10s1\r\n' "Composer" "$1" "$2" "$3" "$4" 100 12; }
same=$(awk -F'|' 'NR == 5 { print $3 }' "$work/plain")
same_price=$(awk -F'|' 'NR == 5 { printf "%.2f", $12 }' "$work/plain")
{
  crlf 'HShopping list for Morvantique - 12-17-2026 - 09:00:00' 'HComposer/performer'
  kept_line "Repriced" "$repriced" 3 "$old_price"
  kept_line "Vanished" "$gone" 1 1.00
  kept_line "Same" "$same" 2 "$same_price"
} >"$dir/MVQCATL.TXT"
told=$(printf '%s\n' "The price of these items of your shopping list has changed; the list now holds today's price (old -> new):" \
  "  $repriced Repriced: $old_price -> 999.95" "" "These items of your shopping list are no longer in the catalogue:" \
  "  $gone Vanished" "" "Remove these items from the shopping list?")
out=$("$mvqcat" list refresh "$dir")
[[ "$out" == "${told%$'\n'}" ]] || fail "list refresh printed '$out'"
mapfile -t got < <(details "$dir" | cut -c72-96)
expected=("$(printf '%-10s%5s%10s' "$repriced" 3 999.95)" "$(printf '%-10s%5s%10s' "$gone" 1 1.00)"
  "$(printf '%-10s%5s%10s' "$same" 2 "$same_price")")
[[ "${got[*]}" == "${expected[*]}" ]] || fail "refreshed lines: ${got[*]}"
out=$("$mvqcat" list refresh "$dir" --remove-gone --language Deutsch)
[[ "$out" == *"nicht mehr im Katalog:"*"$gone Vanished"* && "$out" != *"999"* ]] ||
  fail "list refresh --remove-gone printed '$out'"
[[ "$(details "$dir" | wc -l)" -eq 2 && -z "$(details "$dir" | grep -F "$gone")" ]] || fail "the vanished line stayed"
[[ -z "$("$mvqcat" list refresh "$dir")" ]] || fail "a list at today's prices had something to say"
echo "ok"
