#include "features/minigames/lorn_fire_toad.h"

#include "features/minigames/game_kit.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "gui/cursor/qel_cursor.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "world/world_services.h"

using namespace minigames;

TLorn_FireToadHandle* Lorn_FireToadHandle1 = nullptr;

namespace {

constexpr const char* kToadBG = "pic\\ToadBG.mrg";
constexpr const char* kToadPic = "pic\\ToadPic.mrg";
constexpr uint16_t kToadYellow = 0xFFE0;
constexpr uint8_t kToadShadowed = 2;
constexpr uint16_t kToadVkSpace = 32, kToadVkLeft = 37, kToadVkUp = 38, kToadVkRight = 39,
                   kToadVkDown = 40;
constexpr int32_t kToadCell = 45;
constexpr int32_t kToadBatW = 60, kToadBatH = 35;
constexpr uint32_t kToadBackMs = 300, kToadFrameMs = 200, kToadWalkMs = 200, kToadBatFrameMs = 80,
                   kToadBatTurnMs = 500, kToadFallShowMs = 2000, kToadEndShowMs = 3000;

void ToadText(int32_t x, int32_t y, const std::string& utf8, int32_t wrap = 300) {
  DrawGameTextWithBack(x, y, kToadShadowed, kToadYellow, 0, wrap, 30, utf8);
}

// The row of a direction in the man's pictures: up, left, down, right.
int32_t ToadRow(uint8_t direction) {
  return direction >= 1 && direction <= 4 ? direction - 1 : 0;
}

}  // namespace

TLorn_FireToadHandle::TLorn_FireToadHandle() {
  // Each game's bats start and turn from a generator seeded afresh.
  ReseedGameRandom();
  BuildCells();
  static constexpr const char* kBacks[3] = {"BG01", "BG02", "BG03"};
  for (size_t i = 0; i < 3; ++i) LoadGameBackground(kToadBG, kBacks[i], 640, 480, FBackgrounds[i]);
  auto archive = OpenGameArchive(kToadPic);
  for (size_t i = 0; i < 4; ++i)
    FToadPics[i] = LoadGamePic(archive.get(), "Toad0" + std::to_string(i));
  FWalkPic = LoadGamePic(archive.get(), "ManWalk");
  FSquatPic = LoadGamePic(archive.get(), "ManSquat");
  FFallPic = LoadGamePic(archive.get(), "Fall");
  FBatPic = LoadGamePic(archive.get(), "bat");
  FBats[0].Direction = 1;
  FBats[1].Direction = 2;
  for (FireToadBat& b : FBats) {
    b.X = 300 + GameRandom(720);
    b.Y = 100 + GameRandom(480);
    b.PlaceHitBox();
  }
  FManBody = TRect{FManX + 8, FManY + 3, FManX + 30, FManY + 27};
  FStartTick = plat::TickMs();
  Lorn_FireToadHandle1 = this;
}

TLorn_FireToadHandle::~TLorn_FireToadHandle() {
  if (Lorn_FireToadHandle1 == this) Lorn_FireToadHandle1 = nullptr;
  if (qel_Cursor) qel_Cursor->Apply(0);
}

void TLorn_FireToadHandle::BuildCells() {
  FCells = LoadFireToadField();
}

bool TLorn_FireToadHandle::BurnsAt(int32_t x, int32_t y) const {
  // Cell (c, r) spans x 70 + 10c .. 80 + 10c and y 10r .. 10r + 10; the
  // shrunk cell keeps offsets 1..8 inside it.
  if (x < kFieldX || y < kFieldY) return false;
  const int32_t dx = x - 70, dy = y;
  const int32_t c = dx / 10, r = dy / 10;
  const int32_t ox = dx % 10, oy = dy % 10;
  if (ox < 1 || ox > 8 || oy < 1 || oy > 8) return false;
  return FCells.IsHot(c, r);
}

// The button squats him in every state, also once the game is over: the
// bats are still judged then, and only the keys stop counting.
void TLorn_FireToadHandle::MouseDown(int button, uint16_t, int32_t, int32_t) {
  if (button == 0) FPose = kSquatting;
}

void TLorn_FireToadHandle::MouseUpAt(int32_t, int32_t) {
  FPose = kUpright;
}

void TLorn_FireToadHandle::KeyDown(uint16_t key, uint16_t) {
  if (FMoveState == kOver) return;
  switch (key) {
    case kToadVkSpace:
      FPose = kSquatting;
      return;
    case kToadVkLeft:
      FDirection = kLeft;
      break;
    case kToadVkUp:
      FDirection = kUp;
      break;
    case kToadVkRight:
      FDirection = kRight;
      break;
    case kToadVkDown:
      FDirection = kDown;
      break;
    default:
      return;
  }
  FMoveState = kWalking;
}

void TLorn_FireToadHandle::KeyUp(uint16_t key, uint16_t) {
  if (FMoveState == kOver) return;
  if (key == kToadVkSpace) FPose = kUpright;
}

