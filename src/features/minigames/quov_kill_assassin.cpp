#include "features/minigames/quov_kill_assassin.h"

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

// The closing requests of the lobby's games: 152/190 (table, 3), 152/22 (5, 0).
constexpr uint8_t kAssassinLeaveTableSub = 190, kAssassinLeaveTableKind = 3, kAssassinLobbySub = 22;
constexpr int32_t kEventAssassinGame = 61;
constexpr uint16_t kAssassinMagenta = 0xF81F;
constexpr uint32_t kRoadFrameMs = 60, kRunFrameMs = 130, kBloodMs = 200, kWeaponStepMs = 100,
                   kWeaponFlightMs = 500, kJumpUpMs = 20, kJumpDownMs = 260, kHitBlinkMs = 20;
constexpr int32_t kJumpUpStep = 200, kJumpDownStep = 1000, kWeaponDX = 52, kWeaponDY = 20;
constexpr int32_t kBloodW = 144, kBloodH = 94, kRunW = 264, kRunH = 265, kWeaponW = 66,
                  kWeaponH = 32;
// The blood of a kill, from the assassin's frame position, by type.
constexpr TAssassinPoint kKillBlood[Tquov_KillAssassin::kTypes] = {{300, 0}, {250, 25}, {200, 25}};
// The swing against each type: the picture (index into "Killer1".."5"), its
// frame and where it is drawn from the swordsman.
struct TAssassinSwing {
  int pic;
  TRect frame;
  int32_t dy;
};
constexpr TAssassinSwing kSwings[Tquov_KillAssassin::kTypes] = {
    {2, {488, 0, 976, 478}, -250}, {4, {618, 0, 1236, 228}, 45}, {3, {588, 0, 1176, 350}, -80}};

}  // namespace

TRect Tquov_KillAssassin::HitRect(uint8_t type) {
  const TAssassinPoint p = kFramePos[type % kTypes][kFrames - 1];
  switch (type) {
    case 0:
      return TRect{p.X + 245, p.Y + 40, p.X + 376, p.Y + 155};
    case 1:
      return TRect{p.X + 245, p.Y + 80, p.X + 359, p.Y + 206};
    default:
      return TRect{p.X + 60, p.Y + 80, p.X + 263, p.Y + 204};
  }
}

Tquov_KillAssassin::Tquov_KillAssassin(int32_t gameNumber) : FGameNumber(gameNumber) {
  LoadGameBackground(kMorvGB3, "KABG", 800, 600, FBackground);
  for (size_t i = 0; i < FRoadPics.size(); ++i)
    LoadGameBackground(kMorvGB3, "BGMove" + std::to_string(i + 1), 800, 600, FRoadPics[i]);
  auto archive = OpenGameArchive(kMorvGame4);
  for (int i = 0; i < kFrames; ++i)
    FKillerPics[static_cast<size_t>(i)] =
        LoadGamePic(archive.get(), "Killer" + std::to_string(i + 1));
  const char* names[kTypes] = {"Assa", "Assb", "Assc"};
  for (int k = 0; k < kTypes; ++k)
    for (int i = 0; i < kFrames; ++i)
      FAssassinPics[static_cast<size_t>(k)][static_cast<size_t>(i)] =
          LoadGamePic(archive.get(), names[k] + std::to_string(i + 1));
  FHideWPic = LoadGamePic(archive.get(), "HideW");
  FBloodPic = LoadGamePic(archive.get(), "Blooding");
  FType = static_cast<uint8_t>(GameRandom(kTypes));
  // The later assassins come from a generator started at this game's clock.
  ReseedGameRandom();
}

Tquov_KillAssassin::~Tquov_KillAssassin() = default;

void Tquov_KillAssassin::MouseDown(int /*button*/, uint16_t /*shift*/, int32_t x, int32_t y) {
  const uint32_t t = qel_NowTime;
  // One press counts per assassin; the press that starts the game is free.
  if (FStarted) {
    if (FPressCount < 255) ++FPressCount;
    if (FPressCount >= 2) return;
  }
  FStarted = true;
  if (FFinished) return;
  if (!FBeingHit) {
    FSwinging = true;
    FSwingTime = t;
    if (kPlayerRect.Contains(x, y)) {
      FJumpTimer.Start();
      FJumping = true;
    }
  }
  if (FFrame == kFrames && !FAttacking && FType != kThrower && HitRect(FType).Contains(x, y)) {
    ++FKills;
    FDone = true;
    FDoneTime = t;
    FBlood = true;
    FBloodTimer.Start();
  }
}

