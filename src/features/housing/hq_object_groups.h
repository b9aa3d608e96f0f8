#pragma once
// The headquarters object groups: which placeable objects the editor offers
// where, a group being a first kind and its turns. Three sets exist: the
// outer grounds 9601..9605 and every siege (A), the halls 97xx (B) and the
// grounds 9606..9613 (C). Each group carries the stock the server grants
// for the edit session.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct THQModelGroup {
  int16_t FirstKind = 0;
  int16_t Turns = 0;
  int16_t Stock = 0;
};

enum class THQGroupSet : uint8_t { None, A, B, C };

inline constexpr int kHQSetARows = 11;
inline constexpr int kHQSetBRows = 42;  // 34 named, the rest empty
inline constexpr int kHQSetBNamed = 34;
inline constexpr int kHQSetCRows = 9;
// The design stock lines: A's rows, then B's, then C's.
inline constexpr int kHQDesignLines = kHQSetARows + kHQSetBRows + kHQSetCRows;

// Whether a siege battle is running: kinds 11, 13 and 15, or kind 12 on
// the first three grounds.
bool HQSiegeRunning();
// The ground a siege battle map stands for (999901..999915 are sent for the
// grounds 9601..9605); other maps are returned unchanged.
int32_t HQMappedBattleMap(int32_t battleMap);
// The set that applies now: A during a siege, else by the own map.
THQGroupSet HQGroupSetNow();
THQGroupSet HQGroupSetOfMap(int32_t map);

class THQObjectGroups {
 public:
  THQObjectGroups();
  // The rows of a set (empty for None).
  std::vector<THQModelGroup>& Rows(THQGroupSet set);
  const std::vector<THQModelGroup>& Rows(THQGroupSet set) const;
  // The first kind of the kind's group in a set; 0 when none.
  int GroupOfKind(THQGroupSet set, int kind) const;
  int TurnsOfGroup(THQGroupSet set, int firstKind) const;
  // Stock from the server: key 75 stands for 76 and 77 for 78; every group
  // of the three sets with that first kind gets the count.
  void SetHQGroupStock(int key, int count);
  // One piece of the group taken for a placement; false when the set has no
  // such group or its stock is empty.
  bool TakeHQGroupPiece(THQGroupSet set, int firstKind);
  void ReturnHQGroupPiece(THQGroupSet set, int firstKind);
  void ClearStock();

 private:
  std::vector<THQModelGroup> FA, FB, FC, FNone;
};

// A group's name (GBK), by set and row; empty outside.
const std::string& HQGroupName(THQGroupSet set, int row);
// The storage window's name of a kind: 75 as 76 and 77 as 78, then the
// first group with that first kind in set C, else A, else B.
std::string HQStorageName(int kind);
// The placement limit of a group (0 when it has none) and the kinds it
// counts; the notice begins with the limit's own name.
struct THQGroupLimit {
  int Group = 0;
  int KindA = 0, KindB = 0;
  int Limit = 0;
  const char* Name = "";  // UTF-8
};
const THQGroupLimit* HQGroupLimitOf(int group);
// A group name padded with spaces to `width` bytes, then a number.
std::string HQPaddedLine(const std::string& name, size_t width, int value);
