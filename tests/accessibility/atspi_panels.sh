#!/usr/bin/env bash
# The panels as a screen reader reads them: the real program on a virtual
# display, speaking AT-SPI on a D-Bus session of its own. On the start,
# selection (with an item's details and the add question shown), user
# information and shopping list panels and in the viewer every control that
# takes the focus has a name of its own that is not mere punctuation, each
# window has a window's role, and Tab stays inside the window; on the user
# information panel Tab goes in reading order, narrow and wide.
#   atspi_panels.sh PROGRAM MVQCAT SOURCE_DIR
set -euo pipefail
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
source "$here/../e2e/e2e_common.sh"

sample_folder 300 7
pick_item_with_picture

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
faults=$out/faults
: >"$faults"
cat >"$out/start.sh" <<EXTRA
walk() {
  local t0=\$SECONDS
  /usr/bin/python3 "$here/atspi_walk.py" "\$app_pid" "\$@" 2> >(tee -a "$faults" >&2) || echo >>"$faults"
  echo "atspi: \$* took \$((SECONDS - t0)) s" >&2
}
xdotool windowfocus --sync "\$start"
walk check 'Start panel'
walk tabs 'Start panel' >/dev/null
EXTRA
# On the selection panel: an item with its details, picture and the add
# question shown, read; then Yes adds it, so the shopping list has a row.
click_picked_item_steps >"$out/selection.sh"
cat >>"$out/selection.sh" <<EXTRA
xdotool windowfocus --sync "\$selection"
walk check 'Selection panel'
walk tabs 'Selection panel' >/dev/null
# From the tab strip into the search box (a click into it, Shift+Tab back):
# the first a screen reader hears of the box is its focus, under its name.
xdotool mousemove --window "\$selection" 140 80 click 1
sleep 0.3
xdotool key shift+Tab
sleep 0.3
walk tab-into 'Selection panel' 'Search text'
# Yes stands 766 pixels down less the bars, as in the shared steps.
xdotool mousemove --window "\$selection" 628 \$((766 - bars)) click 1
sleep 1

xdotool windowfocus --sync "\$selection" key alt+u
user=\$(wait_window 'User information') || fail "no user information panel"
sleep 1
xdotool windowfocus --sync "\$user"
walk check 'User information'
walk tabs 'User information' "$here/user_information_tab_order.txt"
# Widened (a double-click on the panel), the raw view follows the rest.
xdotool mousemove --window "\$user" 317 150 click --repeat 2 --delay 80 1
sleep 1
walk tabs 'User information' "$here/user_information_wide_tab_order.txt"
walk press 'User information' 'Cancel'
sleep 1

walk press 'Selection panel' 'Shopping list'
sleep 1
walk press 'Selection panel' 'View shopping list'
shopping=\$(wait_window 'Shopping list\$') || fail "no shopping list panel"
sleep 1
xdotool windowfocus --sync "\$shopping"
walk check 'Shopping list'
walk tabs 'Shopping list' >/dev/null
# The printed list in the viewer: its text area has a name.
walk press 'Shopping list' 'Print'
viewer=\$(wait_window '^PRNTFILE.TXT') || fail "no viewer for the printed list"
sleep 1
walk check 'PRNTFILE.TXT'
walk press 'PRNTFILE.TXT' 'Close'
sleep 1
walk press 'Shopping list' 'Return'
sleep 1
# An empty list again, so that Exit asks nothing more.
walk press 'Selection panel' 'Clear list'
box=\$(wait_window "\$message_box") || fail "no clear list question"
xdotool windowfocus --sync "\$box" key Return
sleep 0.5
EXTRA

MVQ_DRIVE_START_EXTRA="$out/start.sh" MVQ_DRIVE_EXTRA="$out/selection.sh" \
  dbus-run-session -- "$source_dir/scripts/drive_under_xvfb.sh" "$program" "$out/folder" "$out/shots"

if [[ -s $faults ]]; then
  cat "$faults" >&2
  echo "accessibility: the panels have the faults above" >&2
  exit 1
fi
echo "accessibility: passed"
