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

// The candidate spots of the 15 puzzles: the top-left corner of each patch
// on the right picture, in game-area points.
constexpr TSpotPoint kFindErrorSpots[kFindErrorPuzzles][kFindErrorSpotCount] = {
    {{467, 70},  {449, 113}, {438, 139}, {474, 140}, {455, 164}, {420, 178}, {454, 188},
     {496, 203}, {429, 212}, {445, 239}, {501, 240}, {413, 244}, {373, 266}, {475, 260},
     {477, 297}, {426, 317}, {494, 339}, {422, 362}, {447, 397}, {477, 392}},
    {{507, 117}, {550, 133}, {415, 154}, {464, 159}, {493, 191}, {443, 192}, {475, 213},
     {532, 206}, {505, 253}, {453, 246}, {416, 264}, {366, 256}, {359, 277}, {347, 303},
     {560, 280}, {516, 283}, {466, 306}, {535, 319}, {494, 361}, {419, 358}},
    {{387, 100}, {427, 122}, {448, 113}, {468, 97},  {467, 127}, {520, 102}, {455, 161},
     {520, 151}, {396, 212}, {424, 219}, {457, 224}, {504, 238}, {428, 254}, {391, 291},
     {422, 293}, {513, 283}, {425, 359}, {490, 355}, {392, 382}, {492, 401}},
    {{473, 63},  {426, 71},  {522, 99},  {462, 113}, {429, 139}, {487, 146}, {458, 165},
     {459, 183}, {397, 180}, {520, 168}, {438, 213}, {493, 215}, {482, 245}, {456, 258},
     {388, 267}, {480, 309}, {468, 330}, {433, 323}, {422, 397}, {468, 397}},
    {{456, 82},  {540, 82},  {356, 113}, {347, 174}, {410, 165}, {455, 166}, {539, 158},
     {503, 194}, {491, 224}, {378, 232}, {455, 244}, {406, 257}, {540, 254}, {432, 277},
     {380, 319}, {466, 320}, {523, 336}, {412, 356}, {448, 357}, {439, 383}},
    {{457, 63},  {477, 91},  {481, 127}, {425, 132}, {466, 153}, {418, 168}, {508, 178},
     {462, 190}, {357, 189}, {390, 218}, {510, 232}, {432, 256}, {401, 276}, {409, 304},
     {467, 301}, {500, 306}, {441, 349}, {474, 350}, {409, 383}, {514, 384}},
    {{428, 97},  {538, 115}, {500, 129}, {442, 132}, {408, 146}, {364, 175}, {538, 151},
     {495, 182}, {469, 179}, {439, 191}, {408, 199}, {476, 208}, {410, 249}, {456, 255},
     {444, 300}, {406, 328}, {437, 330}, {487, 337}, {402, 361}, {503, 372}},
    {{464, 75},  {435, 95},  {481, 112}, {537, 113}, {410, 144}, {449, 139}, {487, 154},
     {462, 174}, {417, 182}, {347, 181}, {532, 202}, {553, 237}, {508, 249}, {451, 234},
     {452, 261}, {388, 247}, {366, 308}, {474, 316}, {467, 355}, {526, 351}},
    {{354, 111}, {472, 100}, {537, 131}, {488, 146}, {442, 164}, {390, 192}, {426, 192},
     {461, 217}, {497, 189}, {531, 194}, {391, 247}, {432, 270}, {521, 270}, {361, 319},
     {443, 313}, {473, 338}, {496, 342}, {417, 354}, {384, 388}, {518, 380}},
    {{402, 87},  {444, 88},  {494, 87},  {397, 115}, {453, 120}, {378, 148}, {412, 171},
     {448, 158}, {508, 170}, {483, 194}, {440, 214}, {405, 227}, {363, 247}, {450, 275},
     {523, 264}, {441, 316}, {392, 335}, {513, 336}, {473, 362}, {447, 384}},
    {{379, 69},  {452, 76},  {542, 84},  {444, 114}, {475, 115}, {450, 150}, {478, 151},
     {553, 149}, {512, 160}, {404, 176}, {453, 184}, {436, 209}, {460, 241}, {385, 248},
     {456, 277}, {363, 301}, {399, 357}, {491, 357}, {414, 388}, {483, 391}},
    {{501, 77},  {451, 94},  {346, 134}, {403, 139}, {470, 121}, {534, 126}, {436, 161},
     {394, 188}, {461, 203}, {498, 213}, {368, 236}, {459, 235}, {539, 228}, {437, 276},
     {394, 290}, {439, 317}, {528, 290}, {503, 338}, {463, 372}, {396, 379}},
    {{429, 60},  {492, 78},  {537, 89},  {475, 110}, {366, 101}, {348, 165}, {392, 168},
     {451, 149}, {504, 161}, {547, 171}, {477, 194}, {538, 219}, {421, 246}, {544, 277},
     {506, 303}, {472, 272}, {430, 302}, {347, 288}, {471, 346}, {377, 375}},
    {{419, 68},  {392, 88},  {434, 95},  {417, 130}, {470, 132}, {444, 155}, {408, 187},
     {466, 201}, {526, 179}, {377, 248}, {429, 240}, {483, 244}, {556, 236}, {412, 287},
     {447, 294}, {503, 294}, {529, 264}, {485, 328}, {382, 346}, {483, 360}},
    {{463, 103}, {402, 111}, {379, 134}, {403, 183}, {455, 181}, {490, 197}, {532, 187},
     {456, 219}, {430, 214}, {456, 243}, {360, 233}, {397, 256}, {349, 284}, {548, 248},
     {545, 283}, {487, 292}, {429, 297}, {412, 345}, {480, 345}, {552, 337}},
};

// "G" + the puzzle (1..15) + the spot (01..20).
std::string FindErrorPatchName(uint8_t puzzle, uint8_t spot) {
  const int s = spot + 1;
  return "G" + std::to_string(puzzle + 1) + (s < 10 ? "0" : "") + std::to_string(s);
}

}  // namespace

TPalvo_FindError::TPalvo_FindError() {
  for (size_t p = 0; p < FSpots.size(); ++p)
    for (size_t i = 0; i < FSpots[p].size(); ++i) FSpots[p][i] = kFindErrorSpots[p][i];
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
  const TSpotPoint& s = FSpots[FPuzzle][FDiffSpots[i]];
  const int32_t x = s.X + kGameAreaLeft, y = s.Y + kGameAreaTop;
  return TRect{x, y, x + FPatchPics[i]->FWidth, y + FPatchPics[i]->FHeight};
}

// The circle centred on a difference's patch, in game-area points.
void TPalvo_FindError::CirclePoint(size_t i, int32_t& x, int32_t& y) const {
  const TSpotPoint& s = FSpots[FPuzzle][FDiffSpots[i]];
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
