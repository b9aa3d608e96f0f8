#include "features/minigames/zuvy_carve_bee.h"

#include <cmath>
#include <cstdlib>

#include "features/minigames/game_kit.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "graphics/sound/sound_form.h"
#include "scene/scene_ctrl.h"

using namespace minigames;

Tzuvy_Needle* zuvy_Needle1 = nullptr;

namespace {

constexpr const char* kCatchPic = "Pic\\CatchPic.mrg";
constexpr int32_t kNeedleStartX = 0, kNeedleStartY = 250;
constexpr uint16_t kCarveYellow = 0xFFE0, kCarveWhite = 0xFFFF;
constexpr int32_t kCarvePanelX = 684;
constexpr int kCarveSoundFrames = 30;
constexpr uint32_t kCarveEndShowMs = 3000;
constexpr int32_t kCarveMissFrames = 50;

// The path, rectangles left, top, right, bottom, and the checkpoint areas.
constexpr TRect kCarvePath[kCarvePathRects] = {
    {-30, 244, 24, 255},  {15, 249, 23, 315},   {19, 305, 73, 314},   {63, 310, 73, 375},
    {71, 365, 107, 374},  {98, 191, 107, 370},  {97, 192, 138, 201},  {129, 146, 138, 200},
    {128, 148, 173, 158}, {164, 152, 173, 248}, {124, 241, 172, 250}, {125, 240, 134, 298},
    {129, 289, 203, 297}, {195, 292, 203, 333}, {126, 324, 203, 333}, {127, 324, 136, 372},
    {132, 363, 263, 372}, {253, 322, 262, 368}, {251, 323, 321, 332}, {311, 326, 320, 359},
    {277, 353, 321, 362}, {279, 357, 288, 428}, {284, 418, 452, 427}, {443, 333, 452, 422},
    {399, 334, 449, 342}, {400, 332, 409, 387}, {347, 380, 410, 388}, {347, 274, 356, 388},
    {235, 275, 353, 284}, {236, 239, 245, 282}, {195, 240, 244, 248}, {195, 196, 204, 248},
    {192, 198, 277, 207}, {269, 152, 277, 204}, {227, 154, 277, 162}, {228, 112, 237, 161},
    {227, 114, 340, 123}, {331, 116, 339, 220}, {288, 214, 339, 223}, {289, 212, 298, 257},
    {292, 248, 395, 257}, {386, 251, 395, 311}, {390, 304, 455, 313}, {444, 213, 453, 308},
    {379, 212, 454, 221}, {380, 110, 389, 215}, {379, 112, 494, 121}, {485, 115, 494, 154},
    {415, 148, 493, 157}, {416, 147, 425, 186}, {419, 178, 516, 187}, {508, 182, 517, 228},
    {480, 223, 516, 232}, {480, 223, 489, 361}, {485, 353, 520, 362}, {511, 323, 520, 358},
    {510, 324, 574, 333}, {566, 295, 575, 328}, {509, 297, 574, 306}, {509, 263, 519, 303},
    {509, 264, 593, 273}, {587, 233, 596, 268}, {533, 232, 594, 241}, {533, 114, 542, 237},
    {534, 114, 675, 123}, {666, 117, 675, 167}, {575, 162, 673, 171}, {574, 162, 583, 209},
    {577, 201, 653, 210},
};
constexpr TRect kCarveCheckpointAreas[6] = {{110, 193, 122, 200}, {188, 363, 204, 371},
                                            {442, 393, 451, 405}, {244, 114, 258, 121},
                                            {444, 111, 461, 118}, {641, 200, 654, 210}};

struct CarveLabel {
  int32_t LabelX, LabelY, ReturnX, ReturnY;
  const char* Name;
};
// Where a touched checkpoint's label is drawn and where the needle returns
// when it is the highest touched: the middle of its area. Checkpoint 5 has
// no return point of its own; it gets the middle of its area too.
constexpr CarveLabel kCarveLabels[6] = {{146, 136, 116, 196, "委中"}, {258, 392, 197, 366, "列缺"},
                                        {559, 380, 447, 404, "合谷"}, {314, 52, 254, 118, "箕门"},
                                        {516, 46, 453, 117, "冲门"},  {750, 187, 647, 205, "血海"}};
constexpr const char* kPrickedCreature[3] = {"刺到毒蛇", "刺到蜈蚣", "刺到蜘蛛"};

bool CarveAfter(uint32_t now, uint32_t mark) {
  return static_cast<int32_t>(now - mark) > 0;
}

void CarveText(int32_t x, int32_t y, const std::string& utf8) {
  DrawGameTextWithBack(x, y, kOutlined, kCarveYellow, 0, 640, 24, utf8);
}

// A number below 10 is preceded by one blank.
std::string TwoPlaces(uint32_t n) {
  return (n < 10 ? " " : "") + std::to_string(n);
}

}  // namespace

