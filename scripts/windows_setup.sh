#!/usr/bin/env bash
# Installs what the Windows cross build and its tests need on Debian 12, but
# only what is missing: the source package lines (deb-src) for apt-get
# source, the mingw-w64 cross compilers, the Linux Qt whose moc, rcc and uic
# serve as host tools, the build tools of the dependencies, Wine to run what
# is built, NSIS for the setup program. Uses sudo when not run as root.
# Sourced by the three windows_*.sh scripts.
set -euo pipefail

mvq_windows_packages=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  cmake ninja-build make perl python3 pkg-config autoconf automake libtool
  dpkg-dev qt6-base-dev qt6-base-dev-tools qt6-translations-l10n googletest
  fonts-dejavu-core fonts-dejavu-extra
  wine wine64 xvfb xauth xdotool imagemagick nsis zip unzip
)

mvq_sudo=()
if [[ $(id -u) -ne 0 ]]; then mvq_sudo=(sudo); fi

# apt-get source needs the Sources indices, which Debian's default lists leave
# out; the same archive and keyring as the binary packages, so apt checks the
# source packages' hashes against the archive's signed Release files.
if ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  echo "Adding the Debian source package lines (deb-src) to apt's sources"
  "${mvq_sudo[@]}" tee /etc/apt/sources.list.d/mvq-deb-src.sources >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  mvq_need_update=1
fi

mvq_missing=()
for p in "${mvq_windows_packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    mvq_missing+=("$p")
  fi
done
if ((${#mvq_missing[@]})) || [[ -n ${mvq_need_update:-} ]]; then
  export DEBIAN_FRONTEND=noninteractive
  "${mvq_sudo[@]}" apt-get update -qq
fi
if ((${#mvq_missing[@]})); then
  echo "Installing missing packages: ${mvq_missing[*]}"
  "${mvq_sudo[@]}" apt-get install -y -qq --no-install-recommends "${mvq_missing[@]}"
fi
