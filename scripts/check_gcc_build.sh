#!/usr/bin/env bash
# Builds everything the default options build (program, mvqcat, tests,
# benchmarks) with g++ in Release, warnings as errors, in build-gcc, and fails
# on any warning, the linker's included. The test command builds with clang
# only; run this after a change that g++ may see differently (too slow for
# every run of the test command).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-2}
CC=gcc CXX=g++ cmake -S . -B build-gcc -G Ninja -DCMAKE_BUILD_TYPE=Release -DMVQ_WARNINGS_AS_ERRORS=ON >/dev/null
log=build-gcc/check_gcc_build.log
status=0
nice ninja -C build-gcc -j"$jobs" 2>&1 | tee "$log" || status=1
if grep -q 'warning:' "$log"; then
  echo "g++ warned:"
  grep 'warning:' "$log" | sort -u
  status=1
fi
if ((status)); then
  echo "The g++ build is not clean."
else
  echo "The g++ build is clean."
fi
exit "$status"