// --- the needle

Tzuvy_Needle::Tzuvy_Needle() {
  auto archive = OpenGameArchive(kMorvGame2);
  FPic = LoadGamePic(archive.get(), "Bee4");
  MoveTo(kNeedleStartX, kNeedleStartY);
  zuvy_Needle1 = this;
}

Tzuvy_Needle::~Tzuvy_Needle() {
  if (zuvy_Needle1 == this) zuvy_Needle1 = nullptr;
}

void Tzuvy_Needle::MoveTo(int32_t x, int32_t y) {
  FX = x;
  FY = y;
  FGrabRect = TRect{FX + 51, FY + 37, FX + 59, FY + 45};
}

void Tzuvy_Needle::Draw() const {
  DrawGamePic(*FPic, FX, FY);
}

// --- the creatures

Tzuvy_Insect::Tzuvy_Insect(uint8_t kind) : FKind(kind), FShape(kind == 3 ? 1 : 0) {
  auto archive = OpenGameArchive(kMorvGame3);
  FPic = LoadGamePic(archive.get(), "CB00" + std::to_string(kind));
  Reset();
}

Tzuvy_Insect::~Tzuvy_Insect() = default;

void Tzuvy_Insect::Reset() {
  FFrame = 1;
  FFrameTime = qel_NowTime;
  FActive = 1;
}

void Tzuvy_Insect::SetPos(int32_t x, int32_t y) {
  FX = x;
  FY = y;
  const int32_t w = FPic->FWidth, h = FPic->FHeight;
  if (FShape == 1) {
    FBody = TRect{x + 60, y + 60, x + 60 + (w / 4) / 4, y + 60 + (h / 8) / 4};
    return;
  }
  const int32_t hs = (w / 4) / 16, vs = (h / 8) / 16;
  for (int32_t i = 4; i <= 10; ++i) {
    TRect& s = FSegments[static_cast<size_t>(i - 4)];
    switch (FDir % 4) {
      case 0:
        s = TRect{x + 4 * hs + 35, y + i * vs - 10, x + 5 * hs + 35, y + (i + 1) * vs + 20};
        break;
      case 1:
        s = TRect{x + i * hs + 5, y + i * vs + 10, x + (i + 1) * hs + 5, y + (i + 1) * vs + 10};
        break;
      case 2:
        s = TRect{x + i * hs, y + 3 * vs, x + (i + 1) * hs, y + 5 * vs};
        break;
      default:
        s = TRect{x + i * hs + 5, y + (10 - i) * vs + 50, x + (i + 1) * hs + 5,
                  y + (11 - i) * vs + 50};
        break;
    }
  }
}

bool Tzuvy_Insect::HitTest(int32_t px, int32_t py) const {
  const int32_t x = px + 87;
  if (FShape == 1) return FBody.Contains(x, py);
  for (const TRect& s : FSegments)
    if (s.Contains(x, py)) return true;
  return false;
}

