#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# Installs the .deb on a Debian 12 that never built the project (a debootstrap chroot, made once
# in CHROOT_DIR and copied for each check), starts the program from its desktop entry, removes
# the package and checks that nothing of it is left. Needs root and Debian's archive.
# Usage: scripts/check-package-install.sh PACKAGE.deb [CHROOT_DIR]   (default /var/tmp/vexlor-chroot)
set -euo pipefail
deb=$(realpath "${1:?the .deb}")
base=${2:-/var/tmp/vexlor-chroot}/base
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-packages.sh" package

if [ ! -x "$base/usr/bin/apt-get" ]; then
  debootstrap bookworm "$base" http://deb.debian.org/debian >/dev/null
  printf '%s\n' "deb http://deb.debian.org/debian bookworm main" \
    "deb http://deb.debian.org/debian bookworm-updates main" \
    "deb http://deb.debian.org/debian-security bookworm-security main" >"$base/etc/apt/sources.list"
fi
box=$(mktemp -d "${base%/base}/check.XXXXXX")
cp -a "$base/." "$box"
cleanup() { umount "$box/proc" 2>/dev/null || true; rm -rf "$box"; }
trap cleanup EXIT
mount -t proc proc "$box/proc"
in_box() { chroot "$box" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root DEBIAN_FRONTEND=noninteractive "$@"; }
# Paths outside what apt and the logs churn, to compare before and after.
listing() {
  in_box find / -xdev \( -path /proc -o -path /tmp -o -path /var/cache -o -path /var/lib/apt -o \
    -path /var/lib/dpkg -o -path /var/log -o -path /dev -o -path /run \) -prune -o -print | sort
}

in_box apt-get update -qq
cp "$deb" "$box/tmp/"
in_box apt-get install -y -q "/tmp/$(basename "$deb")" | grep -E 'newly installed|After this operation'
package=$(dpkg-deb -f "$deb" Package)
in_box dpkg -L "$package" | sort >"$box/tmp/files"
listing >"$box/tmp/installed"

desktop=$(grep -m1 '^/usr/share/applications/.*\.desktop$' "$box/tmp/files")
command=$(sed -n 's/^Exec=//p' "$box$desktop")
in_box sh -c "command -v ${command%% *}" >/dev/null || { echo "FAIL: Exec=$command is not on PATH"; exit 1; }
! in_box ldd "$(in_box sh -c "command -v ${command%% *}")" | grep 'not found' || { echo "FAIL: missing libraries"; exit 1; }
# Started as the menu would; offscreen, so no display is needed. Still running after 3 s: it came up.
in_box sh -c "QT_QPA_PLATFORM=offscreen timeout 3 $command" && status=0 || status=$?
[ "$status" = 124 ] || { echo "FAIL: $command ended with status $status within 3 s"; exit 1; }
echo "started from $desktop (Exec=$command): running after 3 s"

in_box apt-get purge -y -q "$package" >/dev/null
listing >"$box/tmp/removed"
# Removing takes away exactly the package's own paths: nothing of it stays, and nothing appears
# (neither from removing nor from having run the program; /tmp aside).
appeared=$(comm -13 "$box/tmp/installed" "$box/tmp/removed")
[ -z "$appeared" ] || { echo "FAIL: left behind:"; echo "$appeared"; exit 1; }
gone=$(comm -23 "$box/tmp/installed" "$box/tmp/removed")
stray=$(comm -23 <(echo "$gone") "$box/tmp/files")
[ -z "$stray" ] || { echo "FAIL: removing took away paths not its own:"; echo "$stray"; exit 1; }
kept=$(comm -12 "$box/tmp/files" "$box/tmp/removed" | while read -r path; do [ -d "$box$path" ] || echo "$path"; done)
[ -z "$kept" ] || { echo "FAIL: still there after removing:"; echo "$kept"; exit 1; }
echo "removed: its $(echo "$gone" | grep -c .) paths gone, nothing else changed"
