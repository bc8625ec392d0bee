#!/usr/bin/env bash
# Laptop screens under the window manager: at 1366x768, and at 1024x768 with
# a desktop panel reserving the bottom 30 pixels (a dock window with a strut,
# strut_dock.py), in English and in German, the framed start panel with
# Accept and Cancel, and the
# selection panel's title bar, entry lists, add question (Yes and No),
# Minimize and Exit, and the filter frames' boxes and options, all lie
# inside the work area. The advice on the low
# screen comes once; after View > Hide taskbar and Show taskbar (English run)
# the panel's title bar is inside the work area again. Where the controls stand comes
# from the program's controls.txt (--screenshots). Saves the screenshots as
# work-area-WIDTHxHEIGHT-*.png.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"
use_own_display
dock_pid=""
run=""
fail() {
  echo "work area ${run}: $*" >&2
  cat "$out/app.log" >&2 2>/dev/null || true
  keep_shots
  exit 1
}
keep_shots() {
  local f
  for f in "$out"/shots/*.png; do
    [[ -e "$f" ]] && cp "$f" "$shots_dir/work-area-$run-$(basename "$f")"
  done
  return 0
}
stop_dock() {
  [[ -n "$dock_pid" ]] && kill "$dock_pid" 2>/dev/null && wait "$dock_pid" 2>/dev/null
  dock_pid=""
  return 0
}
trap 'stop_dock; end_program_and_display' EXIT
export QT_QPA_PLATFORM=xcb
alive() { kill -0 "$app_pid" 2>/dev/null; }
message_box='^Morvantique Offline Catalogue$'

# The work area the window manager announces: "left top width height".
work_area() { xprop -root _NET_WORKAREA | sed 's/.*= //' | tr -d ',' | cut -d' ' -f1-4; }

# Inside the work area: "left top width height" of a rectangle.
inside() { # what left top width height
  local what=$1 x=$2 y=$3 w=$4 h=$5 ax ay aw ah
  read -r ax ay aw ah <<<"$area"
  ((x >= ax && y >= ay && x + w <= ax + aw && y + h <= ay + ah)) ||
    fail "$what stands at $x,$y ${w}x$h, outside the work area $ax,$ay ${aw}x$ah"
}

# The window with its frame (_NET_FRAME_EXTENTS), as "left top width height".
# (xwininfo: xdotool counts a reparented window's offset in its frame twice.)
framed() { # window
  local x y w h left right top bottom
  eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X:/ { print "x=" $4 } /Absolute upper-left Y:/ { print "y=" $4 }
    /Width:/ { print "w=" $2 } /Height:/ { print "h=" $2 }')"
  IFS=', ' read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //')
  ((top > 0)) || fail "the window has no title bar"
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# F12 on the window: a screenshot, and its controls' places in controls.txt;
# sets $shot to the screenshot's number.
save_panel() { # window
  local before
  before=$(ls "$out/shots"/*.png 2>/dev/null | wc -l)
  keys "$1" F12
  for _ in $(seq 50); do
    (($(ls "$out/shots"/*.png 2>/dev/null | wc -l) > before)) && break
    sleep 0.1
  done
  sleep 0.3
  shot=$(ls "$out/shots"/*.png | sort | tail -1 | xargs basename | cut -d- -f1)
}
# "left top width height" of a control in the screenshot $shot.
control() { # panel control
  awk -v n="$shot" -v p="$1" -v c="$2" '$1 == n && $2 == p && $3 == c { print $4, $5, $6, $7 }' \
    "$out/shots/controls.txt" | head -1
}
control_inside() { # panel control...
  local panel=$1 name where
  shift
  for name in "$@"; do
    where=$(control "$panel" "$name")
    [[ -n "$where" ]] || fail "$name is not shown on the $panel"
    # shellcheck disable=SC2086
    inside "$name" $where
  done
}

one_screen() { # WIDTHxHEIGHT dock-height language
  run=$1-$3
  local dock=$2 language=$3 start selection box x y w h
  stop_display
  export MVQ_XVFB_SCREEN="${1}x24"
  start_display "$out/display-$run" || fail "no virtual display"
  if ((dock > 0)); then
    python3 "$source_dir/tests/e2e/strut_dock.py" "$dock" >"$out/dock.log" 2>&1 &
    dock_pid=$!
  fi
  local height=${1#*x}
  for _ in $(seq 50); do
    area=$(work_area)
    [[ $(cut -d' ' -f4 <<<"$area") -eq $((height - dock)) ]] && break
    sleep 0.1
  done
  [[ $(cut -d' ' -f4 <<<"$area") -eq $((height - dock)) ]] || fail "the work area is $area"

  rm -rf "$out/folder" "$out/shots" "$out/home"
  sample_folder 600 5
  pick_item_with_picture
  printf 'Language=%s\r\n' "$language" >>"$out/folder/MVQCATP.TXT"
  export HOME="$out/home"
  mkdir -p "$HOME"
  start_program "$out" "$out/app.log" "$program" "$out/folder" --screenshots "$out/shots" ||
    fail "the program could not reach the virtual display"
  start=""
  for _ in $(seq 300); do
    start=$(visible 'Start panel')
    [[ -n "$start" ]] && break
    box=$(visible "$message_box")
    [[ -n "$box" ]] && keys "$box" Return
    alive || fail "the program ended before the start panel showed"
    sleep 0.1
  done
  [[ -n "$start" ]] || fail "no start panel"
  sleep 1
  # shellcheck disable=SC2046
  inside "the framed start panel" $(framed "$start")
  save_panel "$start"
  control_inside StartPanel cmdAgree cmdNotAgree lstLicense chkSuppressScreenSizeMsg
  keys "$start" Return

  # The screen is too low for the minimum form: the advice, once.
  box=$(wait_window "$message_box") || fail "no advice on the low screen"
  sleep 0.5
  keys "$box" F12 Return
  selection=$(wait_window 'Selection panel') || fail "no selection panel"
  sleep 2
  [[ -z "$(visible "$message_box")" ]] || fail "a second message after the advice"
  # shellcheck disable=SC2046
  inside "the framed selection panel" $(framed "$selection")

  # The picked item, by the keyboard from the first rows of the lists: the
  # entry lists may be lower than on the design.
  save_panel "$selection"
  read -r x y w h <<<"$(control SelectionPanel lstCom)"
  xdotool mousemove $((x + 40)) $((y + 8)) click 1
  sleep 1
  for _ in $(seq "$name_row"); do keys "$selection" Down; done
  sleep 0.5
  read -r x y w h <<<"$(control SelectionPanel shoTit)"
  xdotool mousemove $((x + 40)) $((y + 8)) click 1
  sleep 1
  for _ in $(seq "$item_row"); do keys "$selection" Down; done
  sleep 1
  save_panel "$selection"
  control_inside SelectionPanel lstCom shoTit fraSelection fraAddToList cmdShopListYes cmdShopListNo \
    cmdMinimize cmdExit
  keys "$selection" F11

  # Both filter frames beside the entry lists: their boxes and options whole.
  for box in chkShowFilterCat chkShowFilterCri; do
    read -r x y w h <<<"$(control SelectionPanel "$box")"
    xdotool mousemove $((x + 8)) $((y + h / 2)) click 1
    sleep 0.5
  done
  save_panel "$selection"
  control_inside SelectionPanel fraFilterCat fraFilterCri chkBooks chkCDRom cmdFilterCatAll cmdFilterCatReset \
    optIns optNone
  keys "$selection" F11
  for box in chkShowFilterCat chkShowFilterCri; do
    read -r x y w h <<<"$(control SelectionPanel "$box")"
    xdotool mousemove $((x + 8)) $((y + h / 2)) click 1
    sleep 0.5
  done

  if [[ "$language" == "Deutsch" ]]; then
    keys "$selection" alt+d e
  else
    hide_and_show_taskbar
    keys "$selection" alt+f x
  fi
  box=$(wait_window "$message_box") || fail "no exit confirmation"
  keys "$box" Return
  for _ in $(seq 100); do alive || break; sleep 0.1; done
  alive && fail "the program did not end after its exit command"
  wait "$app_pid" || fail "the program ended with an error"
  app_pid=""
  keep_shots
  stop_dock
  echo "work area $run: passed"
}

# View > Hide taskbar (not remembered), then Show taskbar: back inside.
hide_and_show_taskbar() {
  local box
  keys "$selection" alt+v h
  box=$(wait_window "$message_box") || fail "no question after Hide taskbar"
  keys "$box" Escape
  sleep 1
  keys "$selection" F11 alt+v s
  sleep 2
  # shellcheck disable=SC2046
  inside "the framed selection panel after Show taskbar" $(framed "$selection")
  save_panel "$selection"
  control_inside SelectionPanel cmdShopListYes cmdMinimize cmdExit
}

one_screen 1366x768 0 English
one_screen 1024x768 30 English
one_screen 1024x768 30 Deutsch