void Tzuvy_Insect::Draw() {
  if (!FActive) return;
  if (qel_NowTime - FFrameTime > FFrameInterval) {
    FFrame = static_cast<uint8_t>(FFrame >= 4 ? 1 : FFrame + 1);
    FFrameTime = qel_NowTime;
  }
  const int32_t fw = FPic->FWidth / 4, fh = FPic->FHeight / 8;
  FFrameRect = TRect{fw * (FFrame - 1), fh * FDir, fw * FFrame, fh * (FDir + 1)};
  DrawGamePicRect(*FPic, FX, FY, FFrameRect);
}

// --- the game

Tzuvy_CarveBee::Tzuvy_CarveBee() {
  LoadGameBackground(kMorvGB2, "BeeBg", 800, 600, FBackground);
  {
    auto archive = OpenGameArchive(kMorvGame2);
    FClockPic = LoadGamePic(archive.get(), "Bee1");
    FBeePic = LoadGamePic(archive.get(), "Bee2");
    FFailPic = LoadGamePic(archive.get(), "Bee3");
    FWordPic = LoadGamePic(archive.get(), "BeeWord");
  }
  {
    auto archive = OpenGameArchive(kCatchPic);
    FStingPic = LoadGamePic(archive.get(), "Bee5");
    FEdgePic = LoadGamePic(archive.get(), "Bee6");
  }
  FDeadline = qel_NowTime + kPlayMs;
  FClockTime = FBeeTime = qel_NowTime;
  // Seeded from the clock, so the curves are shifted anew in each game.
  ReseedGameRandom();
  FOffset = {GameRandom(200), GameRandom(200), GameRandom(150)};
  FPath.assign(std::begin(kCarvePath), std::end(kCarvePath));
  for (size_t i = 0; i < FCheckpoints.size(); ++i) FCheckpoints[i] = kCarveCheckpointAreas[i];
  for (uint8_t k = 0; k < 3; ++k) FCreatures[k] = std::make_unique<Tzuvy_Insect>(k + 1);
  FNeedle = std::make_unique<Tzuvy_Needle>();
  StopMusic("");
}

Tzuvy_CarveBee::~Tzuvy_CarveBee() {
  StopMusic("");
  if (!qel_SceneCtrl) return;
  // The map's music comes back.
  if (qel_SceneCtrl->GetMusicKind() == 1) {
    PlayMusic("BAK001");
    qel_SceneCtrl->FMusicKind = 1;
  } else {
    PlayMusic("SCENE1");
    qel_SceneCtrl->FMusicKind = 2;
  }
}

void Tzuvy_CarveBee::ReturnPoint(int n, int32_t& x, int32_t& y) {
  if (n < 0 || n > 5) {
    x = kNeedleStartX;
    y = kNeedleStartY;
    return;
  }
  x = kCarveLabels[n].ReturnX;
  y = kCarveLabels[n].ReturnY;
}

void Tzuvy_CarveBee::ResetNeedle() {
  FGrabbing = 0;
  int highest = -1;
  for (int i = 0; i < 6; ++i)
    if (FVisited[static_cast<size_t>(i)]) highest = i;
  int32_t x = 0, y = 0;
  ReturnPoint(highest, x, y);
  FNeedle->MoveTo(x, y);
  FPricked = 0;
}

void Tzuvy_CarveBee::Grab(int32_t x, int32_t y) {
  const TRect& r = FNeedle->FGrabRect;
  if (!r.Contains(x, y)) return;
  FGrabbing = 1;
  FGrabDX = -55 - (x - (r.Left + r.Right) / 2);
  FGrabDY = -41 - (y - (r.Top + r.Bottom) / 2);
}

void Tzuvy_CarveBee::Drop() {
  FGrabbing = 0;
}

// The hidden key chord adds a life, up to 15.
void Tzuvy_CarveBee::AddSpare() {
  if (FLives < kMostLives) ++FLives;
}

void Tzuvy_CarveBee::SetNeedlePoint(int32_t x, int32_t y) {
  FDragX = x;
  FDragY = y;
}

void Tzuvy_CarveBee::GrabOffset(int32_t& dx, int32_t& dy) const {
  dx = FGrabDX;
  dy = FGrabDY;
}

