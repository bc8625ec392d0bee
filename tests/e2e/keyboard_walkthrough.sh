#!/usr/bin/env bash
# End to end, by keyboard alone (no mouse event at all): the first-run
# questions answered with Enter, the start panel accepted with Enter, the
# help text opened through its menu's access keys and left with Escape, and
# the program left through File > Exit (Alt+F, X) and Enter. Saves the
# screenshots taken on the way (F12) as keyboard-*.png.
set -euo pipefail
program=$(realpath "$1")
mvqcat=$2
out=$(mktemp -d)
cleanup() {
  [[ -n "${app_pid:-}" ]] && kill "$app_pid" 2>/dev/null || true
  # Wait for the server to go, so that the next run never meets a dying one.
  [[ -n "${xvfb_pid:-}" ]] && { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; } || true
  rm -rf "$out"
}
trap cleanup EXIT
fail() { echo "keyboard walkthrough: $*" >&2; cat "$out/app.log" >&2 2>/dev/null || true; exit 1; }

"$mvqcat" sample --out "$out/folder" --items 300 --seed 7 >/dev/null
export HOME="$out/home"
mkdir -p "$HOME"

exec 3>"$out/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [[ -s "$out/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$out/display")"
# The display number is named before the server takes connections.
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
export QT_QPA_PLATFORM=xcb
"$program" "$out/folder" --screenshots "$out/shots" >"$out/app.log" 2>&1 &
app_pid=$!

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

# First run: the order folder questions, each answered with Enter.
start=""
for _ in $(seq 300); do
  start=$(visible 'Start panel')
  [[ -n "$start" ]] && break
  box=$(visible '^Morvantique Offline Catalogue$')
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

# File > Exit and the confirmation with Enter.
keys "$selection" alt+f x
box=$(wait_window '^Morvantique Offline Catalogue$') || fail "no exit confirmation"
keys "$box" Return
for _ in $(seq 100); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after File > Exit"
wait "$app_pid" || fail "the program ended with an error"
app_pid=""

shots=("$out"/shots/*.png)
[[ ${#shots[@]} -ge 3 ]] || fail "expected the start and selection panels and the help text, got ${#shots[@]} screenshots"
mkdir -p "${MVQ_E2E_SHOTS:-$PWD/e2e-shots}"
for f in "${shots[@]}"; do cp "$f" "${MVQ_E2E_SHOTS:-$PWD/e2e-shots}/keyboard-$(basename "$f")"; done
echo "keyboard walkthrough: passed"
