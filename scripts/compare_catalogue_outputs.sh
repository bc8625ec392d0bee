#!/usr/bin/env bash
# Compares what two builds of mvqcat print for the same catalogues: the
# load (every field, the counts, the load log), the lists, list clicks and
# searches, on sample folders of two seeds. Used to show that a change to
# the loader or the search's storage changes no output.
#   scripts/compare_catalogue_outputs.sh BEFORE_MVQCAT AFTER_MVQCAT [ITEMS]
# Exits 1 and shows the first differences when any output differs.
set -euo pipefail
before=$1
after=$2
items=${3:-20000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
run_both() { # NAME ARGS...: runs both tools, compares stdout, stderr and exit status
    local name=$1
    shift
    local b=0 a=0
    "$before" "$@" >"$work/before.out" 2>"$work/before.err" || b=$?
    [[ -f "$dir/MVQCATLOG.TXT" ]] && cp "$dir/MVQCATLOG.TXT" "$work/before.log" || : >"$work/before.log"
    "$after" "$@" >"$work/after.out" 2>"$work/after.err" || a=$?
    [[ -f "$dir/MVQCATLOG.TXT" ]] && cp "$dir/MVQCATLOG.TXT" "$work/after.log" || : >"$work/after.log"
    local same=yes
    [[ $a == "$b" ]] || same=no
    for part in out err log; do
        cmp -s "$work/before.$part" "$work/after.$part" || same=no
    done
    if [[ $same == yes ]]; then
        echo "same      $name ($(wc -c <"$work/after.out") bytes)"
    else
        echo "DIFFERENT $name (exit $b / $a)"
        for part in out err log; do
            diff "$work/before.$part" "$work/after.$part" | head -n 10 || true
        done
        status=1
    fi
}

for seed in 7 2024; do
    dir="$work/sample-$seed"
    "$after" sample --out "$dir" --items "$items" --seed "$seed" >/dev/null
    echo "== seed $seed, $items items"
    run_both "load" load "$dir"
    run_both "load --count" load "$dir" --count
    run_both "load --decimal-comma --upper-case-names" load "$dir" --decimal-comma --upper-case-names
    run_both "lists" lists "$dir"
    run_both "lists pub, letter B" lists "$dir" --criterion pub --letter B
    run_both "lists edi, catalogues 10,30" lists "$dir" --criterion edi --catalogues 10,30 --language Deutsch
    run_both "lists gra" lists "$dir" --criterion gra
    # A name and a product that the lists show.
    name=$("$after" lists "$dir" | awk '!done && /^\[lstCom\]/ {getline; print; done = 1}')
    product=$("$after" lists "$dir" | awk '!done && /^\[lstPro\]/ {getline; print; done = 1}')
    run_both "select com '$name'" select "$dir" --list com --text "$name"
    run_both "select com '$name' sty" select "$dir" --list com --text "$name" --criterion sty
    [[ -n $product ]] && run_both "select pro '$product'" select "$dir" --list pro --text "$product"
    run_both "select cri Piano" select "$dir" --list cri --text Piano --criterion ins
    for text in sonata "Sonata in" bach "=MV1" ";" "é"; do
        run_both "search '$text'" search "$dir" -- "$text"
        run_both "search '$text' whole word off" search "$dir" --whole-word off -- "$text"
    done
    run_both "search 'suite' catalogues 10 German" search "$dir" --catalogues 10 --language Deutsch -- suite
done
exit $status
