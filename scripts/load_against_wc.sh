#!/usr/bin/env bash
# Compares `mvqcat load DIR --count` as a whole process with `wc -l` on the
# same data file, in one hyperfine comparison (no shell, two warm-up runs
# that also put the file in the page cache, then RUNS timed runs of each),
# and prints the medians, their ratio, the same load held to one core, the
# load's peak resident memory (/usr/bin/time) and the load average the
# figures were taken at: the machine may be shared.
#
#   scripts/load_against_wc.sh MVQCAT FOLDER [RUNS]
#
# scripts/bench.sh calls it on its 200 000 and 32 700-item folders. The
# whole hyperfine result stays in FOLDER/load_against_wc.json.
set -euo pipefail
mvqcat=$1
folder=$2
runs=${3:-7}
data="$folder/MVQCATD.TXT"
json="$folder/load_against_wc.json"

# One word for hyperfine's own splitting of a command line.
quoted() { printf "'%s'" "${1//\'/\'\\\'\'}"; }

[[ -r "$data" ]] || { echo "no data file $data" >&2; exit 1; }
load="$(quoted "$mvqcat") load $(quoted "$folder") --count"
hyperfine -N --style basic --warmup 2 --runs "$runs" --export-json "$json" \
  "wc -l $(quoted "$data")" "$load" "taskset -c 0 $load" >&2
peak=$(/usr/bin/time -f %M "$mvqcat" load "$folder" --count 2>&1 >/dev/null | tail -1)

python3 - "$json" "$data" "$(stat -c %s "$data")" "$runs" "$peak" "$(cut -d' ' -f1-3 /proc/loadavg)" <<'EOF'
import json, sys
path, data, size, runs, peak, load = sys.argv[1:]
wc, whole, one_core = (r["median"] for r in json.load(open(path))["results"])
print(f"{data} ({size} bytes), medians of {runs} runs (hyperfine -N), load average {load}")
print(f"  wc -l                      {wc:.3f} s")
print(f"  mvqcat load --count        {whole:.3f} s")
print(f"  load / wc -l               {whole / wc:.2f}")
print(f"  load on one core           {one_core:.3f} s")
print(f"  peak resident memory       {int(peak) // 1024} MB")
EOF
