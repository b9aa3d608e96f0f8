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

// Work tools, one for each automatic-work mode (2 axe, 3 rod, 4 the
// kind-35 tool above, 1 hoe), a compose tool and an item the work marks busy
// rather than armed; the sample role holds two of each. The rice seed sits
// at a code of its own, away from the tools.
constexpr uint16_t kAutoWorkTools[] = {45001, 45007, kBoundTool, 45014};
constexpr uint16_t kComposeTool = 45013;
constexpr uint16_t kBusyWorkItem = 55001;
constexpr uint16_t kRiceSeed = 45901;
// A woodcutter's axe, carried last of bag 3, for the work trees of the
// sample world map's orchard.
constexpr uint16_t kOrchardAxe = 45023;
// The waist pouch item, which the sample role holds.
constexpr uint16_t kWaistPouch = 40943;
// The 13 sect items (the first six are weapons), a gun, an attribute
// weapon, contest-restricted pieces, and escort goods of bag 3 and bag 5.
constexpr uint16_t kSectItems[] = {11128, 12122, 13062, 14050, 15073, 18057, 20047,
                                   22055, 23032, 24026, 25045, 26062, 27123};
constexpr uint16_t kGun = 14901;
constexpr uint16_t kAttributeWeapon = 11181;
constexpr uint16_t kContestRestricted[] = {11023, 58404};
constexpr uint16_t kEscortGoods[] = {47037, 51019};

std::vector<ItemSpec> RoleActionSampleItems();
// The worn slot byte of an equipment code of the sample table: weapons
// (codes below 20000) 6, the others by their thousand as the first set.
uint8_t SampleWornSlot(uint16_t code);

}  // namespace sampledata
