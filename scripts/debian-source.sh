# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# Debian's own source package of an exact version, unpacked: sourced by the scripts that build
# from it. The source comes from every suite in which the machine's apt finds the installed
# binaries of that version (the release, its updates, security), read with a source list and
# lists of its own, so the machine's sources and lists stay as they are; apt checks each file
# against the archive's signed index.
# debian_source PACKAGE VERSION WORK_FOLDER [KEEP_FOLDER]: unpacks into WORK_FOLDER/src, and keeps
# the source package's files as fetched (.dsc and tarballs) in KEEP_FOLDER when given. On failure,
# apt's or dpkg-source's own message is the last said.
debian_source() {
  local package=$1 version=$2 work=$3 keep=${4:-} binary binary_version site place suites=()
  while read -r binary binary_version; do
    while read -r site place; do
      suites+=("deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $site ${place%/*} ${place##*/}")
    done < <(apt-cache madison "$binary" | awk -F '|' -v v="$binary_version" '{ gsub(/ /, "", $2) }
      $2 == v { split($3, at, " "); print at[1], at[2] }')
  done < <(dpkg-query -W -f='${source:Package} ${source:Version} ${Package} ${Version}\n' |
    awk -v p="$package" -v v="$version" '$1 == p && $2 == v { print $3, $4 }')
  if ((${#suites[@]} == 0)); then
    echo "debian-source: apt knows no suite with $package $version: it must be installed, and apt-get update run" >&2
    return 1
  fi
  rm -rf "$work/lists" "$work/download" "$work/src.partial"
  mkdir -p "$work/lists/partial" "$work/download"
  printf '%s\n' "${suites[@]}" | sort -u >"$work/sources.list"
  # apt downloads as its own user where it can write.
  if [ "$(id -u)" = 0 ]; then chown _apt "$work/download"; fi
  local apt_own=(-o Dir::Etc::SourceList="$work/sources.list" -o Dir::Etc::SourceParts="$work/none"
    -o Dir::State::Lists="$work/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
  apt-get "${apt_own[@]}" update -qq --error-on=any || return
  (cd "$work/download" && apt-get "${apt_own[@]}" source --download-only -qq "$package=$version") || return
  # apt has checked every file against the signed index: dpkg-source need not look again.
  dpkg-source -q --no-check --no-copy -x "$work/download/${package}_${version#*:}.dsc" "$work/src.partial" || return
  mv "$work/src.partial" "$work/src"
  if [ -n "$keep" ]; then rm -rf "$keep" && mv "$work/download" "$keep"; fi
  rm -rf "$work/download" "$work/lists"
}
