#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# The program on native Wayland: under a headless compositor (weston) with no X display, it
# chooses the toolkit's Wayland platform by itself and its login appears (the compositor's own
# listing says so; a screenshot goes under SCREENSHOT_FOLDER/wayland). Its window frames, drawn
# by the program's own plugin, offer only the buttons each window's definition has: close alone
# on the login, the main window and the new-task dialog, none on a progress dialog. The windows
# answer a maximise request with the size given. When the compositor goes away, the program ends
# with status 1 and one line on stderr.
# Usage: wayland_test.sh PATH_OF_THE_DEMO SCREENSHOT_FOLDER
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/route.sh"
app=${1:?path of the demo}
# Configure leaves the frame plugin out for a Wayland client its headers are not for (and says so).
[ -d "${VEXLOR_FRAME_PLUGINS:?}/wayland-decoration-client" ] ||
  { echo "wayland: skipped: the program's window-frame plugin was not built (see configure's note)"; exit 77; }
RW_SHOTS=${2:?screenshot folder}/wayland
rm -rf "$RW_SHOTS"
mkdir -p "$RW_SHOTS"

export XDG_RUNTIME_DIR="$RW_TMP/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=wayland-test
unset DISPLAY QT_QPA_PLATFORM
# --debug lets the test read the scene graph and take a screenshot; pixman gives it pixels.
rw_guard
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --socket="$WAYLAND_DISPLAY" \
  --idle-time=0 --debug >"$RW_TMP/weston.log" 2>&1 &
weston=$!
RW_PIDS+=("$weston")
rw_await_path "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || { cat "$RW_TMP/weston.log" >&2; rw_fail "weston did not start"; }
# The compositor's protocol dump: the scene is looked at again each time a client has said
# something (a window's appearing or redrawing is some of that), not at intervals.
protocol=$RW_TMP/protocol.log
: >"$protocol"
weston-debug proto >>"$protocol" 2>&1 &
RW_PIDS+=($!)

rw_launch "$app"
listing=
login_listed() {
  listing=$(timeout 5 weston-debug scene-graph 2>/dev/null || true)
  grep -q "top-level window '$RW_LOGIN' of com.vexlor.fbdemo" <<<"$listing" || rw_app_ended
}
rw_file_until "$protocol" login_listed || true
grep -q "top-level window '$RW_LOGIN' of com.vexlor.fbdemo" <<<"$listing" ||
  { cat "$RW_TMP/app.err" >&2; rw_fail "the login did not appear under weston"; }
shoot() { (cd "$RW_SHOTS" && timeout 10 weston-screenshooter >/dev/null 2>&1 && mv wayland-screenshot-*.png "$1.png"); }
place=$(grep -A1 "top-level window '$RW_LOGIN'" <<<"$listing" | sed -n 's/.*position: //p')

# "X1 Y1 X2 Y2" of the first of the program's windows in LISTING whose line matches PATTERN and
# not EXCLUDED.
view_of() {
  awk -v pattern="$2" -v excluded="${3:-^$}" '/top-level window .* of com.vexlor.fbdemo/ {
      mine = $0 ~ pattern && $0 !~ excluded; next }
    mine && /position:/ { gsub(/[(),>-]/, " "); print $2, $3, $4, $5; exit }' <<<"$1"
}
# What a frame's title bar shows in SHOT for a window at X1 Y1 X2: whether a title is drawn in its
# middle, then for each of the three button places, rightmost first (where the frame's own code
# puts them: the framebuttons helper), "button" when something is drawn there, "bar" when it holds
# the bar's own colour alone (taken above the title).
frame_shows() {
  local shot=$1 x1=$2 y1=$3 x2=$4 title bar bx by bw bh
  colours() { convert "$shot" -crop "$1" +repage -format %k info:; }
  colour() { convert "$shot" -crop "$1" +repage -format '%[pixel:p{0,0}]' info:; }
  title=no
  (($(colours "40x16+$(((x1 + x2) / 2 - 20))+$((y1 + 7))") > 1)) && title=yes
  bar=$(colour "1x1+$(((x1 + x2) / 2))+$((y1 + 2))")
  printf 'title %s:' "$title"
  while read -r bx by bw bh; do
    place="${bw}x$bh+$((x1 + bx))+$((y1 + by))"
    if [ "$(colours "$place")" = 1 ] && [ "$(colour "$place")" = "$bar" ]; then printf ' bar'; else printf ' button'; fi
  done < <("${VEXLOR_FRAMEBUTTONS:?path of the framebuttons helper}" $((x2 - x1)) "$title_height")
}
# The title bar's height, from the login's frame around its client area of known size (borders
# alike on the left, the right and the bottom).
read -r lx1 ly1 lx2 ly2 <<<"$(view_of "$listing" "PID $RW_APP,")"
read -r login_w login_h <<<"${RW_SIZE[$RW_LOGIN]}"
title_height=$((ly2 - ly1 - login_h - (lx2 - lx1 - login_w) / 2))
# The compositor lists the login before it may have drawn it: shot again after each thing a
# client says, until the frame is as expected or the deadline.
login_frame_drawn() {
  shoot login || rw_fail "no screenshot from weston"
  login_frame=$(frame_shows "$RW_SHOTS/login.png" $(view_of "$listing" "PID $RW_APP,"))
  [ "$login_frame" = "title yes: button bar bar" ]
}
rw_file_until "$protocol" login_frame_drawn || true
rw_expect_eq "$login_frame" "title yes: button bar bar" "the demo's login frame"

