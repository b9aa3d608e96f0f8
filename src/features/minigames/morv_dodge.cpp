#include "features/minigames/morv_dodge.h"

#include <algorithm>
#include <cmath>

#include "features/minigames/game_kit.h"
#include "features/minigames/morv_number.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "net/wire_constants.h"

using namespace minigames;

const std::array<DodgePoint, 55> kDodgePoints = {{
    {316, 90},  {374, 66}, {429, 31},  {480, 1},   {503, -38}, {589, -68}, {481, -90}, {293, 27},
    {455, -46}, {187, 92}, {380, -53}, {350, -86}, {358, -2},  {291, -44}, {205, 47},  {163, 65},
    {229, -19}, {171, 38}, {217, 24},  {179, 143}, {285, 112}, {117, 68},  {61, 34},   {25, 65},
    {99, 25},   {144, 24}, {120, 45},  {100, 112}, {49, 1},    {133, 97},  {65, 64},   {26, 29},
    {29, 156},  {72, 159}, {25, 122},  {102, 137}, {191, 73},  {68, 95},   {148, 113}, {228, 105},
    {-72, 360}, {49, 143}, {31, 171},  {77, 145},  {-30, 190}, {-39, 188}, {38, 184},  {-65, 240},
    {52, 170},  {29, 146}, {-72, 300}, {-54, 280}, {53, 117},  {78, 123},  {127, 137},
}};

namespace {

constexpr int32_t kAreaLeft = 74, kAreaTop = 4;
constexpr TRect kAreaOnScreen{74, 4, 714, 484};
constexpr uint32_t kEndDelayMs = 3000, kArrowDelayMs = 2000;

int32_t DodgeRandom(uint32_t n) {
  return static_cast<int32_t>(wire::Random(n));
}

bool DodgePassed(uint32_t since, uint32_t ms) {
  return qel_NowTime - since > ms;
}

// A random row of an archer's rows of the point table: archers 0-2 draw
// from 0..19, 3-5 from 0..40 until above 19, 6 from 0..54 until above 40.
int RowOf(int archer) {
  if (archer < 3) return DodgeRandom(20);
  int r = 0;
  if (archer < 6) {
    do r = DodgeRandom(41);
    while (r <= 19);
    return r;
  }
  do r = DodgeRandom(55);
  while (r <= 40);
  return r;
}

// A row whose point differs from (x, y) in both coordinates; every row set
// has such rows, so the draw ends.
int OtherRow(int archer, int32_t x, int32_t y) {
  for (;;) {
    const int r = RowOf(archer);
    if (kDodgePoints[r].X != x && kDodgePoints[r].Y != y) return r;
  }
}

// Moves from `from` by the part of the leg that `v` pixels cover, by the
// sign of the leg; trunc(|d x v| / length).
int32_t Along(int32_t from, int32_t d, float v, float length) {
  if (d == 0 || length <= 0) return from;
  const auto step = static_cast<int32_t>(std::fabs(static_cast<float>(d) * v) / length);
  return d > 0 ? from + step : from - step;
}

// Draws a rectangle of a picture at a game point, cut to the game area.
void DrawClipped(const Tqel_Mem8bit& pic, int32_t x, int32_t y, const TRect& rect) {
  const int32_t sx = x + kAreaLeft, sy = y + kAreaTop;
  TRect dst{sx, sy, sx + rect.Width(), sy + rect.Height()};
  TRect cut;
  if (!plat::IntersectRect(cut, dst, kAreaOnScreen)) return;
  const TRect src{rect.Left + cut.Left - sx, rect.Top + cut.Top - sy, rect.Left + cut.Right - sx,
                  rect.Top + cut.Bottom - sy};
  DrawGamePicRect(pic, cut.Left, cut.Top, src);
}

}  // namespace

// --- the figure

