#pragma once
// Sample items of the own role's item actions: books read with the study
// request, items that store learning points, the items the shortcut slots
// treat apart, one item of each drop class that cannot be dropped, and the
// seven pieces of the first equipment set. The sample role carries some of
// each (tools/testserver/role_data.cpp). They are stored in the second item
// file.
#include <cstdint>
#include <vector>

#include "sampledata/item_files.h"

namespace sampledata {

// Books: the reading book, the book that removes killing intent, the boxing
// manual and a martial-art book read as any other.
constexpr uint16_t kReadingBook = 35041;
constexpr uint16_t kCalmingBook = 35048;
constexpr uint16_t kBoxingManual = 35052;
constexpr uint16_t kArtBook = 35101;
// The sample table's restoratives of jing (effect 22) and shen (effect 26).
constexpr uint16_t kJingPill = 32001;
constexpr uint16_t kShenPill = 32003;
// Items that take 10000, 25000 and 65200 learning points.
constexpr uint16_t kPointItems[] = {58264, 63523, 58181, 48026};
// Items the shortcut slots match in their own ways: a throwing knife, two
// items matched by code, value and grade (the first is the item table's
// built-in wanted notice, not written here), a Q-pet item matched with its
// bag index, a kind-35 tool and an item bound to its entry.
constexpr uint16_t kThrowingKnife = 16013;
constexpr uint16_t kShortcutCodes[] = {48036, 58216, 54001};
constexpr uint16_t kBoundTool = 45010;
constexpr uint16_t kBoundItem = 48005;
// The first equipment set, worn slot by slot.
constexpr uint16_t kSetOnePieces[] = {20056, 22065, 23042, 24039, 25054, 26069, 27133};
constexpr uint8_t kSetOneSlots[] = {1, 3, 8, 4, 5, 2, 9};

std::vector<ItemSpec> RoleActionSampleItems();

}  // namespace sampledata
