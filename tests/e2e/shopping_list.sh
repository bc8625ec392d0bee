#!/usr/bin/env bash
# End to end: on the sample under Xvfb, select an item with a picture, answer
# Yes to the question, open the shopping list, change the first quantity to
# 3, print (screenshot of the printed list in the viewer, which is then
# closed), take a screenshot of the shopping list panel, return, clear the
# list and leave.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"

sample_folder 600 5
# A customer in Europe outside the EU, by airmail: the rebate column shows.
printf '%s\r\n' "AddrVname=Anna" "AddrNname=Berg" "AddrFirma=Musikhaus" "AddrZusatz=Basel" \
  "InternalCity=Basel" "InternalCountry=Switzerland" "InternalEuropeNonEU=True" "InternalFastest=True" \
  >"$out/folder/MVQCATU.TXT"
pick_item_with_picture


# Window coordinates (menu bar included) of the controls clicked.
add_picked_item_steps >"$out/extra.sh"
cat >>"$out/extra.sh" <<EXTRA
# "View shopping list" on the shopping tab.
xdotool mousemove --window "\$selection" 267 68 click 1
shopping=\$(wait_window 'Shopping list\$') || fail "no shopping list panel"
sleep 1
# The first quantity: Yes to the question, then 3 for the new quantity.
xdotool mousemove --window "\$shopping" 680 144 click 1
box=\$(wait_window "\$message_box") || fail "no quantity question"
xdotool windowfocus --sync "\$box" key Return
sleep 0.5
input=\$(wait_window '^Morvantique\$') || fail "no quantity input box"
xdotool windowfocus --sync "\$input" key ctrl+a type 3
xdotool key Return
sleep 1
# Print: the printed list in the viewer, then the viewer closed.
xdotool mousemove --window "\$shopping" 95 611 click 1
viewer=\$(wait_window '^PRNTFILE.TXT') || fail "no viewer for the printed list"
sleep 1
xdotool windowfocus --sync "\$viewer" key F12
sleep 1
xdotool windowfocus --sync "\$viewer" key Escape
sleep 1
xdotool windowfocus --sync "\$shopping" key F12
sleep 1
# Return, then "Clear list" and Yes.
xdotool mousemove --window "\$shopping" 895 611 click 1
sleep 1
EXTRA
clear_list_steps >>"$out/extra.sh"
MVQ_DRIVE_EXTRA="$out/extra.sh" "$source_dir/scripts/drive_under_xvfb.sh" "$program" "$out/folder" "$out/shots"

printed=$out/folder/PRNTFILE.TXT
test -s "$printed" || { echo "nothing was printed"; exit 1; }
grep -a -q "^Total euro:" "$printed" || { echo "the printed list has no total"; exit 1; }
grep -a -q "^Number of detail lines:  1 " "$printed" || { echo "the printed list has not one line"; exit 1; }
tr -d '\r' <"$printed" | sed -n '9p' | cut -c81-85 | grep -q '^    3$' || {
  echo "the quantity was not changed to 3:"; cat "$printed"; exit 1; }
test "$(grep -ac '^D' "$out/folder/MVQCATL.TXT")" -eq 0 || { echo "the list was not cleared"; exit 1; }
for n in 03 04 05; do test -s "$out/shots/$n-panel.png" || { echo "screenshot $n missing"; exit 1; }; done
cp "$out/shots/03-panel.png" "$shots_dir/printed-shopping-list.png"
cp "$out/shots/04-panel.png" "$shots_dir/shopping-list-panel.png"
cp "$out/shots/05-panel.png" "$shots_dir/shopping-tab.png"
echo "shopping list: passed"
