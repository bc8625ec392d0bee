#!/usr/bin/env bash
# End to end, as a privileged user on the sample under Xvfb: click the first
# name, copy the result rows with File > "Copy primary selection to
# clipboard" and read the clipboard back (it must be byte for byte what
# mvqcat copy gives); pick the light red background and the narrow font from
# the View menu; then start again and check that both were kept.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"

sample_folder 400 11
printf 'privilegedMarkerFile=PRIVILEGED.TXT\r\n' >"$out/folder/MVQINST.TXT"
: >"$out/folder/PRIVILEGED.TXT"
first_name=$("$mvqcat" lists "$out/folder" | sed -n 2p)
echo "copying the rows of $first_name"
"$mvqcat" copy "$out/folder" --list com --text "$first_name" >"$out/expected.txt"

# Window coordinates (menu bar included): the name list's first row is
# centred at y 170. On the colour panel List7 (second row, first field) and
# Return; on the font panel the Narrow option.
cat >"$out/extra.sh" <<EXTRA
xdotool mousemove --window "\$selection" 60 170 click 1
sleep 1
xdotool windowfocus --sync "\$selection" key alt+f
sleep 0.5
xdotool key p
sleep 1
xclip -o -selection clipboard >"$out/clipboard.txt"

# View: Up from the top wraps to the last entry, "Font details"; one more
# Up is "Background colour".
xdotool windowfocus --sync "\$selection" key alt+v
sleep 0.5
xdotool key Up Up Return
colours=\$(wait_window 'Colour selection') || fail "no colour panel"
sleep 1
xdotool mousemove --window "\$colours" 44 108 click 1
sleep 0.5
xdotool windowfocus --sync "\$colours" key F12
sleep 1
xdotool mousemove --window "\$colours" 337 201 click 1
sleep 1

xdotool windowfocus --sync "\$selection" key alt+v
sleep 0.5
xdotool key Up Return
fonts=\$(wait_window 'Font options') || fail "no font panel"
sleep 1
xdotool windowfocus --sync "\$fonts" key F12
sleep 1
xdotool mousemove --window "\$fonts" 36 157 click 1
sleep 1
xdotool windowfocus --sync "\$selection" key F12
sleep 1
EXTRA
MVQ_DRIVE_EXTRA="$out/extra.sh" "$source_dir/scripts/drive_under_xvfb.sh" "$program" "$out/folder" "$out/shots"

test -s "$out/clipboard.txt" || { echo "nothing on the clipboard"; exit 1; }
if ! cmp "$out/expected.txt" "$out/clipboard.txt"; then
  echo "the clipboard differs from the primary copy:"
  od -c "$out/clipboard.txt" | head -20
  exit 1
fi
grep -q $'^PanelBackground= 8421631 \r$' "$out/folder/MVQCATP.TXT" || { echo "colour not stored"; exit 1; }
grep -q $'^FontNarrow=True\r$' "$out/folder/MVQCATP.TXT" || { echo "font not stored"; exit 1; }

# The second start shows the stored colour and font at once.
"$source_dir/scripts/drive_under_xvfb.sh" "$program" "$out/folder" "$out/restart"
test -s "$out/restart/02-selection-panel.png" || { echo "no selection panel after the restart"; exit 1; }
for f in "$out"/shots/*.png; do cp "$f" "$shots_dir/copy-options-$(basename "$f")"; done
cp "$out/restart/02-selection-panel.png" "$shots_dir/copy-options-restart-selection-panel.png"
echo "copy and display options: passed"
