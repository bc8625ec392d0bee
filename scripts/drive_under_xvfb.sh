#!/usr/bin/env bash
# Runs the real program on a virtual display and drives it like a person:
# answers the first-run order folder questions, accepts the start panel,
# waits for the selection panel, and leaves through File > Exit. The program
# saves a screenshot of each panel it opens into SHOTS. MVQ_DRIVE_START_EXTRA
# and MVQ_DRIVE_EXTRA name scripts of further steps on the start panel and
# on the selection panel; MVQ_DRIVE_EXIT_KEYS the menu and entry keys of Exit.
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
cleanup() {
  [[ -n "${app_pid:-}" ]] && kill "$app_pid" 2>/dev/null || true
  # Wait for the server to go, so that the next run never meets a dying one.
  [[ -n "${xvfb_pid:-}" ]] && { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; } || true
  rm -rf "$work"
}
trap cleanup EXIT

# Starts Xvfb and waits until it accepts a client: the display number is
# named before the server takes connections, and on a busy machine a
# client that comes too early is refused.
start_display() {
  rm -f "$work/display"
  exec 3>"$work/display"
  # A larger screen (MVQ_XVFB_SCREEN) for runs at a scale factor above 1.
  # -noreset: without it the server starts over each time its last client
  # goes (the readiness probe below, the program before a restart), and a
  # client that connects during that reset is turned away.
  Xvfb -displayfd 3 -screen 0 "${MVQ_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset >>"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  [[ -s "$work/display" ]] || return 1
  DISPLAY=":$(head -1 "$work/display")"
  for _ in $(seq 100); do
    DISPLAY=$DISPLAY xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    kill -0 "$xvfb_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
for attempt in 1 2 3; do
  start_display && break
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
  if ((attempt == 3)); then
    echo "drive: the virtual display did not accept connections" >&2
    cat "$work/xvfb.log" >&2 || true
    exit 1
  fi
  echo "drive: the virtual display did not come up; starting it again" >&2
done
export DISPLAY
export QT_QPA_PLATFORM=xcb
[[ "$keep_home" == "--keep-home" ]] || export HOME="$work/home"
mkdir -p "${HOME}"

"$program" "${folder_args[@]}" --screenshots "$shots" >"$work/app.log" 2>&1 &
app_pid=$!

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

selection=$(wait_window 'Selection panel') || fail "no selection panel"
echo "drive: selection panel shown"
sleep 1.5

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
echo "drive: program ended; screenshots in $shots"
ls "$shots"
