#!/usr/bin/env bash
# End to end, in German: a shopping list left by a run that did not end
# through Exit, made when one of its items cost 1.00, with an item the
# catalogue no longer holds. After Accept the program asks whether to keep
# it (screenshot: the date day first), Ja; then it names the new price and
# the vanished item and asks whether to remove that (screenshot), Ja. The
# shopping list panel shows today's prices (screenshot), and the order
# exported from the list carries them.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"

sample_folder 300 7
folder=$out/folder
mkdir -p "$out/orders"
printf 'LastPanelSize=Minimum\r\n' >"$folder/MVQCATP.TXT"
printf '%s\r\n' 'AddrAn=Frau' 'AddrVname=Anna' 'AddrNname=Lindqvist' 'AddrStr=Hauptstr. 1' \
  'AddrOrt=D 53111 Bonn' 'CashVart=Rechnung' 'InternalCity=Bonn' 'InternalCountry=Deutschland' \
  'InternalGermany=True' 'InternalIndividual=True' >"$folder/MVQCATU.TXT"
"$mvqcat" list new "$folder"
"$mvqcat" list add "$folder" 2 5
today=$(sed -n 3p "$folder/MVQCATL.TXT" | cut -c87-96 | tr -d ' ')
[[ "$today" != "1.00" ]] || { echo "the sample's item costs 1.00 already"; exit 1; }
# Left on December 17 at 09:30; the first item cost 1.00 then, and GONE-1
# has left the catalogue since. The file is Windows-1252: sed counts bytes.
LC_ALL=C sed -i -e '1s/ - [0-9-]* - [0-9:]*/ - 12-17-2026 - 09:30:00/' -e '3s/^\(.\{86\}\).\{10\}/\1      1.00/' \
  "$folder/MVQCATL.TXT"
printf 'D%-20s%-50s%-10s%5s%10s%10s%10s1\r\n' "Brahms" "Lieder" "GONE-1" 1 4.00 100 12 >>"$folder/MVQCATL.TXT"
[[ "$(sed -n 3p "$folder/MVQCATL.TXT" | LC_ALL=C cut -c87-96)" == "      1.00" ]] || { echo "the old price is not set"; exit 1; }

# "Deutsch" on the start panel (see german_panel.sh).
printf '%s\n' 'xdotool mousemove --window "$start" 472 110 click 1' 'sleep 1' >"$out/start.sh"
cat >"$out/accept.sh" <<'ACCEPT'
first=$(wait_window "$message_box") || fail "no question whether to keep the list"
sleep 1
xdotool key F11
sleep 1
xdotool windowfocus --sync "$first" key Return
second=""
for _ in $(seq 150); do
  second=$(xdotool search --onlyvisible --name "$message_box" 2>/dev/null | grep -vx "$first" | head -1 || true)
  [[ -n "$second" ]] && break
  sleep 0.1
done
[[ -n "$second" ]] || fail "no message about the kept list's prices"
sleep 1
xdotool key F11
sleep 1
xdotool windowfocus --sync "$second" key Return
ACCEPT
# Window coordinates, menu bar included: the shopping tab at (160, 38),
# "View shopping list" at (267, 68), the user order box at (762, 76),
# "Export list" at (89, 97).
export OUT=$out FOLDER=$folder
cat >"$out/extra.sh" <<'EXTRA'
cp "$FOLDER/MVQCATL.TXT" "$OUT/kept.txt"
xdotool mousemove --window "$selection" 160 38 click 1
sleep 1
xdotool mousemove --window "$selection" 267 68 click 1
shopping=$(wait_window 'Shopping list$') || fail "no shopping list panel"
sleep 1
xdotool windowfocus --sync "$shopping" key F12
sleep 1
xdotool windowfocus --sync "$shopping" key Escape
selection=$(wait_window 'Selection panel') || fail "no selection panel after the shopping list"
sleep 1
xdotool mousemove --window "$selection" 762 76 click 1
xdotool type --delay 30 "PO-KEPT"
sleep 0.5
xdotool mousemove --window "$selection" 89 97 click 1
box=$(wait_window "$message_box") || fail "no question after the export"
sleep 0.5
xdotool windowfocus --sync "$box" key Escape
sleep 3
cp "$HOME"/MyMorvantiqueOrders/* "$OUT/orders/" || fail "no order file written"
selection=$(wait_window 'Selection panel') || fail "no selection panel after the export"
EXTRA
MVQ_DRIVE_START_EXTRA="$out/start.sh" MVQ_DRIVE_AFTER_ACCEPT="$out/accept.sh" MVQ_DRIVE_EXTRA="$out/extra.sh" \
  MVQ_DRIVE_EXIT_KEYS="alt+d e" "$source_dir/scripts/drive_under_xvfb.sh" "$program" "$folder" "$out/shots"

fail() { echo "kept list: $*"; exit 1; }
mapfile -t kept < <(grep -a '^D' "$out/kept.txt" | cut -c72-96)
[[ ${#kept[@]} -eq 2 ]] || fail "the kept list holds ${#kept[@]} lines: ${kept[*]}"
[[ "$(cut -c16- <<<"${kept[0]}" | tr -d ' ')" == "$today" ]] || fail "the first line's price is not today's: ${kept[0]}"
order=$out/orders/MORVANTIQUE0001.VUZ
test -f "$order" || fail "no order file"
grep -q $'^OrderPreis1='"${today/./,}"$'\r$' "$order" || fail "the order does not carry today's price: $(grep -a OrderPreis "$order")"
grep -q $'^TotalPos=2\r$' "$order" || fail "the order does not hold two lines"
! grep -aq 'GONE-1\|=1,00' "$order" || fail "the order carries the old price or the vanished item"
screens=("$out"/shots/*-screen.png)
[[ ${#screens[@]} -eq 2 ]] || fail "screenshots of the two messages missing: $(ls "$out/shots")"
cp "${screens[0]}" "$shots_dir/kept-list-question.png"
cp "${screens[1]}" "$shots_dir/kept-list-prices.png"
panels=("$out"/shots/*-panel.png)
cp "${panels[-1]}" "$shots_dir/kept-list-shopping-list.png"
echo "kept list: passed"
