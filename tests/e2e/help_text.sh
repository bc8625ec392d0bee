#!/usr/bin/env bash
# End to end: on the sample under Xvfb, open Help > Help text, save a
# screenshot of the help text panel, go back with Return and leave.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"

sample_folder 300 13

cat >"$out/extra.sh" <<'EXTRA'
xdotool windowfocus --sync "$selection" key alt+h
sleep 0.5
xdotool key h
help=$(wait_window 'Help text') || fail "no help text panel"
echo "drive: help text panel shown"
sleep 1
xdotool windowfocus --sync "$help" key F12
sleep 1
# Return stands at 10800 twips from the left, 1200 above the bottom.
eval "$(xdotool getwindowgeometry --shell "$help")"
xdotool mousemove --window "$help" 766 $((HEIGHT - 64)) click 1
for _ in $(seq 50); do
  xdotool search --onlyvisible --name 'Help text' >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name 'Help text' >/dev/null 2>&1 && fail "Return did not close the help text panel"
selection=$(wait_window 'Selection panel') || fail "no selection panel after Return"
sleep 0.5
EXTRA
MVQ_DRIVE_EXTRA="$out/extra.sh" "$source_dir/scripts/drive_under_xvfb.sh" "$program" "$out/folder" "$out/shots"

test -s "$out/shots/03-panel.png" || { echo "no screenshot of the help text panel"; ls "$out/shots"; exit 1; }
for shot in "$out"/shots/*.png; do cp "$shot" "$shots_dir/help-$(basename "$shot")"; done
echo "help text: passed"