TPlayer::TPlayer(TEnemyFight* field) : FField(*field) {
  auto archive = OpenGameArchive(kMorvGame);
  FPic = LoadGamePic(archive.get(), "Dodge02");
  do {
    do FX = DodgeRandom(640);
    while (FX <= 0);
    do FY = DodgeRandom(480);
    while (FY < 1 || FY > 399);
  } while (FY <= 560 - (3 * FX / 4));
  FOldX = FX;
  FOldY = FY;
  FDrawTime = FDieTime = qel_NowTime;
}

void TPlayer::Tick(int32_t mx, int32_t my) {
  if (FField.FCount <= 0 || FHit) return;
  const int32_t tx = std::clamp(mx, 135, 600);
  const int32_t ty = std::min(std::max(my, 570 - (3 * tx / 4)), 435);
  FOldX = FX;
  FOldY = FY;
  const double step = static_cast<double>(qel_NowTime - FDrawTime) * FSpeed * 0.007;
  FDX = tx - FOldX - 54;
  FDY = ty - FOldY - 72;
  const double length = std::sqrt(static_cast<double>(FDX) * FDX + static_cast<double>(FDY) * FDY);
  if (length > 0) {
    const auto dx = static_cast<int32_t>(std::fabs(FDX * step) / length);
    const auto dy = static_cast<int32_t>(std::fabs(FDY * step) / length);
    if (FDX != 0) FX = FDX > 0 ? FOldX + dx : FOldX - dx;
    if (FDY != 0) FY = FDY > 0 ? FOldY + dy : FOldY - dy;
  }
  // Past the target: stop on it.
  if ((FDX > 0 && tx < FX + 54) || (FDX < 0 && tx > FX + 54)) {
    FX = tx - 54;
    if ((FDY > 0 && ty < FY + 72) || (FDY < 0 && ty > FY + 54)) FY = ty - 72;
  } else if (FDX == 0) {
    if (FDY < 0 && ty != FY + 54) FY -= 1;
    if ((FDY > 0 && FY + 72 > ty + 1) || (FDY < 0 && FY + 54 <= ty)) FY = ty - 72;
  }
}

void TPlayer::CheckHit() {
  for (const DodgeEnemy& e : FField.FEnemies) {
    const int32_t px = e.ArrowX + 86, py = e.ArrowY + 44;
    if (px >= FX + 37 && px < FX + 66 && py >= FY + 36 && py < FY + 85) {
      FHit = true;
      qel_GameResult = 0;
      PlayGameSound("sg11");
      FEndTime = qel_NowTime;
      return;
    }
  }
  FHit = false;
}

void TPlayer::Draw() {
  if (DodgePassed(FWalkTime, 40)) {
    FWalkFrame = FWalkFrame >= 6 ? 1 : FWalkFrame + 1;
    FWalkTime = qel_NowTime;
  }
  if (FHit && DodgePassed(FDieTime, 100) && FDieFrame != 3) {
    ++FDieFrame;
    FDieTime = qel_NowTime;
  }
  if (FDieFrame == 3 && FSoundDue) {
    PlayGameSound("sg01");
    FSoundDue = false;
  }
  if (!FHit) {
    DrawGamePicRect(*FPic, FX + kAreaLeft, FY + kAreaTop,
                    TRect{108 * (FWalkFrame - 1), 0, 108 * FWalkFrame, 108});
    CheckHit();
  } else if (FDieFrame > 0) {
    DrawClipped(*FPic, FX, FY, TRect{144 * (FDieFrame - 1), 216, 144 * FDieFrame, 360});
  }
  const bool won = FField.FCount <= 0 && !FHit;
  if (won || FHit) DrawGameTextOn(364, 404, kYellow, kRed, 300, 20, won ? "Winner!" : "Loser!");
  if (won && FSoundDue) {
    PlayGameSound("sg17");
    qel_GameResult = 1;
    FSoundDue = false;
    FEndTime = qel_NowTime;
  }
  // The field's border over everything.
  const Tqel_PlainPic& b = FField.FBackground;
  DrawGamePicRect(b, 74, 4, TRect{0, 0, 11, 480});
  DrawGamePicRect(b, 85, 4, TRect{11, 0, 629, 11});
  DrawGamePicRect(b, 703, 4, TRect{629, 0, 640, 480});
  DrawGamePicRect(b, 85, 473, TRect{11, 469, 629, 480});
  FDrawTime = qel_NowTime;
}

