#!/usr/bin/env bash
# Builds everything with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test through ctest: core and panel tests, the end-to-end
# runs under Xvfb, and a bounded 20-second run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
jobs=$(nproc)
status=0
# Every C++ file follows the project's .clang-format.
scripts/check_format.sh || status=1

# clang 14's sanitizer runtime mistakes some dynamic TLS blocks (of the
# image plugins' threads) for glibc 2.19's and its leak scan crashes on them;
# without its __tls_get_addr interception the scan reads every block right.
export ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer_suppressions.txt:print_suppressions=0

CC=clang CXX=clang++ cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMVQ_SANITIZE=ON -DMVQ_BUILD_FUZZ=ON -DMVQ_WARNINGS_AS_ERRORS=ON >/dev/null
ninja -C build-test -j"$jobs"
cd build-test
# Everything but the end-to-end runs passes at the first try or fails.
ctest --output-on-failure -j"$jobs" -LE e2e || status=1
# An end-to-end run that meets a virtual display still settling gets one more try.
ctest --output-on-failure -L e2e --repeat until-pass:2 || status=1
exit "$status"
