#!/usr/bin/env bash
# Builds the Debian package from the source package (debian/) as a packager
# does, on a freshly made minimal Debian 12: the build dependencies that
# debian/control names (apt-get build-dep), then dpkg-buildpackage -us -uc -b
# as an ordinary user, which builds with Debian's hardening flags and runs
# the tests through dh_auto_test; then lintian on the package, which must
# report no error, no warning and no hardening remark. The repository's
# committed HEAD is built; the packages and the logs are copied into OUTDIR.
#   build_deb_on_fresh_debian.sh OUTDIR [ROOTFS]
# Needs root, debootstrap and the Debian mirror that apt here uses. ROOTFS is
# kept (default: a temporary folder removed at the end).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/fresh_debian.sh
source "$here/fresh_debian.sh"
fresh_debian_private_mounts "$@"
out=$(realpath -m "$1")
mkdir -p "$out"
repo=$(git -C "$here/.." rev-parse --show-toplevel)

started=$SECONDS
fresh_debian_root "${2:-}"
fresh_debian_make
fresh_debian_enter
made=$SECONDS

in_root 'id builder >/dev/null 2>&1 || useradd -m builder'
rm -rf "$fresh_root/home/builder/morvantique"
git clone -q --no-hardlinks "$repo" "$fresh_root/home/builder/morvantique"
echo "build: $(git -C "$fresh_root/home/builder/morvantique" log -1 --format='%h %s')"
in_root 'chown -R builder: /home/builder/morvantique'

echo "build: installing the build dependencies of debian/control"
in_root 'apt-get update -qq && apt-get install -y -qq --no-install-recommends build-essential dpkg-dev &&
  cd /home/builder/morvantique && apt-get build-dep -y -qq ./' >"$out/build-deps.log" 2>&1 ||
  { tail -30 "$out/build-deps.log" >&2; exit 1; }
deps=$SECONDS

echo "build: dpkg-buildpackage -us -uc -b"
status=0
in_root 'su builder -c "cd ~/morvantique && DEB_BUILD_OPTIONS=parallel=$(nproc) dpkg-buildpackage -us -uc -b"' \
  >"$out/dpkg-buildpackage.log" 2>&1 || status=$?
built=$SECONDS
cp "$fresh_root"/home/builder/morvantique_* "$out/" 2>/dev/null || true
cp "$fresh_root"/home/builder/morvantique-dbgsym_* "$out/" 2>/dev/null || true
if ((status)); then
  tail -40 "$out/dpkg-buildpackage.log" >&2
  echo "build: dpkg-buildpackage failed (exit $status); whole output in $out/dpkg-buildpackage.log" >&2
  exit 1
fi
grep -E '^(Start|Total Test time|[0-9]+% tests passed)|tests? (failed|passed)|Skipped|\*\*\*' "$out/dpkg-buildpackage.log" | tail -15 || true

echo "build: lintian on the package"
in_root 'apt-get install -y -qq --no-install-recommends lintian >/dev/null'
if ! in_root 'lintian --fail-on error,warning --display-level ">=info" --tag-display-limit 0 /home/builder/morvantique_*.deb' \
  >"$out/lintian.log" 2>&1; then
  cat "$out/lintian.log" >&2
  echo "build: lintian reports errors or warnings" >&2
  exit 1
fi
cat "$out/lintian.log"
if grep -q 'hardening-' "$out/lintian.log"; then
  echo "build: lintian finds the programs built without Debian's hardening" >&2
  exit 1
fi
echo "build: the fresh system took $((made - started)) s, the build dependencies $((deps - made)) s," \
  "dpkg-buildpackage $((built - deps)) s"
echo "build: the package builds on a fresh Debian 12 and lintian passes it: $(cd "$out" && ls ./*.deb)"
