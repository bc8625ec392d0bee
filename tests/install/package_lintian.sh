#!/usr/bin/env bash
# Builds the Debian package of the build folder with CPack and checks it as
# Debian does: lintian reports no error and no warning. The package carries
# its copyright, a changelog whose newest entry is this version, both manual
# pages and stripped programs, while the build folder keeps its own with
# their debugging information where its build type gives them any.
#   package_lintian.sh BUILD_DIR DEBUG_INFO   (DEBUG_INFO: yes or no)
set -euo pipefail
build=$(realpath "$1")
debug_info=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package: $*" >&2; exit 1; }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/*.deb)
version=$(dpkg-deb -f "$deb" Version)
package=$(dpkg-deb -f "$deb" Package)

contents=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
for path in ./usr/share/doc/$package/copyright ./usr/share/doc/$package/changelog.gz \
  ./usr/share/man/man1/morvantique.1.gz ./usr/share/man/man1/mvqcat.1.gz; do
  grep -qxF "$path" <<<"$contents" || fail "no $path in the package"
done
dpkg-deb -x "$deb" "$work/root"
newest=$(zcat "$work/root/usr/share/doc/$package/changelog.gz" | head -1)
[[ $newest == "$package ($version) "* ]] || fail "the newest changelog entry is not $version: $newest"
for program in bin/morvantique bin/mvqcat libexec/morvantique/mvqcat-render; do
  file "$work/root/usr/$program" | grep -q ', stripped' || fail "$program is not stripped in the package"
  if [[ $debug_info == yes ]]; then
    file "$build/$(cd "$build" && find . -name "$(basename "$program")" -type f -perm -u+x | head -1)" | grep -q 'with debug_info' ||
      fail "the build folder's $program lost its debugging information"
  fi
done

# Every tag at the levels Debian's archive cares about, shown in full.
if ! lintian --fail-on error,warning --display-level '>=warning' --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1; then
  cat "$work/lintian.log" >&2
  fail "lintian reports errors or warnings on $(basename "$deb")"
fi
cat "$work/lintian.log"
echo "package: passed"
