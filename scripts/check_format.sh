#!/usr/bin/env bash
# Fails when a C++ file of the repository does not follow the project's
# .clang-format; prints the files that need `clang-format -i`.
set -euo pipefail
cd "$(dirname "$0")/.."
bad=()
while IFS= read -r -d '' f; do
  if ! clang-format --dry-run -Werror "$f" >/dev/null 2>&1; then bad+=("$f"); fi
done < <(git ls-files -z '*.cpp' '*.h')
if ((${#bad[@]})); then
  echo "Out of format (run clang-format -i on them):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
