#!/usr/bin/env bash
# The two private headers of the toolkit's Wayland client that a window-frame plugin is built
# against, taken from Debian's own source package of the installed version (Debian ships no
# private headers for it), once: later runs find them in the cache. Neither needs a generated
# header beyond what the packages hold. Prints the cache folder (an include folder) on its last
# line.
#   VEXLOR_WAYLAND_HEADERS  the cache folder (default below)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/debian-source.sh"
read -r package version <<<"$(dpkg-query -W -f='${source:Package} ${source:Version}' qt6-wayland)"
# The machine's cache for root, as for the Windows toolkit; another user's own cache otherwise.
if [ "$(id -u)" = 0 ]; then base=/var/cache/vexlorfbdemo; else base=${XDG_CACHE_HOME:-$HOME/.cache}/vexlorfbdemo; fi
cache=${VEXLOR_WAYLAND_HEADERS:-$base/qtwayland-$version-headers}
headers=(qwaylandabstractdecoration_p.h qwaylanddecorationplugin_p.h)
private=$cache/QtWaylandClient/private
if [ "$(cat "$cache/vexlor-version" 2>/dev/null)" != "$version" ]; then
  echo "wayland-frame-headers: fetching $package $version source" >&2
  work=$(mktemp -d)
  chmod 755 "$work"  # apt downloads as its own user
  trap 'rm -rf "$work"' EXIT
  debian_source "$package" "$version" "$work" >&2
  rm -rf "$cache"
  mkdir -p "$private"
  for header in "${headers[@]}"; do cp "$work/src/src/client/$header" "$private/"; done
  echo "$version" >"$cache/vexlor-version"
fi
echo "$cache"
