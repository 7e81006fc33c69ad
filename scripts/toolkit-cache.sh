# Where the toolkit's cross builds are cached, outside the tree: sourced by the scripts that build
# them, build with them and test with them. TARGET is windows or web; the cache folder is named
# after the installed toolkit's version, whose tools serve as the host tools, and after the
# target's patches (scripts/toolkit-patches/TARGET/), so that a changed patch builds anew.
#   VEXLOR_WINDOWS_TOOLKIT, VEXLOR_WEB_TOOLKIT  another cache folder
toolkit_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
toolkit_patches_root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/toolkit-patches

toolkit_patches() {  # target: its patches, in the order they apply
  compgen -G "$toolkit_patches_root/$1/*.patch" | sort || true
}

# "-p" and the first 8 hex digits of the patches' hash, or nothing for a target without patches.
toolkit_patch_level() {  # target
  local patches
  mapfile -t patches < <(toolkit_patches "$1")
  ((${#patches[@]})) || return 0
  printf -- '-p%s' "$(cat "${patches[@]}" | sha256sum | cut -c1-8)"
}

toolkit_path() {  # target
  local own suffix
  case $1 in
    windows) own=${VEXLOR_WINDOWS_TOOLKIT:-} suffix=windows-x86_64 ;;
    web) own=${VEXLOR_WEB_TOOLKIT:-} suffix=wasm32 ;;
    *) echo "toolkit-cache: no target $1" >&2; return 2 ;;
  esac
  echo "${own:-/var/cache/vexlorfbdemo/qt6-base-${toolkit_version:-none}-$suffix$(toolkit_patch_level "$1")}"
}

# True when the cache holds a finished build for the installed toolkit version.
toolkit_ready() {  # target
  local stamp
  stamp="$(toolkit_path "$1")/vexlor-toolkit-version"
  [ -n "$toolkit_version" ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$toolkit_version" ]
}

# A build folder configured against another toolkit keeps that toolkit's paths in its CMake cache
# and would go on linking it: such a folder starts afresh. The folder remembers its toolkit.
toolkit_build_folder() {  # build folder, toolkit folder
  local stamp="$1/vexlor-toolkit"
  if [ -d "$1" ] && [ "$(cat "$stamp" 2>/dev/null)" != "$2" ]; then rm -rf "$1"; fi
  mkdir -p "$1"
  echo "$2" >"$stamp"
}