bool Tzuvy_CarveBee::NeedleContains(int32_t x, int32_t y) const {
  return FNeedle->FGrabRect.Contains(x, y);
}

void Tzuvy_CarveBee::Tick() {
  const uint32_t now = qel_NowTime;
  // The needle follows the mouse only while the last frame found it on the
  // path: after a miss it stays until its life is taken.
  if (FGrabbing && (FStatus == kOnPath || FStatus == kOnCheckpoint))
    FNeedle->MoveTo(FDragX, FDragY);
  FSecondsLeft = CarveAfter(now, FDeadline) ? 0 : (FDeadline - now) / 1000;

  const int32_t px = FNeedle->FX, py = FNeedle->FY;
  FStatus = kOffPath;
  if (!FPricked)
    for (const TRect& r : FPath)
      if (r.Contains(px, py)) {
        FStatus = kOnPath;
        break;
      }
  if (!FPricked) {
    for (size_t i = 0; i < 3; ++i) {
      const bool hit =
          FAcupuncture ? FCreatures[i]->HitTest(px, py) : FBeeRects[i].Contains(px, py);
      if (!hit) continue;
      FStatus = kPricked;
      FPricked = 1;
      FReason = FAcupuncture ? kPrickedCreature[i] : "刺到蜜蜂";
      break;
    }
  }
  for (size_t i = 0; i < 6; ++i)
    if (FCheckpoints[i].Contains(px, py)) {
      FVisited[i] = 1;
      FStatus = kOnCheckpoint;
    }
  if (FSecondsLeft == 0) FStatus = kTimeOver;
  bool all = true;
  for (uint8_t v : FVisited) all = all && v;
  if (all) FStatus = kAllDone;  // success wins over the time limit
  if (FEnding && CarveAfter(now, FEndTime)) EndRunningGame();
}

void Tzuvy_CarveBee::ArmEnd() {
  if (FEnding) return;
  FEnding = 1;
  FEndTime = qel_NowTime + kCarveEndShowMs;
}

void Tzuvy_CarveBee::AdvanceClock() {
  if (qel_NowTime - FClockTime > FClockInterval) {
    ++FClockFrame;
    FClockTime = qel_NowTime;
  }
}

void Tzuvy_CarveBee::FlyClockAway(int32_t step) {
  FClockY -= step;
  FClockX = 1010 - FClockY;
  if (FClockX < 770 && FClockPic->FWidth > 0) {
    const int32_t fw = FClockPic->FWidth / 4, f = FClockFrame % 4;
    DrawGamePicRect(*FClockPic, FClockX, FClockY,
                    TRect{fw * f, 0, fw * (f + 1), FClockPic->FHeight});
  }
  AdvanceClock();
}

void Tzuvy_CarveBee::DrawPanel(bool messages) {
  if (FClockPic->FWidth > 0) {
    const int32_t fw = FClockPic->FWidth / 4, f = FClockFrame % 4;
    DrawGamePicRect(*FClockPic, 655, 355, TRect{fw * f, 0, fw * (f + 1), FClockPic->FHeight});
  }
  if (messages) {
    if (FStatus == kOffPath) {
      CarveText(kCarvePanelX, 280, "刺到边线");
      if (FPricked) CarveText(kCarvePanelX, 250, FReason);
    } else if (FPricked) {
      CarveText(kCarvePanelX, 280, FReason);
    }
  }
  CarveText(kCarvePanelX, 310, "剩余时间");
  CarveText(683, 340, TwoPlaces(FSecondsLeft / 60));
  CarveText(711, 340, "分");
  CarveText(736, 340, TwoPlaces(FSecondsLeft % 60));
  CarveText(763, 340, "秒");
  FClockInterval = FSecondsLeft < 10 ? 10 : FSecondsLeft < 30 ? 50 : FSecondsLeft < 60 ? 100 : 150;
  AdvanceClock();
}

