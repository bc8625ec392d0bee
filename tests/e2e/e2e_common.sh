# shellcheck shell=bash disable=SC2034  # the sourcing scripts use what this sets
# Sourced by the end-to-end scripts, each called with the program, mvqcat and
# the source folder: names those three, makes the scratch folder $out (gone
# when the script ends) and $shots_dir, where the screenshots for a person to
# look at are collected.
program=$1
mvqcat=$2
source_dir=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
shots_dir="${MVQ_E2E_SHOTS:-$PWD/e2e-shots}"
mkdir -p "$shots_dir"

# sample_folder ITEMS SEED: the sample working folder in $out/folder.
sample_folder() {
  "$mvqcat" sample --out "$out/folder" --items "$1" --seed "$2" >/dev/null
}

# Opens the selection panel in its minimum form, whose rows stand at the
# same places whatever the screen, and sets $name_row and $item_row to the
# rows of a name and of one of its items with a picture.
pick_item_with_picture() {
  printf 'LastPanelSize=Minimum\r\n' >"$out/folder/MVQCATP.TXT"
  read -r name_row item_row < <(python3 "$source_dir/tests/e2e/pick_item_with_picture.py" "$mvqcat" "$out/folder")
}

# Drive steps (for a script sourced on the selection panel) that click the
# picked name and then its item. Window coordinates, menu bar included: rows
# are 13 pixels high in the Default font style and the name list's first row
# is centred at y 170. The minimum form's whole window is 773 pixels high and
# its entry lists give up the height of its title bar and 18-pixel menu bar,
# so the title column's first row is centred at y 338 less those bars (the
# title bar is what the window lacks of 773).
click_picked_item_steps() {
  cat <<STEPS
eval "\$(xdotool getwindowgeometry --shell "\$selection")"
bars=\$((18 + 773 - HEIGHT))
xdotool mousemove --window "\$selection" 60 $((170 + 13 * name_row)) click 1
sleep 1
xdotool mousemove --window "\$selection" 300 \$((338 - bars + 13 * $item_row)) click 1
sleep 1
STEPS
}

# The same, then Yes in the beginner's question frame, centred at (628, 766)
# less the bars, which adds the item to the shopping list.
add_picked_item_steps() {
  click_picked_item_steps
  printf '%s\n' 'xdotool mousemove --window "$selection" 628 $((766 - bars)) click 1' 'sleep 1'
}

# Back on the selection panel: a screenshot (F12), then "Clear list" on the
# shopping tab and Yes to its question.
clear_list_steps() {
  cat <<'STEPS'
xdotool windowfocus --sync "$selection" key F12
sleep 1
xdotool mousemove --window "$selection" 449 68 click 1
box=$(wait_window "$message_box") || fail "no clear list question"
xdotool windowfocus --sync "$box" key Return
sleep 0.5
STEPS
}

# For the scripts that start the program on a display of their own: the
# display helpers, and a cleanup that ends the program ($app_pid) and the
# display before the scratch folder goes.
use_own_display() {
  program=$(realpath "$program")
  source "$source_dir/scripts/xvfb_display.sh"
  trap end_program_and_display EXIT
}
end_program_and_display() {
  [[ -n "${app_pid:-}" ]] && kill "$app_pid" 2>/dev/null || true
  stop_display
  rm -rf "$out"
}

# Windows of the running program ($app_pid) by title, and keys typed into
# one: the first visible window whose title matches; waiting up to 15 s for
# one to show (while the program lives) and up to 5 s for one to go.
visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }
wait_window() {
  local id
  for _ in $(seq 150); do
    id=$(visible "$1")
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    kill -0 "$app_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
wait_gone() {
  for _ in $(seq 50); do
    [[ -z "$(visible "$1")" ]] && return 0
    sleep 0.1
  done
  return 1
}
keys() { # window keys...
  local window=$1
  shift
  xdotool windowfocus --sync "$window" key --delay 60 "$@"
  sleep 0.4
}
