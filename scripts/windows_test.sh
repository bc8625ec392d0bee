#!/usr/bin/env bash
# Runs what scripts/windows_build.sh built under Wine, on a fresh Wine
# prefix and a virtual display of its own, and fails on any failure:
#  1. every test suite (build-windows/tests/*.exe, GoogleTest); the panel
#     suites on Qt's offscreen platform;
#  2. mvqcat.exe against the Linux mvqcat: every command of
#     scripts/compare_mvqcat.sh on sample folders of two seeds must print the
#     same and write the same files, byte for byte;
#  3. the setup program: installed silently; the installed program started
#     on a sample folder made by the installed mvqcat.exe and driven by
#     keyboard as tests/e2e/keyboard_walkthrough.sh drives the Linux program
#     (start panel, a search, an item added, the shopping list, an export);
#     its order file compared with the Linux program's for the same steps
#     (date and time by form); uninstalled, which must leave the working
#     folder and the orders. Screenshots of each panel go to
#     build-windows/screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
source scripts/windows_setup.sh
build=$repo/build-windows
host=$repo/build-windows-host
cache=$(realpath "${MVQ_WINDOWS_DEPS:-$HOME/.cache/mvq-windows}")
version=$(cat "$build/packaging/windows/version.txt" 2>/dev/null || true)
setup=$build/MorvantiqueSetup-$version.exe
[[ -n $version && -f $setup ]] || { echo "run scripts/windows_build.sh first" >&2; exit 1; }
# The Linux program for the same steps, and mvqcat to compare with.
ninja -C "$host" morvantique mvqcat >/dev/null

work=$build/wine-test
rm -rf "$work"
mkdir -p "$work"
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
# No .NET or web browser engine to download: the program needs neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Arguments reach the Windows programs as UTF-8 text.
export LC_ALL=C.UTF-8

source scripts/xvfb_display.sh
cleanup() {
  wineserver -k 2>/dev/null || true
  stop_display
}
trap cleanup EXIT
start_display "$work/display" || { echo "no virtual display" >&2; exit 1; }
export DISPLAY
wineboot -i >/dev/null 2>&1
wineserver -w
failed=()

echo "== 1. The test suites under Wine"
# The DLLs from the dependency cache; the panels' faces beside the suites.
winepath_of() { winepath -w "$1" 2>/dev/null; }
export WINEPATH="$(winepath_of "$cache/qt/bin");$(winepath_of "$cache/libsodium/bin");$(winepath_of "$cache/icu/bin");$(winepath_of "$cache/icu/lib");$(winepath_of "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")");$(winepath_of "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")")"
export QT_PLUGIN_PATH=$(winepath_of "$cache/qt/plugins")
rm -rf "$build/tests/fonts" "$build/tests/translations"
cp -r "$build/Morvantique/fonts" "$build/tests/fonts"
# Qt's German texts as the program finds them, beside the suites.
cp -r "$build/Morvantique/translations" "$build/tests/translations"
printf '[Paths]\nPrefix = .\nPlugins = %s\nTranslations = translations\n' \
  "$(winepath_of "$cache/qt/plugins" | tr '\\' /)" >"$build/tests/qt.conf"
