#pragma once
// The Q-pet that walks beside a man: it follows its owner's walks a little
// to one side, is drawn as a creature in the map's draw list, says a line
// when clicked and shows its name under the mouse. The own man's pet also
// has its care tick, its mood, its outings and jobs and its return face
// (q_pet_care.cpp). Its statistics are copies of the own role's active pet
// record, kept in step by the role's pet setters; the care reads the
// role's values.
#include <array>
#include <cstdint>
#include <string>

#include "gui/cursor/map_object.h"

class Tqel_Man;

class Tzuvy_Pet : public Tqel_MapObject {
 public:
  // A pet of no kind yet at (0, 0); `owner` is the man it follows for its
  // whole life (null only in tests of the table).
  explicit Tzuvy_Pet(Tqel_Man* owner = nullptr);
  void Reset();
  // Stores the kind and takes its sprite and its follow offsets, on a side
  // chosen by a new coin; a kind outside 52001..52019 changes neither.
  void SetKind(int32_t kind);
  // The owner walks (or stands) at (x, y): a step to the pet's place beside
  // it.
  void FollowMan(int32_t x, int32_t y);
  void SetStepTarget(int32_t x, int32_t y);
  void Stop();
  void Tick();
  void Draw(int32_t viewX, int32_t viewY) override;
  void DrawBubble(int32_t viewX, int32_t viewY);
  void DrawLabels(int32_t viewX, int32_t viewY);
  // A click on the pet: its line.
  void Click() override { Chatter(); }

  // --- the own pet (q_pet_care.cpp)
  bool IsOwnPet() const;
  void CareTick();
  void AddPetNotice(const std::string& text, int kind);
  bool IsJobDue(uint32_t start);
  void Chatter();
  std::string PickSpeech();
  void Say(const std::string& text);
  // 0 (no glow) .. 4 by the pet's growth.
  static int GetPetGrowthTier(int32_t growth);
  // The glow of a growth tier 1..4 centred on a frame point.
  void DrawGrowthGlow(int tier, int32_t x, int32_t y);

  int32_t FKind = 0;
  int32_t FMoney = 0;
  std::string FName;
  int32_t FSprite = 0;
  Tqel_Man* FOwner = nullptr;
  int32_t FX = 0, FY = 0;
  int32_t FStartX = 0, FStartY = 0;
  int32_t FTargetX = 0, FTargetY = 0;
  bool FMoving = false;
  // Copies of the own role's active pet record.
  uint8_t Tameness = 0, Satiety = 0, Fatigue = 0, Learning = 0, Strength = 0, Stamina = 0,
          Speed = 0, MoodValue = 0, Mood = 0, GrowthPoints = 0;
  int32_t Growth = 0;
  int32_t SkillValues[8] = {};  // 1..7
  uint8_t CapacityFlag = 0;
  uint8_t FFrame = 0;
  uint8_t FFrameCount = 8;
  int32_t FStandDelay = 120;
  uint32_t FWalkClock = 0;
  uint32_t FFrameTime = 0;
  bool FBubbleOn = false;
  uint32_t FBubbleTime = 0;
  std::string FBubbleText;
  int32_t FBubbleDX = 0, FBubbleDY = 0;
  uint16_t FNameColor = 0;
  int32_t FSideX = 30, FSideY = 30, FBackY = 0;
  uint32_t FCareTime = 0;
  uint32_t FCarePeriod = 120000;
  // The job stopwatch's start (running while FJobTimerIdle is false).
  uint32_t FJobTimer = 0;
  bool FJobTimerIdle = true;
  uint8_t FDir = 0;
  std::array<bool, 6> FJob{};  // jobs 1..6 at [0..5]
  bool FOutingChosen = false, FOuting = false;
  bool FGoodSpirits = false;
  bool FFaceOn = false;
  bool FOut = false;
  bool FReturning = false;
  bool FGone = false;
  bool FTraining = false;
  // The server shows the pet at a job (183/42): set while it is out on it.
  bool FJobShown = false;
  uint32_t FFaceTime = 0;
  int32_t FFacePic = -1;
  uint32_t FJobElapsed = 0;

 private:
  // The owner's walk-step speed: his team's slowest speed.
  int32_t OwnerSpeed() const;
  void StepTowardsTarget();
  // A wandering pet's next point: vanishes once it leaves its area.
  void WanderTo(int32_t x, int32_t y);
  // The job request and the return placement of the own pet's draw.
  void SendJobDueWhenDue();
  void PlaceReturning();
  void DrawReturnFace(int32_t viewX, int32_t viewY);
  bool CoinSide();
};

// The pet kinds' sprites: 20500..20518 for kinds 52001..52019, 0 otherwise.
int32_t PetSpriteOfKind(int32_t kind);
