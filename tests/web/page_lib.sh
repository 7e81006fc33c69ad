# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# What the tests of the page share (sourced after realwindow/lib.sh and route.sh): the walkers'
# node modules, and the route as JSON for them.

# The page and the tools to walk it are there: node, npm and the browser (Chromium unless named).
web_require() {  # page folder [browser]
  [ -f "$1/index.html" ] || rw_fail "no page at $1 (scripts/web.sh makes it)"
  local tool
  for tool in node npm "${2:-${VEXLOR_CHROMIUM:-/usr/bin/chromium}}"; do
    command -v "$tool" >/dev/null || rw_fail "no $tool: install scripts/packages-web-test.txt"
  done
}

# The walker and its node modules in the build folder, installed from the lock file once: the
# same lock again fetches nothing.
web_walker() {
  local here dir
  here=$(dirname "$0") dir=${VEXLOR_BUILD_DIR:?build folder}/tests/web
  mkdir -p "$dir"
  cp "$here"/*.mjs "$here/package.json" "$here/package-lock.json" "$dir/"
  if ! cmp -s "$here/package-lock.json" "$dir/node_modules/.installed-from.json"; then
    (cd "$dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund >"$RW_TMP/npm.log" 2>&1) || { cat "$RW_TMP/npm.log" >&2; rw_fail "npm ci failed in $dir"; }
    cp "$here/package-lock.json" "$dir/node_modules/.installed-from.json"
  fi
  echo "$dir"
}

# The route (route.sh) as JSON for the walker.
json_string() { local s=${1//\\/\\\\}; printf '"%s"' "${s//\"/\\\"}"; }
route_json() {
  local key line sep=
  printf '{"login":%s,"main":%s,"box":%s,"point":{' "$(json_string "$RW_LOGIN")" "$(json_string "$RW_MAIN")" "$(json_string "$RW_BOX")"
  for key in "${!RW_POINT[@]}"; do
    printf '%s%s:[%s]' "$sep" "$(json_string "$key")" "${RW_POINT[$key]/ /,}"
    sep=,
  done
  printf '},"size":{'
  sep=
  for key in "${!RW_SIZE[@]}"; do
    printf '%s%s:[%s]' "$sep" "$(json_string "$key")" "${RW_SIZE[$key]/ /,}"
    sep=,
  done
  printf '},"route":['
  sep=
  for line in "${RW_ROUTE[@]}"; do
    printf '%s%s' "$sep" "$(json_string "$line")"
    sep=,
  done
  printf ']}\n'
}
