#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# Builds the Debian package from the tree into build-deb/ and checks it: the desktop entry, the
# metainfo and the copyright file as installed, and lintian on the .deb (no error, no warning).
# Usage: scripts/package.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-deb
"$root/scripts/install-packages.sh" run package

# Debian's hardening (all of it, with bind-now) and optimisation flags, as its packages get them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
BUILD_TYPE=None "$root/scripts/setup.sh" "$build" -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(echo "$build"/*.deb)

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
dpkg-deb -x "$deb" "$stage"
bash "$root/packaging/validate.sh" "$stage"/usr/share/applications/*.desktop "$stage"/usr/share/metainfo/*.xml
python3 "$root/packaging/check_copyright.py" "$stage"/usr/share/doc/*/copyright "$root"
lintian --fail-on error,warning "$deb"
echo "lintian: no error, no warning"
echo "package: $deb"
