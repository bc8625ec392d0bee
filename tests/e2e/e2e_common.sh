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