// --- the field

TEnemyFight::TEnemyFight() {
  LoadGameBackground(kMorvGB, "Dodge", 640, 480, FBackground);
  FNumber = std::make_unique<TMorv_Number>();
  FNumber->FX = 86;
  FNumber->FY = 16;
  ReseedGameRandom();
  auto archive = OpenGameArchive(kMorvGame);
  FPic = LoadGamePic(archive.get(), "Dodge01");
  const uint32_t now = qel_NowTime;
  for (int i = 0; i < kArchers; ++i) {
    DodgeEnemy& e = FEnemies[i];
    const DodgePoint start = kDodgePoints[RowOf(i)];
    e.X = e.X0 = start.X;
    e.Y = e.Y0 = start.Y;
    const DodgePoint target = kDodgePoints[OtherRow(i, start.X, start.Y)];
    e.TargetX = target.X;
    e.TargetY = target.Y;
    e.DX = e.TargetX - e.X0 - 54;
    e.DY = e.TargetY - e.Y0 - 54;
    e.LegStart = now;
  }
  FArrow = std::make_unique<TArrow>(*this);
  FWalkTime = FCountTime = now;
}

TEnemyFight::~TEnemyFight() = default;

void TEnemyFight::Tick(const TPlayer& player) {
  if ((FCount <= 0 || player.FHit) && DodgePassed(player.FEndTime, kEndDelayMs)) {
    EndRunningGame();
    return;
  }
  // After a win the archers walk on until the end; a hit freezes them.
  if (player.FHit) return;
  const uint32_t now = qel_NowTime;
  for (int i = 0; i < kArchers; ++i) {
    DodgeEnemy& e = FEnemies[i];
    const bool arrived = (e.DX > 0 && e.X >= e.TargetX) || (e.DX < 0 && e.X <= e.TargetX) ||
                         (e.DY > 0 && e.Y >= e.TargetY) || (e.DY < 0 && e.Y <= e.TargetY);
    if (arrived) {
      const DodgePoint t = kDodgePoints[OtherRow(i, e.TargetX, e.TargetY)];
      e.TargetX = t.X;
      e.TargetY = t.Y;
      e.DX = e.TargetX - e.X - 54;
      e.DY = e.TargetY - e.Y - 54;
      e.X0 = e.X;
      e.Y0 = e.Y;
      e.LegStart = now;
    }
    const float v = static_cast<float>(now - e.LegStart) * FSpeed * 0.007f;
    const float length =
        std::sqrt(static_cast<float>(e.DX) * e.DX + static_cast<float>(e.DY) * e.DY);
    e.X = Along(e.X0, e.DX, v, length);
    e.Y = Along(e.Y0, e.DY, v, length);
  }
  FArrow->Tick();
}

// --- the arrows

TArrow::TArrow(TEnemyFight& field) : FField(field) {
  auto archive = OpenGameArchive(kMorvGame);
  FPic = LoadGamePic(archive.get(), "Dodge01");
  for (DodgeEnemy& e : FField.FEnemies) {
    e.ArrowX = e.ArrowX0 = e.X + 20;
    e.ArrowY = e.ArrowY0 = e.Y + 15;
    e.ArrowDone = false;
  }
  FStartTime = qel_NowTime;
}

TArrow::~TArrow() = default;

