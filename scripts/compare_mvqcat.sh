#!/usr/bin/env bash
# Runs every mvqcat command on sample folders of two seeds and writes what it
# printed (standard output, standard error, exit code) and the files it wrote
# to one transcript, so that two builds can be compared byte for byte:
#   compare_mvqcat.sh record MVQCAT FILE   the transcript of MVQCAT into FILE
#   compare_mvqcat.sh check MVQCAT FILE    fails when MVQCAT's differs from FILE
# --mvqcat COMMAND in place of MVQCAT runs a command line, such as
# "wine build-windows/Morvantique/mvqcat.exe"; --no-modes leaves the files'
# permission bits out of the transcript (Windows has none).
# Dates and times of the moment of the run are masked; random salts and
# sealed values are left out (hash-password and the sealed user file).
set -euo pipefail
mode=${1:-}
shift || true
command_line=""
modes=1
while [[ ${1:-} == --* ]]; do
  case $1 in
    --mvqcat) command_line=${2:-}; shift 2 ;;
    --no-modes) modes=0; shift ;;
    *) break ;;
  esac
done
if [[ -z $command_line ]]; then
  [[ -x ${1:-} ]] || { echo "usage: $0 record|check [--no-modes] MVQCAT|--mvqcat COMMAND FILE" >&2; exit 64; }
  mvqcat=("$(realpath "$1")")
  shift
else
  read -ra mvqcat <<<"$command_line"
  # A program given by a path relative to here.
  [[ ${mvqcat[-1]} == */* && -e ${mvqcat[-1]} ]] && mvqcat[-1]=$(realpath "${mvqcat[-1]}")
fi
saved=${1:-}
[[ ($mode == record || $mode == check) && -n $saved ]] || {
  echo "usage: $0 record|check [--no-modes] MVQCAT|--mvqcat COMMAND FILE" >&2
  exit 64
}

work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
# The record of catalogue changes is kept under the user's configuration.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
out=$work/transcript

# The scratch folder as Linux names it, and as Windows does under Wine (its
# drive Z: is the root folder), with either separator.
mask() { sed -E 's#[0-9]{2}[-./][0-9]{2}[-./][0-9]{4}#DATE#g; s#[0-9]{2}:[0-9]{2}(:[0-9]{2})?#TIME#g' \
  | sed -E "s#([A-Z]:)?$work#WORK#g; s#([A-Z]:)?${work//\//\\\\}#WORK#g"; }

run() { # a command line and what came of it
  {
    echo "\$ mvqcat $*"
    set +e
    (cd "$work" && "${mvqcat[@]}" "$@" <"${input:-/dev/null}" >"$work/stdout" 2>"$work/stderr")
    echo "exit $?"
    set -e
    echo "--- stdout"
    cat "$work/stdout"
    echo "--- stderr"
    cat "$work/stderr"
  } | mask >>"$out"
}

files() { # the files of a folder with their contents
  (cd "$1" && find . -type f | LC_ALL=C sort | while read -r f; do
    if ((modes)); then echo "=== $f $(stat -c %a "$f")"; else echo "=== $f"; fi
    case "$f" in
      *.jpg | *.png | *.svg) md5sum <"$f" ;;
      */MVQCATU.TXT | ./MVQCATU.TXT) grep -av MVQSEALED1 "$f" ;;
      *) cat -v "$f" ;;
    esac
  done) | mask >>"$out"
}

run --version
run --help
run help
run nonsense
for command in sample scramble unscramble load hash-password lists select search suggest icon list postage user \
  copy history export changes pdf; do
  run "$command" --help
done

