# Debian's own source package of an exact version, unpacked: sourced by the scripts that build
# from it. apt runs with a source list and lists of its own, so the machine's sources and lists
# stay as they are; apt checks the downloaded files against the signed archive index.
# debian_source PACKAGE VERSION WORK_FOLDER: unpacks into WORK_FOLDER/src.
debian_source() {
  local package=$1 version=$2 work=$3
  mkdir -p "$work/lists/partial"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
    >"$work/sources.list"
  local apt_own=(-o Dir::Etc::SourceList="$work/sources.list" -o Dir::Etc::SourceParts="$work/none"
    -o Dir::State::Lists="$work/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
  apt-get "${apt_own[@]}" update -qq
  (cd "$work" && apt-get "${apt_own[@]}" source --download-only -qq "$package=$version" 2>&1 \
    | grep -v 'unsandboxed as root' || true)
  dpkg-source -q -x "$work/${package}_${version#*:}.dsc" "$work/src.partial" 2>&1 | grep -v -e 'signature' -e 'gpgv' || true
  mv "$work/src.partial" "$work/src"
}
