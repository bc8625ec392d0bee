#!/usr/bin/env bash
# Times `mvqcat load DIR --count` as a whole process against `wc -l` on the
# same data file, paired run by run (the file is in the page cache for both),
# and prints the medians of the runs, the median of the paired ratios and
# the load's peak resident memory; then the same load held to one core.
#
#   scripts/load_against_wc.sh MVQCAT FOLDER [RUNS]
#
# scripts/bench.sh calls it on its 200 000 and 32 700-item folders.
set -euo pipefail
mvqcat=$1
folder=$2
runs=${3:-5}
data="$folder/MVQCATD.TXT"

# Wall seconds of one run of the command.
wall() {
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null
  end=$(date +%s.%N)
  awk -v a="$end" -v b="$start" 'BEGIN { print a - b }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

cat "$data" >/dev/null # into the page cache
"$mvqcat" load "$folder" --count >/dev/null

loads=() counts=() ratios=() single=()
for ((i = 0; i < runs; ++i)); do
  c=$(wall wc -l "$data")
  l=$(wall "$mvqcat" load "$folder" --count)
  s=$(wall taskset -c 0 "$mvqcat" load "$folder" --count)
  counts+=("$c") loads+=("$l") single+=("$s")
  ratios+=("$(awk -v a="$l" -v b="$c" 'BEGIN { print a / b }')")
done
peak=$(/usr/bin/time -f %M "$mvqcat" load "$folder" --count 2>&1 >/dev/null | tail -1)

printf '%s (%s bytes), medians of %d paired runs\n' "$data" "$(stat -c %s "$data")" "$runs"
printf '  wc -l                      %.3f s\n' "$(printf '%s\n' "${counts[@]}" | median)"
printf '  mvqcat load --count        %.3f s\n' "$(printf '%s\n' "${loads[@]}" | median)"
printf '  load / wc -l               %.2f\n' "$(printf '%s\n' "${ratios[@]}" | median)"
printf '  load on one core           %.3f s\n' "$(printf '%s\n' "${single[@]}" | median)"
printf '  peak resident memory       %d MB\n' "$((peak / 1024))"
