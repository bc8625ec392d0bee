#!/usr/bin/env bash
# End to end: the real program on a fresh sample folder under Xvfb. Accepts
# the start panel, checks that the selection panel shows and that the
# catalogue was loaded (the load log is written), saves screenshots, exits.
set -euo pipefail
program=$1
mvqcat=$2
source_dir=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$mvqcat" sample --out "$out/folder" --items 300 --seed 7 >/dev/null
"$source_dir/scripts/drive_under_xvfb.sh" "$program" "$out/folder" "$out/shots"

test -s "$out/folder/MVQCATLOG.TXT" || { echo "no load log written"; exit 1; }
test -s "$out/shots/01-start-panel.png" || { echo "no start panel screenshot"; exit 1; }
test -s "$out/shots/02-selection-panel.png" || { echo "no selection panel screenshot"; exit 1; }
mkdir -p "${MVQ_E2E_SHOTS:-$PWD/e2e-shots}"
cp "$out"/shots/*.png "${MVQ_E2E_SHOTS:-$PWD/e2e-shots}/"
echo "start and exit: passed"
