#include "features/tablegames/hobb/shark_games.h"

#include <algorithm>

#include "features/economy/mall/shark_race.h"
#include "features/minigames/game_kit.h"
#include "features/tablegames/hobb/hobb_kit.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "gui/kits/kit_hobb_ani.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"

using namespace minigames;

namespace {

constexpr uint8_t kBombTouched = 0x0A, kTrainingOver = 0x0B, kPieceCaught = 0x0E,
                  kFeedingOver = 0x0F;

void Send159(uint8_t sub, int extra = -1) {
  if (!qel_MsgSender) return;
  std::string payload(1, static_cast<char>(sub));
  if (extra >= 0) payload.push_back(static_cast<char>(extra));
  qel_MsgSender->SendCode159(payload);
}

struct TFoodKind {
  const char* picture;
  int32_t width, height, points;
};
// Kinds 1..4: leg, fish, meat, bomb.
constexpr TFoodKind kFood[5] = {{"", 0, 0, 0},
                                {"F_S_Leg", 43, 95, 1},
                                {"F_S_Fish", 26, 73, 3},
                                {"F_S_Meet", 40, 40, 5},
                                {"F_S_BombB", 42, 37, -10}};

}  // namespace

namespace shark {

std::string SharkPictureOfColour(int32_t colour) {
  switch (colour) {
    case 1:
      return "A_S_Black";
    case 2:
      return "A_S_Blue";
    case 3:
      return "A_S_Green";
    case 4:
      return "A_S_Red";
    default:
      return {};
  }
}

int32_t OwnSharkColour() {
  // The kind byte of the record the pets' family keeps (172/14).
  return SharkRecord.Bytes[TSharkRecord::kKind];
}

uint8_t ScoreByte(int32_t score) {
  return static_cast<uint8_t>(std::clamp(score, 0, 255));
}

bool CornerIn(int32_t x, int32_t y, int32_t w, int32_t h, int32_t l, int32_t t, int32_t r,
              int32_t b) {
  const auto in = [&](int32_t px, int32_t py) { return px >= l && px < r && py >= t && py < b; };
  return in(x, y) || in(x + w, y) || in(x, y + h) || in(x + w, y + h);
}

}  // namespace shark

// ------------------------------------------------------------------ training

THobb_TrainShark::THobb_TrainShark() : FArchive(OpenArchiveIfPresent(hobb::kHobbArchive)) {
  FField = THobbField{85, 0, 715, 470, THobbField::Training, FArchive.get()};
  FFrame = hobb::HobbPicture(FArchive.get(), "F_S_BF");
  FWater = std::make_unique<THobb_GameUnit>("F_S_Shoal", 3, &FField);
  FWater->Init(85, 0, 630, 470, 0, 0);
  std::string name = shark::SharkPictureOfColour(shark::OwnSharkColour());
  if (name.empty()) name = shark::SharkPictureOfColour(1);
  FShark = std::make_unique<THobb_GameUnit>(name, 8, &FField);
  FShark->Init(268, 243, 123, 50, 600, 3);
  for (auto& b : FBombs) {
    b = std::make_unique<THobb_GameUnit>("f_S_Bomb", 1, &FField);
    b->Init(0, 0, 28, 25, 1, 2);
    b->Visible = false;
  }
  FLeap = hobb::HobbAnimation(FArchive.get(), name + "J", 16, THobbAniMode::Once);
  FLeap->OnEnd = [this] { JumpDone(); };
  FCountdown = std::make_unique<THobb_Num>(FArchive.get(), 0);
  FCountdown->SetBounds(400, 235, 55, 55);
  FCountdown->Start(30);
}

THobb_TrainShark::~THobb_TrainShark() = default;

void THobb_TrainShark::MouseMove(uint16_t, int32_t x, int32_t y) {
  if (x >= FField.L && x < FField.R && y >= FField.T && y < FField.B && !FShark->Stopped) {
    FShark->TargetX = x;
    FShark->TargetY = y;
  }
}

void THobb_TrainShark::MouseDown(int, uint16_t, int32_t, int32_t) {
  if (FJumping) return;
  FJumping = true;
  FLeap->Start(FShark->X - FLeap->FrameWidth / 2, FShark->Y - FLeap->FrameHeight / 2, 100, 0);
}

