#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# One demo run walked by keys under the Orca screen reader, run headless with its speech written
# to a text file (screenreader/orca-session.sh): after every key the spoken text must name the
# live control and its step, or the message box's text, before the next key goes out. Skips
# (status 77) where Orca or its helpers are not installed. The transcript stays under
# SCREENSHOT_FOLDER/screenreader/spoken.txt.
# Usage: screenreader_test.sh PATH_OF_THE_DEMO SCREENSHOT_FOLDER
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/screenreader/hearing.sh"
app=${1:?path of the demo}
out=${2:?screenshot folder}/screenreader
RW_DEADLINE=${SR_DEADLINE:-30}

sr_start "$out"
# A key once Orca has spoken the step before; what it says next counts from here.
sr_key() {
  sr_mark "key $1"
  xdotool key "$1"
}

# The windows' announcements on the accessibility bus, which reach Orca however late it gets to
# them (it says nothing of a window already gone when it does).
a11y=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress |
  sed "s/^('\(.*\)',)\$/\1/")
: >"$out/announced.txt"
dbus-monitor --address "$a11y" "type='signal',interface='org.a11y.atspi.Event.Window'" >>"$out/announced.txt" 2>&1 &
RW_PIDS+=($!)
rw_file_until "$out/announced.txt" grep -q Name "$out/announced.txt" || sr_fail "dbus-monitor did not start on the accessibility bus"
rw_launch "$app"

sr_expect "登录 dialog." "登录 push button." "登录示范系统"
sr_key Return
sr_expect "朗岳分班示范 frame." "新建任务 push button." "新建分班任务"
sr_key Return
sr_expect "新建任务(导入名单XLS) dialog." "导入名单 push button." "读入示例Excel名单"
sr_key Return
# The import's progress is up for half a second: Orca may take longer than that to get to its
# events on a busy machine, and then says nothing of it; its activation must reach the bus. The
# placement's progress, three times as long, must be heard.
sr_expect "创建分班任务 push button." "用导入的名单创建分班任务"
announced() { grep -A4 'member=Activate$' "$out/announced.txt" | grep -q "variant *string \"$1\""; }
rw_file_until "$out/announced.txt" announced 导入 ||
  sr_fail "the import's progress window was not announced on the accessibility bus"
[[ $(tail -c +$((sr_heard_from + 1)) "$out/spoken.txt") == *percent.*创建分班任务* ]] ||
  echo "note: the half-second import progress was gone before Orca spoke of it (announced on the bus)"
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

rw_wait_exit
[ "$RW_STATUS" = 0 ] || sr_fail "the program ended with status $RW_STATUS"
echo "screenreader: every step was spoken; transcript in $out/spoken.txt"
