#!/usr/bin/env bash
# End to end: the start and selection panels on a screen scaled by two and
# on a dark desktop palette (the qt6ct platform theme with its dark colour
# scheme and the usual 9 point font, as a desktop configured that way gives
# it). Saves the screenshots
# as scale2-* and dark-* for a person to look at: every caption whole, the
# coloured lists with dark, readable text.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"

sample_folder 300 11

QT_SCALE_FACTOR=2 MVQ_XVFB_SCREEN=2600x2200x24 \
  "$source_dir/scripts/drive_under_xvfb.sh" "$program" "$out/folder" "$out/scale2"
for f in 01-start-panel 02-selection-panel; do
  test -s "$out/scale2/$f.png" || { echo "no $f screenshot at scale 2"; exit 1; }
  file "$out/scale2/$f.png" | grep -Eq 'PNG image data, (1[3-9]|2[0-9])[0-9]{2} x' ||
    { echo "the $f screenshot at scale 2 is not twice the design size: $(file "$out/scale2/$f.png")"; exit 1; }
  cp "$out/scale2/$f.png" "$shots_dir/scale2-$f.png"
done

if [[ ! -f /usr/share/qt6ct/colors/darker.conf ]]; then
  echo "the qt6ct package is missing (scripts/setup.sh installs it)"
  exit 1
fi
mkdir -p "$out/config/qt6ct"
cat >"$out/config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
custom_palette=true
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
style=Fusion

[Fonts]
fixed="DejaVu Sans Mono,9,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
general="DejaVu Sans,9,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
CONF
rm -f "$out/folder/MVQCATP.TXT"
XDG_CONFIG_HOME="$out/config" QT_QPA_PLATFORMTHEME=qt6ct \
  "$source_dir/scripts/drive_under_xvfb.sh" "$program" "$out/folder" "$out/dark"
for f in 01-start-panel 02-selection-panel; do
  test -s "$out/dark/$f.png" || { echo "no $f screenshot on the dark palette"; exit 1; }
  cp "$out/dark/$f.png" "$shots_dir/dark-$f.png"
done
echo "scaled and dark: passed"
