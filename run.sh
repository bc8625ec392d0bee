#!/usr/bin/env bash
# Builds the program and opens it on the bundled sample working folder
# (build/sample), or on the working folder given as the first argument.
#   ./run.sh                 open the program (needs a display)
#   ./run.sh --xvfb          no display: run it under Xvfb, accept the start
#                            panel, and save a screenshot of each panel to
#                            build/screenshots
#   ./run.sh /path/to/folder open a real working folder (MVQCATD.TXT, MVQCODE.TXT)
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
# The compiler the tests build with, so what opens here is what was tested.
CC=clang CXX=clang++ cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C build morvantique mvqcat

xvfb=0
folder=""
for arg in "$@"; do
  case "$arg" in
    --xvfb) xvfb=1 ;;
    *) folder="$arg" ;;
  esac
done

if [[ -z "$folder" ]]; then
  folder=build/sample
  if [[ ! -f "$folder/MVQCATD.TXT" ]]; then
    build/tools/mvqcat sample --out "$folder"
  fi
fi

if ((xvfb)); then
  exec scripts/drive_under_xvfb.sh build/src/morvantique "$folder" build/screenshots
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "There is no display here, so the program's windows cannot be shown."
  echo "Run ./run.sh --xvfb to start it on a virtual display: it accepts the start"
  echo "panel and saves a screenshot of each panel into build/screenshots."
  exit 1
fi
exec build/src/morvantique "$folder"