bool THobb_TrainShark::SpotTaken(int32_t y, int n) const {
  for (int i = 0; i < n; ++i) {
    const THobb_GameUnit& b = *FBombs[static_cast<size_t>(i)];
    if (b.Visible && shark::CornerIn(85, y, 28, 25, b.X, b.Y, b.X + b.Width, b.Y + b.Height))
      return true;
  }
  return false;
}

void THobb_TrainShark::SpawnBombs() {
  const int32_t r = FCountdown->FValue;
  const int n = std::clamp((40 - r) / 2 + 1, 1, kBombs);
  const int32_t v = (40 - r) / 15 + 2;
  for (int i = 0; i < n && FLaunched < n; ++i) {
    THobb_GameUnit& b = *FBombs[static_cast<size_t>(i)];
    if (b.Visible || GameRandom(6) != 0) continue;
    const int32_t y = 45 + GameRandom(330);
    if (SpotTaken(y, n)) continue;
    b.Launch(85, y, v);
    ++FLaunched;
  }
  for (auto& bomb : FBombs) bomb->Update();
}

void THobb_TrainShark::Finish() {
  for (auto& b : FBombs) b->Stopped = true;
  FShark->Stopped = true;
  FFinished = true;
  FFinishTime = qel_NowTime;
  FFrozen = true;
  Send159(kTrainingOver, shark::ScoreByte(FHits));
}

void THobb_TrainShark::Tick() {
  FWater->Update();
  if (!FFinished) SpawnBombs();
  FCountdown->Tick();
  if (FJumping)
    FLeap->Step();
  else
    FShark->Update();
  if (FCountdown->FValue == 0) {
    if (FFinished) {
      if (qel_NowTime - FFinishTime > shark::kResultShownMs) return EndRunningGame();
    } else {
      Finish();
    }
  }
  if (FJumping || FFrozen) return;
  const THobb_GameUnit& s = *FShark;
  for (auto& bomb : FBombs) {
    THobb_GameUnit& b = *bomb;
    if (!b.Visible || !shark::CornerIn(b.X, b.Y, b.Width, b.Height, s.X, s.Y + 10, s.X + s.Width,
                                       s.Y + s.Height - 10))
      continue;
    b.Visible = false;
    TellPlayerUtf8("误触炸弹");
    Send159(kBombTouched);
    ++FHits;
    --FLaunched;
  }
}

void THobb_TrainShark::Draw() {
  FWater->Draw();
  for (const auto& b : FBombs) b->Draw();
  if (FJumping)
    FLeap->Draw();
  else
    FShark->Draw();
  FCountdown->Paint();
  if (FFinished)
    DrawGameText(316, 235, kPlain, kCyan, 240, 24, "误触炸弹数:" + std::to_string(FHits));
  hobb::DrawHobbPicture(FFrame.get(), 85, 0);
}

// ------------------------------------------------------------------- feeding

THobb_SharkGame::THobb_SharkGame() : FArchive(OpenArchiveIfPresent(hobb::kHobbArchive)) {
  FField = THobbField{97, 12, 703, 458, THobbField::Feeding, FArchive.get()};
  FFrame = hobb::HobbPicture(FArchive.get(), "F_S_BF");
  FBackground = hobb::HobbPicture(FArchive.get(), "F_S_GetBack");
  FShark = std::make_unique<THobb_GameUnit>("A_S_Get", 8, &FField);
  FShark->Init(315, 322, 116, 136, 400, 5);
  for (auto& p : FPieces) {
    p = std::make_unique<THobb_GameUnit>("", 1, &FField);
    p->Init(0, 0, 0, 0, 0, 4);
    p->Visible = false;
  }
  FLastSpawn = qel_NowTime;
  FCountdown = std::make_unique<THobb_Num>(FArchive.get(), 0);
  FCountdown->SetBounds(400, 235, 55, 55);
  FCountdown->Start(60);
}

THobb_SharkGame::~THobb_SharkGame() = default;

void THobb_SharkGame::MouseMove(uint16_t, int32_t x, int32_t y) {
  if (x >= FField.L && x < FField.R && y >= FField.T && y < FField.B && !FShark->Stopped)
    FShark->TargetX = x;
}

