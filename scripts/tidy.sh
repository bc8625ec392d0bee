#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every .cpp of src/,
# tools/ and bench/ and fails on any finding. Uses a tree of its own
# (build-tidy: clang, no sanitizers) for compile_commands.json; only the
# generated headers and Qt's moc output are built there, nothing is compiled.
# Arguments, when given, are regular expressions that narrow the files
# (scripts/tidy.sh 'src/orders/'), for a quick look while changing them.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=${JOBS:-2}
CC=clang CXX=clang++ cmake -S . -B build-tidy -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
mapfile -t autogen < <(ninja -C build-tidy -t targets all | sed -n 's/^\([A-Za-z0-9_]*_autogen\): phony$/\1/p')
nice ninja -C build-tidy -j"$jobs" mvq_build_date "${autogen[@]}" >/dev/null

if (($#)); then
  filters=("$@")
else
  filters=("^$root/(src|tools|bench)/.*\.cpp$")
fi
log=build-tidy/tidy.log
status=0
nice run-clang-tidy -quiet -j "$jobs" -p build-tidy "${filters[@]}" >"$log" 2>&1 || status=1
sed -i -E 's/\x1B\[[0-9;]*m//g' "$log" # clang-tidy's colours
# Findings and errors, without the counts of suppressed warnings clang-tidy prints.
if grep -E '(warning|error):' "$log" | grep -v '^[0-9]* warnings* generated' >/dev/null; then
  grep -E -A3 '(warning|error):' "$log"
  status=1
fi
if ((status)); then
  echo "clang-tidy is not clean (the whole output is in $log)."
else
  echo "clang-tidy is clean."
fi
exit "$status"
