#include "features/minigames/palvo_find_error.h"

#include <string>

#include "features/minigames/game_kit.h"
#include "features/minigames/morv_number.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_mem8bit.h"

using namespace minigames;

TPalvo_FindError* Palvo_FindError1 = nullptr;

namespace {

constexpr int32_t kFindErrorLivesX = 88, kFindErrorLivesY = 98, kFindErrorHintsY = 319,
                  kFindErrorRowPitch = 38;
constexpr int32_t kFindErrorLeftX = 180, kFindErrorLeftY = 12, kFindErrorLeftPitch = 40;
constexpr int32_t kFindErrorLeftPicX = 128;

// "G" + the puzzle (1..15) + the spot (01..20).
std::string FindErrorPatchName(uint8_t puzzle, uint8_t spot) {
  const int s = spot + 1;
  return "G" + std::to_string(puzzle + 1) + (s < 10 ? "0" : "") + std::to_string(s);
}

}  // namespace

TPalvo_FindError::TPalvo_FindError() {
  FSpots = LoadFindErrorSpots();
  FNumber = std::make_unique<TMorv_Number>();
  FNumber->FX = 86;
  FNumber->FY = 16;
  LoadGameBackground(kMorvGB3, "GMIST", 640, 480, FBackground);
  FArchive = OpenGameArchive(kMorvGame4);
  for (auto& life : FLifePics) life = LoadGamePic(FArchive.get(), "GCH");
  FCirclePic = LoadGamePic(FArchive.get(), "GOO");
  FCrossPic = LoadGamePic(FArchive.get(), "GXX");
  // Every picture but the marks is drawn whole, without its colour key.
  for (auto& life : FLifePics) life->SetTransparent(false);
  Palvo_FindError1 = this;
}

TPalvo_FindError::~TPalvo_FindError() {
  if (Palvo_FindError1 == this) Palvo_FindError1 = nullptr;
}

void TPalvo_FindError::LoadLevel() {
  int32_t p = GameRandom(15);
  while (FPuzzleUsed[static_cast<size_t>(p)]) p = GameRandom(15);
  FPuzzleUsed[static_cast<size_t>(p)] = true;
  FPuzzle = static_cast<uint8_t>(p);
  FSpotUsed.fill(false);
  FCrossHigh = -1;
  FCrossFrames.fill(0);
  FDiffHigh = FLeftHigh = static_cast<int8_t>(10 - 2 * FLevelsLeft);
  const size_t n = static_cast<size_t>(FDiffHigh + 1);
  FPuzzlePic = LoadGamePic(FArchive.get(), "GB" + std::to_string(FPuzzle + 1));
  FPuzzlePic->SetTransparent(false);
  FHintPic = LoadGamePic(FArchive.get(), "GDO");
  FHintPic->SetTransparent(false);
  FLeftPics.resize(n);
  FPatchPics.resize(n);
  FDiffSpots.assign(n, 0);
  FUnfound.assign(n, true);
  FFoundSpots.clear();
  for (size_t i = 0; i < n; ++i) {
    FLeftPics[i] = LoadGamePic(FArchive.get(), "GQU");
    FLeftPics[i]->SetTransparent(false);
    int32_t s = GameRandom(20);
    while (FSpotUsed[static_cast<size_t>(s)]) s = GameRandom(20);
    FSpotUsed[static_cast<size_t>(s)] = true;
    FDiffSpots[i] = static_cast<uint8_t>(s);
    FPatchPics[i] = LoadGamePic(FArchive.get(), FindErrorPatchName(FPuzzle, FDiffSpots[i]));
    FPatchPics[i]->SetTransparent(false);
  }
  FLoadedLevel = FLevelsLeft;
}

void TPalvo_FindError::Tick() {
  if (FLevelsLeft != FLoadedLevel) LoadLevel();
}

int TPalvo_FindError::IndexOfDifference(uint8_t spot) const {
  for (size_t i = 0; i < FDiffSpots.size(); ++i)
    if (FDiffSpots[i] == spot) return static_cast<int>(i);
  return -1;
}

TRect TPalvo_FindError::DifferenceBox(size_t i) const {
  const TSpotPoint& s = FSpots.Spots[FPuzzle][FDiffSpots[i]];
  const int32_t x = s.X + kGameAreaLeft, y = s.Y + kGameAreaTop;
  return TRect{x, y, x + FPatchPics[i]->FWidth, y + FPatchPics[i]->FHeight};
}

// The circle centred on a difference's patch, in game-area points.
void TPalvo_FindError::CirclePoint(size_t i, int32_t& x, int32_t& y) const {
  const TSpotPoint& s = FSpots.Spots[FPuzzle][FDiffSpots[i]];
  x = s.X + FPatchPics[i]->FWidth / 2 - FCirclePic->FWidth / 2;
  y = s.Y + FPatchPics[i]->FHeight / 2 - FCirclePic->FHeight / 2;
}

void TPalvo_FindError::UseHint() {
  bool any = false;
  for (bool u : FUnfound) any = any || u;
  if (!any || FHintsHigh < 0) return;
  size_t i = static_cast<size_t>(GameRandom(static_cast<uint32_t>(FUnfound.size())));
  while (!FUnfound[i]) i = static_cast<size_t>(GameRandom(static_cast<uint32_t>(FUnfound.size())));
  CirclePoint(i, FHintX, FHintY);
  FHintTime = qel_NowTime;
  FHinted = true;
  --FHintsHigh;
}

