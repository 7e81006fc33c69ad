// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The main window's header bar, with the image list its icons come from and the "系统" menu.
#include "MenuItem.h"
#include "PopupMenu.h"
#include "RzLabel.h"
#include "RzMenuToolbarButton.h"
#include "RzPanel.h"
#include "RzToolButton.h"
#include "Shape.h"
#include "sAlphaImageList.h"
#include "sImage.h"
#include "sLabelFX.h"
#include "主窗口.h"
#include "引导提示.h"

namespace {

// The four greyed feature captions under their icons.
void StyleFeatureCaption(TRzLabel* ALabel) {
  // Black is only the font's own colour; each caller disables the label afterwards.
  ALabel->SetFont(TFont{"宋体", 13, clBlack, fsBold});
  ALabel->SetTransparent(true);
}

// The greyed, 30 % transparent feature icons, drawn from the image list.
void StyleFeatureIcon(TsImage* AImage, TsAlphaImageList* AImages, int AIndex) {
  // AIndex is a position in AImages, so it depends on the order of the Add calls in
  // CreateImageList.
  AImage->SetImages(AImages);
  AImage->SetImageIndex(AIndex);
  AImage->SetGrayed(true);
  AImage->SetBlend(30);
  // The icon is disabled here, while the captions are disabled by CreateHead.
  AImage->SetEnabled(false);
}

// White bold captions on the header's blue, no drop-down arrow, kept at the right edge.
void StyleMenuButton(TRzMenuToolbarButton* AButton) {
  AButton->SetFont(TFont{"Tahoma", 11, clWhite, fsBold});
  AButton->SetShowArrow(false);
  // Callers set the bounds first; the anchors then keep that distance from the right edge.
  AButton->SetAnchors(akTop | akRight);
}

// The three workflow buttons: list glyph above the caption on a #3168B3 gradient face.
void StyleWorkflowButton(TRzToolButton* AButton, TsAlphaImageList* AImages) {
  AButton->SetImages(AImages);
  // The same list serves the disabled state, because a stage leaves just one of the three buttons
  // enabled and the others must still show their glyphs.
  AButton->SetDisabledImages(AImages);
  AButton->SetShowCaption(true);
  AButton->SetGradientFace(true);
  // Colours are stored as blue, green, red from the high byte down: 11757617 is 0xB36831, so red
  // is 31, green 68 and blue B3.
  AButton->SetColor(11757617);  // #3168B3
  AButton->SetSelectionColors(clBlack, clBlack);
  AButton->SetFont(TFont{"宋体", 13, 16577775, fsBold});  // #EFF4FC
}

}  // namespace

// Fills the list by position: the first Add is index 0, the last index 7. CreateHead picks glyphs
// by these numbers, 6, 2 and 4 for the workflow buttons and 1, 5 and 0 for the feature icons, so a
// new entry belongs at the end; one put in earlier would shift the glyphs after it.
void TFM主窗口::CreateImageList() {
  sAlphaImageList1 = new TsAlphaImageList(this, "sAlphaImageList1");
  // Matches the 40 x 40 bounds of the feature icons in CreateHead.
  sAlphaImageList1->SetSize(40, 40);
  sAlphaImageList1->Add("list_0_toggle.png", ifPNG, "圆角切换按钮，绿色向下箭头和蓝色向上箭头");
  sAlphaImageList1->Add("list_1_schedule.png", ifPNG, "带列表线和时钟的表单");
  sAlphaImageList1->Add("list_2_colorwheel.png", ifPNG, "色轮");
  sAlphaImageList1->Add("list_3_folder.ico", ifICO, "带绿色向下箭头的蓝色文件夹");
  sAlphaImageList1->Add("list_4_spreadsheet.ico", ifICO, "绿色电子表格图标");
  sAlphaImageList1->Add("list_5_group.ico", ifICO, "一组人形和环绕箭头");
  sAlphaImageList1->Add("list_6_plus.ico", ifICO, "绿色加号");
  sAlphaImageList1->Add("list_7_badge.ico", ifICO, "带字母的绿色徽章");
}