# A helper shows each framed window (with the program's frame plugin from the build tree) and waits
# while the test looks at its frame; then it asks for the maximised state and the normal one
# again. Each window fills what the compositor gives and is its own size again afterwards.
expected=("title yes: button bar bar" "title yes: button bar bar" "title yes: button bar bar" "title yes: bar bar bar")
views=()
mkdir "$RW_TMP/frames"
VEXLOR_FRAME_SHOTS="$RW_TMP/frames" QT_WAYLAND_DECORATION=vexlor-frame QT_PLUGIN_PATH="${VEXLOR_FRAME_PLUGINS:?}" \
  timeout 60 "${VEXLOR_MAXIMISE:?path of the maximise helper}" >"$RW_TMP/maximise.out" 2>"$RW_TMP/maximise.err" &
helper=$!
for i in "${!expected[@]}"; do
  rw_await_path "$RW_TMP/frames/$i.shown" || rw_fail "the helper's window $i did not appear ($(tr "\n" "|" <"$RW_TMP/maximise.err"))"
  listing=$(timeout 5 weston-debug scene-graph 2>/dev/null || true)
  shoot "frame-$i" || rw_fail "no screenshot from weston"
  views[i]=$(view_of "$listing" "PID" "PID $RW_APP,")
  # Released once shot (the helper holds a progress dialog's timer meanwhile).
  rm "$RW_TMP/frames/$i.shown"
done
for i in "${!expected[@]}"; do
  rw_expect_eq "$(frame_shows "$RW_SHOTS/frame-$i.png" ${views[i]})" "${expected[$i]}" "frame of the helper's window $i"
done
status=0
wait "$helper" || status=$?
cat "$RW_TMP/maximise.out"
rw_expect_eq "$status" 0 "maximise helper's status ($(tr "\n" "|" <"$RW_TMP/maximise.err"))"
rw_expect_eq "$(wc -l <"$RW_TMP/maximise.out")" 4 "windows maximised and back"
while read -r line; do
  [[ $line =~ :\ ([0-9]+x[0-9]+),\ maximised\ yes\ ([0-9]+x[0-9]+),\ back\ ([0-9]+x[0-9]+)$ ]] ||
    rw_fail "not maximised: $line"
  [ "${BASH_REMATCH[2]}" != "${BASH_REMATCH[1]}" ] || rw_fail "kept its size when maximised: $line"
  rw_expect_eq "${BASH_REMATCH[3]}" "${BASH_REMATCH[1]}" "size after the normal state again"
done <"$RW_TMP/maximise.out"

kill "$weston"
rw_wait_exit
rw_expect_eq "$RW_STATUS" 1 "exit status when the compositor went away"
rw_expect_eq "$(wc -l <"$RW_TMP/app.err")" 1 "lines on stderr when the compositor went away ($(tr "\n" "|" <"$RW_TMP/app.err"))"
echo "wayland: login shown by weston at $place; compositor gone: status 1, '$(cat "$RW_TMP/app.err")'"
