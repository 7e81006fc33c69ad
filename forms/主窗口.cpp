// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "主窗口.h"

#include "Application.h"
#include "Image.h"
#include "RzShapeButton.h"
#include "RzToolButton.h"
#include "Shape.h"
#include "sLabelFX.h"
#include "分班进度窗.h"
#include "导出结果进度窗.h"
#include "新建任务.h"
#include "登录.h"
#include "结果Excel.h"

// Builds the main window and walks the user through the demo's three stages. Play opens the login
// and then this window, whose OnShow handler sets stage 1. The click handlers hide the current cue
// and run their dialogs; the first two then switch to the next stage. The export handler ends the
// run by raising FPlayedCount, then closes the window or calls Play again, which reads that count
// to choose between ShowModal and Show.
TFM主窗口* FM主窗口 = nullptr;

TFM主窗口::TFM主窗口(TComponent* AOwner) : TForm(AOwner, "FM主窗口") {
  SetCaption("朗岳分班示范");
  // The 77 px header, 529 px body and 29 px footer add up to this height of 635.
  SetClientSize(974, 635);
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetPosition(poDesktopCenter);
  SetColor(clBtnFace);
  SetFont(TFont{"Tahoma", 11});
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };

  // The header's buttons refer to the image list and the menu, so those come first.
  CreateImageList();
  CreateSystemMenu();
  CreateHead();
  CreateBody();
  CreateFoot();
  // The preview this window opens is larger than it.
  结果Excel::ReserveScreenRoom();
}

void TFM主窗口::FormCreate(TObject*) { FPlayedCount = 0; }

void TFM主窗口::Play() {
  const bool ok = 登录::Dialog();
  if (!ok) {
    Application->Terminate();
    return;
  }
  if (FPlayedCount == 0)
    ShowModal();
  else
    Show();  // a replay: the first ShowModal is still running below us
}

void TFM主窗口::FormShow(TObject*) { CSP1(); }

// Assigns the same thirteen controls as CSP2 and CSP3, so a stage can be entered from any other
// without leftovers.
void TFM主窗口::CSP1() {
  Shape1->SetVisible(true);
  指示1->SetVisible(true);
  BtnNew->SetEnabled(true);
  Image1->SetVisible(true);
  btn分班之旅->SetVisible(true);
  Shape2->SetVisible(false);
  指示2->SetVisible(false);
  BtnExecute->SetEnabled(false);
  Image2->SetVisible(false);
  Shape3->SetVisible(false);
  指示3->SetVisible(false);
  btnExport->SetEnabled(false);
  Image3->SetVisible(false);
}

void TFM主窗口::CSP2() {
  Shape1->SetVisible(false);
  指示1->SetVisible(false);
  BtnNew->SetEnabled(false);
  Image1->SetVisible(false);
  btn分班之旅->SetVisible(false);
  Shape2->SetVisible(true);
  指示2->SetVisible(true);
  BtnExecute->SetEnabled(true);
  Image2->SetVisible(true);
  Shape3->SetVisible(false);
  指示3->SetVisible(false);
  btnExport->SetEnabled(false);
  Image3->SetVisible(false);
}

void TFM主窗口::CSP3() {
  Shape1->SetVisible(false);
  指示1->SetVisible(false);
  BtnNew->SetEnabled(false);
  Image1->SetVisible(false);
  btn分班之旅->SetVisible(false);
  Shape2->SetVisible(false);
  指示2->SetVisible(false);
  BtnExecute->SetEnabled(false);
  Image2->SetVisible(false);
  Shape3->SetVisible(true);
  指示3->SetVisible(true);
  btnExport->SetEnabled(true);
  Image3->SetVisible(true);
}

void TFM主窗口::BtnNewClick(TObject*) {
  Shape1->Hide();
  指示1->Hide();
  BtnNew->SetEnabled(false);
  // A cancelled dialog falls back to CSP1, which brings back the cue and the button put away
  // above.
  if (新建任务::Dialog(this))
    CSP2();
  else
    CSP1();
}

void TFM主窗口::BtnExecuteClick(TObject*) {
  Shape2->Hide();
  指示2->Hide();
  分班进度窗::Dialog(this);
  Application->MessageBox("自动分班执行完毕!", "提示", MB_ICONINFORMATION);
  CSP3();
}

void TFM主窗口::btnExportClick(TObject*) {
  Shape3->Hide();
  指示3->Hide();
  导出结果进度窗::Dialog(this);
  结果Excel::Dialog(this);
  // Raised before the replay question: after the first run it is 1, so Play takes the Show branch
  // instead of nesting a second ShowModal.
  FPlayedCount++;
  Application->MessageBox("分班操作示范结束!", "提示", MB_ICONINFORMATION);
  if (Application->MessageBox("是否再进行一遍操作示范?", "提示", MB_YESNO) == IDYES) {
    Hide();
    Play();
  } else {
    Close();
  }
}
