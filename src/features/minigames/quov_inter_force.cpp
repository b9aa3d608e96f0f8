#include "features/minigames/quov_inter_force.h"

#include <algorithm>
#include <string>

#include "features/minigames/game_kit.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "net/qel_msg_sender.h"
#include "scene/scene_ctrl.h"

using namespace minigames;

namespace {
constexpr uint8_t kRingsLeaveTableSub = 190, kRingsLeaveTableKind = 3, kRingsLobbySub = 22;
constexpr uint16_t kRingsMagenta = 0xF81F;
constexpr int32_t kRingCell = 35;
}  // namespace

Tquov_InterForce::Tquov_InterForce() {
  LoadGameBackground(kMorvGB3, "IFBG", 800, 600, FBackground);
  auto archive = OpenGameArchive(kMorvGame4);
  for (int i = 0; i < kFighters; ++i) {
    TFighter& f = FFighters[static_cast<size_t>(i)];
    f.FX = 250 + 70 * i;
    f.FStandPic = LoadGamePic(archive.get(), "IFMana" + std::to_string(i + 1));
    f.FRingPic = LoadGamePic(archive.get(), "IFLife");
    f.FFallenPic = LoadGamePic(archive.get(), "IFManb" + std::to_string(i + 1));
  }
  FPlayerPic = LoadGamePic(archive.get(), "IFMan");
  FRoundPic = LoadGamePic(archive.get(), "IFRound");
}

Tquov_InterForce::~Tquov_InterForce() = default;

void Tquov_InterForce::MouseDown(int /*button*/, uint16_t /*shift*/, int32_t x, int32_t y) {
  if (!FStarted) FLastDrain = qel_NowTime;
  FStarted = true;
  if (FFinished) return;
  for (TFighter& f : FFighters)
    if (f.FHitRect.Contains(x, y) && f.FDrain > 0) --f.FDrain;
}

void Tquov_InterForce::Drain() {
  const uint32_t d = qel_NowTime - FLastDrain;
  if (d <= kDrainMs) return;
  const uint32_t k = d / kDrainMs;
  const uint32_t steps = k <= 2 ? 1 : k + 1;
  for (uint32_t n = 0; n < steps; ++n) {
    TFighter& f = FFighters[static_cast<size_t>(GameRandom(kFighters))];
    // The ring stops one step past its last frame: the fighter falls there.
    if (f.FDrain <= kLastStep) ++f.FDrain;
  }
  FLastDrain = qel_NowTime;
}

void Tquov_InterForce::Draw() {
  const uint32_t t = qel_NowTime;
  DrawGamePic(FBackground, 80, 0, Keying::Off);
  if (!FStarted) {
    DrawGameSmallText(240, 200, kOutlined, kYellow, 330, 30,
                      "在每个人头上都会有一个内力圆圈，内力圆圈会随着时间渐渐减少，"
                      "用滑鼠左键点击可以补充内力，在时间内没被打倒者算赢。");
    DrawGameSmallText(280, 330, kOutlined, kRingsMagenta, 200, 30, "请点选滑鼠开始游戏……");
    FStartTime = t;
    return;
  }
  DrawGamePic(*FPlayerPic, 90, 255);
  if (FFallen) {
    for (TFighter& f : FFighters) {
      DrawGamePic(*f.FFallenPic, f.FX + FFallDX, f.FY + FFallDY);
      ++FFallDX;
      FFallDY -= 8;
    }
    DrawGameText(325, 250, kPlain, kYellow, 300, 30, "闯关失败");
    if (t - FFallTime > kShowMs) return Close();
  }
  if (!FFinished) {
    const uint32_t seconds = std::min<uint32_t>(60, (t - FStartTime) / 1000);
    DrawGameText(380, 10, kPlain, kYellow, 300, 30, std::to_string(60 - seconds));
  }
  if (FFallen) return;
  const bool odd = (t & 1) != 0;
  DrawGamePicRect(*FRoundPic, 192, 259, odd ? TRect{63, 0, 128, 63} : TRect{0, 0, 63, 63});
  for (TFighter& f : FFighters) {
    const int32_t shift = odd ? 0 : 3;
    DrawGamePic(*f.FStandPic, f.FX + shift, f.FY);
    f.FHitRect = TRect{f.FX + 22 + shift, f.FY, f.FX + 86, f.FY + 150};
    DrawGamePicRect(*f.FRingPic, f.FX + 42 + shift, f.FY - 45,
                    TRect{kRingCell * f.FDrain, 0, kRingCell * f.FDrain + kRingCell, kRingCell});
    if (f.FDrain > kLastStep) {
      FFallTime = t;
      FFallen = true;
      qel_GameResult = 0;
      break;
    }
  }
  // The frame of a fall still drains and still looks at the clock: a fall
  // in the frame that passes the minute is a win.
  if (!FFinished) Drain();
  if (t - FStartTime > kPlayMs) {
    FFinished = true;
    qel_GameResult = 1;
    DrawGameText(325, 250, kPlain, kYellow, 300, 30, "闯关成功");
    FWinTimer.Start();
    if (FWinTimer.IsTimeUp(kShowMs)) Close();
  }
}

void Tquov_InterForce::Close() {
  if (qel_MsgSender) {
    const uint8_t table = qel_SceneCtrl ? qel_SceneCtrl->FTableNo : 0;
    qel_MsgSender->SendCode152(kRingsLeaveTableSub,
                               {static_cast<char>(table), static_cast<char>(kRingsLeaveTableKind)});
    qel_MsgSender->SendCode152(kRingsLobbySub, std::string("\x05\x00", 2));
  }
  EndRunningGame();
}
