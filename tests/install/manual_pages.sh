#!/usr/bin/env bash
# The manual pages kept in the source say what the programs' --help says:
# every option of morvantique --help is in morvantique(1) and no other, every
# usage line of mvqcat --help is a command of mvqcat(1) and no other. Both
# pages render without a warning from man.
#   manual_pages.sh MORVANTIQUE MVQCAT SOURCE_DIR
set -euo pipefail
program=$1
mvqcat=$2
pages=$3/packaging/man
fail() { echo "manual pages: $*" >&2; exit 1; }

for page in "$pages/morvantique.1" "$pages/mvqcat.1"; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [[ -z "$warnings" ]] || fail "$(basename "$page") renders with warnings: $warnings"
done

# The page's source as plain text: no font changes, "\-" as "-".
plain() { sed -e 's/\\f[BIRP]//g' -e 's/\\-/-/g' "$1"; }

help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help)
from_help=$(grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' <<<"$help" | tr -d ' ,' | sort -u)
from_page=$(plain "$pages/morvantique.1" | sed -n '/^\.SH OPTIONS/,/^\.SH /p' | grep -oE -- '(^|[ ,"])--?[a-z][a-z-]*' |
  tr -d ' ,"' | sort -u)
diff <(echo "$from_help") <(echo "$from_page") >&2 || fail "morvantique(1) and morvantique --help name other options"
# The folder argument and each option's own text.
grep -q '^  folder ' <<<"$help" || fail "morvantique --help has no folder argument"
plain "$pages/morvantique.1" | grep -q '^\.I folder$' || fail "morvantique(1) has no folder argument"
screenshots=$(grep -- '--screenshots' <<<"$help" | sed 's/.*<DIR> *//')
plain "$pages/morvantique.1" | grep -qxF -- "$screenshots" || fail "morvantique(1) words --screenshots otherwise: $screenshots"

usage=$("$mvqcat" --help | sed -n 's/^  \(mvqcat .*\)$/\1/p')
commands=$(plain "$pages/mvqcat.1" | sed -n '/^\.SH COMMANDS/,/^\.SH /p' | sed -n 's/^\.B \(mvqcat .*\)$/\1/p')
diff <(echo "$usage") <(echo "$commands") >&2 || fail "mvqcat(1) and mvqcat --help list other commands"
echo "manual pages: passed"
