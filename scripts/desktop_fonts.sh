#!/usr/bin/env bash
# Unpacks the fonts that many desktops make their default faces (Noto Sans and
# Noto Sans Mono) into a folder of their own, with a fontconfig file that adds
# them to the system's fonts, so that the panel tests can run once as on such
# a desktop without installing the fonts for every other program.
#   scripts/desktop_fonts.sh OUTDIR    writes OUTDIR/fonts.conf
set -euo pipefail
out=$(realpath -m "$1")
mkdir -p "$out/debs" "$out/root" "$out/cache"
if [[ ! -f "$out/fonts.conf" ]]; then
  download() { (cd "$out/debs" && apt-get download -qq fonts-noto-core fonts-noto-mono 2>/dev/null); }
  if ! download; then
    # A machine whose package lists were never fetched knows no such packages yet.
    sudo_cmd=()
    if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
    "${sudo_cmd[@]}" apt-get update -qq
    download
  fi
  for deb in "$out"/debs/*.deb; do dpkg-deb -x "$deb" "$out/root"; done
  cat >"$out/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>$out/root/usr/share/fonts</dir>
  <cachedir>$out/cache</cachedir>
</fontconfig>
CONF
fi
# The desktop's faces are the ones wanted here, or the runs prove nothing.
FONTCONFIG_FILE="$out/fonts.conf" fc-match sans-serif | grep -q "Noto Sans"
FONTCONFIG_FILE="$out/fonts.conf" fc-match monospace | grep -q "Noto Sans Mono"
