// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "结果Excel.h"

#include "Application.h"
#include "Image.h"
#include "RzButton.h"
#include "RzMenuToolbarButton.h"
#include "sLabelFX.h"
#include "引导提示.h"
#include "模态运行.h"

// Shows a screenshot of a workbook as a frameless window, with a note and two controls laid over
// it. Both controls just call Close, which ends the modal run, and Dialog drops the result because
// there is nothing to choose. No workbook is opened or written.
TFM结果Excel* FM结果Excel = nullptr;

namespace {
// Shared by the window and ReserveScreenRoom, so that the reserved room matches the window. The
// bounds of Image3 repeat the numbers and must follow them.
constexpr int WorkbookWidth = 1051, WorkbookHeight = 726;
}  // namespace

TFM结果Excel::TFM结果Excel(TComponent* AOwner) : TForm(AOwner, "FM结果Excel") {
  SetCaption("FM结果Excel");
  SetClientSize(WorkbookWidth, WorkbookHeight);
  SetBorderStyle(bsNone);
  SetPosition(poDesktopCenter);
  SetColor(clBtnFace);
  SetFont(TFont{"Tahoma", 11});
  SetDescription("导出结果预览");

  Image3 = new TImage(this, "Image3");
  Image3->SetBounds(0, 0, 1051, 726);
  Image3->SetAutoSize(true);
  Image3->SetPicture({"preview_workbook.png", "电子表格程序窗口，显示导出的分班名单工作簿"});
  Image3->SetHint(
      "工作表每个学生一行：姓名、语文、数学、英语、总分和性别；底部的工作表标签是1至6班的名单和一张"
      "分班结果评估表。");

  指示2 = new TsLabelFX(this, "指示2");
  // The middle of the note, 541 + 41 = 582, is that of RzButton1, 556 + 26, so its arrow points at
  // the button.
  指示2->SetBounds(129, 541, 656, 82);
  指示2->SetAnchors(akRight | akBottom);
  StyleCueLabel(指示2, 32);
  指示2->SetCaption("此仅为导出EXCEL模拟示意，请点击退出->");

  // The close cross in the screenshot's title bar.
  RzMenuToolbarButton2 = new TRzMenuToolbarButton(this, "RzMenuToolbarButton2");
  // Placed by the screenshot: 1020 + 28 = 1048, 3 pixels short of the right edge. Another picture
  // needs new bounds.
  RzMenuToolbarButton2->SetBounds(1020, 2, 28, 21);
  RzMenuToolbarButton2->SetAnchors(akTop | akRight);
  RzMenuToolbarButton2->SetGlyph({"glyph_cross.png", "关闭（叉号）"});
  RzMenuToolbarButton2->SetFont(TFont{"Tahoma", 11, clWhite, fsBold});
  RzMenuToolbarButton2->SetShowArrow(false);
  RzMenuToolbarButton2->OnClick = [this](TObject* Sender) { RzMenuToolbarButton2Click(Sender); };

  RzButton1 = new TRzButton(this, "RzButton1");
  RzButton1->SetBounds(774, 556, 166, 52);
  RzButton1->SetAnchors(akRight | akBottom);
  RzButton1->SetCaption("关闭");
  RzButton1->SetFont(TFont{"宋体", 32, clWindowText, fsBold});
  RzButton1->SetTabOrder(0);
  RzButton1->SetHint("关闭预览，结束本次示范。");
  RzButton1->OnClick = [this](TObject* Sender) { RzButton1Click(Sender); };

  指示2->SetFocusControl(RzButton1);
}

void TFM结果Excel::RzButton1Click(TObject*) { Close(); }

void TFM结果Excel::RzMenuToolbarButton2Click(TObject*) { Close(); }

void 结果Excel::Dialog(TComponent* AOwner) { ShowModalOnce(FM结果Excel, AOwner); }

void 结果Excel::ReserveScreenRoom() { Application->ReserveScreenRoom(WorkbookWidth, WorkbookHeight); }
