#!/usr/bin/env bash
# End to end, by keyboard alone (no mouse event at all): the first-run
# questions and the start panel with Enter; the help text through its menu's
# access keys and left with Escape; a name typed into the search box and
# searched with Enter; an item chosen in the title column with the arrow
# keys and added with Yes; the shopping list opened from its tab, the first
# line's quantity changed to 3 with Enter, the panel left with Escape; a
# user order number typed and the list exported with Enter; and the program
# left through File > Exit (Alt+F, X). The order file must hold the item with
# quantity 3. The program notes each move of the focus (focus.txt beside its
# screenshots), so Tab is pressed until the focus stands where it should.
# Saves the screenshots taken on the way (F12) as keyboard-*.png.
# scripts/windows_test.sh walks the Windows program under Wine the same way:
# MVQ_E2E_ORDER_FOLDER names where that program puts its orders (default
# the home folder's MyMorvantiqueOrders), MVQ_E2E_KEEP_ORDER a file to copy
# the order file to.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"
use_own_display
fail() {
  echo "keyboard walkthrough: $*" >&2
  echo "focus on the way: $(sort -u "$out/shots/focus.txt" 2>/dev/null | tr '\n' ';')" >&2
  cat "$out/app.log" >&2 2>/dev/null || true
  keep_shots
  exit 1
}
keep_shots() {
  local f
  for f in "$out"/shots/*.png; do
    [[ -e "$f" ]] && cp "$f" "$shots_dir/keyboard-$(basename "$f")"
  done
  return 0
}

sample_folder 300 7
# A complete address in Germany: the export takes it without a question.
printf '%s\r\n' 'AddrAn=Frau' 'AddrVname=Anna' 'AddrNname=Lindqvist' 'AddrFirma=Quartett Lindqvist' \
  'AddrStr=Hauptstr. 1' 'AddrOrt=D 53111 Bonn' 'AddrEmail=anna@example.org' 'CashVart=Rechnung' \
  'InternalCity=Bonn' 'InternalCountry=Deutschland' 'InternalGermany=True' 'InternalIndividual=True' \
  >"$out/folder/MVQCATU.TXT"
export HOME="$out/home"
mkdir -p "$HOME"

start_display "$out" || fail "no virtual display"
export QT_QPA_PLATFORM=xcb
start_program "$out" "$out/app.log" "$program" "$out/folder" --screenshots "$out/shots" ||
  fail "the program could not reach the virtual display"

# The Windows program writes the file with its own line ends.
focused() { tail -1 "$out/shots/focus.txt" 2>/dev/null | tr -d '\r' || true; }
# Tab until the focus stands on the control ("Panel control").
tab_to() { # window "Panel control"
  local window=$1 want=$2
  for _ in $(seq 150); do
    [[ "$(focused)" == "$want" ]] && return 0
    xdotool windowfocus --sync "$window" key Tab
    sleep 0.1
  done
  fail "Tab never reached $want"
}
message_box='^Morvantique Offline Catalogue$'

# First run: the order folder questions, each answered with Enter.
start=""
for _ in $(seq 300); do
  start=$(visible 'Start panel')
  [[ -n "$start" ]] && break
  box=$(visible "$message_box")
  [[ -n "$box" ]] && keys "$box" Return
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended before the start panel showed"
  sleep 0.1
done
[[ -n "$start" ]] || fail "no start panel"
sleep 0.5
keys "$start" Return
selection=$(wait_window 'Selection panel') || fail "Enter on the start panel did not open the selection panel"
sleep 1
keys "$selection" F12

# Help > Help text, then Escape back to the selection panel.
keys "$selection" alt+h h
help=$(wait_window 'Help text') || fail "Alt+H, H did not open the help text"
sleep 0.5
keys "$help" F12 Escape
wait_gone 'Help text' || fail "Escape did not close the help text"
[[ -n "$(visible 'Selection panel')" ]] || fail "the selection panel did not come back after the help text"

# A name into the search box, Enter; then the third line of the title
# column by the arrow keys (the first arrow takes the first line).
tab_to "$selection" "SelectionPanel txtSearchAnywhere"
xdotool windowfocus --sync "$selection" type --delay 40 "Bach"
keys "$selection" Return
sleep 1
tab_to "$selection" "SelectionPanel shoTit"
keys "$selection" Down Down Down Down Up
sleep 0.5
keys "$selection" F12
# The item chosen is the one added further on, whatever the Tab passes.
chosen=$("$mvqcat" search "$out/folder" --whole-word on -- Bach | sed -n 4p | cut -f3)
[[ -n "$chosen" ]] || fail "no third search result"
chosen_title=${chosen:0:20}
# Yes to the question whether to add the item.
tab_to "$selection" "SelectionPanel cmdShopListYes"
keys "$selection" Return
sleep 0.5
[[ $(grep -ac '^D' "$out/folder/MVQCATL.TXT") -eq 1 ]] || fail "Yes did not add the item to the list"
LC_ALL=C grep -aq "^D.\{20\}$(printf '%s' "$chosen_title" | iconv -f UTF-8 -t WINDOWS-1252)" "$out/folder/MVQCATL.TXT" ||
  fail "the list holds another item than the third found: $(grep -a '^D' "$out/folder/MVQCATL.TXT" | iconv -f WINDOWS-1252 -t UTF-8)"

# The shopping tab, "View shopping list".
tab_to "$selection" "SelectionPanel qt_tabwidget_tabbar"
keys "$selection" Right
tab_to "$selection" "SelectionPanel cmdViewList"
keys "$selection" F12 Return
shopping=$(wait_window 'Shopping list$') || fail "Enter on View shopping list did not open the list"
sleep 0.5
# The first line's quantity: Enter, Yes to the question, then 3.
tab_to "$shopping" "ShoppingListPanel List4"
keys "$shopping" Down Return
box=$(wait_window "$message_box") || fail "Enter on a line did not ask about its quantity"
keys "$box" Return
input=$(wait_window '^Morvantique$') || fail "no quantity input box"
xdotool windowfocus --sync "$input" key ctrl+a type 3
xdotool key Return
sleep 1
LC_ALL=C grep -aq '^D.\{80\}    3' "$out/folder/MVQCATL.TXT" || fail "the quantity was not changed: $(grep -a '^D' "$out/folder/MVQCATL.TXT")"
keys "$shopping" F12
sleep 0.5
keys "$shopping" Escape
wait_gone 'Shopping list$' || fail "Escape did not leave the shopping list"
selection=$(wait_window 'Selection panel') || fail "no selection panel after the shopping list"
sleep 0.5

# A user order number, and Enter in its box exports the list.
tab_to "$selection" "SelectionPanel txtUserOrder"
xdotool windowfocus --sync "$selection" type --delay 40 "PO-KEY-3"
keys "$selection" F12
sleep 0.5
keys "$selection" Return
box=$(wait_window "$message_box") || fail "no question after the export"
sleep 0.5
# Escape: No to showing the order file.
keys "$box" Escape
sleep 2
selection=$(wait_window 'Selection panel') || fail "no selection panel after the export"
orders=${MVQ_E2E_ORDER_FOLDER:-$HOME/MyMorvantiqueOrders}
order=$orders/MORVANTIQUE0001.VUZ
test -f "$order" || fail "no order file: $(ls "$orders")"
grep -q $'^CartOrder=PO-KEY-3\r$' "$order" || fail "the order file lacks the user order number"
grep -q $'^OrderAnz1=3\r$' "$order" || fail "the order file lacks the quantity 3: $(grep -a OrderAnz "$order")"
grep -q $'^AGBCommit=0\r$' "$order" || fail "the order file is not complete"
[[ -z ${MVQ_E2E_KEEP_ORDER:-} ]] || cp "$order" "$MVQ_E2E_KEEP_ORDER"

# File > Exit and the confirmation with Enter.
keys "$selection" alt+f x
box=$(wait_window "$message_box") || fail "no exit confirmation"
keys "$box" Return
for _ in $(seq 100); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after File > Exit"
wait "$app_pid" || fail "the program ended with an error"
app_pid=""

shots=("$out"/shots/*.png)
[[ ${#shots[@]} -ge 7 ]] || fail "expected seven screenshots or more, got ${#shots[@]}"
keep_shots
echo "keyboard walkthrough: passed"
