// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The main window's body: one screenshot of the product per stage, and the start bar that
// covers the one painted into the stage-1 splash.
#include "Image.h"
#include "RzPanel.h"
#include "RzShapeButton.h"
#include "主窗口.h"

namespace {

// Each screenshot fills the body inside fixed margins, drawn unscaled from its top-left corner.
void PlaceStageImage(TImage* AImage, const TPicture& APicture) {
  AImage->SetBounds(22, 3, 930, 496);
  AImage->SetAlign(alClient);
  AImage->SetAlignWithMargins(true);
  AImage->SetMargins(TMargins{22, 3, 22, 30});
  AImage->SetPicture(APicture);
}

}  // namespace

void TFM主窗口::CreateBody() {
  RzPanel1 = new TRzPanel(this, "RzPanel1");
  RzPanel1->SetBounds(0, 77, 974, 529);
  RzPanel1->SetAlign(alClient);
  RzPanel1->SetBorderOuter(fsNone);
  RzPanel1->SetBorderColor(15125134);  // #8ECAE6
  RzPanel1->SetColor(14987151);  // #8FAFE4
  RzPanel1->SetGradient(13410400, 16314857);  // #60A0CC at the top to #E9F1F8 at the bottom
  RzPanel1->SetTabOrder(2);

  Image2 = new TImage(RzPanel1, "Image2");
  PlaceStageImage(Image2, {"main_stage2_data.png", "导入后的学生名单数据视图"});
  Image2->SetHint(
      "标签页：全部学生、1至6班和各班统计。表格每个学生一行：序号、姓名、性别、总分、语文、数学、英语、"
      "预设班级和录取班级。");
  Image2->SetVisible(false);

  Image3 = new TImage(RzPanel1, "Image3");
  PlaceStageImage(Image3, {"main_stage3_stats.png", "分班后各班统计视图"});
  Image3->SetHint(
      "统计页：1至6班各科平均分和总平均分、女生和男生人数、班级人数和高分段人数，"
      "最后几行是各班之间的差值。");
  Image3->SetVisible(false);

  Image1 = new TImage(RzPanel1, "Image1");
  PlaceStageImage(Image1, {"main_stage1_splash.png", "分班产品宣传页：第一步，导入Excel名单"});
  Image1->SetHint(
      "放大镜下的成绩表照片；大标题下写着第一步导入Excel文件：由Excel名单创建分班任务，自动识别字段。"
      "下方四个步骤图标，第一个高亮；右下角是黄色开始条。");

  btn分班之旅 = new TRzShapeButton(RzPanel1, "btn分班之旅");
  btn分班之旅->SetBounds(645, 378, 241, 58);
  btn分班之旅->SetBitmaps({"main_startbar_up.png", "黄色开始条：开始分班之旅"},
                          {"main_startbar_down.png", "黄色开始条（按下）"});
  btn分班之旅->SetHint("与“新建任务”相同：新建分班任务，从Excel名单导入学生。");
  btn分班之旅->OnClick = [this](TObject* Sender) { BtnNewClick(Sender); };
}
