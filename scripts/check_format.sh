#!/usr/bin/env bash
# Fails when a C++ file under version control is not in the project's
# .clang-format (templates filled in by CMake are not C++ yet); prints the files that are not. Fix them with
#   clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
status=0
for file in "${files[@]}"; do
  if ! clang-format --dry-run -Werror "$file" >/dev/null 2>&1; then
    echo "not formatted: $file"
    status=1
  fi
done
exit "$status"
