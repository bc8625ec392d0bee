#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks it as a desktop would:
# both programs on the PATH and answering --version without a display, the
# menu entry and the metainfo accepted by the desktop's validators, an icon
# of every size in the hicolor theme, each PNG as large as its folder says.
#   installed_layout.sh BUILD_DIR APP_ID SOURCE_DIR
set -euo pipefail
build=$1
app_id=$2
source_dir=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() { echo "install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

desktop="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
test -f "$desktop" || fail "no menu entry $desktop"
test -f "$metainfo" || fail "no metainfo $metainfo"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the menu entry"
# AppStream's strictest check, with one note let pass: the id reverses the
# publisher's domain, whose reserved .example ending is in no list of
# top-level domains that the validator knows.
appstreamcli validate --pedantic --no-net "$metainfo" >"$prefix/appstream.log" 2>&1 ||
  { cat "$prefix/appstream.log" >&2; fail "appstreamcli rejects the metainfo"; }
if grep -E '^[EWIP]: ' "$prefix/appstream.log" | grep -v "^I: $app_id:[0-9]*: cid-maybe-not-rdns" >&2; then
  fail "appstreamcli --pedantic has remarks on the metainfo"
fi
# Each screenshot named there is one that the repository keeps for the
# publisher's site (packaging/screenshots, taken by the end-to-end runs).
shots=$(grep -o '<image[^>]*>[^<]*</image>' "$metainfo" | sed 's/<[^>]*>//g')
[[ -n $shots ]] || fail "the metainfo shows no screenshot"
for url in $shots; do
  [[ $url == https://* ]] || fail "screenshot $url is not an https address"
  file "$source_dir/packaging/screenshots/${url##*/}" | grep -q 'PNG image data' ||
    fail "screenshot ${url##*/} is not a PNG in packaging/screenshots"
done

# The entry starts a program that the prefix installed, with the icon it names.
exec_line=$(grep '^Exec=' "$desktop" | cut -d= -f2 | cut -d' ' -f1)
test -x "$prefix/bin/$exec_line" || fail "the menu entry runs $exec_line, which is not installed"
grep -qx "Icon=$app_id" "$desktop" || fail "the menu entry names another icon"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo launches another menu entry"

icons="$prefix/share/icons/hicolor"
test -s "$icons/scalable/apps/$app_id.svg" || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
  png="$icons/${size}x${size}/apps/$app_id.png"
  test -s "$png" || fail "no ${size} pixel icon"
  file "$png" | grep -q "PNG image data, $size x $size" || fail "$png is not $size x $size: $(file "$png")"
done

# Version and help on a terminal without a display.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/morvantique" --version)
[[ $version =~ ^Morvantique\ Offline\ Catalogue\ [0-9]+\.[0-9]{2}\ \(revision\ [0-9]{3}\)$ ]] ||
  fail "morvantique --version printed: $version"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/morvantique" --help | grep -q -- '--screenshots' ||
  fail "morvantique --help does not list its options"
# The installed mvqcat finds the program it runs for the drawing commands.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$prefix/bin/mvqcat" icon --out "$prefix/icon" --name mark \
  >/dev/null || fail "the installed mvqcat icon failed"
compgen -G "$prefix/icon/*" >/dev/null || fail "the installed mvqcat icon wrote no file"
tool_version=$("$prefix/bin/mvqcat" --version)
[[ $tool_version == "mvqcat ${version#Morvantique Offline Catalogue }" ]] ||
  fail "mvqcat --version printed: $tool_version (the program: $version)"
help=$("$prefix/bin/mvqcat" sample --help)
[[ $help == "usage: mvqcat sample --out DIR [--items N] [--seed S]" ]] || fail "mvqcat sample --help printed: $help"
# After "--" a help option is a text like any other, not a request for help.
if "$prefix/bin/mvqcat" unscramble -- --help </dev/null >/dev/null 2>&1; then
  fail "mvqcat unscramble -- --help took --help as a request for help"
fi
echo "install: passed"
