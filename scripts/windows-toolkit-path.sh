# Where the Windows build of the toolkit is cached, outside the tree: sourced by the scripts that
# build it, build with it and test with it.
windows_toolkit_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)

windows_toolkit_path() {
  echo "${VEXLOR_WINDOWS_TOOLKIT:-/var/cache/vexlorfbdemo/qt6-base-${windows_toolkit_version:-none}-windows-x86_64}"
}

# True when the cache holds a finished build for the installed toolkit version.
windows_toolkit_ready() {
  local stamp
  stamp="$(windows_toolkit_path)/vexlor-toolkit-version"
  [ -n "$windows_toolkit_version" ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$windows_toolkit_version" ]
}
