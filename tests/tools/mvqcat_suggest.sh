#!/usr/bin/env bash
# mvqcat suggest on the sample folder: what the selection panel offers under
# the search box for a German spelling, a slip, a part of a hyphenated name, a
# name typed apart or joined, a refused accented text; and
# nothing for a text the search finds, for nonsense or for an item number.
set -euo pipefail
mvqcat=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$mvqcat" sample --out "$work/folder" >/dev/null 2>&1

# Typed text, then the offer joined by "|" ("-" for none).
while IFS=$'\t' read -r typed expected; do
  got=$("$mvqcat" suggest "$work/folder" -- "$typed" | paste -sd'|')
  [[ -n "$got" ]] || got=-
  [[ "$got" == "$expected" ]] || fail "suggest '$typed': '$got', expected '$expected'"
done <<'TABLE'
Tschaikowsky	TCHAIKOVSKY
Rachmaninow	RACHMANINOFF
Mozzart	MOZART
Korsakov	RIMSKY-KORSAKOV
Rimsky Korsakov	RIMSKY-KORSAKOV
Mendelssohnbartholdy	MENDELSSOHN BARTHOLDY
Brahms	-
xqzvwk	-
=MV10791	-
TABLE

got=$("$mvqcat" suggest "$work/folder" --whole-word off -- Tschaikowsk)
[[ "$got" == "TCHAIKOVSKY" ]] || fail "whole word off: '$got'"
got=$("$mvqcat" suggest "$work/folder" --language Deutsch --catalogues 20 -- Tschaikowsky)
[[ "$got" == "TCHAIKOVSKY" ]] || fail "recordings only: '$got'"

# Refused for its accent: the message on stderr, exit 2, and still the offer.
set +e
got=$("$mvqcat" suggest "$work/folder" -- "Tchaïkovski" 2>"$work/err")
status=$?
set -e
[[ $status -eq 2 ]] || fail "an accented text exits $status"
[[ "$got" == "TCHAIKOVSKY" ]] || fail "accented text: '$got'"
grep -q "accented character" "$work/err" || fail "no refusal message: $(cat "$work/err")"

set +e
"$mvqcat" suggest "$work/folder" --whole-word maybe -- Bach 2>/dev/null
[[ $? -eq 64 ]] || fail "a bad option value is a usage error"
set -e
echo "mvqcat suggest: passed"
