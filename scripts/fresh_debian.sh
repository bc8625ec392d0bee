# shellcheck shell=bash
# A fresh, minimal Debian 12 for the checks that meet the project as a new
# machine does; sourced by the *_on_fresh_debian.sh scripts, not run.
#   fresh_debian_private_mounts ARGS   runs the calling script again in a mount
#                                      namespace of its own (call it first)
#   fresh_debian_root [ROOTFS]         sets fresh_root: ROOTFS (kept), or a
#                                      temporary folder removed at the end
#   fresh_debian_make                  debootstrap --variant=minbase bookworm
#                                      from this machine's own package source
#                                      (skipped when fresh_root holds a system)
#   fresh_debian_enter                 mounts /proc, /sys, /dev, /dev/pts and
#                                      /dev/shm, the machine's apt sources and
#                                      name servers; all undone at the end
#   in_root COMMAND                    runs COMMAND with bash inside, as root,
#                                      with a clean environment
# Needs root, debootstrap and the Debian mirror that apt here uses.

fresh_root=""
fresh_keep=yes
fresh_mounted=()

fresh_debian_private_mounts() {
  [[ $(id -u) -eq 0 ]] || { echo "fresh: run as root (debootstrap, mount and chroot)" >&2; exit 2; }
  # The mounts live in this namespace only, so they are gone when the script
  # ends, however it ends (an error, Ctrl+C, kill -9): nothing stays mounted
  # into a folder that a later rm -rf could reach through.
  if [[ -z ${MVQ_FRESH_NAMESPACE:-} ]]; then
    MVQ_FRESH_NAMESPACE=1 exec unshare --mount --propagation private -- bash "$(realpath "$0")" "$@"
  fi
}

fresh_debian_cleanup() {
  local i
  for ((i = ${#fresh_mounted[@]} - 1; i >= 0; i--)); do umount -l "${fresh_mounted[i]}" 2>/dev/null || true; done
  # Never remove through a mount that is still in place (the host's /dev).
  if [[ $fresh_keep == no && -n $fresh_root ]] && ! grep -q " $fresh_root/" /proc/mounts; then
    rm -rf --one-file-system "$fresh_root"
  fi
}

fresh_debian_root() {
  fresh_root=${1:-}
  if [[ -z $fresh_root ]]; then
    fresh_root=$(mktemp -d /var/tmp/mvq-fresh-debian.XXXXXX)
    # The new system's root is read by its own users (apt's _apt, a tester).
    chmod 755 "$fresh_root"
    fresh_keep=no
  fi
  fresh_root=$(realpath "$fresh_root")
  trap fresh_debian_cleanup EXIT
}

# The apt sources of this machine that serve bookworm, its updates or its
# security fixes, for the new system as they are: deb822 paragraphs
# (sources.list.d/*.sources) and one-line entries (sources.list, *.list).
fresh_debian_sources_deb822() {
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f $f ]] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         function field(name,  v) { v = $0; if (!sub("^(.*\n)?" name ":[ \t]*", "", v)) return ""; sub(/\n.*/, "", v); return v }
         field("Types") ~ /(^| )deb( |$)/ && field("Suites") ~ /(^| )bookworm(-updates|-security)?( |$)/ {
           # Binary packages only: the checks build from the clone, not from Debian source packages.
           sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb"); sub(/^\n/, ""); print
         }' "$f"
  done
}
fresh_debian_sources_lines() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $f ]] || continue
    grep -E '^deb[[:space:]]+([[][^]]*[]][[:space:]]+)?[a-z]+:.*[[:space:]]bookworm(-updates|-security)?[[:space:]]' "$f" || true
  done
}

# The first address that serves bookworm itself, for debootstrap.
fresh_debian_mirror() {
  {
    fresh_debian_sources_deb822 | awk 'BEGIN { RS = "" }
      { suites = $0; sub(/^(.*\n)?Suites:[ \t]*/, "", suites); sub(/\n.*/, "", suites) }
      suites ~ /(^| )bookworm( |$)/ { uris = $0; sub(/^(.*\n)?URIs:[ \t]*/, "", uris); sub(/[ \t\n].*/, "", uris); print uris }'
    fresh_debian_sources_lines | awk '$0 ~ /[ \t]bookworm[ \t]/ { for (i = 2; i <= NF; i++) if ($i ~ /:\/\//) { print $i; break } }'
  } | head -1
}

fresh_debian_make() {
  [[ -x $fresh_root/bin/bash ]] && return 0
  local mirror log
  mirror=$(fresh_debian_mirror)
  [[ -n $mirror ]] || { echo "fresh: no apt source of this machine serves bookworm" >&2; exit 2; }
  command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap
  log=$(mktemp /var/tmp/mvq-debootstrap.XXXXXX.log)
  echo "fresh: making a minimal Debian 12 in $fresh_root from $mirror"
  debootstrap --variant=minbase bookworm "$fresh_root" "$mirror" >"$log" 2>&1 ||
    { tail -20 "$log" >&2; exit 1; }
  rm -f "$log"
}

fresh_debian_enter() {
  local m
  # /dev/shm as a tmpfs of its own: Qt's X11 shared memory and Xvfb use it.
  for m in proc sys dev dev/pts dev/shm; do
    case $m in
      proc) mount -t proc proc "$fresh_root/proc" ;;
      sys) mount -t sysfs sysfs "$fresh_root/sys" ;;
      dev/shm) mount -t tmpfs -o mode=1777,nosuid,nodev shm "$fresh_root/dev/shm" ;;
      *) mount --bind "/$m" "$fresh_root/$m" ;;
    esac
    fresh_mounted+=("$fresh_root/$m")
  done
  cp /etc/resolv.conf "$fresh_root/etc/resolv.conf"
  fresh_debian_sources_lines >"$fresh_root/etc/apt/sources.list"
  fresh_debian_sources_deb822 >"$fresh_root/etc/apt/sources.list.d/host.sources"
}

in_root() {
  chroot "$fresh_root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 TERM=dumb DEBIAN_FRONTEND=noninteractive bash -c "$1"
}
