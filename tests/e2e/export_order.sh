#!/usr/bin/env bash
# End to end: on the sample under Xvfb, select an item and answer Yes to the
# beginner's question, type a user order number, export the list, answer No
# to showing the file, open the history panel and save a screenshot of it,
# return and leave. The order file must be in the order folder and the
# history must list it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"

sample_folder 600 5
pick_item_with_picture
printf '%s\r\n' 'AddrAn=Frau' 'AddrVname=Anna' 'AddrNname=Lindqvist' 'AddrFirma=Quartett Lindqvist' \
  'AddrStr=Hauptstr. 1' 'AddrOrt=D 53111 Bonn' 'AddrEmail=anna@example.org' 'CashVart=Rechnung' \
  'InternalCity=Bonn' 'InternalCountry=Deutschland' 'InternalGermany=True' 'InternalIndividual=True' \
  >"$out/folder/MVQCATU.TXT"

# Window coordinates, menu bar included: on the shopping tab the user order
# box at (762, 76), "Export list" at (89, 97) and "History" at (271, 97), the
# tab itself at (166, 36).
export OUT=$out
add_picked_item_steps >"$out/extra.sh"
cat >>"$out/extra.sh" <<'EXTRA'
xdotool mousemove --window "$selection" 762 76 click 1
xdotool type --delay 30 "PO-E2E-7"
sleep 0.5
xdotool windowfocus --sync "$selection" key F12
sleep 1
xdotool mousemove --window "$selection" 89 97 click 1
box=$(wait_window "$message_box") || fail "no question after the export"
sleep 0.5
xdotool windowfocus --sync "$box" key Escape
sleep 3
mkdir -p "$OUT/orders"
cp "$HOME"/MyMorvantiqueOrders/* "$OUT/orders/" || fail "no order file written"
selection=$(wait_window 'Selection panel') || fail "no selection panel after the export"
# The panel was set up anew on its first tab.
xdotool mousemove --window "$selection" 166 36 click 1
sleep 0.5
xdotool mousemove --window "$selection" 271 97 click 1
history=$(wait_window 'Shopping list history') || fail "no history panel"
sleep 1
xdotool windowfocus --sync "$history" key F12
sleep 1
# Escape is the history panel's Return.
xdotool windowfocus --sync "$history" key Escape
selection=$(wait_window 'Selection panel') || fail "no selection panel after the history"
sleep 1
EXTRA
MVQ_DRIVE_EXTRA="$out/extra.sh" "$source_dir/scripts/drive_under_xvfb.sh" "$program" "$out/folder" "$out/shots"

order=$out/orders/MORVANTIQUE0001.VUZ
test -f "$order" || { echo "no order file MORVANTIQUE0001.VUZ: $(ls "$out/orders")"; exit 1; }
grep -q $'^CartOrder=PO-E2E-7\r$' "$order" || { echo "order file without the user order number"; exit 1; }
grep -q $'^OrderAnz1=1\r$' "$order" || { echo "order file without the item"; exit 1; }
grep -q $'^AGBCommit=0\r$' "$order" || { echo "order file not complete"; exit 1; }
[[ $(grep -ac '^D' "$out/folder/MVQCATL.TXT") -eq 0 ]] || { echo "the work file still holds lines"; exit 1; }
"$mvqcat" history "$out/orders" | grep -qx 'PO-E2E-7' || { echo "history does not list the order"; exit 1; }
shots=("$out"/shots/*-panel.png)
[[ ${#shots[@]} -ge 2 ]] || { echo "no screenshot of the history panel"; exit 1; }
for shot in "$out"/shots/*; do cp "$shot" "$shots_dir/export-$(basename "$shot")"; done
echo "export order: passed"
