// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Creating a placement task from an Excel roster: before the import the cue points at
// "导入名单", after it at "创建分班任务".
#include "Form.h"

class TImage;
class TRzBitBtn;
class TShape;
class TsLabelFX;

class TFM新建任务 : public TForm {
public:
  explicit TFM新建任务(TComponent* AOwner);

  // Before the import and after it; each sets the whole display.
  void CSP1();
  void CSP2();

  void FormCreate(TObject* Sender);
  void BtnImportClick(TObject* Sender);
  void BtnClearClick(TObject* Sender);
  void BtnOKClick(TObject* Sender);
  void BtnCancelClick(TObject* Sender);

  TImage* Image2;
  TImage* Image1;
  TShape* Shape1;
  TsLabelFX* 指示1;
  TsLabelFX* 指示2;
  TShape* Shape2;
  TRzBitBtn* BtnClear;
  TRzBitBtn* BtnImport;
  TRzBitBtn* BtnCancel;
  TRzBitBtn* BtnOK;
};

extern TFM新建任务* FM新建任务;

namespace 新建任务 {
// Shows the dialog modally over AOwner; true when the task was created.
bool Dialog(TComponent* AOwner);
}  // namespace 新建任务