void TArrow::Tick() {
  if (FField.FCount <= 0) return;
  const uint32_t now = qel_NowTime;
  if (now - FStartTime < kArrowDelayMs && FField.FCount > 60) return;
  if (!FStarted) {
    FStarted = true;
    for (DodgeEnemy& e : FField.FEnemies) {
      e.ArrowX = e.ArrowX0 = e.X + 20;
      e.ArrowY = e.ArrowY0 = e.Y + 15;
      e.Shooting = true;
      e.ShootTime = e.ArrowStart = now;
    }
  }
  for (DodgeEnemy& e : FField.FEnemies) {
    const auto d = static_cast<int32_t>(static_cast<float>(now - e.ArrowStart) * FSpeed * 0.007f);
    if (e.ArrowDone) {
      e.ArrowX = e.ArrowX0 = e.X + 20;
      e.ArrowY = e.ArrowY0 = e.Y + 15;
      e.ArrowDone = false;
      e.Shooting = true;
      e.ArrowStart = now;
    } else {
      e.ArrowX = e.ArrowX0 + d;
      e.ArrowY = e.ArrowY0 + d;
      if (e.ArrowX > 710 || e.ArrowY > 480) e.ArrowDone = true;
    }
  }
}

void TArrow::Draw() {
  if (!FStarted) return;
  for (const DodgeEnemy& e : FField.FEnemies)
    if (!e.ArrowDone) DrawClipped(*FPic, e.ArrowX, e.ArrowY, TRect{295, 140, 383, 185});
}

std::vector<int> TEnemyFight::SortForDrawing() const {
  std::vector<int> order(kArchers);
  for (int i = 0; i < kArchers; ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [this](int a, int b) { return FEnemies[a].Y < FEnemies[b].Y; });
  return order;
}

void TEnemyFight::Draw(const TPlayer& player) {
  DrawGamePic(FBackground, kAreaLeft, kAreaTop, Keying::Off);
  if (FCount < 61) FNumber->Draw(FCount);
  if (DodgePassed(FWalkTime, 50)) {
    FWalkFrame = FWalkFrame >= 6 ? 1 : FWalkFrame + 1;
    FWalkTime = qel_NowTime;
  }
  const TRect walk{108 * (FWalkFrame - 1), 0, 108 * FWalkFrame, 108};
  if (player.FHit) {
    // The scene freezes in the order of the archers' feet.
    if (FDrawOrder.empty()) FDrawOrder = SortForDrawing();
    for (int i : FDrawOrder) DrawClipped(*FPic, FEnemies[i].X, FEnemies[i].Y, walk);
  } else {
    for (DodgeEnemy& e : FEnemies) {
      if (e.Shooting && DodgePassed(e.ShootTime, 60)) {
        if (++e.ShootCount > 3) {
          e.ShootCount = 0;
          e.Shooting = false;
        }
        e.ShootFrame = static_cast<int8_t>(e.ShootCount < 3 ? e.ShootCount : 2);
        e.ShootTime = qel_NowTime;
        PlayGameSound("sg05");
      }
      if (e.Shooting && e.ShootFrame >= 1)
        DrawClipped(*FPic, e.X, e.Y, TRect{144 * (e.ShootFrame - 1), 108, 144 * e.ShootFrame, 216});
      else
        DrawClipped(*FPic, e.X, e.Y, walk);
    }
  }
  if (DodgePassed(FCountTime, 1000) && FCount > 0 && !player.FHit) {
    --FCount;
    FCountTime = qel_NowTime;
  }
  if (!player.FHit && FCount > 0) FArrow->Draw();
}

// --- the game

// The figure only keeps a reference to the field, which is made after it.
TDodgeGame::TDodgeGame() : FPlayer(&FField) {}

TDodgeGame::~TDodgeGame() = default;

void TDodgeGame::TickMouse(int32_t x, int32_t y) {
  FPlayer.Tick(x, y);
  FField.Tick(FPlayer);
}

void TDodgeGame::Draw() {
  FField.Draw(FPlayer);
  FPlayer.Draw();
}