void Tzuvy_CarveBee::PlayStatusSound() {
  if (FStatus == kOnPath) {
    FSoundCount = 0;
    return;
  }
  const char* name = nullptr;
  switch (FStatus) {
    case kOffPath:
      name = "102216b";
      break;
    case kPricked:
      name = "100701b";
      break;
    case kOnCheckpoint:
      name = "sg16";
      break;
    case kFailed:
      name = "230305b";
      break;
    case kAllDone:
      name = "sg17";
      break;
    case kTimeOver:
      name = "110507b";
      break;
    default:
      break;
  }
  if (name && FSoundCount < kCarveSoundFrames) PlayGameSound(name);
  ++FSoundCount;
}

void Tzuvy_CarveBee::DrawLives() {
  if (FBeePic->FWidth <= 0) return;
  const int32_t fw = FBeePic->FWidth / 8, fh = FBeePic->FHeight / 2;
  for (int32_t i = 0; i < FLives; ++i)
    DrawGamePicRect(*FBeePic, 10 + 45 * i, 418, TRect{fw * 3, 0, fw * 4, fh});
}

void Tzuvy_CarveBee::Draw() {
  PlayMusic("sg12");
  DrawGamePic(FBackground, 10, 0, Keying::Off);
  DrawGameTextWithBack(220, 5, kOutlined, kCarveYellow, 0, 640, 16,
                       "请使用滑鼠按住金针的中间处，拖曳进行游戏", false);
  for (size_t n = 0; n < 6; ++n) {
    if (!FVisited[n]) continue;
    const CarveLabel& l = kCarveLabels[n];
    if (FAcupuncture) {
      DrawGameTextWithBack(l.LabelX, l.LabelY + 11, kOutlined, kCarveWhite, 0, 640, 14, l.Name);
    } else if (FWordPic->FWidth > 0) {
      const int32_t fw = FWordPic->FWidth / 6, i = static_cast<int32_t>(n);
      DrawGamePicRect(*FWordPic, l.LabelX, l.LabelY,
                      TRect{fw * i, 0, fw * (i + 1), FWordPic->FHeight - 2});
    }
  }
  switch (FStatus) {
    case kAllDone:
      FGrabbing = 0;
      CarveText(kCarvePanelX, 310, "刺字成功");
      FClockInterval = 50;
      FlyClockAway(1);
      ArmEnd();
      break;
    case kTimeOver:
      FGrabbing = 0;
      CarveText(kCarvePanelX, 310, "时间结束");
      CarveText(kCarvePanelX, 340, "刺字失败");
      FClockInterval = 10;
      FlyClockAway(2);
      ArmEnd();
      break;
    case kOnPath:
    case kOnCheckpoint:
      DrawPanel(false);
      break;
    default: {
      // A miss: the marks, then a life after about a second, or the end
      // at once when the last life is at stake.
      if (FStatus == kOffPath) DrawGamePic(*FEdgePic, FNeedle->FX + 85, FNeedle->FY - 35);
      if (FPricked) DrawGamePic(*FStingPic, FNeedle->FX + 85, FNeedle->FY - 35);
      if (FLives <= 1) {
        FStatus = kFailed;
        CarveText(kCarvePanelX, 310, "刺字失败");
        DrawGamePic(*FFailPic, 655, 355);
        if (FLives > 0) --FLives;
        ArmEnd();
      } else {
        DrawPanel(true);
        if (FBadFrames > kCarveMissFrames) {
          if (FLives > 0) --FLives;
          ResetNeedle();
          FBadFrames = 0;
        }
        ++FBadFrames;
      }
      break;
    }
  }
  PlayStatusSound();
  DrawLives();
  FNeedle->Draw();
  if (FAcupuncture)
    MoveCreatures();
  else
    MoveBees();
}

// --- the three curves

