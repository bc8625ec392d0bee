#!/usr/bin/env bash
# Unpacks the fonts that many desktops make their default faces (Noto Sans and
# Noto Sans Mono) into a folder of their own, with a fontconfig file that adds
# them to the system's fonts, so that the panel tests can run once as on such
# a desktop without installing the fonts for every other program. The tests'
# fixture (ctest's desktop_fonts) runs it before the suites that use it.
#   scripts/desktop_fonts.sh OUTDIR [--no-download]   writes OUTDIR/fonts.conf
# When the packages cannot be had (no network, no package lists that this
# account may fetch, or --no-download), it writes the reason to
# OUTDIR/skipped.txt instead and ends with success: those suites then report
# themselves skipped with that reason.
set -euo pipefail
out=$(realpath -m "$1")
download=yes
[[ ${2:-} == --no-download ]] && download=no
mkdir -p "$out/debs" "$out/root" "$out/cache"
rm -f "$out/skipped.txt"
skip() {
  echo "$*" >"$out/skipped.txt"
  echo "desktop fonts: $*"
  exit 0
}

if [[ ! -f "$out/fonts.conf" ]]; then
  [[ $download == yes ]] || skip "not downloaded in this build (MVQ_DESKTOP_FONTS_DOWNLOAD is OFF)"
  fetch() { (cd "$out/debs" && apt-get download -qq fonts-noto-core fonts-noto-mono 2>/dev/null); }
  if ! fetch; then
    # A machine whose package lists were never fetched knows no such packages
    # yet; they are fetched only where that needs no password.
    sudo_cmd=()
    if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo -n); fi
    "${sudo_cmd[@]}" apt-get update -qq >/dev/null 2>&1 ||
      skip "apt-get download found no fonts-noto-core and the package lists could not be fetched"
    fetch || skip "apt-get download could not fetch fonts-noto-core and fonts-noto-mono"
  fi
  for deb in "$out"/debs/*.deb; do dpkg-deb -x "$deb" "$out/root"; done
  cat >"$out/fonts.conf.new" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>$out/root/usr/share/fonts</dir>
  <cachedir>$out/cache</cachedir>
</fontconfig>
CONF
  mv "$out/fonts.conf.new" "$out/fonts.conf"
fi
# The desktop's faces are the ones wanted here, or the runs prove nothing.
FONTCONFIG_FILE="$out/fonts.conf" fc-match sans-serif | grep -q "Noto Sans" ||
  { echo "desktop fonts: fontconfig does not choose Noto Sans for sans-serif" >&2; exit 1; }
FONTCONFIG_FILE="$out/fonts.conf" fc-match monospace | grep -q "Noto Sans Mono" ||
  { echo "desktop fonts: fontconfig does not choose Noto Sans Mono for monospace" >&2; exit 1; }
echo "desktop fonts: $out/fonts.conf"
