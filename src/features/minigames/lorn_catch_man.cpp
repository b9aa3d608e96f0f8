#include "features/minigames/lorn_catch_man.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>

#include "features/minigames/game_kit.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "net/qel_msg_sender.h"
#include "scene/weather/b_weather.h"
#include "world/role/role.h"

using namespace minigames;

TLorn_CatchManHandle* Lorn_CatchManHandle1 = nullptr;

namespace {

constexpr const char* kCatchManArchive = "pic\\CatchMan.mrg";
constexpr const char* kCatchMpArchive = "pic\\CatchMp.mrg";
constexpr uint16_t kCatchVkLeft = 37, kCatchVkRight = 39;
constexpr int32_t kCatchFieldLeft = 80, kCatchFieldRight = 720, kCatchPressTop = 350,
                  kCatchPressBottom = 480;
constexpr int32_t kCatchLandY = 450;

struct CatchVariant {
  const char* Archive;
  const char* Entries[6];
};
constexpr CatchVariant kCatchVariants[5] = {
    {"pic\\CatchMp.mrg", {"00", "01", "02", "03", "Safe", "Dead"}},
    {"pic\\ItemNpc1.mrg", {"sdown", "sdown", "sdown", "sdown", "sbubble", "sbroken1"}},
    {"pic\\ItemNpc1.mrg", {"sdown", "sdown", "sdown", "sdown", "sbubble", "sbroken1"}},
    {"pic\\KongFu9.mrg", {"951", "951", "951", "951", "952", "953"}},
    {"pic\\ItemNpc2.mrg", {"sdown2", "sdown2", "sdown2", "sdown2", "sbubble", "kbroken1"}}};

void CatchText(int32_t x, int32_t y, const std::string& utf8) {
  DrawGameTextWithBack(x, y, kOutlined, 0xFFE0, 0, 200, 30, utf8);
}

}  // namespace

TLorn_CatchManHandle::TLorn_CatchManHandle(uint8_t variant)
    : FVariant(std::min<uint8_t>(variant, 4)), FMaxMisses(variant == 1 ? 1 : 3) {
  // Each game's lanes and speeds come from a generator seeded afresh.
  ReseedGameRandom();
  LoadGameBackground(kCatchManArchive, "CatchMan", 640, 480, FBackground);
  {
    auto archive = OpenGameArchive(kCatchMpArchive);
    for (size_t i = 0; i < FCatcherPics.size(); ++i)
      FCatcherPics[i] = LoadGamePic(archive.get(), (i < 9 ? "00" : "0") + std::to_string(i + 1));
  }
  {
    const CatchVariant& v = kCatchVariants[FVariant];
    auto archive = OpenGameArchive(v.Archive);
    for (size_t i = 0; i < FFallerPics.size(); ++i)
      FFallerPics[i] = LoadGamePic(archive.get(), v.Entries[i]);
  }
  if (FVariant == 1) EnsureWeatherManager().SetWeather(kWeatherMapSnow, 2);
  FCatcherWidth = FCatcherPics[0]->FWidth;
  FCatcherHeight = FCatcherPics[0]->FHeight;
  FFallerWidth = FFallerPics[0]->FWidth;
  FFallerHeight = FFallerPics[0]->FHeight;
  FTargetX = 300 + FCatcherWidth;
  Lorn_CatchManHandle1 = this;
}

TLorn_CatchManHandle::~TLorn_CatchManHandle() {
  if (Lorn_CatchManHandle1 == this) Lorn_CatchManHandle1 = nullptr;
}

void TLorn_CatchManHandle::ClampTarget() {
  FTargetX = std::clamp(
      FTargetX, FCatcherWidth / 2 + kCatchFieldLeft,
      std::max(FCatcherWidth / 2 + kCatchFieldLeft, kCatchFieldRight - FCatcherWidth / 2));
}

void TLorn_CatchManHandle::MouseDown(int button, uint16_t, int32_t x, int32_t y) {
  if (button != 0) return;
  if (x < kCatchFieldLeft || x >= kCatchFieldRight || y < kCatchPressTop || y >= kCatchPressBottom)
    return;
  FTargetX = x;
  ClampTarget();
}

void TLorn_CatchManHandle::KeyDown(uint16_t key, uint16_t) {
  if (key == kCatchVkRight)
    FTargetX += 50;
  else if (key == kCatchVkLeft)
    FTargetX -= 50;
  else
    return;
  ClampTarget();
}

void TLorn_CatchManHandle::Spawn() {
  if (FSpawned >= kFallers || FMissed > 2) {
    if (!FOver) FEndTime = qel_NowTime;
    if (FSpawned > 0) {
      const uint8_t last = FFallers[static_cast<size_t>(FSpawned - 1)].State;
      if (last == kLanded || last == kGone) FOver = 1;
    }
    return;
  }
  CatchManFaller& f = FFallers[static_cast<size_t>(FSpawned)];
  ++FSpawned;
  f.State = kFalling;
  f.Lane = static_cast<uint8_t>(1 + GameRandom(5));
  f.Speed = static_cast<uint8_t>(1 + GameRandom(3));
  f.X = 100 * f.Lane;
  // A game master (as the server marks one) always gets them in one lane.
  if (qel_Role1 && qel_Role1->FGmFlag != 0) f.X = 500;
  f.Y = 30;
  f.Frame = 0;
  f.FrameTimer = TlornTime();
  f.LandTimer = TlornTime();
}

