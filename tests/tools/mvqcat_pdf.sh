#!/usr/bin/env bash
# mvqcat pdf writes what the viewer's "Save as PDF..." writes. Read back with
# pdftotext, the widest printed shopping list (a customer outside the EU), an
# order file and a line too wide for an upright page give every word in
# order (read line by line as laid out) on pages of the expected paper, and qpdf finds the files sound.
set -euo pipefail
mvqcat=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
crlf() { printf '%s\r\n' "$@"; }
pad() { printf "%-${2}s" "$1"; }
lpad() { printf "%${2}s" "$1"; }

words() { tr -s ' \t\r\n\f' '\n\n\n\n\n' | sed '/^$/d'; }

# pdf_matches TEXT_FILE PAGES SIZE: the PDF of the file holds its words in
# order, on PAGES pages of SIZE ("595 x 842" is A4 upright), and is
# sound.
pdf_matches() {
  local text=$1 pages=$2 size=$3 pdf=$work/out.pdf
  rm -f "$pdf"
  "$mvqcat" pdf "$text" "$pdf" || fail "mvqcat pdf $text"
  qpdf --check "$pdf" >"$work/qpdf.log" 2>&1 || { cat "$work/qpdf.log" >&2; fail "qpdf rejects the PDF of $text"; }
  pdftotext -layout -enc UTF-8 "$pdf" "$work/back.txt"
  diff <(iconv -f WINDOWS-1252 -t UTF-8 "$text" | words) <(words <"$work/back.txt") >&2 ||
    fail "the PDF of $(basename "$text") does not give back its words in order"
  local info
  info=$(pdfinfo "$pdf")
  grep -q "^Pages: *$pages\$" <<<"$info" || fail "$(basename "$text"): $(grep '^Pages' <<<"$info"), expected $pages"
  grep -q "^Page size: *$size pts" <<<"$info" || fail "$(basename "$text"): $(grep '^Page size' <<<"$info")"
}

# The widest shopping list: a customer outside the EU, long names and titles.
list=$work/list
ue=$'\xfc' # u umlaut in Windows-1252
mkdir "$list"
d1="D$(pad 'Bach Johann Sebasti' 20)$(pad "Suiten f${ue}r Violoncello solo BWV 1007-1012 Urtext" 50)"
d1+="$(pad 'MVE491' 10)$(lpad 12 5)$(lpad 1234.50 10)$(lpad 9999 10)$(lpad 12 10)1"
d2="D$(pad 'Corelli Arcangelo' 20)$(pad 'Sonate a violino e violone o cimbalo op. 5 Nr. 12' 50)"
d2+="$(pad 'MVC1234567' 10)$(lpad 250 5)$(lpad 99999.99 10)$(lpad 600 10)$(lpad 80 10)0"
crlf "HShopping list for Morvantique - 03-21-2007 - 10:00:00" "H" "$d1" "$d2" >"$list/MVQCATL.TXT"
crlf "AddrVname=Anna" "AddrNname=Berg" "AddrFirma=Musikhaus Berg" "AddrZusatz=" "InternalCity=Z${ue}rich" \
  "InternalCountry=Switzerland" "InternalROW=True" "InternalAirmail=True" >"$list/MVQCATU.TXT"
"$mvqcat" list print "$list"
printed=$list/PRNTFILE.TXT
widest=$(tr -d '\r' <"$printed" | awk '{ if (length > w) w = length } END { print w }')
((widest >= 116)) || fail "the printed list is only $widest characters wide"
pdf_matches "$printed" 1 "595 x 842"

# An order file.
orders=$work/orders
mkdir "$orders"
crlf 'AddrAn=Frau' 'AddrVname=Anna' 'AddrNname=Lindqvist' 'AddrStr=Hauptstr. 1' 'InternalCity=Bonn' \
  'InternalGermany=True' >"$list/MVQCATU.TXT"
"$mvqcat" export "$list" --orders "$orders" --user-order PO-17 --remark 'Bitte bis Juni' >/dev/null
order=$(ls "$orders"/*.VUZ)
pdf_matches "$order" 1 "595 x 842"

# Too wide for an upright page even at the smallest readable size: the page
# turns, and nothing is cut.
wide=$work/WIDE.TXT
line=""
for i in $(seq 1 20); do line+="word$i "; done
for i in $(seq 1 80); do crlf "$i $line"; done >"$wide"
pdf_matches "$wide" 2 "842 x 595"

# Usage and a file that cannot be read.
set +e
"$mvqcat" pdf "$wide" 2>/dev/null; [[ $? -eq 64 ]] || fail "one argument is not a call"
"$mvqcat" pdf "$work/missing.txt" "$work/x.pdf" 2>/dev/null; [[ $? -eq 1 ]] || fail "a missing file"
set -e
[[ ! -e $work/x.pdf ]] || fail "a PDF was written for a missing file"
echo "mvqcat pdf: passed"
