#include "features/minigames/pelk_drink_wine.h"

#include "features/minigames/game_kit.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_mem8bit.h"

using namespace minigames;

TPelk_DrinkWine* Pelk_DrinkWine1 = nullptr;

namespace {

constexpr int32_t kEventDrinkGame = 62;

// Mouthfuls of more than this are swallowed with the full animation; less
// is an empty gulp.
constexpr int32_t kEmptyMouthful = 5;

// The duel's texts: outlined yellow on a black outline, 24-pixel lines.
void DrawDuelText(int32_t x, int32_t y, const char* utf8) {
  DrawGameTextWithBack(x, y, kOutlined, kYellow, 0, 640, 24, utf8);
}

}  // namespace

void DrinkGrowthStep(int32_t& top, uint8_t& step, uint8_t& count) {
  ++count;
  if (count % 3 == 0) step = static_cast<uint8_t>(step + 4);
  top -= step;
}

int32_t TPelk_DrinkWine::NewRivalTarget() {
  int32_t t = 0;
  do t = GameRandom(264);
  while (t <= 240);
  return t;
}

TPelk_DrinkWine::TPelk_DrinkWine(int32_t gameNumber) : FGameNumber(gameNumber) {
  LoadGameBackground(kMorvGB, "DrinkBG", 640, 480, FBackground);
  auto archive = OpenGameArchive(kMorvGame);
  FRivalPic = LoadGamePic(archive.get(), "Drink01");
  FOwnPic = LoadGamePic(archive.get(), "Drink02");
  FGaugePic = LoadGamePic(archive.get(), "WineQty");
  const uint32_t now = qel_NowTime;
  FPhaseTime = FRivalStepTime = FOwnStepTime = FSpillTime = now;
  FRivalTarget = NewRivalTarget();
  Pelk_DrinkWine1 = this;
}

TPelk_DrinkWine::~TPelk_DrinkWine() {
  if (Pelk_DrinkWine1 == this) Pelk_DrinkWine1 = nullptr;
}

void TPelk_DrinkWine::Press() {
  FHolding = true;
  FReleased = false;
}

void TPelk_DrinkWine::Release() {
  FHolding = false;
  FReleased = true;
}

// --- the tick

void TPelk_DrinkWine::Tick() {
  switch (FState) {
    case kChallenge:
      if (MsPassed(FPhaseTime, kChallengeMs)) {
        FState = kContest;
        // A release during the challenge is not a swallow; a press held
        // through it fills as soon as the contest starts.
        FReleased = false;
        PlayGameSound("sg04");
      }
      return;
    case kContest:
      TickContest();
      return;
    default:
      break;
  }
  const bool rivalWon = FRivalGauge.Top <= FRivalGaugeFull;
  qel_GameResult = rivalWon ? 0 : 1;
  if (!MsPassed(FPhaseTime, kResultMs)) return;
  if (FGameNumber == kEventDrinkGame) ReportEventGame(!rivalWon);
  EndRunningGame();
}

void TPelk_DrinkWine::TickContest() {
  const uint32_t now = qel_NowTime;
  if (FHolding && !FOwnSwallowing && MsPassed(FOwnStepTime, kStepMs) &&
      FOwnMouthful.Top >= FOwnLimit) {
    DrinkGrowthStep(FOwnMouthful.Top, FOwnStep, FOwnStepCount);
    FOwnStepTime = now;
  }
  if (FReleased && !FOwnSwallowing) {
    FOwnSwallowing = true;
    FOwnFrame = 1;
    FOwnAnimTime = now;
    FOwnStepCount = 0;
    FOwnStep = 0;
  }
  if (FOwnRefillSound && kOwnEmpty - FOwnMouthful.Top > kEmptyMouthful) {
    PlayGameSound("sg04");
    FOwnRefillSound = false;
  }
  if (MsPassed(FRivalStepTime, kStepMs) && FRivalMouthful.Top >= FRivalTarget) {
    DrinkGrowthStep(FRivalMouthful.Top, FRivalStep, FRivalStepCount);
    FRivalStepTime = now;
  } else if (FRivalMouthful.Top < FRivalTarget && !FRivalSwallowing) {
    FRivalSwallowing = true;
    FRivalFrame = 1;
    FRivalAnimTime = now;
    FRivalStepCount = 0;
    FRivalStep = 0;
  }
  if (FRivalRefillSound && kRivalEmpty - FRivalMouthful.Top > kEmptyMouthful) {
    PlayGameSound("sg04");
    FRivalRefillSound = false;
  }
  if (FRivalGauge.Top < kGaugeFull) FRivalGauge.Top = kGaugeFull;
  if (FOwnGauge.Top < kGaugeFull) FOwnGauge.Top = kGaugeFull;
  const bool rivalFull = FRivalGauge.Top == FRivalGaugeFull;
  if (rivalFull || FOwnGauge.Top == FOwnGaugeFull) {
    FPhaseTime = now;
    FState = kResult;
    PlayGameSound(rivalFull ? "sg01" : "sg17");
  }
}

// --- the drawing

