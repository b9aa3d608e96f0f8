#pragma once
// Free helpers that live beside the player lists: the item kind of the Q-pet
// store's own page, the name-character test, the direction between two
// screen points, the city number of the current map and the expansion of
// item links in chat texts. The byte packers are those of the message codec
// (PackInt16, PackInt32 in net/net_common.h) and of the byte-string helpers
// (UnpackInt32At in foundation/util/qel_util.h).
#include <cstdint>
#include <string>

bool IsItemKind42(uint8_t kind);
// type 1: a single-byte character (NUL and space are forbidden); type 2: a
// double-byte character from the forbidden list; any other type: false.
bool IsForbiddenNameChar(int type, uint8_t first, uint8_t second);
// 0 up, 1 up-left, 2 left, 3 down-left, 4 down, 5 down-right, 6 right,
// 7 up-right; equal points give 4.
int DirectionTo(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The city number of the current map, -1 outside the cities.
int32_t CurrentCityNumber();
int32_t CityNumberOfMap(int32_t map);
// Replaces every item link (a 0 byte, item code u16, a word and a byte) by
// the item's name in 【】; with onlyAttached, links the player did not attach
// to the line being typed are dropped instead.
enum class LinkScope { All, OnlyAttached };
std::string ExpandChatItemLinks(const std::string& text, LinkScope scope);