void Tquov_KillAssassin::DrawAssassin(uint32_t t) {
  const auto& pos = kFramePos[FType % kTypes];
  if (!FAtLast) {
    FFrameTime = t;
    FApproachTimer.Start();
    if (FApproachTimer.IsTimeUp(kFrameMs) && FFrame < kFrames) ++FFrame;
  }
  if (FFrame == kFrames) {
    FAtLast = true;
    if (t - FFrameTime > kStrikeEndMs) {
      FDone = true;
      FDoneTime = t;
    }
    const TAssassinPoint half = kStrikeHalf[FType % kTypes];
    const Tqel_Mem8bit& strip = *FAssassinPics[FType % kTypes][kFrames - 1];
    const TAssassinPoint at = pos[kFrames - 1];
    if (t - FFrameTime <= kWindUpMs) {
      DrawGamePicRect(strip, at.X, at.Y, TRect{0, 0, half.X, half.Y});
    } else {
      FAttacking = true;
      FBeingHit = true;
      FHitTimer.Start();
      DrawGamePicRect(strip, at.X, at.Y, TRect{half.X, 0, 2 * half.X, half.Y});
      if (FType == kThrower) {
        FWeaponTimer.Start();
        FWeaponFlying = true;
      }
    }
    return;
  }
  if (FFrame == 0) FFrame = 1;
  const TAssassinPoint at = pos[static_cast<size_t>(FFrame - 1)];
  DrawGamePic(*FAssassinPics[FType % kTypes][static_cast<size_t>(FFrame - 1)], at.X, at.Y);
}

void Tquov_KillAssassin::DrawSwordsman(uint32_t t) {
  if (FJumping) {
    DrawGamePic(*FKillerPics[1], FPlayerX, FPlayerY);
    if (!FFalling) {
      FJumpTimer.Start();
      if (FJumpTimer.IsTimeUp(kJumpUpMs)) FPlayerY -= kJumpUpStep;
      if (FPlayerY <= kJumpTop) FFalling = true;
    } else {
      FJumpTimer.Start();
      if (FJumpTimer.IsTimeUp(kJumpDownMs)) FPlayerY += kJumpDownStep;
      if (FPlayerY >= kPlayerY) {
        FPlayerY = kPlayerY;
        FJumping = FFalling = FBeingHit = false;
      }
    }
  } else if (FSwinging) {
    const TAssassinSwing& s = kSwings[FType % kTypes];
    DrawGamePicRect(*FKillerPics[static_cast<size_t>(s.pic)], FPlayerX, FPlayerY + s.dy, s.frame);
    if (t - FSwingTime > kSwingMs) FSwinging = false;
  } else {
    FRunTimer.Start();
    const bool first = FRunTimer.IsTimeUp(kRunFrameMs);
    DrawGamePicRect(*FKillerPics[0], FPlayerX, FPlayerY,
                    first ? TRect{0, 0, kRunW, kRunH} : TRect{kRunW, 0, 2 * kRunW, kRunH});
  }
}

