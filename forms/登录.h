// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// The login screen of every demo run: account and password are pre-filled and locked, the
// cue points at "登录".
#include "Form.h"

class TImage;
class TLabel;
class TRzBitBtn;
class TRzEdit;
class TRzLabel;
class TRzMaskEdit;
class TRzPanel;
class TShape;
class TsLabelFX;

class TFM登录 : public TForm {
public:
  explicit TFM登录(TComponent* AOwner);

  void BtnOKClick(TObject* Sender);
  void BtnCancelClick(TObject* Sender);

  TRzPanel* RzPanel1;
  TImage* Image1;
  TRzLabel* lbHomePage;
  TRzLabel* RzLabel2;
  TRzPanel* RzPanel2;
  TLabel* Label1;
  TLabel* Label2;
  TRzLabel* lbNetSetting;
  TRzMaskEdit* edPassword;
  TRzPanel* RzPanel4;
  TRzEdit* edUserCode;
  TRzPanel* RzPanel3;
  TsLabelFX* sLabelFX1;
  TShape* Shape1;
  TRzBitBtn* BtnCancel;
  TRzBitBtn* BtnOK;
};

extern TFM登录* FM登录;

namespace 登录 {
// Hides the main window and shows the login modally; true when "登录" was pressed.
bool Dialog();
}  // namespace 登录
