#!/usr/bin/env bash
# The working folder and the configuration folder attacked from outside, as
# a hostile account or a crash leaves them: links and pipes planted at the
# names the program writes, lock files of every state, a killed holder, a
# linked configuration folder, a damaged key, and the modes of what is
# written under two creation masks. Every command is bounded in time: one
# that waits on a pipe fails the test instead of hanging it.
#   mvqcat_planted.sh MVQCAT
set -euo pipefail
mvqcat=$1
work=$(mktemp -d)
holder=""
trap '[[ -n "$holder" ]] && kill -9 "$holder" 2>/dev/null; rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME"
fail() { echo "FAIL: $*" >&2; exit 1; }
dir=$work/dir
"$mvqcat" sample --out "$dir" --items 20 --seed 5 >/dev/null 2>&1

# run EXPECTED_EXIT COMMAND...: the command within 10 seconds, its exit code
# as expected; its standard error in $work/err.
run() {
  local expected=$1 rc
  shift
  set +e
  timeout 10 "$mvqcat" "$@" </dev/null >"$work/out" 2>"$work/err"
  rc=$?
  set -e
  [[ $rc != 124 ]] || fail "mvqcat $* hung"
  [[ $rc == "$expected" ]] || fail "mvqcat $*: exit $rc, not $expected: $(cat "$work/err")"
}
mode() { stat -c %a "$1"; }

# Links and pipes at the work file and the user file: refused, never
# followed or waited on.
"$mvqcat" list new "$dir"
echo "theirs" >"$work/victim"
rm "$dir/MVQCATL.TXT"
ln -s "$work/victim" "$dir/MVQCATL.TXT"
run 1 list add "$dir" 1
[[ $(cat "$work/victim") == theirs ]] || fail "list add wrote through a link"
[[ -L "$dir/MVQCATL.TXT" ]] || fail "the link was replaced"
rm "$dir/MVQCATL.TXT"
mkfifo "$dir/MVQCATL.TXT"
run 1 list add "$dir" 1
rm "$dir/MVQCATL.TXT"
mkfifo "$dir/MVQCATU.TXT"
run 1 user save "$dir"
rm "$dir/MVQCATU.TXT"
ln -s "$work/victim" "$dir/MVQCATU.TXT"
set +e
printf 'txtFirstName=Anna\ntxtLastName=B\ntxtStreet=S 1\ntxtCity=Bonn\ntxtCountry=Germany\noptGermany=True\n' |
  timeout 10 "$mvqcat" user save "$dir" >/dev/null 2>&1
rc=$?
set -e
[[ $rc != 0 && $rc != 124 ]] || fail "user save through a linked user file: exit $rc"
[[ $(cat "$work/victim") == theirs ]] || fail "user save wrote through a link"
rm "$dir/MVQCATU.TXT"

# Lock files: left by a kill (empty, old), naming an ended process, or
# anything but a file.
lock=$dir/MVQCAT.LCK
: >"$lock"
touch -d '2 minutes ago' "$lock"
run 0 list new "$dir"
[[ ! -e "$lock" ]] || fail "the lock stayed after the command"
sh -c 'exit 0' &
wait $!
printf '%s\nmvqcat\n%s\n' "$!" "$(hostname)" >"$lock"
run 0 list new "$dir"
for planted in link dangling folder pipe; do
  case $planted in
  link) ln -s "$work/victim" "$lock" ;;
  dangling) ln -s "$work/nowhere" "$lock" ;;
  folder) mkdir "$lock" ;;
  pipe) mkfifo "$lock" ;;
  esac
  run 2 list new "$dir"
  grep -q "the lock file $lock is not a file.*Remove $lock and try again" "$work/err" ||
    fail "lock $planted: $(cat "$work/err")"
  [[ ! -e "$work/nowhere" && $(cat "$work/victim") == theirs ]] || fail "lock $planted was followed"
  rm -rf "$lock"
done

