// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "新建任务.h"

#include "Application.h"
#include "Image.h"
#include "RzBitBtn.h"
#include "Shape.h"
#include "sLabelFX.h"
#include "导入名单进度窗.h"
#include "引导提示.h"
#include "模态运行.h"

// Builds a dialog with two stages, each with its own screenshot, cue frame and arrow label stacked
// in one window. FormCreate starts the first stage through CSP1; importing plays the progress
// window and then switches to CSP2, and clearing goes back to CSP1. No roster is read: the stages
// differ only in what is visible and enabled. Creating or cancelling sets the modal result, which
// Dialog reduces to a bool.
TFM新建任务* FM新建任务 = nullptr;

namespace {

// Both screenshots fill the window, scaled to it.
void PlaceScreenshot(TImage* AImage, const TPicture& APicture) {
  AImage->SetBounds(0, 0, 686, 424);
  // Docking comes before autosize, which would size an undocked image to its picture instead of
  // the window.
  AImage->SetAlign(alClient);
  AImage->SetStretch(true);
  AImage->SetAutoSize(true);
  AImage->SetPicture(APicture);
}

// Grey-framed buttons with the bold 宋体 caption, kept at the right edge.
void StyleDialogButton(TRzBitBtn* AButton) {
  AButton->SetFrameColor(14408667);  // #DBDBDB
  // Blue is in the high byte and red in the low one: 15396334 is hex EAEDEE, which reads #EEEDEA.
  AButton->SetColor(15396334);  // #EEEDEA
  AButton->SetFont(TFont{"宋体", 16, clWindowText, fsBold});
  AButton->SetHotTrack(true);
  AButton->SetMargin(0);
  AButton->SetSpacing(0);
  AButton->SetAnchors(akTop | akRight);
}

// Green tick at rest, grey tick when disabled.
const TPicture TickGlyph{"glyph_tick.png", "对勾"};

}  // namespace

TFM新建任务::TFM新建任务(TComponent* AOwner) : TForm(AOwner, "FM新建任务") {
  SetCaption("朗岳分班示范-新建任务(导入名单XLS)");
  SetClientSize(686, 424);
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetPosition(poOwnerFormCenter);
  SetColor(clBtnFace);
  SetFont(TFont{"Tahoma", 11});
  // Only stored here. FormCreate leads to CSP1, which uses all the controls made below, so it must
  // not run before the constructor is done.
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };

  Image2 = new TImage(this, "Image2");
  PlaceScreenshot(Image2, {"newtask_after_import.png", "导入后的名单表格"});
  Image2->SetHint(
      "名单表格每个学生一行：序号、姓名、姓名拼音、性别、语文、数学、英语和预设班级，部分单元格标黄；"
      "下方是分班数6、均衡方式和任务说明。");

  Image1 = new TImage(this, "Image1");
  PlaceScreenshot(Image1, {"newtask_before_import.png", "导入窗口：名单各列的规则说明"});
  Image1->SetHint(
      "表头依次为姓名、预设班级、总分、语文、数学、英语、性别、住宿、原学校、学号和身份证号。"
      "姓名列必须有且不能为空；预设班级把学生固定分到该班；以M开头的成绩列参与均衡，至少要有一列；"
      "以K开头的类别列平均分散；其余各列只作备注。下方是分班数6、均衡方式、同音名分开的选项和任务说明。");

  Shape1 = new TShape(this, "Shape1");
  // Leaves 4 pixels, the pen's width, around BtnImport: 481 - 4 = 477 and 94 + 8 = 102. Move both
  // together.
  Shape1->SetBounds(477, 3, 102, 33);
  StyleCueFrame(Shape1, CueFrameBrush);

  指示1 = new TsLabelFX(this, "指示1");
  // The box starts above the window so that its middle, -21 + 41 = 20, meets that of BtnImport, 7
  // + 12.5 = 19.5.
  指示1->SetBounds(322, -21, 174, 82);
  StyleCueLabel(指示1, 32);
  指示1->SetCaption("点这儿->");

  指示2 = new TsLabelFX(this, "指示2");
  指示2->SetBounds(237, 358, 174, 82);
  StyleCueLabel(指示2, 32);
  指示2->SetCaption("点这儿->");
  指示2->SetVisible(false);

  Shape2 = new TShape(this, "Shape2");
  Shape2->SetBounds(396, 385, 158, 36);
  StyleCueFrame(Shape2, CueFrameBrush);
  Shape2->SetVisible(false);

  BtnClear = new TRzBitBtn(this, "BtnClear");
  BtnClear->SetBounds(580, 7, 94, 25);
  StyleDialogButton(BtnClear);
  BtnClear->SetCaption("清空数据");
  BtnClear->SetEnabled(false);
  BtnClear->SetGlyph(TickGlyph, 2);
  BtnClear->SetTabOrder(0);
  BtnClear->OnClick = [this](TObject* Sender) { BtnClearClick(Sender); };

  BtnImport = new TRzBitBtn(this, "BtnImport");
  BtnImport->SetBounds(481, 7, 94, 25);
  StyleDialogButton(BtnImport);
  BtnImport->SetCaption("导入名单");
  BtnImport->SetGlyph(TickGlyph, 2);
  BtnImport->SetTabOrder(1);
  BtnImport->SetHint("下一步：导入名单，读入示例Excel名单。");
  BtnImport->OnClick = [this](TObject* Sender) { BtnImportClick(Sender); };

  BtnCancel = new TRzBitBtn(this, "BtnCancel");
  BtnCancel->SetBounds(564, 389, 110, 27);
  StyleDialogButton(BtnCancel);
  BtnCancel->SetCaption("取消");
  BtnCancel->SetKind(bkCancel);
  BtnCancel->SetTabOrder(2);
  BtnCancel->OnClick = [this](TObject* Sender) { BtnCancelClick(Sender); };

  BtnOK = new TRzBitBtn(this, "BtnOK");
  BtnOK->SetBounds(400, 389, 150, 27);
  StyleDialogButton(BtnOK);
  BtnOK->SetCaption("创建分班任务");
  BtnOK->SetEnabled(false);
  BtnOK->SetGlyph(TickGlyph, 2);
  BtnOK->SetTabOrder(3);
  BtnOK->SetHint("下一步：用导入的名单创建分班任务。");
  BtnOK->OnClick = [this](TObject* Sender) { BtnOKClick(Sender); };

  // Comes last because both buttons must exist; before their assignment the members hold no valid
  // pointer.
  指示1->SetFocusControl(BtnImport);
  指示2->SetFocusControl(BtnOK);
}

