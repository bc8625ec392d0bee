#!/usr/bin/env bash
# Builds an optimised tree (build-bench) and runs the benchmarks: loading,
# list building, list clicks and searches on 32 700 and 200 000 items, and
# the selection panel's load offscreen on 32 700 items, the user
# information panel's opening on a full sealed file, and the shopping list on
# 2 000 detail lines, and the load as a whole process against `wc -l`
# (scripts/load_against_wc.sh), and Accept to an idle selection panel in the
# real program on a virtual display (scripts/panel_ready.sh). Sample folders are
# made once in build-bench/bench-data. Extra arguments go to every program
# (e.g. --benchmark_filter=Search).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMVQ_BUILD_TESTS=OFF >/dev/null
ninja -C build-bench catalogue_bench panel_bench user_bench orders_bench orders_panel_bench \
  order_export_bench history_panel_bench mvqcat morvantique
build-bench/bench/catalogue_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
build-bench/bench/panel_bench "$@"
build-bench/bench/user_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
build-bench/bench/orders_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
build-bench/bench/orders_panel_bench "$@"
build-bench/bench/order_export_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
build-bench/bench/history_panel_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
# The load as a whole process against reading the data file once.
for items in 200000 32700; do
  scripts/load_against_wc.sh build-bench/tools/mvqcat "${MVQ_BENCH_DATA:-build-bench/bench-data}/$items"
done
# Accept to a selection panel shown and idle, the real program.
for items in 200000 32700; do
  echo "Accept to an idle selection panel, $items items:"
  scripts/panel_ready.sh build-bench/src/morvantique "${MVQ_BENCH_DATA:-build-bench/bench-data}/$items"
done
