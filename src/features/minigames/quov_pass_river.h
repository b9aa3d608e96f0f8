#pragma once
// The river crossing (game 31): eight people on the left bank, a raft for
// two that only the master, the mistress and the hero can row, and three
// rules on who may be left with whom. Everybody across within 120 s wins.
// It has no tick: its Draw does the whole step.
#include <array>
#include <cstdint>
#include <memory>

#include "graphics/pictures/qel_graph.h"
#include "net/net_utils.h"
#include "scene/games/scene_game.h"

class Tqel_Mem8bit;

// A place on the screen.
struct TRiverPoint {
  int32_t X = 0, Y = 0;
};

class Tquov_PassRiver : public TSceneGame {
 public:
  // People by index.
  enum : int { kHero = 0, kBandit = 1, kMaster = 2, kMistress = 5 };
  static constexpr int kPeople = 8;
  static constexpr uint32_t kTimeLimitMs = 120000, kFailShowMs = 3000, kWinShowMs = 6000;
  static constexpr int32_t kRaftLeftX = 135, kRaftRightStop = 385, kRaftY = 85, kRaftStep = 8;
  static constexpr uint32_t kRaftStepMs = 30;
  static constexpr TRect kButtonRect{436, 435, 478, 477};
  // Where each person stands on each bank.
  static constexpr std::array<TRiverPoint, kPeople> kLeftBank{{{93, 323},
                                                               {163, 363},
                                                               {90, 220},
                                                               {145, 255},
                                                               {200, 290},
                                                               {255, 325},
                                                               {310, 360},
                                                               {365, 390}}};
  static constexpr std::array<TRiverPoint, kPeople> kRightBank{
      {{580, 0}, {650, 30}, {375, -5}, {430, 10}, {500, 65}, {565, 85}, {610, 120}, {655, 150}}};

  struct TPerson {
    TRect FHitRect{};
    uint8_t FOnLeft = 1;
    uint8_t FOnRight = 0;
    uint8_t FOnRaft = 0;
    uint8_t FFacesLeft = 0;
    int32_t FX = 0, FY = 0;
    std::unique_ptr<Tqel_Mem8bit> FLeftPic;
    uint8_t FSeat = 0;
    void MoveTo(int32_t x, int32_t y);
  };

  Tquov_PassRiver();
  ~Tquov_PassRiver() override;

  void Draw() override;
  void MouseDown(int button, uint16_t shift, int32_t x, int32_t y) override;

  bool SeatsFull() const { return FSeat1Taken && FSeat2Taken; }
  bool CanRow() const;
  // True when a rule is broken; marks which and sets the result to a loss.
  bool CheckRules();
  // The rule the people's sides break (1 to 3), 0 for none; side i is 1
  // while person i counts on the left bank.
  static int BrokenRule(const std::array<uint8_t, kPeople>& onLeft);
  // True when all eight stand on the right; sets the result to a win.
  bool AllAcross();

  std::array<TPerson, kPeople> FPeople;
  int32_t FRaftX = kRaftLeftX, FRaftY = kRaftY;
  TRiverPoint FSeat1{}, FSeat2{};
  bool FSeat1Taken = false, FSeat2Taken = false;
  bool FRaftMoving = false;
  uint8_t FRaftAtRight = 0;
  bool FRuleBroken = false;
  bool FFailed = false;
  uint32_t FFailTime = 0;
  bool FPunish1 = false, FPunish2 = false, FPunish3 = false;
  bool FNoRower = false;
  bool FStarted = false;
  uint32_t FStartTime = 0;

 private:
  void PlaceSeats();
  void MoveRaft();
  void DrawIntro();
  void DrawPunishment();
  void Close();

  std::array<std::unique_ptr<Tqel_Mem8bit>, kPeople> FRightPics;
  std::array<std::unique_ptr<Tqel_Mem8bit>, 3> FPunishPics;
  std::unique_ptr<Tqel_Mem8bit> FFightPic, FRaftPic, FButtonPic;
  int32_t FButtonUiPic = -1;
  Tqel_PlainPic FBackground, FIntroPic;
  TlornTime FRaftTimer, FWinTimer;
};