void TFM主窗口::CreateSystemMenu() {
  // The menu only shows what the product offers; every item is greyed and does nothing.
  PopupMenu2 = new TPopupMenu(this, "PopupMenu2");
  N4 = PopupMenu2->Add("N4", "选项");
  mi修改密码 = PopupMenu2->Add("mi修改密码", "修改密码");
  mi分班轨数设置 = PopupMenu2->Add("mi分班轨数设置", "常用分班轨数设置");
  mi字段映射规则 = PopupMenu2->Add("mi字段映射规则", "导入字段识别规则");
  mi异常分值警告 = PopupMenu2->Add("mi异常分值警告", "异常分值警示");
  miMEX = PopupMenu2->Add("miMEX", "高低分均衡");
  mi多音字常用音 = PopupMenu2->Add("mi多音字常用音", "多音字常用音");
  niVexlor = PopupMenu2->Add("niVexlor", "关于");
  // Runs after the last Add so that it reaches all eight items; one added below this loop would
  // not be greyed by it.
  for (TMenuItem* item : PopupMenu2->Items()) item->SetEnabled(false);
  // These three are hidden as well as greyed, which leaves five of the eight items to be seen.
  N4->SetVisible(false);
  mi字段映射规则->SetVisible(false);
  mi多音字常用音->SetVisible(false);
}

