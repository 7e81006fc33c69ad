// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Driving the whole demo inside a test process, started as the program starts it (PrepareDemo).
#include <functional>

#include "DemoStart.h"

class QWidget;

namespace harness {

class ModalScript;

// Window captions of the demo.
namespace caption {
inline constexpr const char* Login = "登录";
inline constexpr const char* Main = "朗岳分班示范";
inline constexpr const char* NewTask = "朗岳分班示范-新建任务(导入名单XLS)";
inline constexpr const char* Import = "导入";
inline constexpr const char* Placement = "正在分班";
inline constexpr const char* Export = "导出";
inline constexpr const char* Preview = "FM结果Excel";
}  // namespace caption

// Message box texts of the demo (all boxes have the caption "提示").
namespace message {
inline constexpr const char* TaskCreated = "成功创建分班任务!";
inline constexpr const char* PlacementDone = "自动分班执行完毕!";
inline constexpr const char* DemoOver = "分班操作示范结束!";
inline constexpr const char* Replay = "是否再进行一遍操作示范?";
}  // namespace message

// A script check: whenever the main window is the top window (no dialog open), it shows one
// consistent stage (see ReadStage); a broken display fails the script.
std::function<void(QWidget*)> StageInvariant(ModalScript& AScript);

// The stage the main window shows now (0 when inconsistent).
int CurrentStage();

}  // namespace harness
