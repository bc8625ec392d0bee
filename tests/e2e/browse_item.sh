#!/usr/bin/env bash
# End to end: on the sample under Xvfb, click a name in the name list and
# then an item with a picture in the title column; the screenshot taken then
# shows the lists, the result columns and the selected item with its picture.
# View > the panel size entry then gives the maximum form, which fills the
# 1024 pixels of the screen: the entry lists grow down to the result lists
# and the detail frame takes the lower edge (the second screenshot).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"

sample_folder 600 5
pick_item_with_picture
echo "clicking name row $name_row, then title row $item_row"

click_picked_item_steps >"$out/extra.sh"
cat >>"$out/extra.sh" <<EXTRA
xdotool windowfocus --sync "\$selection" key F12
sleep 1
xdotool windowfocus --sync "\$selection" key alt+v
sleep 0.5
xdotool key Down Return
sleep 1
xdotool windowfocus --sync "\$selection" key F12
sleep 1
EXTRA
MVQ_DRIVE_EXTRA="$out/extra.sh" "$source_dir/scripts/drive_under_xvfb.sh" "$program" "$out/folder" "$out/shots"
test -s "$out/shots/03-panel.png" || { echo "no screenshot of the selected item"; exit 1; }
test -s "$out/shots/04-panel.png" || { echo "no screenshot of the maximum form"; exit 1; }
# The maximum form's window, title bar included, fills the 1024-pixel work
# area; the saved panel is its inside, so the window manager's title bar is
# what it lacks of 1024 (the window-close run checks the frame itself).
height=$(file "$out/shots/04-panel.png" | sed -E 's/.* x ([0-9]+),.*/\1/')
((height >= 980 && height <= 1024)) ||
  { echo "the maximum form does not fill the screen: $(file "$out/shots/04-panel.png")"; exit 1; }
grep -q $'^LastPanelSize=Maximum\r$' "$out/folder/MVQCATP.TXT" || { echo "the maximum form was not stored"; exit 1; }
for f in "$out"/shots/*; do cp "$f" "$shots_dir/browse-$(basename "$f")"; done
echo "browse item: passed"
