#pragma once
// The sample town's ground: the items and corpses the test server lists
// after every entry (messages 61 and 66), and its answers to a pick-up
// (request 15).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

struct TownGroundItem {
  uint16_t Code;
  uint16_t Value;
  uint8_t Grade;
  uint16_t X, Y;
};

struct TownCorpse {
  int32_t Owner;  // 0: nobody known
  uint16_t Code;
  uint16_t Value;
  uint16_t X, Y;
};

// Five items and two corpses around the own role's entry point.
const std::vector<TownGroundItem>& TownGroundItems();
const std::vector<TownCorpse>& TownCorpses();

// Message 61 (the items, with the probe record first) and 66 (the corpses).
std::vector<std::pair<uint8_t, std::string>> TownGroundMessages();

// The answer to request 15 (code, value, grade, x, y): 16 for a listed item
// (168 when refuse is set), 17 with value 1 for a listed corpse (132 when
// refuse is set); nothing for anything else.
std::vector<std::pair<uint8_t, std::string>> PickUpAnswer(const std::string& request, bool refuse);

}  // namespace testserver
