#pragma once
// The answers of the small life-skill windows: a campfire's grill (152 subs
// 18, 20, 21 answered by 184 subs 26, 27, 28), the post office's offers
// (59 by 77/1) and its hand-in (60 by result 11 of 26), the skill removal
// (106 by 122), the prison list of one city (139/1 by 175/1) and the
// storage lists (158/42 by 188/47, 158/44 by 188/51 and 188/48).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

using TLifeWindowMessages = std::vector<std::pair<uint8_t, std::string>>;

// The campfire the demo roasts at (id 9100), at the own man's feet.
constexpr uint32_t kRoastCampfireId = 9100;
// What is on its grill when the window opens.
constexpr uint16_t kGrilledFish = 44051, kGrilledChicken = 44052;

// The campfire placed 60 pixels west of the man standing at (x, y).
TLifeWindowMessages RoastCampfireMessages(uint16_t x, uint16_t y);
// The same campfire south-east of the man, clear of the chat log that
// covers the map's left side.
TLifeWindowMessages GrillCampfireMessages(uint16_t x, uint16_t y);
// The wish lanterns' map, where the demo's role stands among them.
constexpr uint16_t kWishLanternMap = 2808;
constexpr uint16_t kWishLanternStandX = 1250, kWishLanternStandY = 600;
// The lantern that carries a wish, and who hung it there.
constexpr uint8_t kWishedLantern = 14;
constexpr int32_t kWisherId = 90003;
// The lanterns made (188/77) and one wish on them (188/74: u8 lantern, i32
// wisher id, then the wisher's name and the wish, each a u16 length and
// its bytes).
TLifeWindowMessages WishLanternMessages();
// The letter of a delivery job put into the bags (message 119).
constexpr uint16_t kDeliveryLetter = 47080;
TLifeWindowMessages DeliveryJobMessages();
// The answers to a request body (code first); empty when none.
TLifeWindowMessages LifeWindowAnswer(const std::string& body, int32_t ownRoleId);

}  // namespace testserver
