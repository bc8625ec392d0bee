#!/usr/bin/env bash
# Builds, once, the libraries the Windows build links, from Debian's own
# source packages, for x86_64-w64-mingw32:
#   Qt 6.4.2 qtbase (Core, Gui, Widgets, PrintSupport, Network for the local
#   socket of the running program, Test), libsodium, ICU and GoogleTest.
# Into the cache folder $MVQ_WINDOWS_DEPS (default ~/.cache/mvq-windows),
# which later runs reuse: each part is built only when its stamp is missing.
# apt-get source checks each source package against the archive's signed
# indices before dpkg-source unpacks it and applies Debian's patches.
# Logs and the time each part took go to $MVQ_WINDOWS_DEPS/logs.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
source scripts/windows_setup.sh

cache=${MVQ_WINDOWS_DEPS:-$HOME/.cache/mvq-windows}
mkdir -p "$cache"
cache=$(realpath "$cache")
export MVQ_WINDOWS_DEPS=$cache
jobs=${MVQ_WINDOWS_JOBS:-$(nproc)}
triple=x86_64-w64-mingw32
toolchain=$repo/cmake/mingw-w64-x86_64.cmake
src=$cache/src
logs=$cache/logs
mkdir -p "$src" "$logs"

# The host tools (moc, rcc, uic) must be those of the same Qt release.
qt_version=6.4.2
host_qt=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
[[ $host_qt == "$qt_version"+* ]] || {
  echo "The host's Qt is $host_qt; the Windows Qt is $qt_version and needs the same host tools" >&2
  exit 1
}

# Unpacks the Debian source package $1 into $src and prints its folder.
debian_source() {
  local package=$1 dir
  (cd "$src" && apt-get source -qq --download-only "$package" >>"$logs/sources.log" 2>&1)
  local dsc
  dsc=$(ls -t "$src/${package}"_*.dsc | head -n1)
  dir=$src/$(basename "$dsc" .dsc)
  if [[ ! -d $dir ]]; then
    dpkg-source -x "$dsc" "$dir" >>"$logs/sources.log" 2>&1
  fi
  echo "$dir"
}

# Runs part $1 (a function) unless its stamp is there; times it.
part() {
  local name=$1 stamp=$cache/$1.done
  if [[ -f $stamp ]]; then
    echo "$name: already built ($(cat "$stamp"))"
    return
  fi
  echo "$name: building (log: $logs/$name.log)"
  local start=$SECONDS
  if ! "build_$name" >"$logs/$name.log" 2>&1; then
    echo "$name: failed; the end of its log:" >&2
    tail -n 40 "$logs/$name.log" >&2
    exit 1
  fi
  local took=$((SECONDS - start))
  printf '%s built in %d min %d s on %d jobs\n' "$name" $((took / 60)) $((took % 60)) "$jobs" | tee "$stamp"
}

build_libsodium() {
  local dir
  dir=$(debian_source libsodium)
  rm -rf "$cache/build/libsodium" && mkdir -p "$cache/build"
  cp -a "$dir" "$cache/build/libsodium"
  cd "$cache/build/libsodium"
  autoreconf -fi
  # No stack protector: it would need mingw's libssp DLL beside the program.
  ./configure --host=$triple --prefix="$cache/libsodium" --enable-shared --disable-static \
    --disable-ssp CC=$triple-gcc-posix
  make -j"$jobs"
  make install
}

build_googletest() {
  rm -rf "$cache/build/googletest"
  cmake -S /usr/src/googletest -B "$cache/build/googletest" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$cache/googletest" -DBUILD_GMOCK=ON
  ninja -C "$cache/build/googletest" -j"$jobs" install
}

build_icu() {
  local dir
  dir=$(debian_source icu)
  # ICU's cross build takes its data tools from a build for the build machine.
  rm -rf "$cache/build/icu-host" "$cache/build/icu"
  mkdir -p "$cache/build/icu-host" "$cache/build/icu"
  (cd "$cache/build/icu-host" &&
    "$dir/source/configure" --disable-tests --disable-samples --disable-extras &&
    make -j"$jobs")
  cd "$cache/build/icu"
  "$dir/source/configure" --host=$triple --with-cross-build="$cache/build/icu-host" \
    --prefix="$cache/icu" --enable-shared --disable-static --disable-tests --disable-samples \
    --disable-extras --disable-tools CC=$triple-gcc-posix CXX=$triple-g++-posix
  make -j"$jobs"
  make install
}

build_qtbase() {
  local dir
  dir=$(debian_source qt6-base)
  rm -rf "$cache/build/qtbase"
  # Debian's source leaves out the tablet header wintab.h, hence no tablet
  # events. The windows platform plugin of 6.4.2 needs OpenGL's default
  # (dynamic) form to compile, so OpenGL stays as it is.
  cmake -S "$dir" -B "$cache/build/qtbase" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$cache/qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF \
    -DFEATURE_xml=OFF -DFEATURE_icu=OFF -DFEATURE_openssl=OFF -DINPUT_openssl=no \
    -DFEATURE_pkg_config=OFF -DFEATURE_zstd=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_androiddeployqt=OFF
  ninja -C "$cache/build/qtbase" -j"$jobs"
  ninja -C "$cache/build/qtbase" install
}

echo "Windows dependencies into $cache ($jobs jobs)"
part libsodium
part googletest
part icu
part qtbase
# The build trees are only needed while building.
rm -rf "$cache/build"
echo "Cache: $(du -sh "$cache" | cut -f1) in $cache"
cat "$cache"/*.done
