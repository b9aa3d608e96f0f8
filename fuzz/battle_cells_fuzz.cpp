// Headquarters cell files and battle background entries with arbitrary
// bytes: only whole records are read, at most 3000, every piece kept has a
// kind and a cell on the battle grid, and background records are taken only
// when both are whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "scene/effects/battle_prep_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<THqPiece> pieces = ReadHqCellFile(bytes);
  if (pieces.size() > static_cast<size_t>(kHqCellRecords)) std::abort();
  for (const THqPiece& p : pieces)
    if (p.Kind == 0 || p.X >= kBattleGridSide || p.Y >= kBattleGridSide) std::abort();
  TBattleBackRecords backs{};
  backs[0][16] = 7;
  const bool read = ReadBattleBacks(bytes, backs);
  if (read != (size >= 2 * kBattleBackRecordBytes)) std::abort();
  if (!read && backs[0][16] != 7) std::abort();
  return 0;
}
