# A virtual display of one's own for the end-to-end runs; sourced, not run.
#   start_display WORK   starts Xvfb and exports DISPLAY once the server takes
#                        a client, then a window manager on it (Debian's
#                        openbox), so that panels get a title bar and a frame
#                        and close requests come as a desktop sends them; a
#                        server or manager that dies or never answers is
#                        ended and started again, three tries in all. WORK
#                        holds their logs (xvfb.log, wm.log). Sets xvfb_pid
#                        and wm_pid.
#   display_alive        true while the server runs and answers a client
#   stop_display         ends the manager and the server and waits until they
#                        have gone, so that the next run never meets a dying one
# MVQ_WINDOW_MANAGER=none leaves the display without a window manager.
# Xvfb picks a display number that is free itself (-displayfd), so runs side
# by side, or a desktop on :0, never share one. A larger screen for runs at a
# scale factor above 1: MVQ_XVFB_SCREEN (default 1280x1024x24).

xvfb_pid=""
wm_pid=""

display_alive() {
  [[ -n "${xvfb_pid:-}" && -n "${DISPLAY:-}" ]] || return 1
  kill -0 "$xvfb_pid" 2>/dev/null || return 1
  DISPLAY=$DISPLAY xdotool getdisplaygeometry >/dev/null 2>&1
}

stop_display() {
  if [[ -n "${wm_pid:-}" ]]; then
    kill "$wm_pid" 2>/dev/null || true
    wait "$wm_pid" 2>/dev/null || true
  fi
  wm_pid=""
  if [[ -n "${xvfb_pid:-}" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  xvfb_pid=""
}

# One try: the server names its display number on the descriptor once it
# listens; on a busy machine a client that comes at once may still be
# refused, so wait until one is taken.
start_display_once() {
  local work=$1 fd number=""
  rm -f "$work/display"
  exec {fd}>"$work/display"
  # -noreset: without it the server starts over each time its last client
  # goes (the readiness probe below, a program before a restart), and a
  # client that connects during that reset is turned away.
  Xvfb -displayfd "$fd" -screen 0 "${MVQ_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset \
    >>"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  # Only the server keeps the descriptor: the program started later must
  # not hold it open.
  exec {fd}>&-
  for _ in $(seq 100); do
    [[ -s "$work/display" ]] && number=$(head -1 "$work/display") && [[ -n "$number" ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  [[ -n "$number" ]] || return 1
  export DISPLAY=":$number"
  local alive=""
  for _ in $(seq 100); do
    display_alive && { alive=1; break; }
    kill -0 "$xvfb_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  [[ -n "$alive" ]] || return 1
  start_window_manager "$work"
}

# The window manager on the display just started; ready once it names
# itself to its clients (_NET_SUPPORTING_WM_CHECK, which wmctrl reads).
start_window_manager() {
  local work=$1
  [[ "${MVQ_WINDOW_MANAGER:-openbox}" == "none" ]] && return 0
  # Its own configuration home, so that a person's openbox settings never
  # change what a run sees.
  mkdir -p "$work/wm-config"
  XDG_CONFIG_HOME="$work/wm-config" openbox --sm-disable >>"$work/wm.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do
    wmctrl -m >/dev/null 2>&1 && return 0
    kill -0 "$wm_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

start_display() {
  local work=$1 attempt
  mkdir -p "$work"
  for attempt in 1 2 3; do
    start_display_once "$work" && return 0
    stop_display
    echo "the virtual display did not come up (try $attempt of 3)" >&2
  done
  cat "$work/xvfb.log" "$work/wm.log" >&2 2>/dev/null || true
  return 1
}

# start_program WORK LOG COMMAND...: starts the command on the display in the
# background (output to LOG) and sets app_pid. Should it fail to reach the
# display all the same, the display is started anew and the command again,
# three tries in all.
start_program() {
  local work=$1 log=$2 attempt
  shift 2
  for attempt in 1 2 3; do
    display_alive || { stop_display; start_display "$work" || return 1; }
    "$@" >"$log" 2>&1 &
    app_pid=$!
    for _ in $(seq 30); do
      kill -0 "$app_pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$app_pid" 2>/dev/null || ! grep -q 'could not connect to display' "$log"; then
      return 0
    fi
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
    echo "the program could not reach the virtual display (try $attempt of 3)" >&2
    stop_display
  done
  return 1
}
