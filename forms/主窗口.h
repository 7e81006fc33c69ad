// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// The main window: header bar with the three workflow buttons, a body that shows one
// screenshot per stage, and the footer. It runs the demo loop and the three stages.
#include "Form.h"

class TImage;
class TMenuItem;
class TPopupMenu;
class TRzLabel;
class TRzMenuToolbarButton;
class TRzPanel;
class TRzShapeButton;
class TRzToolButton;
class TShape;
class TsAlphaImageList;
class TsImage;
class TsLabelFX;

class TFM主窗口 : public TForm {
public:
  explicit TFM主窗口(TComponent* AOwner);

  // Runs the demo once: login, then this window (modal on the first run, shown again on a
  // replay, when the first modal loop is still running further down the stack).
  void Play();

  // Each sets the complete display of one stage: cue, live button and screenshot.
  void CSP1();
  void CSP2();
  void CSP3();

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void BtnNewClick(TObject* Sender);
  void BtnExecuteClick(TObject* Sender);
  void btnExportClick(TObject* Sender);

  // Demo runs that reached their end.
  int PlayedCount() const { return FPlayedCount; }

  TsAlphaImageList* sAlphaImageList1;
  TPopupMenu* PopupMenu2;
  TMenuItem* N4;
  TMenuItem* mi修改密码;
  TMenuItem* mi分班轨数设置;
  TMenuItem* mi字段映射规则;
  TMenuItem* mi异常分值警告;
  TMenuItem* miMEX;
  TMenuItem* mi多音字常用音;
  TMenuItem* niVexlor;

  TRzPanel* plHead;
  TShape* Shape1;
  TShape* Shape3;
  TShape* Shape2;
  TRzLabel* RzLabel4;
  TRzMenuToolbarButton* btnSYS;
  TRzLabel* lbCHTopic;
  TRzLabel* lbENTopic;
  TRzLabel* RzLabel2;
  TRzMenuToolbarButton* RzMenuToolbarButton1;
  TRzMenuToolbarButton* RzMenuToolbarButton3;
  TRzMenuToolbarButton* RzMenuToolbarButton4;
  TsImage* sImage1;
  TsImage* sImage2;
  TsImage* sImage3;
  TRzLabel* RzLabel1;
  TsImage* sImage4;
  TRzLabel* RzLabel3;
  TsImage* sImage5;
  TRzLabel* RzLabel5;
  TsImage* sImage6;
  TRzLabel* RzLabel6;
  TsLabelFX* 指示1;
  TsLabelFX* 指示3;
  TsLabelFX* 指示2;
  TRzToolButton* btnExport;
  TRzToolButton* BtnExecute;
  TRzToolButton* BtnNew;

  TRzPanel* RzPanel1;
  TImage* Image2;
  TImage* Image3;
  TImage* Image1;
  TRzShapeButton* btn分班之旅;

  TRzPanel* plMainFoot;
  TRzLabel* RzLabel12;
  TRzLabel* lbTenet;
  TRzLabel* lbCopyRight;

private:
  // Construction, one part of the window each (主窗口_页眉.cpp, 主窗口_主体.cpp, 主窗口_页脚.cpp).
  void CreateImageList();
  void CreateSystemMenu();
  void CreateHead();
  void CreateBody();
  void CreateFoot();

  int FPlayedCount = 0;
};

extern TFM主窗口* FM主窗口;
