#!/usr/bin/env bash
# mvqcat list and mvqcat postage end to end: the work file built from
# catalogue positions, refusals that change nothing, the shopping list
# panel's values for a list and user file written here, the print file, and
# the postage table at its edges.
set -euo pipefail
mvqcat=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
crlf() { printf '%s\r\n' "$@"; }

# Postage: value, area, delivery, extra option, expected.
while read -r value area delivery extra expected; do
  [[ "$extra" == "-" ]] && extra=""
  got=$("$mvqcat" postage "$value" --area "$area" --delivery "$delivery" $extra)
  [[ "$got" == "$expected" ]] || fail "postage $value $area $delivery $extra: $got, expected $expected"
done <<'TABLE'
49.99 germany none - 2.50
50.00 germany airmail - 0.00
40.00 eu surface - 6.00
33.40 eu surface --other-goods 7.95
41.20 non-eu surface - 6.20
36.70 eu surface - 5.55
119.99 eu surface - 18.00
120.00 eu surface - 0.00
41.50 eu airmail - 7.10
149.99 eu airmail --other-goods 25.50
150.00 outside surface - 0.00
10 outside surface - 6.95
200.00 outside airmail - 40.00
99999999.99 outside airmail - 20000000.00
10.00 eu none - 0.00
10.00 eu both - 6.50
10.00 outside airmail --dealer 0.00
TABLE
set +e
"$mvqcat" postage 1,50 --area eu --delivery surface 2>/dev/null; [[ $? -eq 64 ]] || fail "a decimal comma is not a VALUE"
set -e

# list new / add on a sample folder.
"$mvqcat" sample --out "$work/f" --items 50 --seed 2 >/dev/null 2>&1
"$mvqcat" list new "$work/f"
[[ $(grep -ac $'^H' "$work/f/MVQCATL.TXT") -eq 2 && $(wc -l <"$work/f/MVQCATL.TXT") -eq 2 ]] || fail "list new"
"$mvqcat" list add "$work/f" 3 3 7
[[ $(grep -ac '^D' "$work/f/MVQCATL.TXT") -eq 3 ]] || fail "list add wrote $(grep -ac '^D' "$work/f/MVQCATL.TXT") lines"
cp "$work/f/MVQCATL.TXT" "$work/before"
for bad in 0 51 x -1; do
  set +e
  "$mvqcat" list add "$work/f" 1 "$bad" 2>/dev/null; rc=$?
  set -e
  [[ $rc -eq 2 ]] || fail "list add $bad exited $rc"
  cmp -s "$work/f/MVQCATL.TXT" "$work/before" || fail "a refused add changed the work file"
done
# Every detail line has its item number in column 72 and the quantity 1.
while IFS= read -r line; do
  [[ "${line:81:5}" == "    1" ]] || fail "quantity column: '${line:81:5}'"
done < <(grep -a '^D' "$work/f/MVQCATL.TXT" | tr -d '\r')
# A work file that cannot be written: exit 1.
mkdir -p "$work/g" && cp "$work/f"/MVQCOD* "$work/f"/MVQCATD.TXT "$work/g/" && mkdir "$work/g/MVQCATL.TXT"
set +e
"$mvqcat" list add "$work/g" 1 2>/dev/null; rc=$?
set -e
[[ $rc -eq 1 ]] || fail "an unwritable work file exited $rc"

# list show / print on a list written here, for a customer outside the EU.
mkdir "$work/s"
pad() { printf "%-${2}s" "$1"; }
lpad() { printf "%${2}s" "$1"; }
d1="D$(pad 'Bach' 20)$(pad 'Suite' 50)$(pad 'MVE491' 10)$(lpad 1 5)$(lpad 10.00 10)$(lpad '' 10)$(lpad 12 10)1"
d2="D$(pad 'Corelli' 20)$(pad 'Sonata' 50)$(pad 'MVC1' 10)$(lpad 2 5)$(lpad 5,00 10)$(lpad 600 10)$(lpad 80 10)0"
crlf "HShopping list for Morvantique - 03-21-2007 - 10:00:00" "H" "$d1" "$d2" >"$work/s/MVQCATL.TXT"
crlf "AddrVname=Anna" "AddrNname=Berg" "AddrFirma=" "AddrZusatz=" "InternalCity=Lyon" "InternalCountry=France" \
  "InternalEuropeNonEU=True" "InternalSurface=True" >"$work/s/MVQCATU.TXT"
expected="licensee1=Anna Berg
licensee2=Lyon, France
postageLabel=non-EU, Surface
row=$(pad Bach 20)	$(pad Suite 50)	$(pad MVE491 10)	    1	     10.00	      9.30	      0.70
row=$(pad Corelli 20)	$(pad Sonata 50)	$(pad MVC1 10)	    2	      5,00	     10.00	
lines=2
weight=1.200
weightUnit=Kg.
subtotal=     19.30
postage=      7.95
total=     27.25"
got=$("$mvqcat" list show "$work/s")
[[ "$got" == "$expected" ]] || { diff <(echo "$expected") <(echo "$got") >&2; fail "list show"; }
got=$("$mvqcat" list show "$work/s" --language Deutsch --decimal-comma | sed -n '3p;7p;10p')
[[ "$got" == $'postageLabel=nicht EU, Billigst\nweight=1,200\npostage=      7,95' ]] || fail "list show German: $got"

"$mvqcat" list print "$work/s"
mapfile -t printed < <(tr -d '\r' <"$work/s/PRNTFILE.TXT")
[[ ${#printed[@]} -eq 15 ]] || fail "print file has ${#printed[@]} lines"
[[ "${printed[2]}" == "Anna Berg" && ${#printed[5]} -eq 116 ]] || fail "print file head"
[[ "${printed[8]}" == "${d1:1:85}      9.30      0.00      0.70" ]] || fail "print line: '${printed[8]}'"
[[ "${printed[12]}" == "Total euro:    $(printf '%70s')     27.25" ]] || fail "print total: '${printed[12]}'"

# No postage area: the load stops.
crlf "AddrVname=Anna" >"$work/s/MVQCATU.TXT"
set +e
msg=$("$mvqcat" list show "$work/s" 2>&1 >/dev/null); rc=$?
set -e
[[ $rc -eq 2 && "$msg" == *"Postage area to be defined"* ]] || fail "stop without area: $rc $msg"
# The German stop, as everything the tool prints, in UTF-8.
set +e
"$mvqcat" list show "$work/s" --language Deutsch 2>"$work/stop.txt" >/dev/null; rc=$?
set -e
[[ $rc -eq 2 ]] && iconv -f UTF-8 -t UTF-8 "$work/stop.txt" >/dev/null && grep -q "Übersee" "$work/stop.txt" ||
  fail "German stop not in UTF-8: $rc $(od -c "$work/stop.txt" | head -3)"
echo "mvqcat list and postage: passed"
