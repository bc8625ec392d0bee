#!/usr/bin/env bash
# Runs the project's CI (.ci/run: the set-up, the build and every test) on a
# freshly made minimal Debian 12 with nothing else installed, as a new
# developer's or CI's machine meets it: a package the set-up forgets to
# install fails here. The repository's committed HEAD is cloned into the new
# system; changes not committed are not part of the run.
#   ci_on_fresh_debian.sh [ROOTFS]
# Needs root, debootstrap and the Debian mirror that apt here uses; takes as
# long as a build from nothing plus the tests. ROOTFS is kept (default: a
# temporary folder removed at the end); a ROOTFS that already holds a system
# is used as it is, so only a new one proves a fresh machine. The run's whole
# output is kept in ci-on-fresh-debian.log in the current folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/fresh_debian.sh
source "$here/fresh_debian.sh"
fresh_debian_private_mounts "$@"
log=$PWD/ci-on-fresh-debian.log
repo=$(git -C "$here/.." rev-parse --show-toplevel)

started=$SECONDS
fresh_debian_root "${1:-}"
fresh_debian_make
fresh_debian_enter
made=$SECONDS

clone=/build/morvantique
rm -rf "${fresh_root:?}$clone"
mkdir -p "$fresh_root/build"
git clone -q --no-hardlinks "$repo" "$fresh_root$clone"
echo "ci: running .ci/run on $(git -C "$fresh_root$clone" log -1 --format='%h %s')"
status=0
in_root "cd $clone && CI=true bash .ci/run" >"$log" 2>&1 || status=$?
tail -25 "$log"
echo "ci: the fresh system took $((made - started)) s, .ci/run $((SECONDS - made)) s; whole output in $log"
if ((status)); then
  echo "ci: .ci/run failed on a fresh Debian 12 (exit $status)" >&2
  exit 1
fi
echo "ci: .ci/run passed on a fresh Debian 12"