// Reads sAlphaImageList1 and PopupMenu2, which have no initial value in the class, so calling this
// before they are created would use indeterminate pointers. The controls start out in the state of
// stage 1, the same one CSP1 sets when the form is shown.
void TFM主窗口::CreateHead() {
  plHead = new TRzPanel(this, "plHead");
  plHead->SetBounds(0, 0, 974, 77);
  plHead->SetAlign(alTop);
  plHead->SetBorderOuter(fsNone);
  plHead->SetBorderColor(15979973);  // #C5D5F3
  plHead->SetColor(clWhite);
  plHead->SetFont(TFont{"Tahoma", 11, clBlack});
  // The lower colour is also the upper colour of the body's gradient, so the two panels meet
  // without a visible seam.
  plHead->SetGradient(10710832, 13410400);  // #306FA3 at the top to #60A0CC at the bottom
  // The tab order is header 0, footer 1, body 2, which differs from the order of creation.
  plHead->SetTabOrder(0);

  // Each cue frame surrounds its button: this one spans x 204 to 273 around BtnNew at 210 to 270.
  // Shape2 and Shape3 frame BtnExecute and btnExport in the same way, so a button and its frame
  // have to be moved together.
  Shape1 = new TShape(plHead, "Shape1");
  Shape1->SetBounds(204, 10, 69, 69);
  StyleCueFrame(Shape1, CueFrameBrush);

  Shape3 = new TShape(plHead, "Shape3");
  Shape3->SetBounds(605, 10, 65, 69);
  StyleCueFrame(Shape3, CueFrameBrush);
  Shape3->SetVisible(false);

  Shape2 = new TShape(plHead, "Shape2");
  Shape2->SetBounds(540, 10, 65, 69);
  StyleCueFrame(Shape2, CueFrameBrush);
  Shape2->SetVisible(false);

  RzLabel4 = new TRzLabel(plHead, "RzLabel4");
  RzLabel4->SetBounds(759, 30, 149, 14);
  RzLabel4->SetAnchors(akTop | akRight);
  RzLabel4->SetCaption("热线:(0)00012345678");
  RzLabel4->SetFont(TFont{"宋体", 13, clRed, fsBold});
  RzLabel4->SetTransparent(true);
  RzLabel4->SetTextStyle(tsShadow);
  RzLabel4->SetShadowColor(4730637);  // #0D2F48
  RzLabel4->SetShadowDepth(1);

  btnSYS = new TRzMenuToolbarButton(plHead, "btnSYS");
  btnSYS->SetBounds(739, 5, 49, 21);
  StyleMenuButton(btnSYS);
  btnSYS->SetCaption("系统");
  btnSYS->SetGlyph({"glyph_gear.png", "白色齿轮"});
  btnSYS->SetSpacing(-4);
  // Takes the pointer made by CreateSystemMenu; the menu's items may be seen here but not chosen.
  btnSYS->SetDropDownMenu(PopupMenu2);

  lbCHTopic = new TRzLabel(plHead, "lbCHTopic");
  lbCHTopic->SetBounds(22, 16, 177, 42);
  lbCHTopic->SetCaption("朗岳分班示范");
  lbCHTopic->SetFont(TFont{"微软雅黑", 29, 16645106, fsBold});  // #F2FBFD
  lbCHTopic->SetTransparent(true);
  lbCHTopic->SetTextStyle(tsShadow);
  lbCHTopic->SetShadowColor(clBlack);
  lbCHTopic->SetShadowDepth(3);

  lbENTopic = new TRzLabel(plHead, "lbENTopic");
  lbENTopic->SetBounds(20, 55, 185, 22);
  lbENTopic->SetCaption("LangyueFB2014DEMO");
  lbENTopic->SetFont(TFont{"微软雅黑", 16, clBlack, fsBold});
  lbENTopic->SetTransparent(true);

  RzLabel2 = new TRzLabel(plHead, "RzLabel2");
  RzLabel2->SetBounds(759, 50, 194, 13);
  RzLabel2->SetAnchors(akTop | akRight);
  RzLabel2->SetCaption("客服: QQ865213471,QQ865213472");
  RzLabel2->SetFont(TFont{"宋体", 13, clLime});
  RzLabel2->SetTransparent(true);

  RzMenuToolbarButton1 = new TRzMenuToolbarButton(plHead, "RzMenuToolbarButton1");
  RzMenuToolbarButton1->SetBounds(790, 5, 31, 21);
  StyleMenuButton(RzMenuToolbarButton1);
  RzMenuToolbarButton1->SetCaption("帮助");
  // Disabled, like the next two buttons, and given no OnClick handler here.
  RzMenuToolbarButton1->SetEnabled(false);

  RzMenuToolbarButton3 = new TRzMenuToolbarButton(plHead, "RzMenuToolbarButton3");
  RzMenuToolbarButton3->SetBounds(824, 5, 32, 21);
  StyleMenuButton(RzMenuToolbarButton3);
  RzMenuToolbarButton3->SetCaption("购买");
  RzMenuToolbarButton3->SetEnabled(false);

  RzMenuToolbarButton4 = new TRzMenuToolbarButton(plHead, "RzMenuToolbarButton4");
  RzMenuToolbarButton4->SetBounds(867, 5, 85, 21);
  StyleMenuButton(RzMenuToolbarButton4);
  RzMenuToolbarButton4->SetCaption("访问官方网站");
  RzMenuToolbarButton4->SetEnabled(false);

  sImage1 = new TsImage(plHead, "sImage1");
  sImage1->SetBounds(741, 28, 16, 16);
  sImage1->SetPicture({"glyph_phone.png", "电话图标"});
  sImage1->SetEnabled(false);
  sImage1->SetTransparent(true);

  sImage2 = new TsImage(plHead, "sImage2");
  sImage2->SetBounds(741, 48, 16, 16);
  sImage2->SetPicture({"glyph_messenger.png", "即时通讯图标"});
  // Scales the picture to the 16 x 16 bounds, whatever size the file has.
  sImage2->SetStretch(true);
  sImage2->SetEnabled(false);
  sImage2->SetTransparent(true);

  sImage3 = new TsImage(plHead, "sImage3");
  sImage3->SetBounds(355, 18, 40, 40);
  // Both balancing features, this one and sImage4, share the schedule glyph at index 1.
  StyleFeatureIcon(sImage3, sAlphaImageList1, 1);

  RzLabel1 = new TRzLabel(plHead, "RzLabel1");
  // Centred under its icon: 347 + 56 / 2 and 355 + 40 / 2 both give 375. The other three pairs
  // follow the same sum, so icon and caption move together.
  RzLabel1->SetBounds(347, 63, 56, 13);
  StyleFeatureCaption(RzLabel1);
  RzLabel1->SetCaption("低分均衡");
  RzLabel1->SetEnabled(false);

  sImage4 = new TsImage(plHead, "sImage4");
  sImage4->SetBounds(291, 18, 40, 40);
  StyleFeatureIcon(sImage4, sAlphaImageList1, 1);

  RzLabel3 = new TRzLabel(plHead, "RzLabel3");
  RzLabel3->SetBounds(283, 63, 56, 13);
  StyleFeatureCaption(RzLabel3);
  RzLabel3->SetCaption("高分均衡");
  RzLabel3->SetEnabled(false);

  sImage5 = new TsImage(plHead, "sImage5");
  sImage5->SetBounds(419, 18, 40, 40);
  StyleFeatureIcon(sImage5, sAlphaImageList1, 5);

  RzLabel5 = new TRzLabel(plHead, "RzLabel5");
  RzLabel5->SetBounds(411, 63, 56, 13);
  StyleFeatureCaption(RzLabel5);
  RzLabel5->SetCaption("互斥分散");
  RzLabel5->SetEnabled(false);

  sImage6 = new TsImage(plHead, "sImage6");
  sImage6->SetBounds(482, 18, 40, 40);
  StyleFeatureIcon(sImage6, sAlphaImageList1, 0);

  RzLabel6 = new TRzLabel(plHead, "RzLabel6");
  RzLabel6->SetBounds(474, 63, 56, 13);
  StyleFeatureCaption(RzLabel6);
  RzLabel6->SetCaption("优化调节");
  RzLabel6->SetEnabled(false);

  // The cue for stage 1 is the only one left visible. It starts at x 251, over the right end of
  // BtnNew, and reaches to 425 across the feature icons.
  指示1 = new TsLabelFX(plHead, "指示1");
  指示1->SetBounds(251, 2, 174, 82);
  StyleCueLabel(指示1, 32);
  指示1->SetCaption("<-点这儿");

  指示3 = new TsLabelFX(plHead, "指示3");
  指示3->SetBounds(649, 2, 174, 82);
  StyleCueLabel(指示3, 32);
  指示3->SetCaption("<-点这儿");
  指示3->SetVisible(false);

  指示2 = new TsLabelFX(plHead, "指示2");
  指示2->SetBounds(387, 2, 174, 82);
  StyleCueLabel(指示2, 32);
  // This cue lies to the left of its button, so the arrow follows the text: the label ends at x
  // 561, just past the left edge of BtnExecute at 542. The other two lie to the right of theirs
  // and point back.
  指示2->SetCaption("点这儿->");
  指示2->SetVisible(false);

  btnExport = new TRzToolButton(plHead, "btnExport");
  btnExport->SetBounds(606, 18, 60, 56);
  StyleWorkflowButton(btnExport, sAlphaImageList1);
  btnExport->SetCaption("导出结果");
  btnExport->SetImageIndex(4);
  // The spreadsheet glyph stands for both states, and the button starts out disabled.
  btnExport->SetDisabledIndex(4);
  btnExport->SetEnabled(false);
  btnExport->SetHint("第三步：导出分班结果，生成按班级分表的Excel工作簿。");
  btnExport->OnClick = [this](TObject* Sender) { btnExportClick(Sender); };

  BtnExecute = new TRzToolButton(plHead, "BtnExecute");
  BtnExecute->SetBounds(542, 18, 60, 56);
  StyleWorkflowButton(BtnExecute, sAlphaImageList1);
  BtnExecute->SetCaption("一键分班");
  BtnExecute->SetImageIndex(2);
  // Stays off until CSP2, which a confirmed new-task dialog leads to.
  BtnExecute->SetEnabled(false);
  BtnExecute->SetHint("第二步：一键分班，把导入的学生自动均衡地分到6个班。");
  BtnExecute->OnClick = [this](TObject* Sender) { BtnExecuteClick(Sender); };

  BtnNew = new TRzToolButton(plHead, "BtnNew");
  BtnNew->SetBounds(210, 18, 60, 56);
  StyleWorkflowButton(BtnNew, sAlphaImageList1);
  BtnNew->SetCaption("新建任务");
  BtnNew->SetImageIndex(6);
  BtnNew->SetHint("第一步：新建分班任务，从Excel名单导入学生。");
  // The yellow start bar made in CreateBody calls this same handler, so a change to BtnNewClick
  // affects both ways into stage 1's dialog.
  BtnNew->OnClick = [this](TObject* Sender) { BtnNewClick(Sender); };

  // Each cue points at the button of its stage.
  指示1->SetFocusControl(BtnNew);
  // The links are made last because the buttons are created after the cues and their pointers are
  // not set any earlier.
  指示2->SetFocusControl(BtnExecute);
  指示3->SetFocusControl(btnExport);
}
