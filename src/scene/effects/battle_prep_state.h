#pragma once
// What the scene fills in before a battle the server started: the battle's
// kind, map and sides, its two reward records, the opponents, and on a
// headquarters map the pieces and the seats' cells. The battle-start message
// hands its values over; the scene decides the ground because it depends
// on the current map and its event script.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/tables/battle_set_rules.h"

// The values of a battle-start message the preparations read.
struct TBattleStartValues {
  int32_t OpponentId = 0;
  uint8_t SideMode = 0;
  int32_t WarIndex = 0;
  int32_t EndValue = 0;
  int32_t BattleMap = 0;
  uint8_t BattleType = 0;
  uint8_t RewardByte = 0;
  uint8_t BattleKind = 0;
  uint8_t Flag = 0;
  uint8_t FlagByte = 0;
};

struct TBattleReward {
  uint8_t Ready = 0;
  uint8_t RewardByte = 0;
  uint16_t ItemWord = 0;
  uint16_t ItemValueWord = 0;
  uint16_t KindWord = 0;
  uint8_t Grade = 0;
  uint16_t CountWord = 0;
  uint8_t Extra[2] = {};
  uint16_t ValueWord = 0;
  int32_t Value = 0;
};

struct TBattleOpponent {
  int32_t Id = 0;
  int32_t Kind = 0;
  int32_t ObjectIndex = 0;
  std::string Name;  // at most 20 bytes
  uint8_t Bytes[2] = {};
  uint8_t Count = 1;  // units of this kind
};

// One group of NPC units the battle's own client makes: Count units of
// NpcId, named after map object NameIndex (0 none) or GroupName.
struct TBattleNpcGroup {
  uint16_t NpcId = 0;
  uint16_t NameIndex = 0;
  std::string GroupName;  // at most 20 bytes
  uint8_t Spare = 0;
  uint8_t Count = 0;
};

// The battle parameters the scene hands the battle state before the fight:
// whether this client makes the NPC groups (group mode 0 or 2; the battle's
// side mode), the groups and their units' sum, and the outcome rules of the
// battle set's area.
struct TBattleParams {
  uint8_t GroupMode = 0;
  std::vector<TBattleNpcGroup> Groups;
  int32_t NpcCount = 0;
  TBattleRules Rules;
};

// A headquarters piece of a battle cell file.
struct THqPiece {
  uint8_t Kind = 0;
  uint8_t X = 0, Y = 0;
};

struct TBattlePrepState {
  TBattleStartValues Start;
  TBattleReward Rewards[2];
  std::vector<TBattleOpponent> Opponents;
  int32_t OpponentCount = 0;
  int32_t OpponentTotal = 0;
  uint8_t WarBytes[2] = {};
  bool MultiSeat = false;
  // Battle grid cell (row x 252 + column) -> the player id seated there.
  std::map<int32_t, int32_t> SeatCells;
  std::vector<THqPiece> Pieces;
  // The cell file read for a headquarters battle ("" when none).
  std::string CellFile;
};

// The battle grid's side: seats and pieces outside it are dropped.
constexpr int32_t kBattleGridSide = 252;
// Records of a headquarters cell file: 3000 of 4 bytes.
constexpr int32_t kHqCellRecords = 3000;
constexpr int32_t kHqCellRecordBytes = 4;
// War indexes of an event script lie below this.
constexpr int32_t kMaxWarIndex = 3200;

// The pieces of a headquarters cell file (its first 3000 records of piece
// kind, cell x, cell y and a spare byte): empty kinds and cells off the
// grid are left out; a short file gives its whole records.
std::vector<THqPiece> ReadHqCellFile(const std::string& bytes);

// The two 26-byte background records of a battle map's "rol\Merk.mrg"
// entry; false, with the records left as they were, when the entry does not
// hold both whole.
constexpr int kBattleBackRecordBytes = 26;
using TBattleBackRecords = std::array<std::array<uint8_t, kBattleBackRecordBytes>, 2>;
bool ReadBattleBacks(const std::string& bytes, TBattleBackRecords& backs);
