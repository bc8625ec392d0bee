#!/usr/bin/env bash
# End to end: on the sample under Xvfb, open User from the menu, fill in the
# address and a card, Return, open it again and save a screenshot of the
# filled panel and of its wide form with the raw view. The saved user
# information file must hold no card or bank value in plain text.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"

sample_folder 300 7
# One home for the whole run, so the account's key stays the same.
export HOME="$out/home"
mkdir -p "$HOME"

# Field centres in the panel's window coordinates (pixels).
cat >"$out/extra.sh" <<'EXTRA'
field() { # x y text
  xdotool mousemove --window "$user" "$1" "$2" click 1
  xdotool key ctrl+a
  xdotool type --delay 20 "$3"
}
open_user_panel() {
  xdotool windowfocus --sync "$selection" key alt+u
  user=$(wait_window 'User information') || fail "no user information panel"
  sleep 1
}
open_user_panel
field 166 47 "Anna"
field 166 73 "Beispiel"
field 166 151 "Lindenweg 4"
field 150 177 "79104"
field 166 203 "Freiburg"
field 166 229 "Germany"
field 166 255 "0761 555 1234"
field 166 281 "anna@example.org"
xdotool mousemove --window "$user" 484 58 click 1
field 170 349 "Visa"
field 154 377 "4111"
field 218 377 "2222"
field 282 377 "3333"
field 346 377 "4444"
field 148 405 "09"
field 198 405 "2029"
field 200 433 "A Beispiel"
field 154 457 "737"
field 466 365 "Sparkasse Freiburg"
field 466 409 "68050101"
field 466 453 "99887766"
xdotool mousemove --window "$user" 558 577 click 1
sleep 1
xdotool search --onlyvisible --name 'User information' >/dev/null 2>&1 && fail "Return left the panel open"
open_user_panel
xdotool windowfocus --sync "$user" key F12
sleep 1
xdotool mousemove --window "$user" 317 150 click --repeat 2 --delay 80 1
sleep 1
xdotool windowfocus --sync "$user" key F12
sleep 1
xdotool mousemove --window "$user" 424 577 click 1
sleep 1
EXTRA
MVQ_DRIVE_EXTRA="$out/extra.sh" "$source_dir/scripts/drive_under_xvfb.sh" "$program" "$out/folder" "$out/shots" \
  --keep-home

file=$out/folder/MVQCATU.TXT
test -s "$file" || { echo "no user information file"; exit 1; }
grep -q '^AddrVname=Anna' "$file" || { echo "the given name was not saved"; exit 1; }
grep -q '^InternalROW=True' "$file" || { echo "the postage area was not saved"; exit 1; }
grep -q '^CashX361=MVQSEALED1:' "$file" || { echo "the card number is not sealed"; exit 1; }
for plain in 4111 2222 3333 4444 2029 737 'A Beispiel' Sparkasse 68050101 99887766; do
  if grep -q "$plain" "$file"; then echo "plain card or bank value on disk: $plain"; exit 1; fi
done
[[ $(stat -c %a "$file") == 600 ]] || { echo "the user information file is not owner-only"; exit 1; }
"$mvqcat" user show "$out/folder" | grep -qx 'CashX361=4111' || { echo "mvqcat cannot open the sealed number"; exit 1; }
shots=("$out"/shots/[0-9][0-9]-panel.png)
[[ ${#shots[@]} -ge 2 ]] || { echo "no screenshots of the user information panel"; exit 1; }
cp "${shots[0]}" "$shots_dir/user-information-filled.png"
cp "${shots[1]}" "$shots_dir/user-information-wide.png"
echo "user information: passed"
