#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the program need,
# but only those that are missing. Uses sudo when not run as root.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang lld clang-format clang-tidy libclang-rt-14-dev pkg-config
  qt6-base-dev libqt6printsupport6 qt6-qpa-plugins libgl-dev libgtest-dev libgmock-dev libbenchmark-dev libsodium-dev libicu-dev
  git xvfb xauth xdotool xclip x11-utils fontconfig fonts-dejavu-core fonts-dejavu-extra python3 xdg-utils
  desktop-file-utils appstream dpkg-dev file qt6ct qt6-translations-l10n openbox wmctrl
  poppler-utils qpdf lintian man-db groff-base strace
  dbus dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  weston qt6-wayland
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing missing packages: ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
