#!/usr/bin/env bash
# The start and selection panels under Wayland: weston's headless backend
# with its desktop shell, whose panel takes the top of a 1024x768 output, and
# the program on Qt's Wayland platform (qt6-wayland). Wayland tells the
# program nothing of that panel, and the compositor places the windows: each
# panel, title bar included, must be no higher than the work area, so that
# the compositor can place it whole below the desktop's panel, and every
# control of it inside. Driven through AT-SPI (no input can be sent to a
# headless compositor), measured from the program's controls.txt
# (--screenshots), and the whole output saved with weston-screenshooter as
# wayland-*.png.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"
program=$(realpath "$program")
source_dir=$(realpath "$source_dir")
weston_pid=""
fail() {
  echo "wayland: $*" >&2
  cat "$out/app.log" "$out/weston.log" >&2 2>/dev/null || true
  exit 1
}
cleanup() {
  [[ -n "${app_pid:-}" ]] && kill "$app_pid" 2>/dev/null
  [[ -n "$weston_pid" ]] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$out"
}
trap cleanup EXIT
command -v weston >/dev/null || fail "weston is not installed (scripts/setup.sh installs it)"

export XDG_RUNTIME_DIR=$out/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=mvq-wayland
# Drawn with pixman, and --debug, so that weston-screenshooter can take the
# output.
weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --width=1024 --height=768 \
  --idle-time=0 --debug >"$out/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]] && grep -q "launching '.*weston-desktop-shell'" "$out/weston.log" &&
    break
  kill -0 "$weston_pid" 2>/dev/null || fail "weston ended"
  sleep 0.1
done
[[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]] || fail "weston took no clients"
sleep 1
# The desktop shell's panel: 32 pixels at the top of the output.
work_height=$((768 - 32))

sample_folder 300 7
export HOME="$out/home"
mkdir -p "$HOME/MyMorvantiqueOrders"
# No question on the way: the order folder is known, the low screen's advice
# suppressed.
printf '%s\r\n' "Language=English" "MyOrderFolder=$HOME/MyMorvantiqueOrders" "BypassScreenSizeMsg=1" \
  >"$out/folder/MVQCATP.TXT"

shot() { # NAME: the whole output
  timeout 20 weston-screenshooter >/dev/null 2>&1 || return 0
  local file
  file=$(ls -t wayland-screenshot-*.png 2>/dev/null | head -1)
  [[ -n "$file" ]] && mv "$file" "$shots_dir/wayland-$1.png"
  return 0
}

# The panel's frame no higher than the work area, and every control of it
# inside the panel. Positions are the window's own: Wayland gives no other.
fits() { # PANEL
  local panel=$1 lines
  for _ in $(seq 100); do
    lines=$(grep -a " $panel " "$out/shots/controls.txt" 2>/dev/null || true)
    [[ -n "$lines" ]] && break
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
    sleep 0.1
  done
  [[ -n "$lines" ]] || fail "no $panel in controls.txt"
  awk -v p="$panel" -v work="$work_height" '
    $3 == "frame" { title = -$5; height = $7; width = $6
      if (height > work) { printf "the framed %s is %d pixels high, the work area %d\n", p, height, work; bad = 1 } next }
    { if ($5 < 0 || $4 < 0 || $5 + $7 > height - title || $4 + $6 > width) {
        printf "%s of the %s stands at %d,%d %dx%d, outside the panel\n", $3, p, $4, $5, $6, $7; bad = 1 } }
    END { exit bad }' <<<"$lines" >&2 || fail "the $panel does not fit the work area"
}

export QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
walk() { /usr/bin/python3 "$source_dir/tests/accessibility/atspi_walk.py" "$app_pid" "$@"; }
drive() {
  trap '[[ -n "${app_pid:-}" ]] && kill "$app_pid" 2>/dev/null' EXIT
  cd "$out"
  "$program" "$out/folder" --screenshots "$out/shots" >"$out/app.log" 2>&1 &
  app_pid=$!
  fits StartPanel
  sleep 1
  shot start-panel
  walk press 'Start panel' 'Accept' || fail "Accept could not be pressed"
  fits SelectionPanel
  sleep 1
  shot selection-panel
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}
export -f fits walk drive shot fail
export out program source_dir work_height shots_dir
dbus-run-session -- bash -c drive
echo "wayland: passed"
