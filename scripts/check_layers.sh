#!/usr/bin/env bash
# Checks who includes whom under src/, bottom to top:
#   platform (its Qt side platform/qt) < catalogue < run < browse, orders, user < app
# Each folder includes only its own headers and those of the layers below it;
# a subsystem's Qt-free core includes no Qt and no panels; its panels include
# no other subsystem's panels; only app, the shell, knows every subsystem.
# Prints every include that breaks this and fails then.
set -euo pipefail
cd "$(dirname "$0")/../src"

allowed_for() {
  case "$1" in
    platform/qt) echo "platform" ;;
    platform) echo "platform/[^q]|platform/q[^t]" ;;
    catalogue) echo "platform/[^q]|platform/q[^t]|catalogue/" ;;
    run) echo "platform/[^q]|platform/q[^t]|catalogue/|run/" ;;
    browse | orders | user) echo "platform/[^q]|platform/q[^t]|catalogue/|run/|$1/[^p]|$1/p[^a]" ;;
    browse/panels | orders/panels | user/panels) echo "platform/|catalogue/|run/|${1%/panels}/" ;;
    app | app/main | app/panels) echo "platform/|catalogue/|run/|browse/|orders/|user/|app/" ;;
    *) echo "" ;;
  esac
}

status=0
while IFS= read -r file; do
  folder=$(dirname "$file")
  allowed=$(allowed_for "$folder")
  if [[ -z "$allowed" ]]; then
    echo "$file: folder $folder has no place in the layers"
    status=1
    continue
  fi
  while IFS= read -r line; do
    header=${line#*\"}
    header=${header%%\"*}
    [[ "$header" == */* ]] || continue # a generated header beside the file
    if ! [[ "$header" =~ ^($allowed) ]]; then
      echo "$file: includes $header"
      status=1
    fi
  done < <(grep -E '^#include "' "$file" || true)
  # The cores are plain C++: Qt only in platform/qt and the panels.
  case "$folder" in
    platform/qt | */panels | app/main) ;;
    *)
      if grep -nE '^#include <Q' "$file" >/dev/null; then
        echo "$file: a Qt-free core includes Qt"
        status=1
      fi
      ;;
  esac
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)
exit "$status"
