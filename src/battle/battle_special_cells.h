#pragma once
// Cells with a fixed role on some battle maps that the battle area data does
// not carry: the hall of a headquarters nobody may enter, cells NPC units
// must not walk to, portal and exit cells, gate lines and the cells of the
// hero battles. Each test is a look-up in a fixed table keyed by a map
// number; a map a table does not list has no such cells.
#include <cstdint>
#include <functional>
#include <span>
#include <utility>

namespace specialcells {

// Battle-map keys (the battle state's FBattleMap).
bool IsHallCell(int32_t battleMap, int major, int minor);
bool IsNpcBarredCell(int32_t battleMap, int major, int minor);
bool IsNpcBarredCellB(int32_t battleMap, int major, int minor);
bool IsExitCell(int32_t battleMap, int major, int minor);
bool IsPortalCell(int32_t battleMap, int major, int minor);
bool IsGateLineCell(int32_t battleMap, int major, int minor);
bool IsPortalCellB(int32_t battleMap, int major, int minor);
// which 1: the portal pairs of the map, 2: its exit pairs.
bool IsPortalOrExitPair(int32_t battleMap, int which, int major, int minor);

// True when (major, minor) equals one of the first n + 1 pairs of the table.
bool PairInTable(std::span<const std::pair<uint8_t, uint8_t>> table, int n, int major, int minor);

// The hero battles key their cells by the map the own character stands on;
// some cells count only while a gate unit stands: gateStands(slot, kind)
// tells whether the unit of special slot `slot` exists, lives and has that
// kind. ownMajor is the own unit's major index.
using TGateStands = std::function<bool(int slot, int32_t kind)>;
bool IsHeroNpcBarredCell(int32_t ownMap, int major, int minor, const TGateStands& gateStands);
bool IsHeroMoveBarredCell(int32_t ownMap, int major, int minor, int ownMajor,
                          const TGateStands& gateStands);
bool IsHeroPortalCell(int32_t ownMap, int major, int minor);

}  // namespace specialcells
