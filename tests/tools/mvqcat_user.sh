#!/usr/bin/env bash
# mvqcat user save and user show: Return's checks and file on fields from
# standard input, and the file read back with its card values in plain form.
#   mvqcat_user.sh MVQCAT
set -euo pipefail
mvqcat=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home # the account's key lands here
mkdir -p "$HOME" "$work/dir"
fail() { echo "mvqcat user: $*" >&2; exit 1; }

"$mvqcat" user show "$work/dir" >/dev/null 2>&1 && fail "show on a folder without the file succeeded"
[[ $("$mvqcat" user show "$work/dir" >/dev/null 2>&1; echo $?) == 2 ]] || fail "show without the file: exit code"

# A check fails: exit 2, the message, and the default file written as the panel does.
set +e
err=$(printf 'txtFirstName=Anna\n' | "$mvqcat" user save "$work/dir" 2>&1 >/dev/null); rc=$?
set -e
[[ $rc == 2 && $err == "Missing first name or last name." ]] || fail "names check: $rc $err"
[[ $(wc -l <"$work/dir/MVQCATU.TXT") == 50 ]] || fail "no 50-line default file"
set +e
err=$(printf 'txtFirstName=Anna\ntxtLastName=B\n' | "$mvqcat" user save "$work/dir" --language Deutsch 2>&1); rc=$?
set -e
[[ $rc == 2 && $err == "Straße, Land, oder Ort fehlt." ]] || fail "German address check: $rc $err"

fields='txtFirstName=Anna
txtLastName=Beispiel
txtCompany1=Noten\\haus
txtStreet=Lindenweg 4
txtZip=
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
txtKonto=99887766
optROW=True
optCheapest=True'
printf '%s\n' "$fields" | "$mvqcat" user save "$work/dir" || fail "a valid save failed"
file=$work/dir/MVQCATU.TXT
[[ $(wc -l <"$file") == 49 ]] || fail "the saved file does not have 49 lines"
for plain in 2222 3333 4444 7373 99887766 'A Beispiel'; do
  grep -q "$plain" "$file" && fail "plain value on disk: $plain"
done
shown=$("$mvqcat" user show "$work/dir")
for line in 'CashX361=41' 'CashX367=A Beispiel' 'CashBkto=99887766' 'CashCard=A' 'AddrOrt=Germany  Freiburg' \
  'AddrFirma=Noten\\haus' 'InternalROW=True' 'InternalEuropeEU=False' 'InternalSurface=True' \
  'InternalFastest=False'; do
  grep -qxF "$line" <<<"$shown" || fail "show lacks $line"
done
[[ $(grep -c . <<<"$shown") == 49 ]] || fail "show does not print 49 lines"

# A dealer's card lines are written empty; a field not given keeps the file's value.
printf 'optDealer=True\n' | "$mvqcat" user save "$work/dir" || fail "dealer save failed"
shown=$("$mvqcat" user show "$work/dir")
grep -qxF 'CashX361=' <<<"$shown" || fail "dealer kept the card number"
grep -qxF 'CashBkto=99887766' <<<"$shown" || fail "dealer lost the account number"
grep -qxF 'AddrVname=Anna' <<<"$shown" || fail "the given name was not kept"

# Text the file cannot hold: refused, file untouched.
before=$(cat "$file")
set +e
err=$(printf 'txtCity=Frei\\nburg\n' | "$mvqcat" user save "$work/dir" 2>&1); rc=$?
set -e
[[ $rc == 2 && $err == *'"City"'* ]] || fail "a line break was not refused: $rc $err"
set +e
printf 'txtCity=\xc5\x81\xc3\xb3d\xc5\xba\n' | "$mvqcat" user save "$work/dir" >/dev/null 2>&1; rc=$?
set -e
[[ $rc == 2 ]] || fail "a character outside the code page was not refused"
[[ $(cat "$file") == "$before" ]] || fail "a refused save changed the file"
echo "mvqcat user: passed"
