#!/usr/bin/env bash
# End to end: the program started as the desktop's menu starts it, without a
# folder and in a folder without the data file. The first time it asks for
# the working folder with the folder dialog and remembers the answer in the
# user's configuration folder; the next time it opens that folder at once.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"
use_own_display
fail() { echo "start from menu: $*" >&2; cat "$out/app.log" >&2 2>/dev/null || true; exit 1; }

sample_folder 200 3
mkdir -p "$out/home" "$out/desktop-start"
export HOME="$out/home"
unset XDG_CONFIG_HOME
remembered="$HOME/.config/morvantique/morvantique.conf"

# First start: the folder dialog; the path typed into it and Enter.
start_display "$out" || fail "no virtual display"
export QT_QPA_PLATFORM=xcb
start_program "$out" "$out/app.log" bash -c 'cd "$1" && exec "$2"' start "$out/desktop-start" "$program" ||
  fail "the program could not reach the virtual display"
dialog=""
for _ in $(seq 150); do
  dialog=$(xdotool search --onlyvisible --name 'working folder' 2>/dev/null | head -1 || true)
  [[ -n "$dialog" ]] && break
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended before asking for the folder"
  sleep 0.1
done
[[ -n "$dialog" ]] || fail "no folder dialog on the first start"
sleep 0.5
xdotool windowfocus --sync "$dialog" type --delay 20 "$out/folder"
sleep 0.5
# The first Enter may only close the completion list; the dialog takes the
# folder once it is the one typed.
for _ in 1 2 3; do
  xdotool search --onlyvisible --name 'working folder' >/dev/null 2>&1 || break
  xdotool windowfocus --sync "$dialog" key Return 2>/dev/null || true
  sleep 0.7
done
for _ in $(seq 100); do [[ -s "$remembered" ]] && break; sleep 0.1; done
grep -qx "LastWorkingFolder=$out/folder" "$remembered" || fail "the chosen folder was not remembered: $(cat "$remembered" 2>/dev/null)"
for _ in $(seq 100); do [[ -s "$out/folder/MVQCATP.TXT" ]] && break; sleep 0.1; done
test -s "$out/folder/MVQCATP.TXT" || fail "the program did not start in the chosen folder"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
stop_display
echo "start from menu: the first start asked for the folder and remembered it"

# Next start from the menu: straight into the remembered folder, through to
# the loaded catalogue and out again.
rm -f "$out/folder/MVQCATLOG.TXT"
(cd "$out/desktop-start" && "$source_dir/scripts/drive_under_xvfb.sh" "$program" --from-menu "$out/shots" --keep-home) ||
  fail "the second start did not run through"
test -s "$out/folder/MVQCATLOG.TXT" || fail "the remembered folder's catalogue was not loaded"
test ! -e "$out/desktop-start/MVQCATP.TXT" || fail "the program wrote into the folder it was started in"
echo "start from menu: passed"
