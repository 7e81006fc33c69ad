#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# One run of the demo's web page under the Orca screen reader (../realwindow/screenreader/), in
# Debian's Chromium on a display, not headless, with its accessibility on the bus: each control
# pressed as a reader presses it (its action on the bus, atspi_press.py), and before the next
# press Orca must have spoken the window the program went to with its live control, the progress
# values and the message boxes' texts (as the boxes' descriptions: the page's live region is not
# relied on, this Orca drops its words as "not in the active tab"). Skips (status 77) where Orca
# or its helpers are not installed. The transcript stays under SCREENSHOT_FOLDER/web-orca/.
# Usage: orca_test.sh PAGE_FOLDER PATH_OF_THE_LINUX_DEMO SCREENSHOT_FOLDER (the demo unused)
source "$(dirname "$0")/../realwindow/lib.sh"
source "$(dirname "$0")/../realwindow/screenreader/hearing.sh"
source "$(dirname "$0")/page_lib.sh"
page=$(realpath "${1:?page folder}")
out=${3:?screenshot folder}/web-orca
here=$(cd "$(dirname "$0")" && pwd)
RW_DEADLINE=${SR_DEADLINE:-60}
RW_SCREEN=1600x1200x24
web_require "$page"
rw_guard
walker=$(web_walker)

sr_start "$out"
: >"$RW_TMP/browser.out"
# Its profile in the test's own folder, gone with it however the test ends.
TMPDIR=$RW_TMP node "$walker/reader-browser.mjs" "$page" >"$RW_TMP/browser.out" 2>&1 &
RW_PIDS+=($!)
rw_file_until "$RW_TMP/browser.out" grep -qx ready "$RW_TMP/browser.out" ||
  sr_fail "the page did not come up in Chromium: $(cat "$RW_TMP/browser.out")"

# Presses CONTROL in the window CAPTION once Orca has spoken the step before.
sr_press() {  # caption, control
  sr_mark "press $2 in $1"
  /usr/bin/python3 "$here/atspi_press.py" "$1" "$2" || sr_fail "$1/$2 could not be pressed on the bus"
}

task='朗岳分班示范-新建任务(导入名单XLS)'
# Before the first press the program does not know of a reader, and its focus is where the
# keyboard left it.
sr_expect "登录 dialog" "push button."
sr_press 登录 登录
sr_expect "朗岳分班示范 dialog" "新建任务 push button." "新建分班任务"
sr_press 朗岳分班示范 新建任务
sr_expect "$task dialog" "导入名单 push button." "读入示例Excel名单"
sr_press "$task" 导入名单
# The import's progress is up for half a second, which a busy machine may let pass unspoken; the
# placement's, three times as long, must be heard, with its values.
sr_expect "$task dialog" "创建分班任务 push button." "用导入的名单创建分班任务"
sr_heard "导入 dialog" "percent." || echo "note: the half-second import progress was gone before Orca spoke of it"
sr_press "$task" 创建分班任务
sr_expect "提示 dialog" "成功创建分班任务!" "确定 push button."
sr_press 提示 确定
sr_expect "朗岳分班示范 dialog" "一键分班 push button." "自动均衡地分到6个班"
sr_press 朗岳分班示范 一键分班
sr_expect "正在分班 dialog" "percent." "提示 dialog" "自动分班执行完毕!" "确定 push button."
sr_press 提示 确定
sr_expect "朗岳分班示范 dialog" "导出结果 push button." "导出分班结果"
sr_press 朗岳分班示范 导出结果
sr_expect "导出 dialog" "导出结果预览 dialog" "关闭 push button." "关闭预览"
sr_press 导出结果预览 关闭
sr_expect "提示 dialog" "分班操作示范结束!" "确定 push button."
sr_press 提示 确定
# Straight after a box of the same caption, Orca does not say the caption again.
sr_expect "dialog 是否再进行一遍操作示范?" "是(Y) push button."
sr_press 提示 '是(Y)'
sr_expect "登录 dialog" "登录 push button." "登录示范系统"
echo "web: every step of a run spoken by Orca in Chromium; transcript in $out/spoken.txt"