void TPelk_DrinkWine::Draw() {
  DrawGamePic(FBackground, kGameAreaLeft, kGameAreaTop, Keying::Off);
  const TRect gaugeFrame{0, 0, 40, 236};
  DrawGamePicRect(*FGaugePic, 104, 124, gaugeFrame);
  DrawGamePicRect(*FGaugePic, 110, FRivalGauge.Top + 124, FRivalGauge);
  DrawGamePicRect(*FGaugePic, 644, 124, gaugeFrame);
  DrawGamePicRect(*FGaugePic, 650, FOwnGauge.Top + 124, FOwnGauge);
  switch (FState) {
    case kChallenge:
      DrawDuelText(204, 44, "朋友！敢不敢跟我比试一下酒量呀？");
      DrawIdleScene();
      break;
    case kContest:
      DrawStage();
      break;
    default:
      DrawDuelText(104, 44, FRivalGauge.Top <= FRivalGaugeFull ? "不自量力" : "我输了???");
      DrawStage();
      break;
  }
}

void TPelk_DrinkWine::DrawIdleScene() {
  DrawGamePicRect(*FOwnPic, 446, 184, TRect{772, 0, 944, 289});
  DrawGamePicRect(*FRivalPic, 242, 321, TRect{290, 145, 557, 297});
  DrawGamePicRect(*FRivalPic, 175, 206, TRect{145, 145, 290, 290});
  DrawGamePicRect(*FOwnPic, 421, 289, TRect{944, 53, 1005, 106});
}

// The drawing also moves the swallow and spill animations on, as the
// frames they show are chosen here.
void TPelk_DrinkWine::DrawStage() {
  if (FRivalGauge.Top <= FRivalGaugeFull || FOwnGauge.Top <= FOwnGaugeFull) {
    DrawIdleScene();
    return;
  }
  DrawPlayerBody();
  DrawRival();
  DrawPlayerMouthful();
}

void TPelk_DrinkWine::DrawPlayerBody() {
  if (!FOwnSwallowing) {
    DrawGamePicRect(*FOwnPic, 446, 184, TRect{772, 0, 944, 289});
    return;
  }
  const int32_t height = kOwnEmpty - FOwnMouthful.Top;
  if (height > kEmptyMouthful) {
    if (MsPassed(FOwnAnimTime, kFrameMs)) {
      ++FOwnFrame;
      FOwnAnimTime = qel_NowTime;
    }
    const int32_t k = FOwnFrame < 3 ? FOwnFrame : 3;
    DrawGamePicRect(*FOwnPic, 446, 184, TRect{193 * (k - 1), 0, 193 * k, 289});
    if (k == 3) PlayGameSound("sg13");
  } else {
    if (MsPassed(FOwnAnimTime, kEmptySwallowMs)) FOwnFrame = 5;
    DrawGamePicRect(*FOwnPic, 446, 184, TRect{579, 0, 772, 289});
  }
  if (FOwnFrame > 4) {
    FOwnGauge.Top -= height / 4;
    FOwnMouthful.Top = kOwnEmpty;
    FOwnSwallowing = false;
    FReleased = false;
    FOwnStepTime = qel_NowTime;
    FOwnRefillSound = true;
  }
}

void TPelk_DrinkWine::DrawRival() {
  const TRect table{290, 145, 557, 297};
  if (!FRivalSwallowing) {
    DrawGamePicRect(*FRivalPic, 242, 321, table);
    DrawGamePicRect(*FRivalPic, 175, 206, TRect{145, 145, 290, 290});
    DrawGamePicRect(*FRivalPic, 286, FRivalMouthful.Top + 61, FRivalMouthful);
    return;
  }
  if (MsPassed(FRivalAnimTime, kFrameMs)) {
    ++FRivalFrame;
    FRivalAnimTime = qel_NowTime;
  }
  DrawGamePicRect(*FRivalPic, 242, 321, table);
  const int32_t k = FRivalFrame < 3 ? FRivalFrame : 3;
  DrawGamePicRect(*FRivalPic, 175, 206, TRect{119 * (k - 1), 0, 119 * k, 145});
  if (k == 3) PlayGameSound("sg13");
  if (FRivalFrame > 4) {
    FRivalGauge.Top -= (kRivalEmpty - FRivalMouthful.Top) / 4;
    FRivalMouthful.Top = kRivalEmpty;
    FRivalStepTime = qel_NowTime;
    FRivalTarget = NewRivalTarget();
    FRivalSwallowing = false;
    FRivalRefillSound = true;
  }
}

void TPelk_DrinkWine::DrawPlayerMouthful() {
  if (FOwnSwallowing) return;
  DrawGamePicRect(*FOwnPic, 421, 289, TRect{944, 53, 1005, 106});
  if (!FHolding) return;
  if (FOwnMouthful.Top >= FOwnLimit) {
    DrawGamePicRect(*FOwnPic, 421, FOwnMouthful.Top + 289, FOwnMouthful);
    return;
  }
  // The mouthful overflowed: it spills over two frames and falls back to
  // a small one, which fills again from the slow steps.
  if (MsPassed(FSpillTime, kFrameMs)) {
    ++FSpillFrame;
    FSpillTime = qel_NowTime;
  }
  if (FSpillFrame == 1) DrawGamePicRect(*FOwnPic, 403, 275, TRect{944, 106, 1012, 174});
  if (FSpillFrame == 2) DrawGamePicRect(*FOwnPic, 403, 275, TRect{944, 174, 1012, 242});
  if (FSpillFrame >= 3) {
    FOwnMouthful.Top = kSpilledTop;
    FSpillFrame = 0;
    FOwnStep = 0;
    FOwnStepCount = 0;
  }
}
