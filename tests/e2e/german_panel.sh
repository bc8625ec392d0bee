#!/usr/bin/env bash
# End to end: on the sample under Xvfb, choose "Deutsch" on the start panel,
# accept, and save screenshots of the German start panel, the German
# selection panel and the whole screen with its "Aussicht" and "Hilfe" menus
# open; leave through Datei > Ende.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"

sample_folder 300 11

# The option "Deutsch" stands in the language frame at 5280, 1440 twips
# (352, 96 pixels), the second of the three options.
cat >"$out/start.sh" <<'START'
xdotool mousemove --window "$start" 472 110 click 1
sleep 1
xdotool windowfocus --sync "$start" key F12
sleep 1
START
cat >"$out/extra.sh" <<'EXTRA'
xdotool windowfocus --sync "$selection" key F12
sleep 1
for menu in alt+h alt+a; do
  xdotool windowfocus --sync "$selection" key "$menu"
  sleep 0.7
  xdotool key F11
  sleep 0.5
  xdotool key Escape
  sleep 0.3
  xdotool key Escape
  sleep 0.3
done
EXTRA
MVQ_DRIVE_START_EXTRA="$out/start.sh" MVQ_DRIVE_EXTRA="$out/extra.sh" MVQ_DRIVE_EXIT_KEYS="alt+d e" \
  "$source_dir/scripts/drive_under_xvfb.sh" "$program" "$out/folder" "$out/shots"

grep -q $'^Language=Deutsch\r$' "$out/folder/MVQCATP.TXT" || { echo "the language was not stored"; exit 1; }
for shot in 02-panel 04-panel 05-screen 06-screen; do
  test -s "$out/shots/$shot.png" || { echo "no screenshot $shot"; ls "$out/shots"; exit 1; }
done
for shot in "$out"/shots/*.png; do cp "$shot" "$shots_dir/german-$(basename "$shot")"; done
echo "german panel: passed"
