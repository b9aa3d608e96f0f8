#pragma once
// The drinking duel (games 1 and 62): the player holds the left button to
// fill a mouthful that grows in ever larger steps and lets go to swallow it;
// a quarter of its height goes into his gauge. Held too long, the mouthful
// spills back to a small one. The rival fills and swallows mouthfuls of
// random size on his own. The first full gauge decides; when both fill in
// the same frame the rival wins. Game 62 is the event variant that reports
// its own outcome while the control bar shows event kind 3.
#include <cstdint>
#include <memory>

#include "graphics/pictures/qel_graph.h"
#include "scene/games/scene_game.h"

class Tqel_Mem8bit;

// One growth step of a mouthful: the count goes up, every third step the
// step grows by 4 px, and the top moves up by the step. From empty (53) the
// tops run 53, 53, 49, 45, 41, 33, 25, 17, 5, -7.
void DrinkGrowthStep(int32_t& top, uint8_t& step, uint8_t& count);

class TPelk_DrinkWine : public TSceneGame {
 public:
  explicit TPelk_DrinkWine(int32_t gameNumber);
  ~TPelk_DrinkWine() override;

  void Tick() override;
  void Draw() override;
  void Press() override;
  void Release() override;

  enum : uint8_t { kChallenge = 0, kContest = 1, kResult = 2 };

  // Source rectangles' fixed edges: the rival's mouthful in "Drink01", the
  // player's in "Drink02", the gauges' fill in "WineQty".
  static constexpr int32_t kRivalEmpty = 290, kOwnEmpty = 53, kGaugeEmpty = 228;
  static constexpr int32_t kGaugeFull = 7;
  // Where an overflowed mouthful falls back to (24 px).
  static constexpr int32_t kSpilledTop = 29;
  static constexpr uint32_t kChallengeMs = 2000, kResultMs = 3000, kStepMs = 150, kFrameMs = 100,
                            kEmptySwallowMs = 500;

  int32_t FGameNumber;
  uint8_t FState = kChallenge;
  uint32_t FPhaseTime = 0, FRivalStepTime = 0, FOwnStepTime = 0, FRivalAnimTime = 0,
           FOwnAnimTime = 0, FSpillTime = 0;
  bool FRivalSwallowing = false, FOwnSwallowing = false;
  bool FRivalRefillSound = false, FOwnRefillSound = false;
  // Source rectangles of the mouthfuls and the gauges' fill; only their
  // tops move.
  TRect FRivalMouthful{111, kRivalEmpty, 144, kRivalEmpty};
  TRect FOwnMouthful{944, kOwnEmpty, 1005, kOwnEmpty};
  TRect FRivalGauge{42, kGaugeEmpty, 69, kGaugeEmpty}, FOwnGauge{42, kGaugeEmpty, 69, kGaugeEmpty};
  // The gauge top at which a gauge counts as full.
  int16_t FRivalGaugeFull = kGaugeFull, FOwnGaugeFull = kGaugeFull;
  int32_t FRivalTarget = 0;
  int32_t FOwnLimit = 0;
  uint16_t FRivalFrame = 0, FOwnFrame = 0, FSpillFrame = 0;
  uint8_t FRivalStep = 0, FOwnStep = 0, FRivalStepCount = 0, FOwnStepCount = 0;
  bool FReleased = false, FHolding = false;

  // The rival's next target: 241..263.
  static int32_t NewRivalTarget();

 private:
  void TickContest();
  void DrawStage();
  void DrawIdleScene();
  void DrawPlayerBody();
  void DrawRival();
  void DrawPlayerMouthful();

  Tqel_PlainPic FBackground;
  std::unique_ptr<Tqel_Mem8bit> FRivalPic, FOwnPic, FGaugePic;
};
// The running duel; nil while none runs.
extern TPelk_DrinkWine* Pelk_DrinkWine1;
