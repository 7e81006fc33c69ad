#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# Keeps in a toolkit's cache what its licence asks to pass on with a program linked against it,
# and what the program's third-party notice is made from: Debian's source package as fetched
# (.dsc and tarballs), the target's patches, the configure options, and the source's attribution
# files with the licence files they name. scripts/toolkit.sh keeps them from its own build; for a
# cache built before, this fetches the source once more (a minute). Prints the folder.
# Usage: scripts/toolkit-source.sh windows|web [WORK_FOLDER]
#   WORK_FOLDER  toolkit.sh's own, with the source it unpacked (src/) and fetched (package/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/toolkit-cache.sh"
source "$root/scripts/debian-source.sh"
target=${1:?windows or web}
work=${2:-}

kept=$(toolkit_source_path "$target")
if [ -f "$kept/complete" ]; then
  echo "$kept"
  exit 0
fi

# Another build may read the cache meanwhile: the folder appears whole or not at all.
partial=$kept.partial.$$
trap 'rm -rf "$partial" "${fetched:-}"' EXIT
rm -rf "$partial"
mkdir -p "$partial/patches"
if [ -z "$work" ] || [ ! -d "$work/package" ] || [ ! -d "$work/src" ]; then
  echo "toolkit-source: fetching qt6-base $toolkit_version source for $target" >&2
  fetched=$(mktemp -d)
  chmod 755 "$fetched"  # apt fetches as its own user
  debian_source qt6-base "$toolkit_version" "$fetched" "$fetched/package" >&2
  work=$fetched
fi
cp "$work"/package/*.dsc "$work"/package/*.tar.* "$partial/"
while read -r patch; do
  [ -z "$patch" ] || cp "$patch" "$partial/patches/"
done < <(toolkit_patches "$target")
if [ -f "$work/configure-options.txt" ]; then
  cp "$work/configure-options.txt" "$partial/"
else
  toolkit_configure_options "$target" >"$partial/configure-options.txt"
fi
python3 "$root/packaging/shipping/notices.py" collect "$work/src" "$partial/attribution"
touch "$partial/complete"
rm -rf "$kept"
mv -T "$partial" "$kept"
echo "$kept"
