#pragma once
// The test server's answers to the inventory's requests: a use (11) is
// granted with message 11, a drop (13) lies on the ground as message 13
// with the own role as owner, putting on (21) is confirmed with message 23
// and taking off (22) with message 24; a put into the waist pouch (152/14)
// and a take-out (152/15) with message 184 sub-codes 18 and 19.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

constexpr uint8_t kPouchPutSub = 14;
constexpr uint8_t kPouchTakeSub = 15;
constexpr uint8_t kPouchPutDone = 18;
constexpr uint8_t kPouchTakeDone = 19;

// request: the whole body, code byte first; ownRoleId: the role in the game.
// With refuseEquip a put-on (21) comes back as message 23 for slot 255.
std::vector<std::pair<uint8_t, std::string>> ItemAnswer(const std::string& request,
                                                        int32_t ownRoleId,
                                                        bool refuseEquip = false);

// After the entry into the game: with waistPack the waist pack itself (119,
// one item into the bags), then the waist pouch's contents (184/17, a jing
// pill in slot 0) and the medicine chest's (184/151, jing and shen pills).
constexpr uint8_t kEntryPouchSub = 17;
constexpr uint8_t kEntryChestSub = 151;
struct ChestPair {
  uint16_t Code;
  uint16_t Count;
};
constexpr ChestPair kSampleChest[] = {{32001, 5}, {32003, 3}};
std::vector<std::pair<uint8_t, std::string>> EntryPouchAndChest(bool waistPack = false);

}  // namespace testserver