void TPalvo_FindError::MouseDown(int button, uint16_t, int32_t x, int32_t y) {
  if (button != 0) return;
  if (FState == kRules) {
    FState = kPlaying;
    FStartTime = qel_NowTime;
    return;
  }
  if (FOver || !FPuzzlePic) return;
  const TRect right{kRightX, kRightY, kRightX + FPuzzlePic->FWidth, kRightY + FPuzzlePic->FHeight};
  if (!right.Contains(x, y)) {
    const TRect hints{kFindErrorLivesX, kFindErrorHintsY, kFindErrorLivesX + FHintPic->FWidth,
                      kFindErrorHintsY + FHintPic->FHeight * (FHintsHigh + 1)};
    if (hints.Contains(x, y)) UseHint();
    return;
  }
  bool hit = false;
  for (size_t i = 0; i < FDiffSpots.size(); ++i) {
    if (!DifferenceBox(i).Contains(x, y)) continue;
    hit = true;
    if (!FUnfound[i]) continue;
    FUnfound[i] = false;
    FFoundSpots.push_back(FDiffSpots[i]);
    --FLeftHigh;
  }
  if (hit) {
    if (FLeftHigh == -1 && FState == kPlaying) {
      if (FLevelsLeft == 0)
        FState = kWon;
      else
        --FLevelsLeft;
    }
    return;
  }
  --FLivesHigh;
  if (FLivesHigh < 0) FState = kLost;
  if (FCrossHigh < 4) {
    ++FCrossHigh;
    const size_t c = static_cast<size_t>(FCrossHigh);
    FCrossPos[c] = TSpotPoint{x - FCrossPic->FWidth / 2, y - FCrossPic->FHeight / 2};
    FCrossFrames[c] = 0;
  }
}

void TPalvo_FindError::Draw() {
  DrawGamePic(FBackground, kGameAreaLeft, kGameAreaTop, Keying::Off);
  if (FState == kRules) {
    DrawGameTextWithBack(244, 164, kPlain, 0x001F, 0xF800, 300, 40,
                         "游戏说明：请比较左右图片，用滑鼠在右边图片上点选出两图相异之处，"
                         "亦可使用左下方的令牌来使用提示功能。请点选滑鼠开始游戏……",
                         false);
    return;
  }
  if (FPuzzlePic) {
    DrawGamePic(*FPuzzlePic, kFindErrorLeftPicX, kRightY, Keying::Off);
    DrawGamePic(*FPuzzlePic, kRightX, kRightY, Keying::Off);
  }
  for (int i = 0; i <= FLivesHigh && i < 5; ++i)
    DrawGamePic(*FLifePics[static_cast<size_t>(i)], kFindErrorLivesX,
                kFindErrorLivesY + kFindErrorRowPitch * i, Keying::Off);
  if (FHintPic)
    for (int i = 0; i <= FHintsHigh; ++i)
      DrawGamePic(*FHintPic, kFindErrorLivesX, kFindErrorHintsY + kFindErrorRowPitch * i,
                  Keying::Off);
  for (int i = 0; i <= FLeftHigh && static_cast<size_t>(i) < FLeftPics.size(); ++i)
    DrawGamePic(*FLeftPics[static_cast<size_t>(i)], kFindErrorLeftX + kFindErrorLeftPitch * i,
                kFindErrorLeftY, Keying::Off);
  for (size_t i = 0; i < FPatchPics.size(); ++i) {
    const TRect box = DifferenceBox(i);
    DrawGamePic(*FPatchPics[i], box.Left, box.Top, Keying::Off);
  }
  for (size_t i = 0; i < FPatchPics.size(); ++i) {
    if (FUnfound[i]) continue;
    int32_t x = 0, y = 0;
    CirclePoint(i, x, y);
    DrawGamePic(*FCirclePic, x + kGameAreaLeft, y + kGameAreaTop);
  }
  for (int c = 0; c <= FCrossHigh; ++c) {
    uint16_t& f = FCrossFrames[static_cast<size_t>(c)];
    if (f <= 5 || (f >= 10 && f <= 15) || (f >= 20 && f <= 25))
      DrawGamePic(*FCrossPic, FCrossPos[static_cast<size_t>(c)].X,
                  FCrossPos[static_cast<size_t>(c)].Y);
    if (f < 1000) ++f;
  }
  if (FHinted) {
    const uint32_t since = qel_NowTime - FHintTime;
    if (since <= 250 || (since >= 500 && since <= 750) || (since >= 1000 && since <= 1250))
      DrawGamePic(*FCirclePic, FHintX + kGameAreaLeft, FHintY + kGameAreaTop);
  }
  if (FState == kLost || FState == kTimeUp || FState == kWon) {
    const bool won = FState == kWon;
    qel_GameResult = won ? 1 : 0;
    DrawGameTextWithBack(369, 439, kPlain, 0xF800, 0x001F, 300, 20, won ? "胜利!" : "失败!");
    if (!FOver) {
      FOver = 1;
      FEndTime = qel_NowTime;
    }
  }
  if (FOver) {
    if (MsPassed(FEndTime, kEndShowMs) && !FEndAsked) {
      FEndAsked = true;
      EndRunningGame();
      return;
    }
  } else {
    FSecondsLeft = kSeconds - static_cast<int32_t>((qel_NowTime - FStartTime) / 1000);
    if (FSecondsLeft <= 0) {
      FSecondsLeft = 0;
      FOver = 1;
      FState = kTimeUp;
      FEndTime = qel_NowTime;
    }
  }
  FNumber->Draw(FSecondsLeft);
}
