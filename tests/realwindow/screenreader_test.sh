#!/usr/bin/env bash
# One demo run walked by keys under the Orca screen reader, run headless with its speech written
# to a text file (screenreader/orca-session.sh): after every key the spoken text must name the
# live control and its step, or the message box's text, before the next key goes out. Skips
# (status 77) where Orca or its helpers are not installed. The transcript stays under
# SCREENSHOT_FOLDER/screenreader/spoken.txt.
# Usage: screenreader_test.sh PATH_OF_THE_DEMO SCREENSHOT_FOLDER
set -euo pipefail
app=${1:?path of the demo}
out=${2:?screenshot folder}/screenreader
here=$(cd "$(dirname "$0")" && pwd)
deadline=${SR_DEADLINE:-30}

for tool in orca speech-dispatcher openbox dbus-run-session Xvfb xdotool /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }

num=
for n in $(seq 70 99); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { num=$n; break; }
done
[ -n "$num" ] || { echo "FAIL: no free display number" >&2; exit 1; }
rm -rf "$out"
bash "$here/screenreader/orca-session.sh" "$out" "$num"
app_pid=
finish() {
  [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
  touch "$out/stop"
}
trap finish EXIT
source "$out/env.sh"

fail() {
  echo "FAIL: $*" >&2
  echo "--- spoken so far:" >&2
  cat "$out/spoken.txt" >&2
  exit 1
}

# Waits until everything spoken since the last key holds each phrase, in order.
heard=0
sr_expect() {
  local i phrase rest found
  for ((i = 0; i < deadline * 10; i++)); do
    rest=$(tail -c +$((heard + 1)) "$out/spoken.txt")
    found=1
    for phrase in "$@"; do
      [[ $rest == *"$phrase"* ]] || { found=0; break; }
      rest=${rest#*"$phrase"}
    done
    ((found)) && return 0
    sleep 0.1
  done
  fail "not heard within ${deadline}s: $*"
}

# A key once Orca has spoken the step before; what it says next counts from here.
sr_key() {
  sleep 0.5
  heard=$(stat -c %s "$out/spoken.txt")
  echo "=== key $1" >>"$out/spoken.txt"
  xdotool key "$1"
}

sr_expect "Screen reader on."
"$app" >"$out/app.out" 2>&1 &
app_pid=$!

sr_expect "登录 dialog." "登录 push button." "登录示范系统"
sr_key Return
sr_expect "朗岳分班示范 frame." "新建任务 push button." "新建分班任务"
sr_key Return
sr_expect "新建任务(导入名单XLS) dialog." "导入名单 push button." "读入示例Excel名单"
sr_key Return
# The import's progress is up for half a second: Orca may take longer than that to get to its
# events on a busy machine, and then says nothing of it. Told, not judged; the placement's
# progress, three times as long, must be heard.
sr_expect "创建分班任务 push button." "用导入的名单创建分班任务"
[[ $(tail -c +$((heard + 1)) "$out/spoken.txt") == *percent.*创建分班任务* ]] ||
  echo "note: the half-second import progress was gone before Orca spoke of it"
sr_key Return
sr_expect "alert 提示." "成功创建分班任务!" "确定 push button."
sr_key Return
sr_expect "朗岳分班示范 frame." "一键分班 push button." "自动均衡地分到6个班"
sr_key Return
sr_expect "percent." "alert 提示." "自动分班执行完毕!"
sr_key Return
sr_expect "朗岳分班示范 frame." "导出结果 push button." "导出分班结果"
sr_key Return
sr_expect "导出结果预览 dialog." "关闭 push button." "关闭预览"
sr_key Return
sr_expect "alert 提示." "分班操作示范结束!"
sr_key Return
sr_expect "alert 提示." "是否再进行一遍操作示范?"
sr_key n

status=0
for ((i = 0; i < deadline * 10; i++)); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
wait "$app_pid" || status=$?
app_pid=
[ "$status" = 0 ] || fail "the program ended with status $status"
echo "screenreader: every step was spoken; transcript in $out/spoken.txt"
