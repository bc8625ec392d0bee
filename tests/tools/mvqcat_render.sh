#!/usr/bin/env bash
# The drawing commands run in mvqcat-render, beside mvqcat: their arguments
# arrive unchanged (blanks, quotes, a leading "-"), their output and exit
# status are mvqcat's, and an mvqcat without its companion says so.
set -euo pipefail
mvqcat=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen

folder="$work/a folder with \"quotes\" and 'blanks' \\"
"$mvqcat" icon --out "$folder" --name "-mark" >/dev/null || fail "icon failed"
test -s "$folder/16x16/apps/-mark.png" || fail "the icon's arguments did not arrive whole"

rc=0
"$mvqcat" pdf "$work/missing.txt" "$work/out.pdf" >"$work/out" 2>"$work/err" || rc=$?
[[ $rc -ne 0 ]] || fail "a pdf of a missing file succeeded"
grep -qF "missing.txt" "$work/err" || fail "the renderer's message did not arrive: $(cat "$work/err")"

[[ $("$mvqcat" pdf --help) == "usage: mvqcat pdf FILE OUT.pdf" ]] || fail "pdf --help"

mkdir "$work/alone"
cp "$mvqcat" "$work/alone/mvqcat"
rc=0
"$work/alone/mvqcat" icon --out "$work/i" --name x 2>"$work/err" || rc=$?
[[ $rc -eq 69 ]] || fail "without mvqcat-render: exit $rc, expected 69"
grep -qF "mvqcat-render" "$work/err" || fail "without mvqcat-render: $(cat "$work/err")"
"$work/alone/mvqcat" postage 10 --area germany --delivery airmail >/dev/null ||
  fail "without mvqcat-render, a command that does not draw failed"
echo "mvqcat-render: arguments, output and status pass through"
