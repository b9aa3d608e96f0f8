#include "features/minigames/roqa_fruit.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "features/minigames/game_kit.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "platform/clock.h"

using namespace minigames;

CFruit* Fruit1 = nullptr;

namespace {
constexpr const char* kFruitJpegs = "pic\\roqa_jpg.mrg";
constexpr const char* kFruitSprites = "pic\\roqa_bmp.mrg";
constexpr int32_t kFruitCell = 40;

// The four steps' last times in system milliseconds: they belong to the
// program, not to one game (0 at start-up), so a new game goes on from the
// last game's times: its first drop can come sooner than 1.4 s.
uint32_t FruitLastFall = 0, FruitLastDrop = 0, FruitLastMove = 0, FruitLastReaction = 0;

// Whether more than ms have passed since a step's last time; the last time
// moves on when it has. Unsigned differences stay right across the wrap of
// the millisecond count.
bool FruitStepDue(uint32_t& last, uint32_t ms, uint32_t now) {
  if (now - last <= ms) return false;
  last = now;
  return true;
}
}  // namespace

void Role::SetMode(int32_t mode) {
  if (FMode == 1 && mode == 2) {
    FWalkFrame = 0;
  } else if (FMode == 2 && mode == 1) {
    FWalkFrame = 0;
    FFacing = 0;
  }
  FMode = mode;
}

void Role::Move() {
  FFacing = FX < FTargetX ? 1 : -1;
  SetMode(std::abs(FTargetX - FX) < 10 ? 1 : 2);
  int32_t step = 0;
  if (FMode == 1) {
    FWalkFrame = 0;
  } else {
    step = 15 * FFacing;
    if (++FWalkFrame > 3) FWalkFrame = 0;
  }
  FX = std::clamp(FX + step, CFruit::kLeftmost, CFruit::kRightmost);
}

TRect Role::FrameRect() const {
  if (FMode == 1) return TRect{0, 300, 120, 410};
  const int32_t top = FFacing == 1 ? 80 : FFacing == -1 ? 190 : 0;
  return TRect{120 * FWalkFrame, top, 120 * FWalkFrame + 120, top + 110};
}

CFruit::CFruit() {
  LoadGameBackground(kFruitJpegs, "fruit", 640, 480, FBackground);
  auto archive = OpenGameArchive(kFruitSprites);
  FSprites = LoadGamePic(archive.get(), "fruit");
  Fruit1 = this;
}

CFruit::~CFruit() {
  if (Fruit1 == this) Fruit1 = nullptr;
}

void CFruit::MouseDown(int /*button*/, uint16_t /*shift*/, int32_t x, int32_t y) {
  FRole.FTargetX = std::clamp(x, kLeftmost, kRightmost);
  FRole.FTargetY = y;
}

void CFruit::Fall() {
  for (TFallingFruit& f : FFruits) {
    if (f.FState != 1) continue;
    f.FY += 10;
    if (f.FY <= kGround) continue;
    f.FY = kGround;
    f.FState = -1;
    if (FruitKind(f.FKind).Badness < 0) {
      FMarkX = f.FX;
      FMarkY = kGround;
    }
  }
}

void CFruit::DropFruit() {
  for (TFallingFruit& f : FFruits) {
    if (f.FState != -1) continue;
    f.FX = 130 + GameRandom(540);
    f.FY = 0;
    f.FState = 1;
    f.FKind = GameRandom(6);
    if (f.FKind < kBadKind) ++FDropped;
    return;
  }
}

CFruit::TFruitKind CFruit::FruitKind(int32_t kind) {
  return kind < kBadKind ? TFruitKind{kind, 0, -1} : TFruitKind{kBadKind, 0, 1};
}

void CFruit::FruitPos(size_t i, int32_t& x, int32_t& y) const {
  x = FFruits[i].FX - 20;
  y = FFruits[i].FY - 20;
}

int32_t CFruit::ScoreAfterCatch(int32_t score, int32_t kind) {
  return FruitKind(kind).Badness > 0 ? std::max(0, score - 5) : score + 1;
}

void CFruit::CatchTest() {
  for (TFallingFruit& f : FFruits) {
    if (f.FState != 1 || std::abs(f.FX - FRole.FX) >= 20 || std::abs(f.FY - FRole.FY) >= 20)
      continue;
    f.FState = -1;
    FRole.FReactionFrame = 0;
    FRole.FReaction = FruitKind(f.FKind).Badness > 0 ? 1 : 2;
    FScore = ScoreAfterCatch(FScore, f.FKind);
  }
}

void CFruit::Tick() {
  const uint32_t now = plat::TickMs();
  if (FruitStepDue(FruitLastFall, kFallMs, now)) Fall();
  if (FruitStepDue(FruitLastDrop, kDropMs, now)) {
    DropFruit();
    if (FDropped == kGoodDrops) {
      qel_GameResult = FScore;
      return EndRunningGame();
    }
  }
  if (FruitStepDue(FruitLastMove, kMoveMs, now)) {
    FRole.Move();
    CatchTest();
  }
  if (FruitStepDue(FruitLastReaction, kReactionMs, now) && FRole.FReactionFrame != -1 &&
      ++FRole.FReactionFrame > 2) {
    FRole.FReactionFrame = -1;
    FRole.FReaction = -1;
  }
}

void CFruit::Draw() {
  DrawGamePic(FBackground, 80, 0, Keying::Off);
  const TRect frame = FRole.FrameRect();
  int32_t rx = 0, ry = 0;
  FRole.DrawPos(rx, ry);
  if (FRole.FReaction == 1 || FRole.FReaction == 2) {
    TRect cut;
    if (qel_FrameBuffer.FPixels && plat::IntersectRect(cut, frame, FSprites->Bounds()))
      qel_FrameBuffer.DrawScaledRect(rx + cut.Left - frame.Left, ry + cut.Top - frame.Top,
                                     *FSprites, FRole.FReaction == 1 ? 40 : 128, cut, Keying::On);
  } else {
    DrawGamePicRect(*FSprites, rx, ry, frame);
  }
  for (size_t i = 0; i < FFruits.size(); ++i) {
    const TFallingFruit& f = FFruits[i];
    if (f.FState != 1) continue;
    const TFruitKind k = FruitKind(f.FKind);
    int32_t fx = 0, fy = 0;
    FruitPos(i, fx, fy);
    DrawGamePicRect(*FSprites, fx, fy,
                    TRect{k.Column * kFruitCell, k.Row * kFruitCell,
                          k.Column * kFruitCell + kFruitCell, k.Row * kFruitCell + kFruitCell});
  }
  if (FMarkX != 0 && FMarkY != 0)
    DrawGamePicRect(*FSprites, FMarkX - 20, FMarkY - 20, TRect{0, 40, 40, 80});
  DrawGameText(80, 0, kOutlined, kYellow, 640, 24,
               "分数=" + std::to_string(FScore) + "/" + std::to_string(FDropped));
}