bool THobb_SharkGame::SpotTaken(int slot, int32_t x, int n) const {
  const THobb_GameUnit& me = *FPieces[static_cast<size_t>(slot)];
  for (int i = 0; i < n; ++i) {
    const THobb_GameUnit& p = *FPieces[static_cast<size_t>(i)];
    if (i == slot || !p.Visible) continue;
    if (me.Width > 0 &&
        shark::CornerIn(x, 12, me.Width, me.Height, p.X, p.Y, p.X + p.Width, p.Y + p.Height))
      return true;
  }
  return false;
}

void THobb_SharkGame::SpawnFood() {
  if (qel_NowTime - FLastSpawn < 100) return;
  const int32_t r = FCountdown->FValue;
  const int n = r > 40 ? 3 : r > 20 ? 4 : 5;
  int32_t speed = (r > 40 ? 2 : r > 20 ? 3 : 4) + GameRandom(3);
  for (int i = 0; i < n; ++i) {
    THobb_GameUnit& p = *FPieces[static_cast<size_t>(i)];
    if (p.Visible) continue;
    if (GameRandom(6) == 0) speed += GameRandom(3);
    const int32_t roll = 1 + GameRandom(9);
    const uint8_t kind = roll <= 3 ? 1 : roll <= 5 ? 2 : roll == 6 ? 3 : 4;
    const TFoodKind& k = kFood[kind];
    const int32_t x = 97 + GameRandom(static_cast<uint32_t>(600 - k.width));
    if (SpotTaken(i, x, n)) continue;
    p.Spawn(x, 12, k.picture, speed, k.width, k.height);
    p.Kind = kind;
    FLastSpawn = qel_NowTime;
    ++FDrops;
    return;
  }
}

void THobb_SharkGame::Finish() {
  FWon = FScore >= shark::kWinningScore;
  FResult = hobb::HobbAnimation(FArchive.get(), FWon ? "A_S_Win" : "A_S_Lost", FWon ? 8 : 1,
                                THobbAniMode::Loop);
  FResult->Start(283, 191, 300, 0);
  Send159(kFeedingOver, shark::ScoreByte(FScore));
  FCountdown->FValue = 0;
  FCountdown->FRunning = false;
  for (auto& p : FPieces) p->Stopped = true;
  FShark->Stopped = true;
  FFinished = true;
  FFinishTime = qel_NowTime;
}

void THobb_SharkGame::Tick() {
  if (!FFinished) {
    FShark->Update();
    FCountdown->Tick();
    SpawnFood();
    for (auto& p : FPieces) p->Update();
  }
  if (FCountdown->FValue != 0) return;
  if (!FFinished) return Finish();
  if (qel_NowTime - FFinishTime > shark::kResultShownMs) EndRunningGame();
}

void THobb_SharkGame::CatchFood() {
  const THobb_GameUnit& s = *FShark;
  for (auto& piece : FPieces) {
    THobb_GameUnit& p = *piece;
    if (!p.Visible || p.Kind < 1 || p.Kind > 4 ||
        !shark::CornerIn(p.X, p.Y, p.Width, p.Height, s.X + 25, s.Y + 20, s.X + 75, s.Y + 40))
      continue;
    p.Visible = false;
    const int32_t points = kFood[p.Kind].points;
    FScore = points < 0 && FScore < -points ? 0 : FScore + points;
    Send159(kPieceCaught, p.Kind);
    FShark->Frame = 2;
  }
}

void THobb_SharkGame::Draw() {
  hobb::DrawHobbPicture(FBackground.get(), 85, 0);
  if (!FFinished) {
    FShark->Draw();
    for (const auto& p : FPieces) p->Draw();
    FCountdown->Paint();
    CatchFood();
  }
  hobb::DrawHobbPicture(FFrame.get(), 85, 0);
  if (FFinished) {
    DrawGameText(352, 150, kOutlined, 0xFE04, 200, 60, FWon ? "游戏胜利" : "游戏失败");
    DrawGameText(352, 350, kOutlined, 0xFE04, 200, 60, "得到" + std::to_string(FScore) + "分");
    if (FResult) FResult->Animate();
  } else {
    DrawGameText(105, 20, kOutlined, kRed, 200, 60, std::to_string(FScore));
  }
}
