#!/usr/bin/env bash
# Runs the libFuzzer targets (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer on) on corpora seeded from a sample folder.
#   scripts/fuzz.sh [SECONDS]                 build build-fuzz, run all targets
#   scripts/fuzz.sh --no-build BUILD SECONDS TARGET...   run in an existing build
# Findings go to BUILD/fuzz-findings; corpora grow in BUILD/fuzz-corpus and
# are reused by the next run. A long run: scripts/fuzz.sh 600
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
all=(fuzz_data_record fuzz_code_tables fuzz_catalogue_file fuzz_program_profile fuzz_user_profile
     fuzz_work_file fuzz_order_history fuzz_order_codes fuzz_past_order fuzz_catalogue_record
     fuzz_installation_settings fuzz_last_folder fuzz_help_file)

if [[ "${1:-}" == "--no-build" ]]; then
  build=$(cd "$2" && pwd)
  seconds=$3
  shift 3
  targets=("$@")
else
  seconds=${1:-20}
  build=$root/build-fuzz
  targets=("${all[@]}")
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMVQ_BUILD_FUZZ=ON -DMVQ_SANITIZE=ON -DMVQ_BUILD_TESTS=OFF -DMVQ_BUILD_BENCH=OFF >/dev/null
  ninja -C "$build" "${all[@]}" mvqcat >/dev/null
fi

corpus=$build/fuzz-corpus
findings=$build/fuzz-findings
seeds=$build/fuzz-seed-folder
mkdir -p "$findings"

seed_corpus() {
  local target=$1 dir=$corpus/${1#fuzz_}
  [[ -d "$dir" && -n "$(ls -A "$dir" 2>/dev/null)" ]] && return 0
  mkdir -p "$dir"
  if [[ ! -f "$seeds/MVQCATD.TXT" ]]; then
    "$build/tools/mvqcat" sample --out "$seeds" --items 200 --seed 11 >/dev/null
  fi
  case $target in
    fuzz_data_record)
      python3 - "$seeds/MVQCATD.TXT" "$dir" <<'PY'
import struct, sys
lines = open(sys.argv[1], 'rb').read().split(b'\r\n')
for k, line in enumerate(lines[:60], 1):
    open(f'{sys.argv[2]}/line{k}', 'wb').write(struct.pack('<q', k) + line)
PY
      ;;
    fuzz_code_tables) cp "$seeds/MVQCODE.TXT" "$dir/" ;;
    fuzz_catalogue_file) head -c 16000 "$seeds/MVQCATD.TXT" >"$dir/head" ;;
    fuzz_program_profile)
      printf '%s\r\n' '* comment' 'FirstExecution=09-14-2007 - 10:31:16' 'TimesExecuted=3' \
        'PanelBackground= 16777088 ' 'FontBold=True' 'Language=Deutsch' 'MyOrderFolder=/a=b' >"$dir/profile"
      ;;
    fuzz_user_profile)
      printf '%s\r\n' 'AddrVname=Anna' 'a line without equals' 'AddrStr=Weg = 1' 'CashX361=4111' \
        'CashX362=MVQSEALED1:AAAA' 'CashBank=MVQSEALED1:' 'CashCard=A' 'InternalDealer=-1' \
        'InternalIndividual=tRuE' 'InternalGermany=0' 'InternalROW=junk' 'AddrVname=Berta' >"$dir/user"
      ;;
    fuzz_order_history)
      printf '%s\r\n' 'CartDate=09-14-2007' 'CartTime=10:31' 'CartOrder=PO-17' 'AddrVname=Anna' \
        'OrderNr1=MV1234    ' 'OrderPreis1=12,50' 'TotalPos=1' 'TotalSumme=25,00' 'Remark=' 'AGBCommit=0' \
        >"$dir/order"
      ;;
    fuzz_work_file)
      "$build/tools/mvqcat" list add "$seeds" 1 2 3 5 8 13 >/dev/null
      cp "$seeds/MVQCATL.TXT" "$dir/list"
      "$build/tools/mvqcat" list new "$seeds"
      ;;
    fuzz_order_codes)
      printf '%s\r\n' 'MV1234' 'mv 1234 2' 'ST-9;3' 'MV 55\t7\tEtudes\t4,00' 'Code;Quantity' 'MV1234 \xEF\xBC\x93' \
        'NOSUCH;1' >"$dir/codes"
      ;;
    fuzz_past_order)
      printf '%s\r\n' 'CartDate=09-14-2007' 'CartTime=10:31' 'CartOrder=PO-17' 'AddrVname=Anna' \
        'OrderNr1=MV1234    ' 'OrderIsbn1=' 'OrderTitel1=Cello Suites' 'OrderMwc1=1' 'OrderAnz1=2' \
        'OrderPreis1=12,50' 'OrderGewicht1=250' 'OrderNr2=ST-9      ' 'OrderAnz2=1' 'OrderPreis2=7,10' \
        'TotalPos=2' 'TotalAnz=3' 'TotalPreis=32,10' 'TotalSumme=32,10' 'Remark=' 'AGBCommit=0' >"$dir/order"
      ;;
    fuzz_catalogue_record)
      local config=$build/fuzz-seed-config
      XDG_CONFIG_HOME=$config "$build/tools/mvqcat" changes "$seeds" --record >/dev/null
      cp "$config"/morvantique/catalogues/* "$dir/"
      ;;
    fuzz_installation_settings)
      printf '%s\r\n' '* settings' 'privilegedMarkerFile=PRIV.TXT' 'developerPasswordHash=$argon2id$v=19$m=65536' \
        'orderFolder=/home/anna/Orders' 'orderEmail=orders@example.org' 'nameException=VAN BEETHOVEN|van Beethoven' \
        'nameException=|x' 'no equals sign' >"$dir/settings"
      ;;
    fuzz_last_folder)
      printf '%s\n' 'LastWorkingFolder=/home/anna/Morvantique' >"$dir/conf"
      ;;
    fuzz_help_file) cp "$seeds/MVQCATH.TXT" "$dir/" ;;
  esac
}

status=0
for target in "${targets[@]}"; do
  seed_corpus "$target"
  log=$build/$target.log
  echo "== $target for ${seconds}s"
  # The whole-file loader takes inputs of up to 16 KB (see its target).
  max_len=65536
  [[ $target == fuzz_catalogue_file ]] && max_len=16384
  if ! "$build/fuzz/$target" "$corpus/${target#fuzz_}" -max_total_time="$seconds" -max_len=$max_len \
      -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings/$target-" -print_final_stats=1 \
      >"$log" 2>&1; then
    status=1
    tail -60 "$log"
  fi
  grep -E 'stat::number_of_executed_units|Done [0-9]+ runs' "$log" || true
done
exit $status
