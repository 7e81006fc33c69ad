# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# The demo's route, written once for every walk (sourced): the windows by caption with their
# client sizes, the controls' centres in their windows (logical pixels), and the steps of one run.
RW_LOGIN=登录
RW_MAIN=朗岳分班示范
RW_TASK=朗岳分班示范-新建任务\(导入名单XLS\)
RW_BOX=提示
RW_PREVIEW=FM结果Excel
RW_IMPORT=导入
RW_PLACEMENT=正在分班
RW_EXPORT=导出

declare -A RW_SIZE=([$RW_LOGIN]="354 212" [$RW_MAIN]="974 635" [$RW_TASK]="686 424" [$RW_PLACEMENT]="439 125"
  [$RW_PREVIEW]="1051 726")

# Controls by window and name.
declare -A RW_POINT=([$RW_LOGIN/登录]="94 195" [$RW_LOGIN/取消]="263 195" [$RW_MAIN/新建任务]="240 46"
  [$RW_MAIN/一键分班]="572 46" [$RW_MAIN/导出结果]="636 46" [$RW_TASK/导入名单]="528 19"
  [$RW_TASK/创建分班任务]="475 402" [$RW_PREVIEW/关闭]="857 582")

# One run, step by step: "NAME|WINDOW|CONTROL|KEYS|OUTCOMES". The step's window is shown first
# (screenshot NAME); the control is clicked, or the keys are typed (PRESS: the key that presses the
# control with the focus; focus starts on 取消 at the login, so Tab first). Then each outcome, in
# order, separated by ";": "gone" (the step's window closes), "window CAPTION" (opens),
# "progress CAPTION NAME" (a progress window comes and goes by itself), "box NAME KEY" (a message
# box answered with KEY: Return for its default button, n for No; REPLAY: the run's answer to the
# replay question).
RW_ROUTE=(
  "login|$RW_LOGIN|登录|Tab PRESS|gone; window $RW_MAIN"
  "stage1|$RW_MAIN|新建任务|PRESS|window $RW_TASK"
  "new-task|$RW_TASK|导入名单|PRESS|progress $RW_IMPORT import"
  "imported|$RW_TASK|创建分班任务|PRESS|box task-created Return; gone"
  "stage2|$RW_MAIN|一键分班|PRESS|progress $RW_PLACEMENT placement; box placement-done Return"
  "stage3|$RW_MAIN|导出结果|PRESS|progress $RW_EXPORT export; window $RW_PREVIEW"
  "preview|$RW_PREVIEW|关闭|PRESS|gone; box demo-over Return; box replay-question REPLAY"
)

# Clicks a control of the route in its window.
rw_press() {  # window id, control ("WINDOW/NAME" of RW_POINT)
  local point=${RW_POINT[$2]:?no control $2 on the route}
  rw_click "$1" ${point% *} ${point#* }
}
