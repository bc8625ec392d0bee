#!/usr/bin/env bash
# End to end: the real program on a fresh sample folder under Xvfb. Accepts
# the start panel, checks that the selection panel shows and that the
# catalogue was loaded (the load log is written), saves screenshots, exits.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"

sample_folder 300 7
"$source_dir/scripts/drive_under_xvfb.sh" "$program" "$out/folder" "$out/shots"

test -s "$out/folder/MVQCATLOG.TXT" || { echo "no load log written"; exit 1; }
test -s "$out/shots/01-start-panel.png" || { echo "no start panel screenshot"; exit 1; }
test -s "$out/shots/02-selection-panel.png" || { echo "no selection panel screenshot"; exit 1; }
cp "$out"/shots/*.png "$shots_dir/"
echo "start and exit: passed"
