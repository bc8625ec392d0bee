#!/usr/bin/env bash
# Builds the project for 64-bit Windows into build-windows/ with the
# mingw-w64 cross compilers and the libraries scripts/windows_deps.sh built
# into $MVQ_WINDOWS_DEPS (default ~/.cache/mvq-windows): every test suite,
# mvqcat.exe and morvantique.exe; then gathers the program with what it
# needs into build-windows/Morvantique, and makes the setup program
# build-windows/MorvantiqueSetup-VERSION.exe and the portable zip of the
# same files (scripts/windows_bundle.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows_setup.sh
# The Linux build of mvqcat draws the icon, as Debian's moc serves Qt.
scripts/setup.sh

cache=${MVQ_WINDOWS_DEPS:-$HOME/.cache/mvq-windows}
for part in libsodium googletest icu qtbase; do
  [[ -f $cache/$part.done ]] || {
    echo "$part is not built in $cache: run scripts/windows_deps.sh first" >&2
    exit 1
  }
done
cache=$(realpath "$cache")
export MVQ_WINDOWS_DEPS=$cache
jobs=${MVQ_WINDOWS_JOBS:-$(nproc)}

echo "Building mvqcat for this machine (build-windows-host), to draw the icon"
cmake -S . -B build-windows-host -G Ninja -DCMAKE_BUILD_TYPE=Release -DMVQ_BUILD_TESTS=OFF \
  -DMVQ_BUILD_BENCH=OFF >/dev/null
ninja -C build-windows-host -j"$jobs" mvqcat

echo "Building for Windows (build-windows)"
# libsodium is found through its pkg-config file, and only that one.
export PKG_CONFIG_LIBDIR=$cache/libsodium/lib/pkgconfig PKG_CONFIG_PATH=
cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_PREFIX_PATH="$cache/qt;$cache/googletest" -DICU_ROOT="$cache/icu" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DMVQ_HOST_MVQCAT="$PWD/build-windows-host/tools/mvqcat" \
  -DMVQ_BUILD_BENCH=OFF -DMVQ_WARNINGS_AS_ERRORS=ON >/dev/null
ninja -C build-windows -j"$jobs"

scripts/windows_bundle.sh build-windows
