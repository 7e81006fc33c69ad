#!/usr/bin/env bash
# The program on native Wayland: under a headless compositor (weston) with no X display, it
# chooses the toolkit's Wayland platform by itself and its login appears (the compositor's own
# listing says so; a screenshot goes under SCREENSHOT_FOLDER/wayland). The windows answer the
# frame's maximise button with the size given. When the compositor goes
# away, the program ends with status 1 and one line on stderr.
# Usage: wayland_test.sh PATH_OF_THE_DEMO SCREENSHOT_FOLDER
source "$(dirname "$0")/lib.sh"
app=${1:?path of the demo}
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
(cd "$RW_SHOTS" && timeout 10 weston-screenshooter >/dev/null 2>&1 && mv wayland-screenshot-*.png login.png) ||
  echo "note: no screenshot from weston"
place=$(grep -A1 "top-level window '登录'" <<<"$listing" | sed -n 's/.*position: //p')

# The maximise button of the frame that the toolkit draws here, on each framed window: a helper
# does what that button does. Each window fills what the compositor gives and is its own size
# again afterwards.
status=0
timeout 60 "${VEXLOR_MAXIMISE:?path of the maximise helper}" >"$RW_TMP/maximise.out" 2>"$RW_TMP/maximise.err" ||
  status=$?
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
