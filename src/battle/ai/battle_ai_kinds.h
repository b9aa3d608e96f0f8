#pragma once
// Values the AI rules and the double share: the double's kind, the status
// counters they read, the full gauge and the rest order's kind.
#include <cstdint>

#include "battle/battle_records.h"
#include "foundation/tables/npc_table.h"

namespace battleai {

inline constexpr int32_t kDoubleKind = 38179;
inline constexpr int kStatusInjury = 2, kStatusBleeding = 8, kStatusConfusion = 10;
inline constexpr uint8_t kFullGauge = 35;
inline constexpr uint8_t kOrderKindRest = 9;

// The unit's row in the NPC table; an empty row for an index outside it.
inline const NpcRecord& NpcRowOf(const Human& u) {
  static const NpcRecord kNone{};
  if (u.NpcIndex < 0 || u.NpcIndex > kNpcMaxIndex) return kNone;
  return NpcTable[static_cast<size_t>(u.NpcIndex)];
}

}  // namespace battleai
