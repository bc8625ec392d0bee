#!/usr/bin/env bash
# End to end, in English and then in German: on the sample under Xvfb, type
# two order codes and a bad one (screenshot of the order code panel with its
# list; Add adds nothing then), type the two alone and add them, then open the history, select an earlier order and add it again
# (screenshots of the history panel and of the message), return, see the
# count on the shopping tab, clear the list and leave. Each run finds new
# items in the catalogue (screenshot of the selection panel with its link).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"

sample_folder 300 7
folder=$out/folder
mkdir -p "$out/orders"
printf 'orderFolder=%s\r\n' "$out/orders" >"$folder/MVQINST.TXT"
printf 'LastPanelSize=Minimum\r\n' >"$folder/MVQCATP.TXT"
printf '%s\r\n' "AddrVname=Anna" "AddrNname=Berg" "AddrStr=Hauptstr. 1" "InternalCity=Bonn" >"$folder/MVQCATU.TXT"
# An earlier order of three lines, made by the tool as the export makes it.
"$mvqcat" list new "$folder"
"$mvqcat" list add "$folder" 2 5 8
order=$("$mvqcat" export "$folder" --orders "$out/orders" --user-order PO-7)
# Since then one price has changed and one item has left the catalogue.
sed -i 's/^OrderPreis1=.*\r$/OrderPreis1=1,00\r/' "$order"
printf 'OrderNr4=GONE-1    \r\nOrderAnz4=1\r\nOrderPreis4=9,90\r\n' >>"$order"
# Its count of lines says four, or the order is no order of the program's.
sed -i 's/^TotalPos=.*\r$/TotalPos=4\r/' "$order"
# The catalogue as recorded at an earlier run; each run below finds new
# items in it, which the link above the result columns offers.
export XDG_CONFIG_HOME=$out/config
"$mvqcat" changes "$folder" --record >/dev/null
add_items() { # item numbers
  "$mvqcat" unscramble "$folder/MVQCATD.TXT" | tr -d '\r' >"$out/plain"
  : >"$out/more"
  for number in "$@"; do
    awk -F'|' -v OFS='|' -v n="$number" 'NR == 5 { $3 = n; print }' "$out/plain" >>"$out/more"
  done
  cat "$out/plain" "$out/more" | "$mvqcat" scramble >"$folder/MVQCATD.TXT"
}
code1=$("$mvqcat" load "$folder" | awk -F'\t' '$1 == 3 { print $3 }')
code2=$("$mvqcat" load "$folder" | awk -F'\t' '$1 == 4 { print $3 }')

# Window coordinates (menu bar included) of the controls clicked; the
# panels are laid out in twips, 15 to a pixel.
drive_steps() { # title of the order code panel
  cat <<EXTRA
# The "Shopping list" tab, then "Add by order code...".
xdotool mousemove --window "\$selection" 160 38 click 1
sleep 1
xdotool mousemove --window "\$selection" 465 126 click 1
codes=\$(wait_window '$1') || fail "no order code panel"
sleep 1
xdotool windowfocus --sync "\$codes" type --delay 20 '${code1,,};2'
xdotool key Return
xdotool type --delay 20 'NOSUCH1'
xdotool key Return
xdotool type --delay 20 '$code2'
sleep 1
xdotool windowfocus --sync "\$codes" key F12
sleep 1
# Add stays disabled while NOSUCH1 is in the box: the codes anew without it.
xdotool mousemove --window "\$codes" 374 386 click 1
sleep 0.5
grep -ac '^D' "$folder/MVQCATL.TXT" >>"$out/counts" || true
xdotool windowfocus --sync "\$codes" key ctrl+a
xdotool type --delay 20 '${code1,,};2'
xdotool key Return
xdotool type --delay 20 '$code2'
sleep 1
xdotool mousemove --window "\$codes" 374 386 click 1
sleep 1
grep -ac '^D' "$folder/MVQCATL.TXT" >>"$out/counts" || true
# History; a click on the first line's date (a click on its file name would
# show the file), then "Add to shopping list" and the message.
xdotool mousemove --window "\$selection" 271 100 click 1
history=\$(wait_window 'Shopping list history') || fail "no history panel"
sleep 1
xdotool mousemove --window "\$history" 244 104 click 1
sleep 1
xdotool windowfocus --sync "\$history" key F12
sleep 1
xdotool mousemove --window "\$history" 552 382 click 1
box=\$(wait_window "\$message_box") || fail "no message after the order was added again"
sleep 1
xdotool key F11
sleep 1
xdotool windowfocus --sync "\$box" key Return
sleep 0.5
grep -ac '^D' "$folder/MVQCATL.TXT" >>"$out/counts" || true
# Return, the shopping tab with its count, then "Clear list" and Yes.
xdotool mousemove --window "\$history" 552 454 click 1
sleep 1
EXTRA
  clear_list_steps
}

run() { # language, panel title, exit keys, start steps
  rm -rf "$out/shots" "$out/counts"
  drive_steps "$2" >"$out/extra.sh"
  printf '%s\n' "$4" >"$out/start.sh"
  MVQ_DRIVE_START_EXTRA="$out/start.sh" MVQ_DRIVE_EXTRA="$out/extra.sh" MVQ_DRIVE_EXIT_KEYS="$3" \
    "$source_dir/scripts/drive_under_xvfb.sh" "$program" "$folder" "$out/shots"
  # Nothing while a code is bad, two lines by code, then three more from the order.
  [[ "$(tr '\n' ' ' <"$out/counts")" == "0 2 5 " ]] || { echo "$1: line counts $(cat "$out/counts")"; exit 1; }
  [[ $(grep -ac '^D' "$folder/MVQCATL.TXT") -eq 0 ]] || { echo "$1: the list was not cleared"; exit 1; }
  ls "$out/shots"
  local panels=("$out"/shots/*-panel.png) screens=("$out"/shots/*-screen.png)
  [[ ${#panels[@]} -ge 5 && ${#screens[@]} -ge 1 ]] || { echo "$1: screenshots missing"; exit 1; }
  local n=${#panels[@]}
  cp "${panels[$((n - 3))]}" "$shots_dir/$1-order-code-panel.png"
  cp "${panels[$((n - 2))]}" "$shots_dir/$1-history-order-again.png"
  cp "${screens[0]}" "$shots_dir/$1-order-again-message.png"
  cp "${panels[$((n - 1))]}" "$shots_dir/$1-shopping-tab-after-order-again.png"
  cp "$out/shots/02-selection-panel.png" "$shots_dir/$1-new-items-link.png"
}

add_items NEW-1 NEW-2
run english 'Add by order code$' 'alt+f x' ''
add_items NEW-3
# "Deutsch" on the start panel (see german_panel.sh).
run german 'Nach Bestellnummer$' 'alt+d e' $'xdotool mousemove --window "$start" 472 110 click 1\nsleep 1'
echo "order again: passed"
