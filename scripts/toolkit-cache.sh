# Where the toolkit's cross builds are cached, outside the tree: sourced by the scripts that build
# them, build with them and test with them. TARGET is windows or web; the cache folder is named
# after the installed toolkit's version, whose tools serve as the host tools.
#   VEXLOR_WINDOWS_TOOLKIT, VEXLOR_WEB_TOOLKIT  another cache folder
toolkit_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)

toolkit_path() {  # target
  local own suffix
  case $1 in
    windows) own=${VEXLOR_WINDOWS_TOOLKIT:-} suffix=windows-x86_64 ;;
    web) own=${VEXLOR_WEB_TOOLKIT:-} suffix=wasm32 ;;
    *) echo "toolkit-cache: no target $1" >&2; return 2 ;;
  esac
  echo "${own:-/var/cache/vexlorfbdemo/qt6-base-${toolkit_version:-none}-$suffix}"
}

# True when the cache holds a finished build for the installed toolkit version.
toolkit_ready() {  # target
  local stamp
  stamp="$(toolkit_path "$1")/vexlor-toolkit-version"
  [ -n "$toolkit_version" ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$toolkit_version" ]
}