void TLorn_CatchManHandle::EndOver() {
  if (FOver) return;
  FEndTime = qel_NowTime;
  FOver = 1;
}

void TLorn_CatchManHandle::StepFaller(CatchManFaller& f) {
  DrawGamePic(*FFallerPics[static_cast<size_t>(std::clamp(f.Frame, 0, 5))], f.X, f.Y);
  if (f.State == kFalling) f.Y += 2 * f.Speed;
  f.FrameTimer.Start();
  if (f.FrameTimer.IsTimeUp(100)) {
    if (f.State == kFalling)
      f.Frame = (f.Frame + 1) % 4;
    else
      f.Frame = f.State == kCaught ? 4 : 5;
  }
  if (f.Y > kCatchLandY && (f.State == kFalling || f.State == kCaught)) {
    if (f.State == kFalling && FMissed <= 3) ++FMissed;
    f.Y = kCatchLandY + 1;
    f.State = kLanded;
    f.Frame = 5;
  }
  if (f.State == kLanded) {
    f.LandTimer.Start();
    if (f.LandTimer.IsTimeUp(2000)) f.State = kGone;
    return;
  }
  if (f.State == kFalling) {
    const TRect box{FCatcherX - FFallerWidth / 2, FCatcherY,
                    FCatcherX + FCatcherWidth - FFallerWidth / 2,
                    FCatcherY + 2 * FCatcherHeight / 3};
    if (box.Contains(f.X, f.Y + FFallerHeight)) {
      f.State = kCaught;
      f.Frame = 4;
      FCatcherMode = kCatching;
      FCatcherFrame = 0;
      ++FCaught;
      if (FVariant == 1 && qel_Role1) {
        int32_t limit = 0;
        try {
          limit = qel_Role1->GetMaxLoad();
        } catch (const std::exception&) {
          limit = 65535;
        }
        if (qel_Role1->FLoad + FCaught >= limit) EndOver();
      }
    }
    return;
  }
  if (f.State == kCaught) {
    f.X += f.X <= 300 ? -3 : 3;
    f.Y += 1;
    if (f.X > 800 || f.X < 0) f.State = kGone;
  }
}

void TLorn_CatchManHandle::Draw() {
  if (FMissed < FMaxMisses) {
    FSpawnTimer.Start();
    if (FSpawnTimer.IsTimeUp(kSpawnMs)) Spawn();
  } else {
    EndOver();
  }
  DrawGamePic(FBackground, kCatchFieldLeft, 10, Keying::Off);

  size_t picture = 0;
  if (FCatcherMode == kCatching) {
    picture = 10;
    FCatchTimer.Start();
    if (FCatchTimer.IsTimeUp(100)) FCatcherMode = kStanding;
  } else if (FCatcherMode == kWalkLeft) {
    picture = static_cast<size_t>(6 + FCatcherFrame);
  } else if (FCatcherMode == kWalkRight) {
    picture = static_cast<size_t>(2 + FCatcherFrame);
  } else {
    picture = static_cast<size_t>(FCatcherFrame);
  }
  DrawGamePic(*FCatcherPics[std::min<size_t>(picture, 10)], FCatcherX, FCatcherY);

  for (int i = 0; i < FSpawned; ++i) {
    CatchManFaller& f = FFallers[static_cast<size_t>(i)];
    if (f.State != kGone) StepFaller(f);
  }

  if (FCatcherMode != kCatching) {
    FMoveTimer.Start();
    if (FMoveTimer.IsTimeUp(10)) {
      const int32_t c = FCatcherX + FCatcherWidth / 2;
      if (std::abs(FTargetX - c) <= 9) {
        FCatcherMode = kStanding;
        FCatcherY = 320;
      } else if (c < FTargetX) {
        FCatcherMode = kWalkRight;
        FCatcherX += 16;
        FCatcherY = 330;
      } else {
        FCatcherMode = kWalkLeft;
        FCatcherX -= 16;
        FCatcherY = 330;
      }
      FCatcherX = std::clamp(FCatcherX, kCatchFieldLeft,
                             std::max(kCatchFieldLeft, kCatchFieldRight - FCatcherWidth));
    }
  }
  FFrameTimer.Start();
  if (FFrameTimer.IsTimeUp(100)) {
    ++FCatcherFrame;
    if (FCatcherFrame > (FCatcherMode == kStanding ? 1 : 3)) FCatcherFrame = 0;
  }

  CatchText(644, 130, (FVariant == 0 ? "已死 " : "漏接 ") + std::to_string(FMissed) + " 个");
  if (FOver) {
    if (FVariant == 1 || FVariant == 4)
      CatchText(300, 200, "共接到" + std::to_string(FCaught) + "个");
    else
      CatchText(300, 200, Succeeded() ? "闯关成功" : "闯关失败");
    if (MsPassed(FEndTime, kEndShowMs) && !FEndAsked) {
      FEndAsked = true;
      qel_GameResult = Succeeded() ? 1 : 0;
      if ((FVariant == 1 || FVariant == 4) && qel_MsgSender)
        qel_MsgSender->SendCatchResult(static_cast<uint16_t>(std::clamp(FCaught, 0, kFallers)));
      EndRunningGame();
      return;
    }
  }
  if (qel_Weather) qel_Weather->Draw();
}