for seed in 3 11; do
  dir=$work/s$seed
  run sample --out "s$seed" --items 400 --seed "$seed"
  files "$dir"
  for options in "" "--upper-case-names" "--decimal-comma" "--count" "--upper-case-names --decimal-comma --count"; do
    # shellcheck disable=SC2086
    run load "s$seed" $options
  done
  for language in English Deutsch Castellano; do
    run lists "s$seed" --language "$language"
  done
  for criterion in none ins pub edi gra sty; do
    run lists "s$seed" --criterion "$criterion"
  done
  run lists "s$seed" --catalogues none
  run lists "s$seed" --catalogues 1,3
  for letter in A m Z; do
    run lists "s$seed" --letter "$letter"
  done
  # The first three entries of every list, selected and copied.
  for list in com pro sub; do
    "${mvqcat[@]}" lists "$dir" >"$work/lists" 2>/dev/null || true
    mapfile -t texts < <(awk -v want="$list" '
      /^\[/ { section = tolower($0); next }
      index(section, want) && NF { print; if (++n == 3) exit }' "$work/lists")
    for text in "${texts[@]}"; do
      run select "s$seed" --list "$list" --text "$text"
      run select "s$seed" --list "$list" --text "$text" --language Deutsch
      run copy "s$seed" --list "$list" --text "$text"
    done
  done
  for criterion in ins pub edi gra sty; do
    run select "s$seed" --list cri --text "1" --criterion "$criterion"
  done
  for text in bach sonate "=MVE4" ab xy "--help" "Ã©tude"; do
    run search "s$seed" -- "$text"
    run search "s$seed" --whole-word on -- "$text"
  done
  run search "s$seed" --criterion gra --catalogues 1 -- son
  for text in Tschaikowsky Beethofen "Bach Sonata" sonat qqqq; do
    run suggest "s$seed" -- "$text"
    run suggest "s$seed" --whole-word off --language Deutsch -- "$text"
  done
  run changes "s$seed"
  run changes "s$seed" --record
  run changes "s$seed"
  run list new "s$seed"
  run list add "s$seed" 1 2 3 5 8 13 21 34 55 89 144
  run list add "s$seed" --decimal-comma --upper-case-names 7 400 0 401
  run list show "s$seed"
  run list show "s$seed" --language Deutsch --decimal-comma
  run list print "s$seed"
  run list print "s$seed" --decimal-comma
  files "$dir"
done

for area in germany eu non-eu outside none; do
  for delivery in airmail surface both none; do
    for value in 0 9.99 49.99 50.00 119.99 150.00 1234.56; do
      run postage "$value" --area "$area" --delivery "$delivery"
    done
    run postage 40.00 --area "$area" --delivery "$delivery" --dealer
    run postage 40.00 --area "$area" --delivery "$delivery" --other-goods
  done
done
run postage 1,50 --area eu --delivery surface

printf 'Hello, World!\r\nZweite Zeile \xe4\xf6\xfc\r\n' >"$work/plain.txt"
input=$work/plain.txt run scramble
cp "$work/stdout" "$work/scrambled.txt"
input=$work/scrambled.txt run unscramble
run scramble plain.txt
run unscramble s3/MVQCATD.TXT
run icon --out icons --name example.morvantique.OfflineCatalogue
files "$work/icons"

mkdir -p "$work/u"
run user show u
printf 'txtFirstName=Anna\n' >"$work/fields1"
input=$work/fields1 run user save u
printf 'txtFirstName=Anna\ntxtLastName=Beispiel\ntxtStreet=Lindenweg 4\ntxtCity=Freiburg\ntxtCountry=Germany\ntxtTelephone=0761 1234\ntxtEmail=anna@example.org\ncmbCard=Amex\ntxt361=41\ntxt362=2222\ntxt363=3333\ntxt364=4444\ntxt365=09\ntxt366=29\ntxtNameOnCard=A Beispiel\ntxtCheckValue=7373\ntxtKonto=998877\noptGermany=True\noptFastest=True\noptIndividual=True\n' >"$work/fields2"
input=$work/fields2 run user save u --language Deutsch
run user show u
files "$work/u"

mkdir -p "$work/orders"
cp "$work/u/MVQCATU.TXT" "$work/s3/"
run export s3 --orders orders --user-order " PO-17 " --remark "Bitte bis Juni"
run export s3 --orders orders
run list add s3 4 6
run export s3 --orders orders --user-order X
run history orders
run history nowhere
files "$work/orders"
order=$(cd "$work/orders" && find . -type f | LC_ALL=C sort | head -1)
run list new s3
run list add-order s3 "orders/$order"
run list add-order s3 "orders/$order" --decimal-comma --upper-case-names
# Order codes as a customer pastes them: item numbers of the catalogue with
# quantities, one unknown code and a blank line.
"${mvqcat[@]}" load "$work/s3" 2>/dev/null | awk -F'\t' 'NR == 3 { print $3 } NR == 5 { print $3 " 4" }' >"$work/codes"
printf 'nonsense 3\n\n' >>"$work/codes"
input=$work/codes run list paste s3
run list show s3
run pdf s3/MVQCATH.TXT page.pdf
files "$work/s3"

if [[ $mode == record ]]; then
  cp "$out" "$saved"
  echo "recorded $(grep -c '^\$ mvqcat' "$out") commands in $saved"
else
  diff -u "$saved" "$out" >&2 || { echo "mvqcat prints other things than before" >&2; exit 1; }
  echo "mvqcat: $(grep -c '^\$ mvqcat' "$out") commands print what they printed before"
fi
