#!/usr/bin/env bash
# End to end under the window manager: closes sent as the desktop sends them
# (wmctrl's close request, which openbox turns into WM_DELETE_WINDOW, and
# Alt+F4) bring every panel back to the one that opened it and never end the
# run while the shopping list holds a line; the shopping list and history
# panels open again after each way out (close request, Alt+F4, their Return
# and Escape), as often as asked. Then the program is killed with its list,
# as a crash would leave it; the next start (in German) offers the list
# back, Yes keeps it, and it is cleared before Datei > Ende. Saves the
# screenshots as window-close-*.png.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"
use_own_display
fail() {
  echo "window close: $*" >&2
  cat "$out/app.log" >&2 2>/dev/null || true
  keep_shots
  exit 1
}
keep_shots() {
  local f
  for f in "$out"/shots/*.png; do
    [[ -e "$f" ]] && cp "$f" "$shots_dir/window-close-$(basename "$f")"
  done
  return 0
}

sample_folder 600 5
pick_item_with_picture
export HOME="$out/home"
mkdir -p "$HOME/MyMorvantiqueOrders"
# One order from before, so that the History button is there to press.
printf '%s\r\n' "CartDate=01-02-2026" "CartTime=09:00" "UserOrder=" "TotalSumme=12,50" \
  >"$HOME/MyMorvantiqueOrders/MORVANTIQUE0001.VUZ"
# A user information file that passes Return's checks, sealed with this
# home's key as the program's would be.
printf '%s\n' txtFirstName=Anna txtLastName=Berg 'txtStreet=Lindenweg 4' txtZip=53111 txtCity=Bonn \
  txtCountry=Deutschland 'txtTelephone=0228 1234' txtEmail=anna@example.org optGermany=True optCheapest=True \
  optDealer=True | "$mvqcat" user save "$out/folder" || fail "no user information file"
export QT_QPA_PLATFORM=xcb
start_display "$out" || fail "no virtual display"
wmctrl -m | grep -q '^Name: Openbox' || fail "no window manager on the display"

alive() { kill -0 "$app_pid" 2>/dev/null; }
lines() { grep -ac '^D' "$out/folder/MVQCATL.TXT" || true; }
message_box='^Morvantique Offline Catalogue$'

# Starts the program and accepts the start panel (first-run questions with
# Enter); $answer_before_selection names what to do with a question that
# comes between the start and the selection panel.
start_and_accept() {
  start_program "$out" "$out/app.log" "$program" "$out/folder" --screenshots "$out/shots" ||
    fail "the program could not reach the virtual display"
  local start="" box
  for _ in $(seq 300); do
    start=$(visible 'Start panel')
    [[ -n "$start" ]] && break
    box=$(visible "$message_box")
    [[ -n "$box" ]] && keys "$box" Return
    alive || fail "the program ended before the start panel showed"
    sleep 0.1
  done
  [[ -n "$start" ]] || fail "no start panel"
  sleep 0.5
  keys "$start" Return
}

# The window manager's close of a panel: back to the selection panel, the
# run and the list as they were.
closes_back() { # panel-id title how [x y of its Return button]
  local panel=$1 title=$2 how=$3
  case "$how" in
    alt+F4 | Escape) keys "$panel" "$how" ;;
    Return) xdotool mousemove --window "$panel" "$4" "$5" click 1 ;;
    *) wmctrl -i -c "$panel" ;;
  esac
  wait_gone "$title" || fail "$how did not close the $title panel"
  sleep 0.5
  alive || fail "$how on the $title panel ended the program"
  selection=$(wait_window 'Selection panel') || fail "the selection panel did not come back after $title"
  [[ $(lines) -eq 1 ]] || fail "the list lost its line with the $title panel"
}

# The selection panel with its frame (title bar and borders, which the
# window manager names in _NET_FRAME_EXTENTS): "top bottom" on the screen.
# (xwininfo: xdotool counts a reparented window's offset in its frame twice.)
framed() { # window
  local extents left right top bottom y height
  y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y:/ { print $4 }')
  height=$(xwininfo -id "$1" | awk '/Height:/ { print $2 }')
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //')
  IFS=', ' read -r left right top bottom <<<"$extents"
  echo "$((y - top)) $((y + height + bottom))"
}
# At its first showing the framed panel has a title bar and lies wholly on
# the 1024-pixel screen, $2 pixels high (the maximum form thus at the top).
fits_the_screen() { # window height
  local top bottom
  read -r top bottom < <(framed "$1")
  [[ $top -ge 0 && $bottom -le 1024 && $((bottom - top)) -eq $2 ]] ||
    fail "the framed selection panel stands from $top to $bottom, not $2 pixels within the screen"
  [[ $(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //' | cut -d, -f3) -gt 0 ]] || fail "the panel has no title bar"
}

# First run, English, the minimum form: one item in the list.
start_and_accept
selection=$(wait_window 'Selection panel') || fail "no selection panel"
sleep 1.5
fits_the_screen "$selection" 773
keys "$selection" F12
add_picked_item_steps >"$out/add.sh"
source "$out/add.sh"
[[ $(lines) -eq 1 ]] || fail "the item was not added: $(lines) lines"

# "View shopping list" on the shopping tab, and History below it, each
# left by every way and opened again: the buttons never go dead.
for how in close-request alt+F4 Return Escape close-request; do
  xdotool mousemove --window "$selection" 267 68 click 1
  shopping=$(wait_window 'Shopping list$') || fail "no shopping list panel after its $how"
  sleep 0.7
  keys "$shopping" F12
  closes_back "$shopping" 'Shopping list$' "$how" 895 611
done
for how in close-request alt+F4 Return Escape close-request; do
  xdotool mousemove --window "$selection" 267 100 click 1
  history=$(wait_window 'Shopping list history$') || fail "no history panel after its $how"
  sleep 0.7
  keys "$history" F12
  closes_back "$history" 'Shopping list history$' "$how" 552 454
done

# Help > Help text, left with Alt+F4.
keys "$selection" alt+h h
help=$(wait_window 'Help text') || fail "no help text panel"
sleep 0.5
keys "$help" F12
closes_back "$help" 'Help text' alt+F4

# The user information panel, a telephone number changed, closed by
# request: the close checks and saves as its Return does.
keys "$selection" alt+u
user=$(wait_window 'User information') || fail "no user information panel"
sleep 0.7
xdotool mousemove --window "$user" 214 255 click 1
xdotool windowfocus --sync "$user" key ctrl+a type '0228 9999'
keys "$user" F12
closes_back "$user" 'User information' close-request
grep -aq '^AddrTel=0228 9999' "$out/folder/MVQCATU.TXT" || fail "the close did not save the changed telephone number"

# The selection panel's own close is its exit: refused while the list holds
# the line.
wmctrl -i -c "$selection"
box=$(wait_window "$message_box") || fail "the selection panel's close asked nothing"
sleep 0.5
keys "$box" F12 Return
sleep 0.5
alive || fail "the selection panel's close ended the program with a list"
[[ -n "$(visible 'Selection panel')" ]] || fail "the selection panel went"

# A crash with the list: killed outright.
kill -9 "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
[[ $(lines) -eq 1 ]] || fail "the killed program's list is not in the work file"

# Next start, in German: the list is offered back, Ja keeps it.
# The maximum form this time: it fills the work area with its frame.
sed -i -e 's/^Language=.*/Language=Deutsch\r/' -e 's/^LastPanelSize=.*/LastPanelSize=Maximum\r/' \
  "$out/folder/MVQCATP.TXT"
grep -q '^Language=Deutsch' "$out/folder/MVQCATP.TXT" || fail "no language line in the profile"
start_and_accept
box=$(wait_window "$message_box") || fail "the list left by the killed program was not offered back"
sleep 0.5
keys "$box" F12 Return
selection=$(wait_window 'Selection panel') || fail "no selection panel after the question"
sleep 1.5
fits_the_screen "$selection" 1024
[[ $(lines) -eq 1 ]] || fail "Ja did not keep the list: $(lines) lines"
keys "$selection" F12
# The shopping tab (its caption centred near x 190 in either language),
# "Liste löschen" and Ja; then Datei > Ende.
xdotool mousemove --window "$selection" 190 36 click 1
sleep 0.5
xdotool mousemove --window "$selection" 449 68 click 1
box=$(wait_window "$message_box") || fail "no question to clear the list"
keys "$box" Return
[[ $(lines) -eq 0 ]] || fail "the list was not cleared"
keys "$selection" alt+d e
box=$(wait_window "$message_box") || fail "no exit confirmation"
keys "$box" F12 Return
for _ in $(seq 100); do alive || break; sleep 0.1; done
alive && fail "the program did not end after Datei > Ende"
wait "$app_pid" || fail "the program ended with an error"
app_pid=""

if grep -q 'QWidget::setTabOrder\|^QWidget::' "$out/app.log"; then
  fail "Qt warned: $(grep -c 'QWidget::' "$out/app.log") warnings"
fi
keep_shots
echo "window close: passed"
