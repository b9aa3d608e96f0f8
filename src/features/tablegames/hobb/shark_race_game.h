#pragma once
// The shark race screen (game 59): a side view in which the entrants' sharks
// swim from right to left through four stages of water. The server runs the
// race and sends speeds, stages and distances (message 172); the screen
// animates them. While the own shark still crosses the screen every shark
// swims toward its true distance; once it reaches the middle the camera
// follows it and the others are placed by their distance from it. The
// player only watches: no input, no requests.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/tablegames/hobb/shark_unit.h"
#include "net/net_common.h"
#include "scene/games/scene_game.h"

class Tqel_MrgFile;
class Tqel_Mem8bit;
class THobb_Ani;
class THobb_Num;

struct TShark_Data {
  uint8_t Stage = 0;
  std::string Name;  // GBK
  uint8_t Lane = 0;
  int32_t RoleId = 0;
  int32_t Colour = 0;
  double Speed = 0;
  int32_t Distance = 0;
  uint8_t GaveUp = 0;
  uint8_t Rank = 0;
};

class THobb_SharkRace : public TSceneGame {
 public:
  static constexpr int kEntrants = 5;
  static constexpr int kBackgrounds = 5;
  enum : uint8_t { kCountdown = 1, kDash = 2, kRacing = 3, kFinished = 4 };

  THobb_SharkRace();  // Create
  ~THobb_SharkRace() override;

  void Tick() override;
  void Draw() override;

  // Message 172 with the sub-code byte taken off; a short body raises.
  void HandleMessage(uint8_t sub, TNetMsgReader& body);
  void StartRace();
  void StopRacers();
  int IndexOfRacer(int32_t roleId) const;
  int32_t LaneY(int32_t lane, int32_t n) const;
  void SpawnBranches();
  // The stake of the race and its currency, from the race table.
  void SetStake(uint8_t currency, int32_t stake) {
    FCurrency = currency;
    FStake = stake;
  }

  std::unique_ptr<Tqel_MrgFile> FArchive;
  THobbField FCourse;
  std::unique_ptr<Tqel_Mem8bit> FFrame, FBiteFrame;
  std::array<TShark_Data, kEntrants> FEntrants{};
  int32_t FCount = 0;
  std::array<uint8_t, 3> FStageBackgrounds{};
  std::unique_ptr<THobb_GameUnit> FGate;
  std::array<std::unique_ptr<THobb_GameUnit>, 4> FBuoys;
  std::array<std::unique_ptr<THobb_GameUnit>, kEntrants> FRacers;
  std::array<std::unique_ptr<THobb_Ani>, kEntrants> FLeaps;
  std::vector<std::string> FResultLines;
  std::unique_ptr<THobb_Ani> FBite;
  std::array<std::unique_ptr<THobb_GameUnit>, kBackgrounds> FBackgrounds;
  std::array<std::unique_ptr<THobb_GameUnit>, 5> FBranches;
  uint8_t FBackground = 0;
  int32_t FOwnIndex = -1;  // -1: the own role watches
  std::unique_ptr<THobb_Num> FCountdown;
  uint8_t FState = kCountdown;
  int32_t FRemaining = 0;
  uint8_t FOwnRank = 0;
  uint32_t FEndTime = 0;
  bool FBuoysMoving = false;
  int32_t FLeaper = -1;
  uint8_t FCurrency = 0;
  int32_t FStake = 0;

 private:
  void RaceStart(TNetMsgReader& body);
  void Standings(TNetMsgReader& body);
  void Result(TNetMsgReader& body);
  void LaunchAll(int32_t x, int32_t pace, double speedFactor);
  THobb_GameUnit* OwnRacer() const;
};

// The running race, nil when none.
THobb_SharkRace* RunningSharkRace();