void Tzuvy_CarveBee::StepCurve(int i, std::array<int32_t, 3>& xs, std::array<int32_t, 3>& ys,
                               int& down) {
  const size_t k = static_cast<size_t>(i);
  const int32_t c = FFlight[k];
  int32_t& x = xs[k];
  int32_t& y = ys[k];
  switch (i) {
    case 0:
      down = c < 410;
      y += down ? 1 : -1;
      x = 260 - (y - 200) * (y - 200) * (y < 200 ? 102 : 302) / 40804 + FOffset[0];
      break;
    case 1:
      down = c < 410;
      y += down ? 1 : -1;
      x = 438 - y * 150 / 477 - FOffset[1];
      break;
    default: {
      down = c < 260;
      y += down ? 1 : -1;
      const auto root =
          static_cast<int32_t>(std::sqrt(std::abs(16900.0 - (y - 200.0) * (y - 200.0))));
      x = (down ? 550 + root : 550 - root) - FOffset[2];
      break;
    }
  }
}

void Tzuvy_CarveBee::AdvanceFlights() {
  static constexpr int32_t kLengths[3] = {820, 820, 520};
  for (size_t i = 0; i < 3; ++i) FFlight[i] = (FFlight[i] + 1) % kLengths[i];
}

// The third curve's facing by its counter, through eight steps round the
// circle; the bees and the creatures name their rows the other way round.
static int CircleFacing(int32_t c, bool bee) {
  static constexpr int32_t kSteps[8] = {33, 98, 163, 228, 293, 358, 423, 488};
  static constexpr int kBee[9] = {6, 7, 0, 1, 2, 3, 4, 5, 6};
  static constexpr int kCreature[9] = {6, 5, 4, 3, 2, 1, 0, 7, 6};
  int s = 0;
  while (s < 8 && c >= kSteps[s]) ++s;
  return bee ? kBee[s] : kCreature[s];
}

void Tzuvy_CarveBee::MoveBees() {
  const int32_t fw = FBeePic->FWidth / 8, fh = FBeePic->FHeight / 2;
  for (int i = 0; i < 3; ++i) {
    const size_t k = static_cast<size_t>(i);
    const int32_t c = FFlight[k];
    int down = 0;
    StepCurve(i, FBeeX, FBeeY, down);
    const int32_t y = FBeeY[k];
    int facing = 0;
    if (i == 0)
      facing = down ? (y < 195 ? 7 : y > 215 ? 1 : 0) : (y < 195 ? 3 : y > 225 ? 5 : 4);
    else if (i == 1)
      facing = down ? 1 : 5;
    else
      facing = CircleFacing(c, true);
    const int b = (i == 1 ? FBeeFrame + 1 : FBeeFrame) & 1;
    const int32_t x = FBeeX[k];
    if (fw > 0) {
      if (facing < 4) {
        const int32_t col = 2 * facing + b;
        DrawGamePicRect(*FBeePic, x, y, TRect{fw * col, 0, fw * (col + 1), fh});
      } else {
        const int32_t col = 2 * (facing - 4) + b;
        DrawGamePicRect(*FBeePic, x, y, TRect{fw * col, fh + 1, fw * (col + 1), 2 * fh - 1});
      }
    }
    FBeeRects[k] = TRect{x - 72, y + 18, x + fw - 102, y + fh - 16};
  }
  AdvanceFlights();
  if (qel_NowTime - FBeeTime > FBeeInterval) {
    ++FBeeFrame;
    FBeeTime = qel_NowTime;
  }
}

void Tzuvy_CarveBee::MoveCreatures() {
  for (int i = 0; i < 3; ++i) {
    const size_t k = static_cast<size_t>(i);
    const int32_t c = FFlight[k];
    int down = 0;
    StepCurve(i, FCreatureX, FCreatureY, down);
    const int32_t y = FCreatureY[k];
    int facing = 0;
    if (i == 0)
      facing = down ? (y < 185 ? 5 : y > 215 ? 3 : 4) : (y < 195 ? 1 : y > 225 ? 7 : 0);
    else if (i == 1)
      facing = down ? 3 : 7;
    else
      facing = CircleFacing(c, false);
    FCreatures[k]->FDir = static_cast<uint8_t>(facing);
    FCreatures[k]->SetPos(FCreatureX[k], y);
  }
  AdvanceFlights();
  for (auto& c : FCreatures) c->Draw();
}
