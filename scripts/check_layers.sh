#!/usr/bin/env bash
# Checks who includes whom under src/, bottom to top:
#   platform (its Qt side platform/qt; the Windows files of each in windows/)
#   < catalogue < run < browse, orders, user < app
# Each folder includes only its own headers and those of the layers below it;
# the cores include no Qt; a subsystem's panels include no other subsystem;
# only app, the shell, knows every subsystem. Panels and the shell talk
# through Qt signals, so no panels header and no header of the shell holds a
# std::function member for another side to fill in. Texts are chosen by
# language only in the *_texts files: nowhere else a "bool german" or a
# "german ?", and no core (what is not a panel, the Qt side of the seam or
# main) asks for Language::German itself. The tests keep the rules of the
# folder they mirror (tests/orders those of src/orders); the shared test
# support may include any layer below the shell, and one fixture, the
# assembled selection panel, the shell's panel; no test reaches into another
# test folder by a relative path. Prints every include, member and choice
# that breaks this and fails then.
#   check_layers.sh [SRC [TESTS]]   SRC: the source tree (default: this
#   repository's src); TESTS: its tests (default: SRC/../tests, when there)
set -euo pipefail
src=$(realpath "${1:-$(dirname "$0")/../src}")
tests=${2:-$src/../tests}
status=0

includes_of() { # TREE: every include line of its sources, as FILE:LINE
  (cd "$1" && find . \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 grep -HE '^#include [<"]' |
    sed 's|^\./||')
}

check_includes() { # TREE-NAME, the include lines on standard input
  awk -v tree="$1" -v shown="${2:-}" '
function allowed(folder, header) {
  if (tree == "tests" && folder == "support")
    return header !~ /^app\// || (file == "support/browse_panel_fixture.h" && header == "app/panels/selection_panel.h")
  below = "^(platform/[^q]|platform/q[^t])"
  # Each side of the seam has its Windows files in a windows/ folder of its own.
  if (folder == "platform/qt" || folder == "platform/qt/windows") return header ~ /^platform\//
  if (folder == "platform" || folder == "platform/windows") return header ~ below
  if (folder == "catalogue") return header ~ below || header ~ /^catalogue\//
  if (folder == "run") return header ~ below || header ~ /^(catalogue|run)\//
  if (folder ~ /^(browse|orders|user)$/)
    return header ~ below || header ~ /^(catalogue|run)\// || (index(header, folder "/") == 1 && header !~ /\/panels\//)
  if (folder ~ /^(browse|orders|user)\/panels$/) {
    sub(/\/panels$/, "", folder)
    return header ~ /^(platform|catalogue|run)\// || index(header, folder "/") == 1
  }
  if (folder ~ /^app(\/main|\/panels)?$/) return header ~ /^(platform|catalogue|run|browse|orders|user|app)\//
  return 0
}
{
  split($0, parts, ":")
  file = parts[1]
  line = substr($0, length(file) + 2)
  folder = file
  sub(/\/[^\/]*$/, "", folder)
  if (line ~ /^#include "\.\.\//) { print shown file ": reaches into another folder by a relative path"; bad = 1; next }
  if (line ~ /^#include </) {
    # The cores are plain C++: Qt only on the Qt side of the seam, in the panels and in main.
    if (line ~ /^#include <Q/ && folder !~ /(^platform\/qt(\/windows)?|\/panels|^app\/main)$/ &&
        !(tree == "tests" && folder == "support")) {
      print shown file ": a Qt-free core includes Qt"; bad = 1
    }
    next
  }
  header = line
  sub(/^#include "/, "", header)
  sub(/".*$/, "", header)
  if (header !~ /\//) next # a generated header beside the file
  if (!allowed(folder, header)) { print shown file ": includes " header; bad = 1 }
}
END { exit bad }'
}

includes_of "$src" | check_includes src || status=1
if [[ -d $tests ]]; then
  includes_of "$tests" | check_includes tests tests/ || status=1
fi
cd "$src"

# A std::function member on its own line ("std::function<...> name;", with or
# without an initialiser); parameters and type aliases are left alone.
member='^[[:space:]]*(static[[:space:]]+|mutable[[:space:]]+)?(const[[:space:]]+)?std::function<.*>[[:space:]]+[A-Za-z_][A-Za-z0-9_]*[[:space:]]*(=[^;]*|\{[^;]*\})?;'
while IFS=: read -r file line _; do
  echo "${file#./}:$line: a std::function member where a Qt signal belongs"
  status=1
done < <(find . -name '*.h' \( -path './app/*' -o -path '*/panels/*' \) -print0 | sort -z |
  xargs -0 grep -HnE "$member" || true)

# The language picks a text in the *_texts files only: the old flag and its
# inline choice nowhere else, and a core asks the texts rather than the
# language.
while IFS=: read -r file line _; do
  echo "${file#./}:$line: a text chosen by language outside the *_texts files"
  status=1
done < <(find . \( -name '*.h' -o -name '*.cpp' \) ! -name '*_texts.*' -print0 | sort -z |
  xargs -0 grep -HnE '\bbool german\b|\bgerman_?[[:space:]]*\?' || true)
while IFS=: read -r file line _; do
  echo "${file#./}:$line: a core that chooses by language instead of asking its *_texts"
  status=1
done < <(find . \( -name '*.h' -o -name '*.cpp' \) ! -name '*_texts.*' ! -path '*/panels/*' \
  ! -path './platform/qt/*' ! -path './app/main/*' ! -path './platform/language.h' -print0 | sort -z |
  xargs -0 grep -HnE 'Language::German' || true)
# The systems differ only behind the seam: no #if or #ifdef outside it.
while IFS=: read -r file line _; do
  echo "${file#./}:$line: a test of the system outside the platform seam"
  status=1
done < <(find . \( -name '*.h' -o -name '*.cpp' \) ! -path './platform/*' -print0 | sort -z |
  xargs -0 grep -HnE '^[[:space:]]*#[[:space:]]*(if|ifdef|ifndef|elif)\b' || true)
exit $status
