#!/usr/bin/env bash
# Installs the Debian package into a freshly made Debian 12 system (a
# debootstrap folder, entered with chroot) and starts the program there as a
# new user would: once with the working folder on the command line, then from
# its menu entry (gio launch, no folder, started in the home folder), which
# must open the folder used last and load its catalogue.
#   check_deb_on_fresh_debian.sh PACKAGE.deb [ROOTFS]
# Needs root, debootstrap and the Debian mirror that apt here uses; takes a
# few minutes. ROOTFS is kept (default: a temporary folder removed at the end).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/fresh_debian.sh
source "$here/fresh_debian.sh"
fresh_debian_private_mounts "$@"
deb=$(realpath "$1")
desktop_entry=$(dpkg-deb -c "$deb" | awk '{ print $NF }' | grep -m1 '^\./usr/share/applications/.*\.desktop$' | cut -c2-) ||
  { echo "check: the package has no menu entry" >&2; exit 1; }
fresh_debian_root "${2:-}"
fresh_debian_make
fresh_debian_enter
rootfs=$fresh_root
cp "$deb" "$rootfs/tmp/package.deb"
cp "$here/drive_under_xvfb.sh" "$here/xvfb_display.sh" "$rootfs/tmp/"

echo "check: installing the package with its dependencies"
in_root 'apt-get update -qq && apt-get install -y -qq /tmp/package.deb >/tmp/install.log 2>&1' ||
  { tail -30 "$rootfs/tmp/install.log" >&2; exit 1; }
in_root 'morvantique --version && mvqcat --version'
test -f "$rootfs$desktop_entry"
# Only the tools that play the user and the desktop: a display with a window
# manager, key presses and a launcher.
in_root 'apt-get install -y -qq --no-install-recommends xvfb xauth openbox wmctrl xdotool libglib2.0-bin >/dev/null'
in_root 'id tester >/dev/null 2>&1 || useradd -m tester'

# The second start, as the desktop's menu makes it. The launcher hands the
# program over and ends, so the program is known by the process id that its
# window gives on this private display, and only that process is ended.
{
  echo '#!/usr/bin/env bash'
  echo "desktop_entry=$desktop_entry"
  cat <<'EOF'
set -euo pipefail
cd "$HOME"
source /tmp/xvfb_display.sh
app_pid=""
trap '[[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null; stop_display' EXIT
start_display "$(mktemp -d)"
rm -f "$HOME/catalogue/MVQCATLOG.TXT"
gio launch "$desktop_entry"
find_window() {
  for _ in $(seq 300); do
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [[ -n "$w" ]] && { echo "$w"; return 0; }
    sleep 0.1
  done
  return 1
}
start=$(find_window 'Start panel') || { echo "check: no start panel from the menu entry" >&2; exit 1; }
app_pid=$(xdotool getwindowpid "$start") || { echo "check: the start panel names no process" >&2; exit 1; }
sleep 1
xdotool windowfocus --sync "$start" key Return
selection=$(find_window 'Selection panel') || { echo "check: no selection panel" >&2; exit 1; }
for _ in $(seq 100); do [[ -s "$HOME/catalogue/MVQCATLOG.TXT" ]] && break; sleep 0.1; done
test -s "$HOME/catalogue/MVQCATLOG.TXT" || { echo "check: the remembered folder was not loaded" >&2; exit 1; }
xdotool windowfocus --sync "$selection" key alt+f
sleep 0.3
xdotool key x
box=$(find_window '^Morvantique Offline Catalogue$') && xdotool windowfocus --sync "$box" key Return
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$app_pid" 2>/dev/null || { echo "check: the program did not end after Exit" >&2; exit 1; }
app_pid=""
echo "check: started from the menu entry on the last working folder"
EOF
} >"$rootfs/tmp/menu_start.sh"
chmod +x "$rootfs/tmp/menu_start.sh" "$rootfs/tmp/drive_under_xvfb.sh"

echo "check: first start with the folder on the command line"
in_root 'su - tester -c "rm -rf ~/catalogue ~/.config/morvantique && mvqcat sample --out ~/catalogue --items 300 --seed 5 >/dev/null &&
  /tmp/drive_under_xvfb.sh /usr/bin/morvantique ~/catalogue ~/shots --keep-home >/tmp/first-start.log 2>&1" ||
  { cat /tmp/first-start.log >&2; exit 1; }'
in_root 'su - tester -c "grep -qx LastWorkingFolder=\$HOME/catalogue ~/.config/morvantique/morvantique.conf"'
echo "check: second start from the menu entry"
in_root 'su - tester -c /tmp/menu_start.sh'
echo "check: the package installs on a fresh Debian 12 and starts from its menu entry"