void TLorn_FireToadHandle::MoveBat(FireToadBat& bat) {
  bat.TurnTimer.Start();
  if (bat.TurnTimer.IsTimeUp(kToadBatTurnMs)) bat.Direction = static_cast<uint8_t>(GameRandom(8));
  static constexpr int32_t kDx[8] = {-4, 4, 0, -4, 0, 4, -4, 4};
  static constexpr int32_t kDy[8] = {-4, 0, 4, 0, -4, 4, 4, -4};
  bat.X += kDx[bat.Direction % 8];
  bat.Y += kDy[bat.Direction % 8];
  if (bat.X >= 720) bat.X = 720;
  if (bat.X <= 80) bat.X = 80;
  if (bat.Y >= 450) bat.Y = 450;
  if (bat.Y <= 30) bat.Y = 30;
  bat.PlaceHitBox();
}

void TLorn_FireToadHandle::Fall() {
  FPose = kFallen;
  FMoveState = kOver;
  FSucceeded = 0;
  FFallTimer.Start();
  FFallShown = true;
}

void TLorn_FireToadHandle::DrawMan() {
  switch (FPose) {
    case kUpright: {
      FWalkTimer.Start();
      if (FWalkTimer.IsTimeUp(kToadWalkMs)) FWalkFrame = (FWalkFrame + 1) % 4;
      int32_t row = 0;
      if (FMoveState == kWalking) {
        row = ToadRow(FDirection);
        switch (FDirection) {
          case kUp:
            FManY -= 2;
            break;
          case kLeft:
            FManX -= 2;
            break;
          case kDown:
            FManY += 2;
            break;
          default:
            FManX += 2;
            break;
        }
      }
      DrawGamePicRect(*FWalkPic, FManX, FManY,
                      TRect{kToadCell * FWalkFrame, kToadCell * row,
                            kToadCell * FWalkFrame + kToadCell, kToadCell * row + kToadCell});
      break;
    }
    case kSquatting: {
      const int32_t row = ToadRow(FDirection);
      DrawGamePicRect(*FSquatPic, FManX, FManY,
                      TRect{0, kToadCell * row, kToadCell, kToadCell * row + kToadCell});
      break;
    }
    default:
      if (FFallShown && FFallTimer.IsTimeUp(kToadFallShowMs)) FFallShown = false;
      if (FFallShown) DrawGamePic(*FFallPic, FManX + 5, FManY + 5);
      break;
  }
}

void TLorn_FireToadHandle::Draw() {
  if (FEnded) return;
  FBackTimer.Start();
  if (FBackTimer.IsTimeUp(kToadBackMs)) FBackIndex = FBackIndex % 3 + 1;
  DrawGamePic(FBackgrounds[static_cast<size_t>(FBackIndex - 1)], kFieldX, kFieldY, Keying::Off);
  FToadTimer.Start();
  if (FToadTimer.IsTimeUp(kToadFrameMs)) FToadFrame = FToadFrame % 4 + 1;

  DrawMan();
  DrawGamePic(*FToadPics[static_cast<size_t>(FToadFrame - 1)], FToadX, FToadY);
  FFootX = FManX + 19;
  FFootY = FManY + 35;
  FManBody = TRect{FManX + 8, FManY + 3, FManX + 30, FManY + 27};
  if (BurnsAt(FFootX, FFootY)) ++FBurns;

  for (FireToadBat& bat : FBats) {
    MoveBat(bat);
    bat.FrameTimer.Start();
    if (bat.FrameTimer.IsTimeUp(kToadBatFrameMs)) bat.Frame = (bat.Frame + 1) % 4;
    DrawGamePicRect(*FBatPic, bat.X, bat.Y,
                    TRect{kToadBatW * bat.Frame, 0, kToadBatW * bat.Frame + kToadBatW, kToadBatH});
  }

  // The judgement goes on once the game is over: during the end display a
  // bat on the upright man, or the time limit, still turns a win into a
  // loss. Only the seconds shown stop.
  const uint32_t elapsed = (plat::TickMs() - FStartTick) / 1000;
  if (FToadBox.Contains(FFootX, FFootY)) {
    FMoveState = kOver;
    FSucceeded = 1;
  }
  TRect overlap;
  for (const FireToadBat& bat : FBats)
    if (FPose != kSquatting && plat::IntersectRect(overlap, bat.HitBox, FManBody)) Fall();
  if (FBurns > 2) Fall();
  if (elapsed >= kTimeLimitSeconds) {
    FMoveState = kOver;
    FSucceeded = 0;
  }
  if (FMoveState != kOver) FSecondsShown = kTimeLimitSeconds - elapsed;

  ToadText(130, 8, "以方向键控制主角寻找火蟾蜍", 350);
  ToadText(130, 37, "按空白键躲避蝙蝠的攻击");
  ToadText(550, 8, "剩余时间:");
  ToadText(680, 8, std::to_string(FSecondsShown));

  if (FMoveState != kOver) return;
  ToadText(300, 250, FSucceeded ? "闯 关 成 功" : "闯 关 失 败");
  if (!FEndStamped) {
    FEndStamped = 1;
    FEndTime = qel_NowTime;
  }
  if (qel_NowTime - FEndTime <= kToadEndShowMs) return;
  FEnded = true;
  qel_GameResult = FSucceeded ? 1 : 0;
  if (!FSucceeded)
    PostNoticeUtf8("被火烧伤...路人救至破庙...");
  EndRunningGame();
}
