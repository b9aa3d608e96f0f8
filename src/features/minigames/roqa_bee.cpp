#include "features/minigames/roqa_bee.h"

#include <cstdlib>
#include <string>

#include "features/minigames/game_kit.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "gui/cursor/qel_cursor.h"
#include "platform/clock.h"

using namespace minigames;

CBee* Bee1 = nullptr;

namespace {
constexpr const char* kBeeJpegs = "pic\\roqa_jpg.mrg";
constexpr const char* kBeeSprites = "pic\\roqa_bmp.mrg";
constexpr const char* kNetFiles[3] = {"cursor\\Cur82_01.ani", "cursor\\Cur82_02.ani",
                                      "cursor\\Cur82_03.ani"};

struct TBeePoint {
  int32_t X, Y;
};
TBeePoint RandomFlightPoint() {
  const int32_t x = 80 + GameRandom(600);
  return {x, 200 + GameRandom(260)};
}

// The seconds left and the three steps' last times (system milliseconds)
// belong to the program, not to one game: each game sets the seconds to
// sixty, but its steps go on from the last game's times (0 at start-up).
int32_t BeeSecondsLeft = CBee::kSeconds;
uint32_t BeeLastWing = 0, BeeLastMove = 0, BeeLastSecond = 0;

// Unsigned differences stay right across the wrap of the millisecond count.
bool BeeStepDue(uint32_t& last, uint32_t ms, uint32_t now) {
  if (now - last <= ms) return false;
  last = now;
  return true;
}
}  // namespace

CBee::CBee() {
  LoadGameBackground(kBeeJpegs, "bee", 640, 480, FBackground);
  auto archive = OpenGameArchive(kBeeSprites);
  FSprites = LoadGamePic(archive.get(), "bee");
  if (qel_Cursor)
    for (int i = 0; i < 3; ++i) qel_Cursor->LoadSlot(kNetReady + i, kNetFiles[i]);
  SelectNet(kNetReady);
  FActiveHive = GameRandom(3);
  BeeSecondsLeft = kSeconds;
  Bee1 = this;
}

int32_t CBee::SecondsLeft() const {
  return BeeSecondsLeft;
}

CBee::~CBee() {
  if (Bee1 == this) Bee1 = nullptr;
  if (qel_Cursor) qel_Cursor->Apply(0);
}

void CBee::SelectNet(int slot) {
  FCursor = slot;
  if (qel_Cursor) qel_Cursor->Apply(slot);
}

void CBee::Spawn() {
  for (TBeeRecord& b : FBees) {
    if (b.FState != -1) continue;
    b = TBeeRecord{};
    b.FState = 1;
    const bool fromLeft = GameRandom(2) == 1;
    b.FX = fromLeft ? 110 : 680;
    b.FFacing = fromLeft ? 1 : -1;
    b.FY = RandomFlightPoint().Y;
    const TBeePoint target = RandomFlightPoint();
    b.FTargetX = target.X;
    b.FTargetY = target.Y;
    return;
  }
}

void CBee::Steer(size_t i) {
  TBeeRecord& b = FBees[i];
  if (std::abs(b.FX - b.FTargetX) < 15 && std::abs(b.FY - b.FTargetY) < 15) {
    const TBeePoint p = RandomFlightPoint();
    b.FTargetX = p.X;
    b.FTargetY = p.Y;
  }
  if (b.FX < 70 || b.FX > 680 || b.FY > 440) {
    b.FState = -1;
  } else if (b.FY < 200) {
    const TBeePoint p = RandomFlightPoint();
    b.FTargetX = p.X;
    b.FTargetY = p.Y;
  }
}

void CBee::MoveBees() {
  for (size_t i = 0; i < FBees.size(); ++i) {
    TBeeRecord& b = FBees[i];
    if (b.FState != 1) continue;
    Steer(i);
    if (b.FState != 1) continue;
    b.FFacing = b.FX < b.FTargetX ? 1 : -1;
    b.FX += b.FX >= b.FTargetX ? -8 : 8;
    b.FY += b.FY >= b.FTargetY ? -5 : 5;
    b.FWing ^= 1;
    Steer(i);
  }
}

int CBee::BeeAt(int32_t x, int32_t y) {
  for (TBeeRecord& b : FBees)
    if (b.FState == 1 && std::abs(b.FX - x) < 13 && std::abs(b.FY - y) < 13) {
      b.FState = -1;
      return 1;
    }
  return -1;
}

void CBee::MouseDown(int /*button*/, uint16_t /*shift*/, int32_t x, int32_t y) {
  if (FCursor != kNetReady) return;
  SelectNet(BeeAt(x, y) == 1 ? kNetFull : kNetMissed);
}

void CBee::MouseUpAt(int32_t x, int32_t y) {
  if (FCursor == kNetFull) {
    const int32_t hx = kHiveX[static_cast<size_t>(FActiveHive)];
    if (std::abs(x - hx) <= 30 && std::abs(y - kHiveY) <= 30) {
      ++FDelivered;
      FActiveHive = GameRandom(3);
    }
    SelectNet(kNetReady);
  } else if (FCursor == kNetMissed) {
    SelectNet(kNetReady);
  }
}

void CBee::Tick() {
  const uint32_t now = plat::TickMs();
  if (BeeStepDue(BeeLastWing, kWingMs, now)) {
    FHiveFrame ^= 1;
    MoveBees();
  }
  if (BeeStepDue(BeeLastMove, kMoveMs, now)) MoveBees();
  if (BeeStepDue(BeeLastSecond, kSecondMs, now)) {
    Spawn();
    if (--BeeSecondsLeft <= 0) {
      qel_GameResult = FDelivered;
      return EndRunningGame();
    }
  }
}

void CBee::Draw() {
  DrawGamePic(FBackground, 80, 0, Keying::Off);
  for (int h = 0; h < 3; ++h) {
    const TRect cell = h == FActiveHive ? TRect{80 * FHiveFrame, 100, 80 * FHiveFrame + 80, 200}
                                        : TRect{0, 0, 80, 100};
    DrawGamePicRect(*FSprites, kHiveX[static_cast<size_t>(h)] - 40, kHiveY - 50, cell);
  }
  for (const TBeeRecord& b : FBees)
    if (b.FState == 1)
      DrawGamePicRect(*FSprites, b.FX - 12, b.FY - 12,
                      b.FFacing == 1 ? TRect{280, 25, 305, 50} : TRect{280, 0, 305, 25});
  DrawGamePicRect(*FSprites, 80, 0, TRect{280, 120, 320, 160});
  DrawGameText(120, 0, kOutlined, kYellow, 300, 24, std::to_string(FDelivered));
  DrawGameText(400, 0, kOutlined, kRed, 300, 24, std::to_string(SecondsLeft()));
}
