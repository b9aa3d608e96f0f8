// The card game's result form.
#include <cstdio>

#include "features/tablegames/hobb/poker.h"
#include "features/tablegames/table_common.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "gui/text/qel_chinese.h"
#include "net/net_common.h"

namespace {

constexpr uint16_t kNameInk = 0x07FF, kResultInk = 0xF800;

std::string RightAligned12(const std::string& s) {
  char b[32];
  std::snprintf(b, sizeof b, "%12s", s.c_str());
  return b;
}

int32_t MarksOf(uint8_t multiplier) {
  int32_t marks = 0;
  for (uint32_t m = multiplier; m > 1; m /= 2) ++marks;
  return marks;
}

}  // namespace

THobb_PScoreForm::THobb_PScoreForm(Tqel_MrgFile* archive)
    : FX2(hobb::HobbPicture(archive, "F_X2")) {
  FBack = hobb::HobbPicture(archive, "F_desk");
}

THobb_PScoreForm::~THobb_PScoreForm() = default;

void THobb_PScoreForm::CreateButtons(Tqel_MrgFile* archive, std::function<void()> again,
                                     std::function<void()> leave) {
  MakeButton(FButton1, archive, "Btn_Again", FLeft + 100, FTop + 225, 70, 34, TSGameBtnMode::Push,
             std::move(again));
  MakeButton(FButton2, archive, "Btn_Over", FLeft + 200, FTop + 225, 70, 34, TSGameBtnMode::Push,
             leave);
  if (!FCountdown) {
    FCountdown = std::make_unique<THobb_Num>(archive, 0);
    FCountdown->SetBounds(FLeft + 185, FTop + 135, 55, 55);
    FCountdown->OnExpire = std::move(leave);
  }
}

void THobb_PScoreForm::ShowResult(TNetMsgReader& body) {
  Show();
  if (FCountdown) FCountdown->Start(15);
  FLines.assign(8, THobb_StrList{});
  FLines2.assign(4, THobb_StrList{});
  FMarks = {};
  if (body.Remaining() < 8) return;
  const int32_t winner = body.ReadInt32();
  const int32_t won = body.ReadInt32();
  // A winner the online list does not know leaves the box empty.
  if (!tablegames::PlayerKnown(winner)) return;
  FLines[0] = {tablegames::PlayerName(winner), 0, 0, 0, 0, kNameInk};
  // The word stands in the simplified script: the renderer reads GBK, and
  // the traditional form it once had came out garbled.
  FLines[1] = {tablegames::Gbk("获胜"), 0, 0, 0, 0, kResultInk};
  FLines2[0].Text = RightAligned12("+" + std::to_string(won));
  for (size_t k = 1; k <= 3 && body.Remaining() >= 10; ++k) {
    const int32_t id = body.ReadInt32();
    const uint8_t left = body.ReadByte();
    const uint8_t multiplier = body.ReadByte();
    const int32_t lost = body.ReadInt32();
    if (!tablegames::PlayerKnown(id)) return;
    FLines[2 * k] = {tablegames::PlayerName(id), 0, 0, 0, 0, kNameInk};
    FLines[2 * k + 1] = {tablegames::Gbk("剩余") + std::to_string(left) + tablegames::Gbk("张"),
                         0,
                         0,
                         0,
                         0,
                         kResultInk};
    FLines2[k].Text = RightAligned12("-" + std::to_string(lost));
    FMarks[k] = MarksOf(multiplier);
  }
}

void THobb_PScoreForm::Tick() {
  if (FVisible && FCountdown) FCountdown->Tick();
}

void THobb_PScoreForm::Paint() {
  THobb_MsgForm::Paint();
  if (qel_Chinese) {
    for (size_t i = 0; i < FLines.size(); ++i)
      qel_Chinese->DrawLargeTextToPic(FLeft + 10, FTop + 10 + 27 * static_cast<int32_t>(i), 1,
                                      FLines[i].Color, 0, 160, 48, FLines[i].Text, qel_FrameBuffer,
                                      true);
    for (size_t k = 0; k < FLines2.size(); ++k)
      qel_Chinese->DrawLargeTextToPic(FLeft + 210, FTop + 37 + 54 * static_cast<int32_t>(k), 1,
                                      kResultInk, 0, 160, 48, FLines2[k].Text, qel_FrameBuffer,
                                      true);
  }
  for (int32_t k = 1; k <= 3; ++k)
    for (int32_t j = 1; j <= FMarks[static_cast<size_t>(k)]; ++j)
      hobb::DrawHobbPicture(FX2.get(), FLeft + 94 + 26 * j, FTop + 37 + 54 * k);
}

void THobb_PScoreForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!FVisible) return;
  THobb_MsgForm::PaintAndHitTest(handler);
  if (FCountdown) FCountdown->PaintAndHitTest(handler);
}
