#!/usr/bin/env bash
# How long a customer waits between Accept on the start panel and a
# selection panel that is shown and idle, for the real program on a virtual
# display with a window manager: each run starts the program, waits for the
# start panel, clicks Accept, and then watches for the selection panel's
# window (shown) and for the program's CPU time to stop rising for 0.3 s
# (idle; the time is that of the last rise). Prints each run and the
# medians of shown, idle and the CPU time the program used after the click.
#   panel_ready.sh PROGRAM FOLDER [RUNS]
# The first run is a warm-up (the data file into the page cache) and is not
# counted. The program is left through File > Exit after each run.
set -euo pipefail

program=$(realpath "$1")
folder=$(realpath "$2")
runs=${3:-5}
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
# shellcheck source=scripts/xvfb_display.sh
source "$here/xvfb_display.sh"
app_pid=""
cleanup() {
  if [[ -n "$app_pid" ]]; then kill "$app_pid" 2>/dev/null || true; fi
  stop_display
  rm -rf "$work"
}
trap cleanup EXIT

start_display "$work" || { echo "panel_ready: no virtual display" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 0700 "$XDG_RUNTIME_DIR"
message_box='^Morvantique Offline Catalogue$'

now_ms() { echo $(($(date +%s%N) / 1000000)); }
# The CPU time of all the program's threads in ms, from the scheduler's own
# count (the tick-based times of /proc/PID/stat come in lumps).
cpu_ms() { cat /proc/"$app_pid"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%d", ns / 1e6 }'; }
# The same summed over every thread the program ever ran, finished ones
# too, in the kernel's ticks.
ticks=$(getconf CLK_TCK)
total_cpu_ms() { awk -v t="$ticks" '{ printf "%d", ($14 + $15) * 1000 / t }' "/proc/$app_pid/stat"; }
visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }

one_run() {
  "$program" "$folder" >>"$work/app.log" 2>&1 &
  app_pid=$!
  local start="" box
  # The first run of a new home answers the order folder questions.
  for _ in $(seq 600); do
    start=$(visible 'Start panel')
    [[ -n "$start" ]] && break
    box=$(visible "$message_box")
    [[ -n "$box" ]] && { xdotool windowfocus --sync "$box" key Return || true; sleep 0.3; }
    kill -0 "$app_pid" 2>/dev/null || { echo "panel_ready: the program ended" >&2; cat "$work/app.log" >&2; exit 1; }
    sleep 0.05
  done
  [[ -n "$start" ]] || { echo "panel_ready: no start panel" >&2; exit 1; }
  sleep 1 # the start panel settles
  eval "$(xdotool getwindowgeometry --shell "$start")"
  xdotool mousemove --window "$start" 420 $((HEIGHT - 52))
  local before before_total clicked shown="" last_rise cpu previous
  before=$(cpu_ms)
  before_total=$(total_cpu_ms)
  # Pressed and released apart (xdotool's click waits 100 ms between the
  # two), timed from before the press: a few ms of xdotool's own start count
  # against the program.
  clicked=$(now_ms)
  xdotool mousedown 1
  xdotool mouseup 1
  previous=$before
  last_rise=$clicked
  while true; do
    cpu=$(cpu_ms)
    # Three milliseconds or more since the last look (every 10 to 15 ms)
    # count as working; a blink of the text cursor or answering the poll's
    # own window queries costs less.
    ((cpu - previous >= 3)) && last_rise=$(now_ms)
    previous=$cpu
    if [[ -z "$shown" && -n "$(visible 'Selection panel')" ]]; then
      shown=$(now_ms)
    fi
    [[ -n "$shown" ]] && (($(now_ms) - last_rise >= 300)) && break
    (($(now_ms) - clicked > 30000)) && { echo "panel_ready: no idle selection panel after 30 s" >&2; exit 1; }
    sleep 0.01
  done
  local used=$(($(total_cpu_ms) - before_total))
  echo "$((shown - clicked)) $((last_rise - clicked)) $used"
  # File > Exit, and its confirmation.
  xdotool windowfocus --sync "$(visible 'Selection panel')" key alt+f
  sleep 0.3
  xdotool key x
  for _ in $(seq 100); do
    box=$(visible "$message_box")
    [[ -n "$box" ]] && { xdotool windowfocus --sync "$box" key Return || true; break; }
    sleep 0.1
  done
  wait "$app_pid" || true
  app_pid=""
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

one_run >/dev/null # warm-up
results=()
for run in $(seq "$runs"); do
  line=$(one_run)
  results+=("$line")
  read -r shown idle used <<<"$line"
  echo "run $run: shown after ${shown} ms, idle after ${idle} ms, ${used} ms of CPU"
done
printf '%s\n' "${results[@]}" >"$work/results"
echo "median of $runs: shown after $(cut -d' ' -f1 "$work/results" | median) ms," \
  "idle after $(cut -d' ' -f2 "$work/results" | median) ms," \
  "$(cut -d' ' -f3 "$work/results" | median) ms of CPU (load average: $(cut -d' ' -f1-3 /proc/loadavg))"
