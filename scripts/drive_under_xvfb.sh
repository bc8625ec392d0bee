#!/usr/bin/env bash
# Runs the real program on a virtual display and drives it like a person:
# answers the first-run order folder questions, accepts the start panel,
# waits for the selection panel, and leaves through File > Exit, which must
# give back the folder's lock and the single-instance socket. The program
# saves a screenshot of each panel it opens into SHOTS. MVQ_DRIVE_START_EXTRA
# and MVQ_DRIVE_EXTRA name scripts of further steps on the start panel and
# on the selection panel, MVQ_DRIVE_AFTER_ACCEPT of steps between Accept and
# the selection panel (the questions its load asks); MVQ_DRIVE_EXIT_KEYS the
# menu and entry keys of Exit.
#   drive_under_xvfb.sh PROGRAM FOLDER SHOTS [--keep-home]
# FOLDER --from-menu starts the program without a folder, in the current
# folder, as the desktop's menu does.
# Without --keep-home the program runs with a temporary HOME, so the order
# folder and the user's key land there and not in the real home folder.
set -euo pipefail

program=$(realpath "$1")
folder_args=()
[[ "$2" == "--from-menu" ]] || folder_args=("$(realpath "$2")")
shots=$(realpath -m "$3")
keep_home=${4:-}
mkdir -p "$shots"

work=$(mktemp -d)
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/xvfb_display.sh"
cleanup() {
  [[ -n "${app_pid:-}" ]] && kill "$app_pid" 2>/dev/null || true
  stop_display
  rm -rf "$work"
}
trap cleanup EXIT

start_display "$work" || { echo "drive: the virtual display did not accept connections" >&2; exit 1; }
export DISPLAY
export QT_QPA_PLATFORM=xcb
[[ "$keep_home" == "--keep-home" ]] || export HOME="$work/home"
mkdir -p "${HOME}"
# A session folder of its own, where the program's single-instance socket
# must be while it runs and be gone after its exit.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 -p "$XDG_RUNTIME_DIR"

start_program "$work" "$work/app.log" "$program" "${folder_args[@]}" --screenshots "$shots" || {
  echo "drive: the program could not reach the virtual display" >&2
  cat "$work/app.log" >&2 || true
  exit 1
}

fail() {
  echo "drive: $*" >&2
  cat "$work/app.log" >&2 || true
  exit 1
}

# Waits for a window whose name matches the pattern; prints its id.
wait_window() {
  local pattern=$1 id
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -1 || true)
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    kill -0 "$app_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

message_box='^Morvantique Offline Catalogue$'

# First run: the order folder question (OK), then its confirmation (OK).
start=""
for _ in $(seq 300); do
  start=$(xdotool search --onlyvisible --name 'Start panel' 2>/dev/null | head -1 || true)
  [[ -n "$start" ]] && break
  box=$(xdotool search --onlyvisible --name "$message_box" 2>/dev/null | head -1 || true)
  if [[ -n "$box" ]]; then
    xdotool windowfocus --sync "$box" key Return || true
    sleep 0.3
  fi
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended before the start panel showed"
  sleep 0.1
done
[[ -n "$start" ]] || fail "no start panel"
echo "drive: start panel shown"
sleep 1

if [[ -n "${MVQ_DRIVE_START_EXTRA:-}" ]]; then
  # Scripted steps on the start panel (xdotool commands on "$start").
  source "$MVQ_DRIVE_START_EXTRA"
fi

# Accept: the right-hand button at the bottom of the start panel.
eval "$(xdotool getwindowgeometry --shell "$start")"
# The window is QT_SCALE_FACTOR times larger than its design on a scaled run.
scale=${QT_SCALE_FACTOR:-1}
scaled() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s }'; }
xdotool mousemove --window "$start" "$(scaled 420)" $((HEIGHT - $(scaled 52))) click 1

if [[ -n "${MVQ_DRIVE_AFTER_ACCEPT:-}" ]]; then
  # Scripted answers to what the selection panel's load asks.
  source "$MVQ_DRIVE_AFTER_ACCEPT"
fi

selection=$(wait_window 'Selection panel') || fail "no selection panel"
echo "drive: selection panel shown"
sleep 1.5

compgen -G "$XDG_RUNTIME_DIR/morvantique-*" >/dev/null || fail "no single-instance socket in XDG_RUNTIME_DIR"

if [[ -n "${MVQ_DRIVE_EXTRA:-}" ]]; then
  # A further scripted session (xdotool commands) may run here.
  source "$MVQ_DRIVE_EXTRA"
fi

# File > Exit, or the keys given (Datei > Ende for a German panel).
read -r menu_key entry_key <<<"${MVQ_DRIVE_EXIT_KEYS:-alt+f x}"
xdotool windowfocus --sync "$selection" key "$menu_key"
sleep 0.3
xdotool key "$entry_key"
# The privileged user is not asked; everyone else confirms.
if box=$(wait_window "$message_box"); then
  xdotool windowfocus --sync "$box" key Return
elif kill -0 "$app_pid" 2>/dev/null; then
  fail "no exit confirmation"
fi
for _ in $(seq 100); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then fail "the program did not end after Exit"; fi
wait "$app_pid" && status=0 || status=$?
app_pid=""
[[ $status -eq 0 ]] || fail "the program ended with status $status"
# A clean exit gives back what the run held.
if compgen -G "$XDG_RUNTIME_DIR/morvantique-*" >/dev/null; then fail "the socket was left after Exit"; fi
if [[ ${#folder_args[@]} -gt 0 && -e "${folder_args[0]}/MVQCAT.LCK" ]]; then fail "the lock was left after Exit"; fi
echo "drive: program ended; screenshots in $shots"
ls "$shots"
