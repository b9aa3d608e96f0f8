#pragma once
// A unit table's slots by unit id: the message handlers name units by id,
// and walking the 1 KB records one by one to find each of a hundred moving
// heroes took most of a move message's time.
//
// The table stays the truth. Each slot the index gives is checked against
// its record's id; a record found under another id rebuilds the index. An
// id the index does not hold is still looked for in the table itself, so
// that a record given an id the index was not told of is found all the
// same (and rebuilds the index for the next lookup). Presence (`Active`)
// is read from the records, never held. What the index must be told of is
// a record given a non-zero id: without that, a second record of an id
// held for a later slot would go unseen.
#include <array>
#include <cstdint>

#include "battle/battle_records.h"

class TUnitIdIndex {
 public:
  // A record of the table was given another id.
  void Changed() { FBuilt = false; }

  // The first slot n of first <= n < count (count at most the table's
  // slots) whose record carries `id` (and is present, when asked); -1 for
  // none and for id 0.
  int Find(const Human* units, int32_t id, int first, int count, bool presentOnly);

 private:
  static constexpr int kBuckets = 512;  // a power of two, twice the slots
  static constexpr uint8_t kNone = 0xFF;
  static_assert(kBattleUnitSlots < kNone);

  void Build(const Human* units);
  int Bucket(int32_t id) const;

  bool FBuilt = false;
  // Open addressing: the id of each bucket (0 for empty) and the first slot
  // carrying it; each slot chains to the next slot of the same id.
  std::array<int32_t, kBuckets> FIds{};
  std::array<uint8_t, kBuckets> FFirst{};
  std::array<uint8_t, kBattleUnitSlots> FNext{};
};