for suite in "$build"/tests/*_tests.exe; do
  name=$(basename "$suite" .exe)
  log=$work/$name.log
  if (cd "$work" && QT_QPA_PLATFORM=offscreen wine "$suite" --gtest_brief=1 >"$log" 2>&1); then
    echo "$name: $(grep -a -o '[0-9]* tests\? from [0-9]* test suites\? ran' "$log" | head -1), passed"
  else
    echo "$name: FAILED"
    grep -a -E '^\[  FAILED  \]|Failure|error' "$log" | head -n 40 | sed 's/^/  /'
    failed+=("$name")
  fi
done
unset WINEPATH QT_PLUGIN_PATH

echo "== 2. mvqcat.exe against the Linux mvqcat"
# The record of catalogue changes lives in %APPDATA%: none yet, as on Linux.
rm -rf "$WINEPREFIX/drive_c/users/$(whoami)/AppData/Roaming/Morvantique"
# The Linux mvqcat gets a session folder of its own, so that Qt has
# nothing to say about a missing one on standard error.
mkdir -m 700 "$work/runtime"
if XDG_RUNTIME_DIR=$work/runtime scripts/compare_mvqcat.sh record --no-modes "$host/tools/mvqcat" \
  "$work/mvqcat-linux.txt" >/dev/null &&
  scripts/compare_mvqcat.sh check --no-modes --mvqcat "wine $build/Morvantique/mvqcat.exe" \
    "$work/mvqcat-linux.txt" 2>"$work/mvqcat-diff.txt"; then
  echo "mvqcat: the same output and files as on Linux"
else
  echo "mvqcat: FAILED, differences:"
  head -n 60 "$work/mvqcat-diff.txt" | sed 's/^/  /'
  failed+=(mvqcat)
fi

echo "== 3. The setup program, the installed program, the uninstaller"
installed="C:\\Program Files\\Morvantique"
installed_unix=$WINEPREFIX/drive_c/Program\ Files/Morvantique
wine "$setup" /S
wineserver -w
check() { # what, then a command that must succeed
  local what=$1
  shift
  if "$@"; then echo "$what: yes"; else echo "$what: NO"; failed+=("$what"); fi
}
check "installed into Program Files" test -f "$installed_unix/morvantique.exe"
check "a Start menu entry" test -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Morvantique Offline Catalogue.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\MorvantiqueOfflineCatalogue'
check "listed in Apps & features" sh -c "wine reg query '$uninstall_key' /v DisplayVersion 2>/dev/null | grep -q '$version'"

# The installed programs, with paths of this machine made Windows paths.
wrapper() { # NAME PROGRAM.EXE
  cat >"$work/$1" <<WRAPPER
#!/usr/bin/env bash
args=()
for a in "\$@"; do
  if [[ \$a == /* ]]; then args+=("\$(winepath -w "\$a")"); else args+=("\$a"); fi
done
unset QT_QPA_PLATFORM
exec wine "$installed\\$2" "\${args[@]}"
WRAPPER
  chmod +x "$work/$1"
}
wrapper morvantique morvantique.exe
wrapper mvqcat mvqcat.exe

shots=$build/screenshots
rm -rf "$shots"
mkdir -p "$shots" "$work/linux-shots"
profile=$WINEPREFIX/drive_c/users/$(whoami)
walk() { # PROGRAM MVQCAT SHOTS ORDERS KEEP
  MVQ_E2E_SHOTS=$3 MVQ_E2E_ORDER_FOLDER=$4 MVQ_E2E_KEEP_ORDER=$5 \
    bash tests/e2e/keyboard_walkthrough.sh "$1" "$2" "$repo"
}
if walk "$host/src/morvantique" "$host/tools/mvqcat" "$work/linux-shots" "" "$work/linux-order.VUZ" \
  >"$work/linux-walk.log" 2>&1; then
  echo "the Linux program's walk: passed"
else
  echo "the Linux program's walk: FAILED"
  tail -n 20 "$work/linux-walk.log" | sed 's/^/  /'
  failed+=("Linux walk")
fi
if walk "$work/morvantique" "$work/mvqcat" "$shots" "$profile/MyMorvantiqueOrders" "$work/windows-order.VUZ" \
  >"$work/windows-walk.log" 2>&1; then
  echo "the installed program's walk under Wine: passed"
else
  echo "the installed program's walk under Wine: FAILED"
  tail -n 30 "$work/windows-walk.log" | sed 's/^/  /'
  failed+=("Windows walk")
fi
# Date and time by their form; the rest byte for byte.
by_form() { sed -E 's#[0-9]{2}-[0-9]{2}-[0-9]{4}#MM-DD-YYYY#g; s#[0-9]{2}:[0-9]{2}(:[0-9]{2})?#hh:mm#g' "$1"; }
if [[ -f $work/linux-order.VUZ && -f $work/windows-order.VUZ ]] &&
  diff <(by_form "$work/linux-order.VUZ") <(by_form "$work/windows-order.VUZ") >"$work/order-diff.txt"; then
  echo "the order file: the same as the Linux program's"
else
  echo "the order file: DIFFERS from the Linux program's"
  head -n 30 "$work/order-diff.txt" 2>/dev/null | sed 's/^/  /'
  failed+=("order file")
fi

# The uninstaller removes what it installed and nothing of the customer's.
mkdir -p "$profile/MyMorvantiqueOrders"
printf 'kept\r\n' >"$profile/MyMorvantiqueOrders/MORVANTIQUE0099.VUZ"
mkdir -p "$installed_unix/My catalogue"
printf 'kept\r\n' >"$installed_unix/My catalogue/MVQCATL.TXT"
wine "$installed\\Uninstall.exe" /S
wineserver -w
check "the program removed" test ! -e "$installed_unix/morvantique.exe"
check "the Start menu entry removed" test ! -e "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Morvantique Offline Catalogue.lnk"
check "no longer in Apps & features" sh -c "! wine reg query '$uninstall_key' >/dev/null 2>&1"
check "the orders left alone" test -f "$profile/MyMorvantiqueOrders/MORVANTIQUE0099.VUZ"
check "a working folder in the program's folder left alone" test -f "$installed_unix/My catalogue/MVQCATL.TXT"

echo "Screenshots: $shots ($(find "$shots" -name '*.png' | wc -l) pictures)"
if ((${#failed[@]})); then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "Windows tests: all passed"
