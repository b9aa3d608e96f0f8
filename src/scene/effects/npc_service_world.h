#pragma once
// What the NPC services of the effect queue ask of the layers above the
// scene: the shared question dialogs, the service windows, the command
// panel's target picks and the values of owners the scene cannot see (the
// boat manager, the casino, the battle controller, the stage's records).
// Each owner fills its answer while it lives (the handlers' installer the
// ones that exist, handlers/hosts/npc_service_answers.cpp); an empty answer is
// neutral: no question is asked, no window is open, every value is 0.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One window a service asked for: its class name, the numbers it was
// opened with (kind, mode, list, dock ...) and its texts (title, lines).
struct TServiceWindowAsk {
  std::string Window;
  std::vector<int32_t> Values;
  std::vector<std::string> Texts;
  bool operator==(const TServiceWindowAsk&) const = default;
};

// Values that services test and that live above the scene or with
// subsystems of their own.
enum class TServiceValue : uint8_t {
  PetFollows,  // the role's Q-pet flag
  PetOut,      // the pet is out or in training
  MercenaryFollows,
  HorseFollows,
  Riding,
  Married,    // the role's married flag
  ShipState,  // the own ship's state byte in the boat manager
  ShipSearching,
  SeaZoneFlag,  // the command panel's sea-zone flag
  SailFlag,     // the sailing panel's steer-request-pending flag
  InCasino,
  ShipMenuOpen,     // a shipyard or harbour menu is open
  SiegeMode,        // the battle controller's siege mode
  HqTalkOpen,       // the headquarters talk window is open
  RankingsOpen,     // a rankings menu or top-ten board is open
  EventSwitches,    // either of the two event-state switches
  MainWindowFlags,  // any of the main window's four state flags
  MainWindowFlag3,
  OrgOwnsSeaHq,
  HasShark,
  SharkSatiety,
  WeaponGrowthFull,  // both weapon-growth places are in use
  RecordFee,         // the role's record-fee value (martial-arts notes)
  Reputation,
  VeinSoothing,
  BasicArtLevel1,
  BasicArtLevel2,
  BasicArtLevel3,
  BasicArtLevel4,
  ActiveInnerArt,
  SpecialPointsSpent,  // the sum of the five special-skill point counters
  Reborn,
  LevelValue,
  EffectSlotsActive,  // any of the own character's effect slots 2..6
  GuardianKept,       // a guardian-god place with a value and its kept flag
  OwnSectKind,        // the sect id of the own player record
};

// The command panel's pick-a-target modes a service starts.
enum class TServicePick : uint8_t { Target, PaidDivorce, Divorce, FireShip, RecordArts };

struct TNpcServiceWorld {
  // The shared yes/no dialog; the answer gets OK and the tag.
  std::function<void(const std::string& question, int32_t tag,
                     std::function<void(bool ok, int32_t tag)> answer)>
      Ask;
  // The shared text prompt; the answer gets OK and the text.
  std::function<void(const std::string& prompt,
                     std::function<void(bool ok, const std::string& text)> answer)>
      AskText;
  // Opens a service window; false when no owner built it (the ask is then
  // kept in LastAsk and logged).
  std::function<bool(const TServiceWindowAsk&)> OpenWindow;
  std::function<int64_t(TServiceValue)> Value;
  // The answer handler of a question a service asks on the panel's behalf.
  std::function<void(TServicePick, bool ok, int32_t tag)> PanelAnswer;
  // The command panel's target handler (service 36).
  std::function<void()> PanelTargetPick;
  // The role id of the man under the mouse, 0 for none.
  std::function<int32_t()> HoveredManId;
  // The weapon-growth places 1..4 and the ancient-weapon slots 1..20 of the
  // stage controller: weapon id and serial (0, 0 for an empty place).
  std::function<void(int table, int place, uint16_t& weapon, uint16_t& serial)> WeaponPlace;
  // The home handler's exit of a house map: the map, point and facing the
  // player leaves to; false when the map has none.
  std::function<bool(uint16_t map, uint16_t& exitMap, int32_t& x, int32_t& y, uint8_t& dir)>
      HouseExit;

  // The last window asks that found no owner, latest last (the log has
  // them all).
  std::vector<TServiceWindowAsk> Unbuilt;
};
TNpcServiceWorld& NpcServiceWorld();

// The weapon tables WeaponPlace reads.
constexpr int kWeaponGrowthTable = 1;
constexpr int kAncientWeaponTable = 2;
