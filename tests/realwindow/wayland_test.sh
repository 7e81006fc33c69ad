#!/usr/bin/env bash
# The program on native Wayland: under a headless compositor (weston) with no X display, it
# chooses the toolkit's Wayland platform by itself and its login appears (the compositor's own
# listing says so; a screenshot goes under SCREENSHOT_FOLDER/wayland). Its window frames, drawn
# by the program's own plugin, offer only the buttons each window's definition has: close alone
# on the login, the main window and the new-task dialog, none on a progress dialog. The windows
# answer a maximise request with the size given. When the compositor goes away, the program ends
# with status 1 and one line on stderr.
# Usage: wayland_test.sh PATH_OF_THE_DEMO SCREENSHOT_FOLDER
source "$(dirname "$0")/lib.sh"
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
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --socket="$WAYLAND_DISPLAY" \
  --idle-time=0 --debug >"$RW_TMP/weston.log" 2>&1 &
weston=$!
RW_PIDS+=("$weston")
for ((i = 0; i < RW_DEADLINE * 10; i++)); do
  [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || { cat "$RW_TMP/weston.log" >&2; rw_fail "weston did not start"; }

rw_launch "$app"
listing=
for ((i = 0; i < RW_DEADLINE * 10; i++)); do
  listing=$(timeout 5 weston-debug scene-graph 2>/dev/null || true)
  grep -q "top-level window '登录' of com.vexlor.fbdemo" <<<"$listing" && break
  kill -0 "$RW_APP" 2>/dev/null || break
  sleep 0.1
done
grep -q "top-level window '登录' of com.vexlor.fbdemo" <<<"$listing" ||
  { cat "$RW_TMP/app.err" >&2; rw_fail "the login did not appear under weston"; }
shoot() { (cd "$RW_SHOTS" && timeout 10 weston-screenshooter >/dev/null 2>&1 && mv wayland-screenshot-*.png "$1.png"); }
shoot login || rw_fail "no screenshot from weston"
place=$(grep -A1 "top-level window '登录'" <<<"$listing" | sed -n 's/.*position: //p')

# "X1 Y1 X2 Y2" of the first of the program's windows in LISTING whose line matches PATTERN and
# not EXCLUDED.
view_of() {
  awk -v pattern="$2" -v excluded="${3:-^$}" '/top-level window .* of com.vexlor.fbdemo/ {
      mine = $0 ~ pattern && $0 !~ excluded; next }
    mine && /position:/ { gsub(/[(),>-]/, " "); print $2, $3, $4, $5; exit }' <<<"$1"
}
# What a frame's title bar shows in SHOT for a window at X1 Y1 X2: whether a title is drawn in its
# middle, then for each of the three button places, right to left (18 pixels square, 23 apart,
# see platform/frame/FrameButtons.cpp), "button" when something is drawn there, "bar" when it
# holds the bar's own colour alone (taken above the title).
frame_shows() {
  local shot=$1 x1=$2 y1=$3 x2=$4 i place title bar
  colours() { convert "$shot" -crop "$1" +repage -format %k info:; }
  colour() { convert "$shot" -crop "$1" +repage -format '%[pixel:p{0,0}]' info:; }
  title=no
  (($(colours "40x16+$(((x1 + x2) / 2 - 20))+$((y1 + 7))") > 1)) && title=yes
  bar=$(colour "1x1+$(((x1 + x2) / 2))+$((y1 + 2))")
  printf 'title %s:' "$title"
  for ((i = 0; i < 3; i++)); do
    place="18x18+$((x2 - 26 - i * 23))+$((y1 + 6))"
    if [ "$(colours "$place")" = 1 ] && [ "$(colour "$place")" = "$bar" ]; then printf ' bar'; else printf ' button'; fi
  done
}
# The compositor lists the login before it may have drawn it: a few shots, the last one holds.
for ((i = 0; i < 10; i++)); do
  login_frame=$(frame_shows "$RW_SHOTS/login.png" $(view_of "$listing" "PID $RW_APP,"))
  [ "$login_frame" = "title yes: button bar bar" ] && break
  sleep 0.2
  shoot login || rw_fail "no screenshot from weston"
done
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
  for ((t = 0; t < RW_DEADLINE * 10; t++)); do
    [ -f "$RW_TMP/frames/$i.shown" ] && break
    kill -0 "$helper" 2>/dev/null || break
    sleep 0.1
  done
  [ -f "$RW_TMP/frames/$i.shown" ] || rw_fail "the helper's window $i did not appear ($(tr "\n" "|" <"$RW_TMP/maximise.err"))"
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