void TFM新建任务::FormCreate(TObject*) { CSP1(); }

// Each flag is the reverse of the one in CSP2, except BtnCancel, which is enabled in both. A
// control that differs between the stages needs a line in both methods, or it keeps its old state
// after clearing.
void TFM新建任务::CSP1() {
  BtnImport->SetEnabled(true);
  BtnClear->SetEnabled(false);
  BtnOK->SetEnabled(false);
  BtnCancel->SetEnabled(true);
  Shape1->SetVisible(true);
  指示1->SetVisible(true);
  Image1->SetVisible(true);
  Shape2->SetVisible(false);
  指示2->SetVisible(false);
  Image2->SetVisible(false);
}

void TFM新建任务::CSP2() {
  BtnImport->SetEnabled(false);
  BtnClear->SetEnabled(true);
  BtnOK->SetEnabled(true);
  BtnCancel->SetEnabled(true);
  Shape1->SetVisible(false);
  指示1->SetVisible(false);
  Image1->SetVisible(false);
  Shape2->SetVisible(true);
  指示2->SetVisible(true);
  Image2->SetVisible(true);
}

// Dialog returns only when its modal run has ended, so the second stage appears after the bar and
// not behind it.
void TFM新建任务::BtnImportClick(TObject*) {
  导入名单进度窗::Dialog(this);
  CSP2();
}

void TFM新建任务::BtnClearClick(TObject*) { CSP1(); }

void TFM新建任务::BtnOKClick(TObject*) {
  // The modal result is set after the message returns, so the dialog stays open until then.
  Application->MessageBox("成功创建分班任务!", "提示", MB_ICONINFORMATION);
  SetModalResult(mrOk);
}

void TFM新建任务::BtnCancelClick(TObject*) { SetModalResult(mrCancel); }

// The form is already freed here and only its result is compared. The mrCancel that ShowModalOnce
// gives for a nested call therefore reads as false too.
bool 新建任务::Dialog(TComponent* AOwner) { return ShowModalOnce(FM新建任务, AOwner) == mrOk; }
