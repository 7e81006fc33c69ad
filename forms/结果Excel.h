// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// What the exported workbook would look like: one large spreadsheet screenshot in a frameless
// window, a glowing note and two ways to close it.
#include "Form.h"

class TImage;
class TRzButton;
class TRzMenuToolbarButton;
class TsLabelFX;

class TFM结果Excel : public TForm {
public:
  explicit TFM结果Excel(TComponent* AOwner);

  void RzButton1Click(TObject* Sender);
  void RzMenuToolbarButton2Click(TObject* Sender);

  TImage* Image3;
  TsLabelFX* 指示2;
  TRzMenuToolbarButton* RzMenuToolbarButton2;
  TRzButton* RzButton1;
};

extern TFM结果Excel* FM结果Excel;

namespace 结果Excel {
// Shows the preview modally over AOwner until one of its close controls is pressed.
void Dialog(TComponent* AOwner);
// The preview is the run's largest window: the main form reserves its room on the screen as it
// is created, before the run's scale factor is chosen.
void ReserveScreenRoom();
}  // namespace 结果Excel