# A program that holds the folder, then is killed: while it runs, every
# writing command refuses (changes --record too) and a reading one leaves
# the load log alone; after the kill its lock is taken over.
python3 - "$lock" <<'PY' &
import fcntl, os, socket, sys, time
fd = os.open(sys.argv[1], os.O_RDWR | os.O_CREAT | os.O_EXCL, 0o644)
fcntl.flock(fd, fcntl.LOCK_EX)
os.write(fd, f"{os.getpid()}\nmorvantique\n{socket.gethostname()}\n".encode())
time.sleep(60)
PY
holder=$!
for _ in $(seq 50); do [[ -s "$lock" ]] && break; sleep 0.1; done
rm -f "$dir/MVQCATLOG.TXT"
run 2 changes "$dir" --record
grep -q 'is in use by another Morvantique program' "$work/err" || fail "changes --record: $(cat "$work/err")"
run 2 list add "$dir" 1
run 0 load "$dir" --count
[[ ! -e "$dir/MVQCATLOG.TXT" ]] || fail "a reading command wrote the held folder's load log"
kill -9 "$holder"
wait "$holder" 2>/dev/null || true
holder=""
run 0 list add "$dir" 1
run 0 changes "$dir" --record
[[ $(mode "$XDG_CONFIG_HOME/morvantique") == 700 && $(mode "$XDG_CONFIG_HOME/morvantique/catalogues") == 700 ]] ||
  fail "the configuration folders are not owner-only"

# Modes: nothing wider than the creation mask, personal files owner-only.
for mask in 077 022; do
  (
    umask "$mask"
    rm -f "$dir/MVQCATL.TXT" "$dir/PRNTFILE.TXT"
    run 0 list new "$dir"
    run 0 list add "$dir" 2
    run 0 list print "$dir"
    expected=$([[ $mask == 077 ]] && echo 600 || echo 644)
    [[ $(mode "$dir/MVQCATL.TXT") == "$expected" ]] || fail "work file under $mask: $(mode "$dir/MVQCATL.TXT")"
    [[ $(mode "$dir/PRNTFILE.TXT") == 600 ]] || fail "printed list under $mask: $(mode "$dir/PRNTFILE.TXT")"
  )
done

# A linked configuration folder (into another account's open folder) is
# neither followed nor written to.
mkdir -m 777 "$work/theirs"
mv "$XDG_CONFIG_HOME/morvantique" "$work/mine"
ln -s "$work/theirs" "$XDG_CONFIG_HOME/morvantique"
run 1 changes "$dir" --record
grep -q 'cannot be used: it is a symbolic link' "$work/err" || fail "linked config: $(cat "$work/err")"
fields='txtFirstName=Anna
txtLastName=Beispiel
txtStreet=Lindenweg 4
txtCity=Freiburg
txtCountry=Germany
txtTelephone=0761 1234
txtEmail=anna@example.org
cmbCard=Amex
txt361=41
txt362=2222
txt363=3333
txt364=4444
txt365=09
txt366=29
txtNameOnCard=A Beispiel
txtCheckValue=7373
optROW=True
optCheapest=True'
set +e
printf '%s\n' "$fields" | timeout 10 "$mvqcat" user save "$dir" >/dev/null 2>"$work/err"
rc=$?
set -e
[[ $rc == 1 ]] && grep -q 'symbolic link' "$work/err" || fail "user save with a linked config: $rc $(cat "$work/err")"
[[ -z $(ls -A "$work/theirs") ]] || fail "something was written into the linked configuration folder"
rm "$XDG_CONFIG_HOME/morvantique"
mv "$work/mine" "$XDG_CONFIG_HOME/morvantique"

# A damaged key: named, never used to seal.
printf '%s\n' "$fields" | timeout 10 "$mvqcat" user save "$dir" || fail "a valid save failed"
key=$XDG_CONFIG_HOME/morvantique/user.key
[[ $(stat -c %s "$key") == 64 && $(mode "$key") == 600 ]] || fail "the key is not 64 owner-only bytes"
python3 - "$key" <<'PY'
import sys
data = bytearray(open(sys.argv[1], "rb").read())
data[3] ^= 1
open(sys.argv[1], "r+b").write(bytes(data))
PY
before=$(sha256sum <"$dir/MVQCATU.TXT")
run 0 user show "$dir"
grep -q "The key file $key .*its check does not match the key" "$work/err" || fail "show: $(cat "$work/err")"
set +e
printf '%s\n' "$fields" | timeout 10 "$mvqcat" user save "$dir" >/dev/null 2>"$work/err"
rc=$?
set -e
[[ $rc == 1 ]] && grep -q "its check does not match the key" "$work/err" || fail "save with a damaged key: $rc"
[[ $(sha256sum <"$dir/MVQCATU.TXT") == "$before" ]] || fail "the user file was rewritten with a damaged key"
echo "mvqcat planted names, locks, modes and key: passed"
