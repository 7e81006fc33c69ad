# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# Shared by the scaling tests on Linux and under Wine (sourced after lib.sh): the windows of a
# demo walk checked as they appear, and their sizes at the scale factor RW_SCALE.

# From now on every window the walk waits for must lie inside the screen, and passes the check
# named by SC_WINDOW_CHECK (called with its id and caption) if set; each is noted with its size.
sc_check_windows() {
  read -r _ _ sc_screen_w sc_screen_h < <(rw_geometry root)
  eval "rw_wait_window_unchecked() $(declare -f rw_wait_window | tail -n +2)"
  rw_wait_window() {
    local id x y w h
    id=$(rw_wait_window_unchecked "$1")
    read -r x y w h < <(rw_geometry "$id")
    ((x >= 0 && y >= 0 && x + w <= sc_screen_w && y + h <= sc_screen_h)) ||
      rw_fail "window '$1' ${w}x$h+$x+$y is not inside the ${sc_screen_w}x$sc_screen_h screen at factor $RW_SCALE"
    [ -z "${SC_WINDOW_CHECK:-}" ] || "$SC_WINDOW_CHECK" "$id" "$1"
    echo "$1|${w}x$h|+$x+$y" >>"$RW_TMP/windows"
    echo "$id"
  }
}

# The demo's windows noted so far came out at their client sizes (the route's) times RW_SCALE;
# the list of them is printed.
sc_expect_sizes() {  # what the run was
  local caption size width height
  for caption in "$RW_LOGIN" "$RW_MAIN" "$RW_TASK" "$RW_PREVIEW"; do
    read -r width height <<<"${RW_SIZE[$caption]}"
    size=$(awk -F'|' -v c="$caption" '$1 == c { print $2; exit }' "$RW_TMP/windows")
    rw_expect_eq "$size" "$(rw_scaled "$width")x$(rw_scaled "$height")" "'$caption' $1, $width x $height at $RW_SCALE"
  done
  echo "$1 runs at $RW_SCALE; $(wc -l <"$RW_TMP/windows") windows on the screen:"
  sed 's/^/  /; s/|/ /g' "$RW_TMP/windows"
}
