#pragma once
// Free helpers that live beside the player lists: the item kind of the Q-pet
// store's own page, the name-character test, the direction between two
// screen points, the city number of the current map and the expansion of
// item links in chat texts. The byte packers are those of the message codec
// (PackInt16, PackInt32 in net/net_common.h) and of the byte-string helpers
// (UnpackInt32At in foundation/util/qel_util.h).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

bool IsItemKind42(uint8_t kind);
// type 1: a single-byte character (NUL and space are forbidden); type 2: a
// double-byte character from the forbidden list; any other type: false.
bool IsForbiddenNameChar(int type, uint8_t first, uint8_t second);
// 0 up, 1 up-left, 2 left, 3 down-left, 4 down, 5 down-right, 6 right,
// 7 up-right; equal points give 4.
int DirectionTo(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The eight screen points `distance` px around (x, y) on the ground plane,
// numbered like the directions.
std::array<std::array<int32_t, 2>, 8> CandidatePointsAround(int32_t x, int32_t y, int32_t distance);
// The order in which FindFreeSpotAround tries them, by direction.
extern const uint8_t kFreeSpotOrder[8][8];
// The first candidate around (x, y), in the order of `direction`, on which a
// follower may stand in the scene shown now; false when none.
bool FindFreeSpotAround(int32_t x, int32_t y, int32_t distance, uint8_t direction, int32_t& outX,
                        int32_t& outY);
// The city number of the current map, -1 outside the cities.
int32_t CurrentCityNumber();
int32_t CityNumberOfMap(int32_t map);
// Replaces every item link (a 0 byte, item code u16, a word and a byte) by
// the item's name in 【】; with onlyAttached, links the player did not attach
// to the line being typed are dropped instead.
enum class LinkScope { All, OnlyAttached };
std::string ExpandChatItemLinks(const std::string& text, LinkScope scope);

// An item link as it travels in chat: item code (u16), a word and a byte.
using TItemLinkBytes = std::array<uint8_t, 5>;

// One link that became an item name.
struct TChatItemLink {
  std::string Text;  // the name in 【】
  TItemLinkBytes Bytes{};
  size_t Pos = 0;     // byte offset of the name in the converted text
  size_t RawPos = 0;  // byte offset of the 6-byte marker in the raw text
};

// How links are resolved: which pass (none given: every link), how many
// may pass, and what an item without a name does.
struct TChatLinkRules {
  std::function<bool(const TItemLinkBytes&)> Passes;
  size_t MaxLinks = SIZE_MAX;
  // More links passing than MaxLinks refuse the whole text; otherwise the
  // resolution stops at the link after the last one allowed.
  bool RefuseOverMax = false;
  // An item without a name ends the resolution (the rest stays raw)
  // instead of becoming an empty 【】.
  bool StopAtEmptyName = false;
};

struct TChatLinkResult {
  std::string Text;  // converted; the raw rest after a stop
  std::vector<TChatItemLink> Links;
  // For each byte offset of Text (and its end), the offset in the raw text
  // of the byte it came from; inside a name, the marker's offset.
  std::vector<size_t> RawOffset;
  bool Refused = false;
};

// Replaces each 0 byte and the 5 link bytes after it by the item's name in
// 【】 (a link that does not pass is removed). A marker cut short ends the
// resolution; the rest stays as it was.
TChatLinkResult ResolveChatItemLinks(const std::string& text, const TChatLinkRules& rules);
