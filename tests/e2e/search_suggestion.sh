#!/usr/bin/env bash
# End to end: on the sample under Xvfb, in German, type the German spelling
# "Tschaikowsky" into the search box and press Enter. The search finds
# nothing and offers TCHAIKOVSKY under the box ("Meinten Sie:"); the
# screenshot taken then shows the offer. Down and Enter take the first text,
# which searches for it (the second screenshot); Datei > Ende leaves.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"

sample_folder 600 11
[[ "$("$mvqcat" suggest "$out/folder" -- Tschaikowsky)" == "TCHAIKOVSKY" ]] ||
  { echo "the sample holds no TCHAIKOVSKY to offer"; exit 1; }

# "Deutsch" on the start panel (the second language option).
cat >"$out/start.sh" <<'START'
xdotool mousemove --window "$start" 472 110 click 1
sleep 1
START
# The search box stands at the top left of the first tab.
cat >"$out/extra.sh" <<'EXTRA'
xdotool mousemove --window "$selection" 100 82 click 1
sleep 0.5
xdotool type --delay 50 Tschaikowsky
xdotool key Return
sleep 1.5
xdotool windowfocus --sync "$selection" key F12
sleep 1
xdotool windowfocus --sync "$selection" key Down
sleep 0.5
xdotool key Return
sleep 1.5
xdotool windowfocus --sync "$selection" key F12
sleep 1
EXTRA
MVQ_DRIVE_START_EXTRA="$out/start.sh" MVQ_DRIVE_EXTRA="$out/extra.sh" MVQ_DRIVE_EXIT_KEYS="alt+d e" \
  "$source_dir/scripts/drive_under_xvfb.sh" "$program" "$out/folder" "$out/shots"

for shot in 03-panel 04-panel; do
  test -s "$out/shots/$shot.png" || { echo "no screenshot $shot"; ls "$out/shots"; exit 1; }
done
grep -q '^SelectionPanel lstSuggestions$' "$out/shots/focus.txt" ||
  { echo "Down never reached the offer: $(sort -u "$out/shots/focus.txt" | tr '\n' ';')"; exit 1; }
for shot in "$out"/shots/*.png; do cp "$shot" "$shots_dir/suggestion-$(basename "$shot")"; done
echo "search suggestion: passed"
