#!/usr/bin/env bash
# End to end: the program started on a folder whose lock's name is taken by
# a named pipe or a link, and on one whose lock a killed program left. The
# first two say so at once (a message naming the lock file) and end with
# status 1, leaving the pipe or link as it was; the last takes the lock over
# and runs. A linked configuration folder is said at the start and not used.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"
use_own_display
fail() { echo "planted lock: $*" >&2; cat "$out/app.log" >&2 2>/dev/null || true; exit 1; }

sample_folder 100 5
export HOME="$out/home" XDG_CONFIG_HOME="$out/home/.config"
mkdir -p "$HOME"
lock="$out/folder/MVQCAT.LCK"
start_display "$out" || fail "no virtual display"
export QT_QPA_PLATFORM=xcb
message_box='^Morvantique Offline Catalogue$'

for planted in pipe link; do
  case $planted in
  pipe) mkfifo "$lock" ;;
  link) ln -s "$out/elsewhere" "$lock" ;;
  esac
  start_program "$out" "$out/app.log" "$program" "$out/folder" || fail "the program could not reach the display"
  box=$(wait_window "$message_box") || fail "$planted: no message"
  import -window "$box" "$shots_dir/planted-lock-$planted.png" 2>/dev/null || true
  xdotool windowfocus --sync "$box" key Return
  set +e
  wait "$app_pid"
  status=$?
  set -e
  app_pid=""
  [[ $status -eq 1 ]] || fail "$planted: ended with status $status"
  [[ ! -e "$out/elsewhere" ]] || fail "$planted: the link was followed"
  case $planted in
  pipe) [[ -p "$lock" ]] || fail "the pipe was not left as it was" ;;
  link) [[ -L "$lock" ]] || fail "the link was not left as it was" ;;
  esac
  [[ ! -e "$out/folder/MVQCATP.TXT" && ! -e "$XDG_CONFIG_HOME" ]] || fail "$planted: the program wrote a file"
  rm -f "$lock"
  echo "planted lock: a $planted at the lock's name was refused"
done

# A configuration folder linked into another account's open folder: said
# at the start, and the program runs without it, writing nothing there.
mkdir -p "$XDG_CONFIG_HOME" "$out/theirs"
chmod 777 "$out/theirs"
ln -s "$out/theirs" "$XDG_CONFIG_HOME/morvantique"
start_program "$out" "$out/app.log" "$program" "$out/folder" || fail "the program could not reach the display"
box=$(wait_window "$message_box") || fail "no message on a linked configuration folder"
import -window "$box" "$shots_dir/planted-config-link.png" 2>/dev/null || true
xdotool windowfocus --sync "$box" key Return
# It goes on (to its first-run question about the order folder).
sleep 1
next=$(wait_window "$message_box|Start panel") || fail "the program did not go on without its configuration folder"
[[ "$next" != "$box" ]] || fail "the message stayed"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
[[ -z $(ls -A "$out/theirs") ]] || fail "the program wrote into the linked configuration folder"
rm "$XDG_CONFIG_HOME/morvantique"
echo "planted lock: a linked configuration folder was refused"

# A lock whose program was killed before it wrote a word, two minutes ago.
: >"$lock"
touch -d '2 minutes ago' "$lock"
start_program "$out" "$out/app.log" "$program" "$out/folder" || fail "the program could not reach the display"
wait_window 'Morvantique' >/dev/null || fail "the program did not start on a left lock"
for _ in $(seq 100); do grep -q "^$app_pid\$" "$lock" 2>/dev/null && break; sleep 0.1; done
[[ $(head -1 "$lock") == "$app_pid" ]] || fail "the left lock was not taken over: $(cat "$lock")"
echo "planted lock: passed"
