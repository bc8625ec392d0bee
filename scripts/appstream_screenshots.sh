#!/usr/bin/env bash
# Copies the screenshots that the AppStream metainfo shows from an end-to-end
# test run into packaging/screenshots, whence the publisher puts them on its
# site (the addresses in packaging/app.metainfo.xml.in). Run it after the
# panels changed, look at the pictures, and commit them.
#   scripts/appstream_screenshots.sh [SHOTS]   (default: build-test's e2e-shots)
set -euo pipefail
cd "$(dirname "$0")/.."
shots=${1:-build-test/tests/e2e/e2e-shots}
# Each line: the name on the site, the end-to-end run's picture.
while read -r name shot; do
  test -s "$shots/$shot" || { echo "appstream: no $shots/$shot (run the end-to-end tests first)" >&2; exit 1; }
  cp "$shots/$shot" "packaging/screenshots/$name"
  echo "appstream: packaging/screenshots/$name from $shot"
done <<'LIST'
selection-panel.png browse-03-panel.png
shopping-list.png shopping-list-panel.png
LIST
