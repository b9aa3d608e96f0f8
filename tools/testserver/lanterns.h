#pragma once
// Sky lanterns released in the town after an entry into the game (message
// 184, lantern sub-code): three lanterns of the three kinds round the own
// role's entry point, their owners strangers not in the player list.
#include <cstdint>
#include <string>
#include <vector>

namespace testserver {

struct TownLantern {
  uint16_t Item;  // 40497..40499
  int32_t OwnerId;
  int32_t X, Y;
  const char* Caption;  // UTF-8, sent as GBK padded with spaces to 8 bytes
  const char* Owner;    // UTF-8
};

const std::vector<TownLantern>& TownLanterns();
// The message 184 bodies, sub-code first, in the order they are sent.
std::vector<std::string> TownLanternBodies();

}  // namespace testserver
