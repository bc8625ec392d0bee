#!/usr/bin/env bash
# End to end: with the program running on a folder and an item on its
# shopping list, a second start on the same folder says the catalogue is
# already open and ends without touching a file; the first program's list
# is whole. The list is then cleared and the program left.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"

sample_folder 300 11
pick_item_with_picture

add_picked_item_steps >"$out/extra.sh"
cat >>"$out/extra.sh" <<'EXTRA'
folder=${folder_args[0]}
[[ $(grep -ac '^D' "$folder/MVQCATL.TXT") -eq 1 ]] || fail "the item was not added"
state() { (cd "$folder" && find . -printf '%p %s %T@\n' | sort && cat MVQCATL.TXT MVQCATP.TXT 2>/dev/null) | md5sum; }
before=$(state)
"$program" "$folder" >"$work/second.log" 2>&1 &
second=$!
box=""
for _ in $(seq 100); do
  box=$(xdotool search --onlyvisible --pid "$second" --name "$message_box" 2>/dev/null | head -1 || true)
  [[ -n "$box" ]] && break
  kill -0 "$second" 2>/dev/null || break
  sleep 0.1
done
[[ -n "$box" ]] || { cat "$work/second.log" >&2; fail "the second start showed no message"; }
xdotool windowfocus --sync "$box" key Return
set +e
wait "$second"
second_status=$?
set -e
[[ $second_status -eq 1 ]] || fail "the second start ended with status $second_status"
[[ "$(state)" == "$before" ]] || fail "the second start changed the working folder"
[[ $(grep -ac '^D' "$folder/MVQCATL.TXT") -eq 1 ]] || fail "the first program's list is not whole"
echo "drive: second start refused; the list is whole"
# "Clear list" and Yes, so that the program may be left.
xdotool mousemove --window "$selection" 449 68 click 1
box=$(wait_window "$message_box") || fail "no clear list question"
xdotool windowfocus --sync "$box" key Return
sleep 0.5
EXTRA
MVQ_DRIVE_EXTRA="$out/extra.sh" "$source_dir/scripts/drive_under_xvfb.sh" "$program" "$out/folder" "$out/shots"
echo "second start: passed"
