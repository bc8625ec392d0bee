#!/usr/bin/env bash
# Installs the Debian package into a freshly made Debian 12 system (a
# debootstrap folder, entered with chroot) and starts the program there as a
# new user would: once with the working folder on the command line, then from
# its menu entry (gio launch, no folder, started in the home folder), which
# must open the folder used last and load its catalogue.
#   check_deb_on_fresh_debian.sh PACKAGE.deb [ROOTFS]
# Needs root, debootstrap and a reachable Debian mirror; takes a few minutes.
# ROOTFS is kept (default: a temporary folder that is removed at the end).
set -euo pipefail

deb=$(realpath "$1")
rootfs=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
[[ $(id -u) -eq 0 ]] || { echo "check: run as root (debootstrap and chroot)" >&2; exit 2; }
command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap

keep=yes
if [[ -z "$rootfs" ]]; then
  rootfs=$(mktemp -d /var/tmp/mvq-fresh-debian.XXXXXX)
  # The new system's root is read by its own users (apt's _apt, the tester).
  chmod 755 "$rootfs"
  keep=no
fi
mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
  # Never remove through a mount that is still in place (the host's /dev).
  if [[ $keep == no ]] && ! grep -q " $rootfs/" /proc/mounts; then
    rm -rf --one-file-system "$rootfs"
  fi
}
trap cleanup EXIT

if [[ ! -x "$rootfs/bin/bash" ]]; then
  echo "check: making a fresh Debian 12 in $rootfs"
  debootstrap --variant=minbase bookworm "$rootfs" http://deb.debian.org/debian >"$rootfs.debootstrap.log" 2>&1 ||
    { tail -20 "$rootfs.debootstrap.log" >&2; exit 1; }
  rm -f "$rootfs.debootstrap.log"
fi
for m in proc dev dev/pts; do
  if [[ $m == proc ]]; then mount -t proc proc "$rootfs/proc"; else mount --bind "/$m" "$rootfs/$m"; fi
  mounted+=("$rootfs/$m")
done
cp /etc/resolv.conf "$rootfs/etc/resolv.conf"
cat >"$rootfs/etc/apt/sources.list" <<'EOF'
deb http://deb.debian.org/debian bookworm main
deb http://deb.debian.org/debian bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
EOF
cp "$deb" "$rootfs/tmp/package.deb"
cp "$here/drive_under_xvfb.sh" "$here/xvfb_display.sh" "$rootfs/tmp/"

in_root() { chroot "$rootfs" /usr/bin/env DEBIAN_FRONTEND=noninteractive bash -c "$1"; }

echo "check: installing the package with its dependencies"
in_root 'apt-get update -qq && apt-get install -y -qq /tmp/package.deb >/tmp/install.log 2>&1' ||
  { tail -30 "$rootfs/tmp/install.log" >&2; exit 1; }
in_root 'morvantique --version && mvqcat --version'
test -f "$rootfs/usr/share/applications/example.morvantique.OfflineCatalogue.desktop"
# Only the tools that play the user: a display, key presses and a launcher.
in_root 'apt-get install -y -qq --no-install-recommends xvfb xdotool libglib2.0-bin procps >/dev/null'
in_root 'id tester >/dev/null 2>&1 || useradd -m tester'

cat >"$rootfs/tmp/menu_start.sh" <<'EOF'
#!/usr/bin/env bash
# The second start, as the desktop's menu makes it.
set -euo pipefail
cd "$HOME"
source /tmp/xvfb_display.sh
trap 'pkill -u "$(id -u)" morvantique 2>/dev/null || true; stop_display' EXIT
start_display "$(mktemp -d)"
rm -f "$HOME/catalogue/MVQCATLOG.TXT"
gio launch /usr/share/applications/example.morvantique.OfflineCatalogue.desktop
find_window() {
  for _ in $(seq 300); do
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [[ -n "$w" ]] && { echo "$w"; return 0; }
    sleep 0.1
  done
  return 1
}
start=$(find_window 'Start panel') || { echo "check: no start panel from the menu entry" >&2; exit 1; }
sleep 1
xdotool windowfocus --sync "$start" key Return
selection=$(find_window 'Selection panel') || { echo "check: no selection panel" >&2; exit 1; }
for _ in $(seq 100); do [[ -s "$HOME/catalogue/MVQCATLOG.TXT" ]] && break; sleep 0.1; done
test -s "$HOME/catalogue/MVQCATLOG.TXT" || { echo "check: the remembered folder was not loaded" >&2; exit 1; }
xdotool windowfocus --sync "$selection" key alt+f
sleep 0.3
xdotool key x
box=$(find_window '^Morvantique Offline Catalogue$') && xdotool windowfocus --sync "$box" key Return
for _ in $(seq 100); do pgrep -u "$(id -u)" -x morvantique >/dev/null || break; sleep 0.1; done
! pgrep -u "$(id -u)" -x morvantique >/dev/null || { echo "check: the program did not end after Exit" >&2; exit 1; }
echo "check: started from the menu entry on the last working folder"
EOF
chmod +x "$rootfs/tmp/menu_start.sh" "$rootfs/tmp/drive_under_xvfb.sh"

echo "check: first start with the folder on the command line"
in_root 'su - tester -c "rm -rf ~/catalogue ~/.config/morvantique && mvqcat sample --out ~/catalogue --items 300 --seed 5 >/dev/null &&
  /tmp/drive_under_xvfb.sh /usr/bin/morvantique ~/catalogue ~/shots --keep-home >/tmp/first-start.log 2>&1" ||
  { cat /tmp/first-start.log >&2; exit 1; }'
in_root 'su - tester -c "grep -qx LastWorkingFolder=\$HOME/catalogue ~/.config/morvantique/morvantique.conf"'
echo "check: second start from the menu entry"
in_root 'su - tester -c /tmp/menu_start.sh'
echo "check: the package installs on a fresh Debian 12 and starts from its menu entry"
