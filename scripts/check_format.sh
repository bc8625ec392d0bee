#!/usr/bin/env bash
# Fails when a C++ file of the repository does not follow the project's
# .clang-format; prints the files that need `clang-format -i`.
set -euo pipefail
cd "$(dirname "$0")/.."
# The files git knows; without git (or outside a clone) the check fails
# rather than pass on no file.
files=$(git ls-files '*.cpp' '*.h')
[[ -n $files ]] || { echo "check_format: git lists no C++ file here" >&2; exit 1; }
bad=()
while IFS= read -r f; do
  if ! clang-format --dry-run -Werror "$f" >/dev/null 2>&1; then bad+=("$f"); fi
done <<<"$files"
if ((${#bad[@]})); then
  echo "Out of format (run clang-format -i on them):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
