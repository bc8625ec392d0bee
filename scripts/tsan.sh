#!/usr/bin/env bash
# Runs the catalogue loader's tests under ThreadSanitizer: the data file is
# loaded on several threads, and every cut and thread count of the block
# test goes through the worker threads. Builds its own tree (build-tsan),
# since ThreadSanitizer and AddressSanitizer do not mix. Exits non-zero on a
# report.
set -euo pipefail
cd "$(dirname "$0")/.."
CC=clang CXX=clang++ cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMVQ_SANITIZE_THREAD=ON -DMVQ_BUILD_BENCH=OFF >/dev/null
ninja -C build-tsan -j"$(nproc)" catalogue_tests
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
  build-tsan/tests/catalogue_tests --gtest_filter='CatalogueLoader*:CatalogueBlocks*'