void Tquov_KillAssassin::Draw() {
  const uint32_t t = qel_NowTime;
  DrawGamePic(FBackground, 80, 0, Keying::Off);
  if (!FStarted) {
    DrawGameTextWithBack(240, 200, kOutlined, kYellow, 0, 330, 30,
                         "奔跑的路上会有数量众多的刺客过来袭击，要看准时机挥剑攻击才可以打倒刺客，"
                         "遇到射暗器的刺客，点选自己则可以跳跃闪开",
                         false);
    DrawGameTextWithBack(280, 330, kOutlined, kAssassinMagenta, 0, 200, 30, "请点选滑鼠开始游戏……",
                         false);
    FStartTime = t;
    FPressCount = 0;
    return;
  }
  // The road.
  FRoadTimer.Start();
  if (FRoadTimer.IsTimeUp(kRoadFrameMs)) FRoadFrame = static_cast<uint8_t>((FRoadFrame + 1) % 3);
  DrawGamePic(FRoadPics[FRoadFrame % 3], 80, 259, Keying::Off);
  // The blood of a kill.
  if (FBloodTimer.IsTimeUp(kBloodMs)) FBlood = false;
  if (FBlood && FFrame >= 1 && FFrame <= kFrames) {
    const TAssassinPoint at = kFramePos[FType % kTypes][static_cast<size_t>(FFrame - 1)];
    const TAssassinPoint d = kKillBlood[FType % kTypes];
    DrawGamePicRect(*FBloodPic, at.X + d.X, at.Y + d.Y, TRect{0, 0, kBloodW, kBloodH});
  }
  if (!FFinished && !FDone) DrawAssassin(t);
  // The next assassin comes a second after the last one is done.
  if (FDoneTime != 0 && t - FDoneTime > kNextAssassinMs) {
    FPressCount = 0;
    FDone = false;
    FAtLast = false;
    FFrame = 0;
    FType = static_cast<uint8_t>(GameRandom(kTypes));
    FDoneTime = 0;
    FAttacking = false;
  }
  // The thrown weapon.
  if (FWeaponFlying) {
    if (FWeaponTimer.IsTimeUp(kWeaponStepMs)) {
      FWeaponX -= kWeaponDX;
      FWeaponY += kWeaponDY;
    }
    DrawGamePicRect(
        *FHideWPic, FWeaponX, FWeaponY,
        t % 2 == 0 ? TRect{0, 0, kWeaponW, kWeaponH} : TRect{kWeaponW, 0, 2 * kWeaponW, kWeaponH});
    if (FWeaponTimer.IsTimeUp(kWeaponFlightMs)) {
      FWeaponX = kWeaponStart.X;
      FWeaponY = kWeaponStart.Y;
      FWeaponFlying = false;
    }
  }
  DrawSwordsman(t);
  // A strike that reaches the swordsman on the ground loses the game.
  if (FBeingHit && !FJumping) {
    const bool first = FHitTimer.IsTimeUp(kHitBlinkMs);
    DrawGamePicRect(
        *FBloodPic, FPlayerX + 200, FPlayerY + 25,
        first ? TRect{0, 0, kBloodW, kBloodH} : TRect{kBloodW, 0, 2 * kBloodW, kBloodH});
    if (FHitTimer.IsTimeUp(kHitMs)) {
      FBeingHit = false;
      FFinished = true;
      FEndTime = t;
      FFailedFlag = true;
      qel_GameResult = 0;
    }
  }
  if (!FFinished && FKills >= kKillsToWin) {
    FFinished = true;
    FEndTime = t;
    FFailedFlag = false;
    qel_GameResult = 1;
  }
  DrawGameSmallText(100, 15, kPlain, kYellow, 300, 30, "砍杀人数: " + std::to_string(FKills));
  const uint32_t played = t - FStartTime;
  if (!FFinished && played > kPlayMs && FKills < kKillsToWin) {
    FFinished = true;
    FEndTime = t;
    FFailedFlag = true;
    qel_GameResult = 0;
  }
  DrawGameText(380, 10, kPlain, kYellow, 300, 30,
               std::to_string(60 - std::min<uint32_t>(60, played / 1000)));
  if (FFinished) {
    DrawGameText(325, 250, kPlain, kYellow, 300, 30, FFailedFlag ? "闯关失败" : "闯关成功");
    if (t - FEndTime > kOutcomeMs) return Close();
  }
}

void Tquov_KillAssassin::Close() {
  if (FGameNumber == kEventAssassinGame && ReportEventGame(!FFailedFlag)) return EndRunningGame();
  if (qel_MsgSender) {
    const uint8_t table = qel_SceneCtrl ? qel_SceneCtrl->FTableNo : 0;
    qel_MsgSender->SendCode152(
        kAssassinLeaveTableSub,
        {static_cast<char>(table), static_cast<char>(kAssassinLeaveTableKind)});
    qel_MsgSender->SendCode152(kAssassinLobbySub, std::string("\x05\x00", 2));
  }
  EndRunningGame();
}
