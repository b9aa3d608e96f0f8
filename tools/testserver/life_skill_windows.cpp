#include "testserver/life_skill_windows.h"

#include <array>
#include <initializer_list>

#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "testserver/item_use_script.h"

namespace testserver {

namespace {

using lebytes::PutU16;
using lebytes::PutU32;

std::string LifeSkillSub(uint8_t sub, const std::string& body = {}) {
  return std::string(1, static_cast<char>(sub)) + body;
}
uint16_t WordAt(const std::string& b, size_t at) {
  return at + 2 <= b.size() ? static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8)
                            : 0;
}
// A logistics list: the count, then item code, value and count per entry.
std::string LogisticsEntries(std::initializer_list<std::array<uint16_t, 3>> entries) {
  std::string b;
  PutU16(b, static_cast<uint16_t>(entries.size()));
  for (const auto& e : entries)
    for (uint16_t v : e) PutU16(b, v);
  return b;
}

}  // namespace

TLifeWindowMessages RoastCampfireMessages(uint16_t x, uint16_t y) {
  // The campfire's anchor lies 52 and 76 pixels from its corner; it stands
  // 60 pixels west of the man, within his reach and clear of his figure.
  std::string b;
  PutU32(b, kRoastCampfireId);
  PutU16(b, static_cast<uint16_t>(x - 52 - 60));
  PutU16(b, static_cast<uint16_t>(y - 76));
  b += static_cast<char>(3);  // fish on the grill
  b += static_cast<char>(0);  // a big fire
  return {{184, LifeSkillSub(21, b)}};
}

TLifeWindowMessages GrillCampfireMessages(uint16_t x, uint16_t y) {
  // A lit campfire of the list (184/20), whose food and fire count: its
  // anchor 70 pixels east and 50 south of the man, within his reach.
  std::string b;
  PutU32(b, kRoastCampfireId);
  PutU16(b, static_cast<uint16_t>(x + 70));
  PutU16(b, static_cast<uint16_t>(y + 50));
  b += static_cast<char>(3);  // fish on the grill
  b += static_cast<char>(0);  // a big fire
  return {{184, LifeSkillSub(20, b)}};
}

TLifeWindowMessages WishLanternMessages() {
  // The owner, the lantern and the wish to the end.
  std::string wish;
  PutU32(wish, static_cast<uint32_t>(kWisherId));
  wish += static_cast<char>(kWishedLantern);
  wish += plat::Utf8ToGbk("愿天下太平，家人平安");
  return {{188, LifeSkillSub(77, std::string(1, '\x01'))}, {188, LifeSkillSub(74, wish)}};
}

TLifeWindowMessages DeliveryJobMessages() {
  return {{119, ItemGiftBody(kDeliveryLetter)}};
}

TLifeWindowMessages LifeWindowAnswer(const std::string& body, int32_t ownRoleId) {
  if (body.empty()) return {};
  const auto code = static_cast<uint8_t>(body[0]);
  const int sub = body.size() > 1 ? static_cast<uint8_t>(body[1]) : -1;
  TLifeWindowMessages out;
  if (code == 152 && sub == 18) {
    std::string items;
    PutU16(items, kGrilledFish);
    PutU16(items, kGrilledChicken);
    out.emplace_back(184, LifeSkillSub(26, items));
  } else if (code == 152 && (sub == 20 || sub == 21) && body.size() >= 8) {
    std::string item;
    PutU16(item, WordAt(body, 6));
    out.emplace_back(184, LifeSkillSub(sub == 20 ? 27 : 28, item));
  } else if (code == 59) {
    std::string offers;
    for (uint32_t v : {500u, 1500u, 3000u}) PutU32(offers, v);
    out.emplace_back(77, LifeSkillSub(1, offers));
  } else if (code == 60) {
    out.emplace_back(26, LifeSkillSub(11));
  } else if (code == 106 && body.size() >= 2) {
    // The removal body follows the mode and the two length-prefixed
    // passwords: life skills drop to level 0, arts are forgotten.
    const auto mode = static_cast<uint8_t>(body[1]);
    size_t at = 2;
    for (int k = 0; k < 2 && at < body.size(); ++k) at += 1 + static_cast<uint8_t>(body[at]);
    std::string answer(1, static_cast<char>(mode == 2 ? 2 : 3));
    for (; mode != 2 && at + 3 <= body.size(); at += 3) {
      PutU16(answer, WordAt(body, at));
      answer += '\0';
    }
    for (; mode == 2 && at + 2 <= body.size(); at += 2) PutU16(answer, WordAt(body, at));
    out.emplace_back(122, answer);
  } else if (code == 139 && sub == 1) {
    std::string list;
    PutU16(list, WordAt(body, 2));
    const uint32_t prisoners[][2] = {{static_cast<uint32_t>(ownRoleId), 3019}, {90001, 34559}, {90002, 96}};
    for (const auto& p : prisoners) {
      PutU32(list, p[0]);
      PutU32(list, p[1]);
    }
    out.emplace_back(175, LifeSkillSub(1, list));
  } else if (code == 158 && sub == 42) {
    // The bank's items that may go into the logistics centre.
    out.emplace_back(188, LifeSkillSub(48, LogisticsEntries({{44051, 0, 2}, {44052, 0, 1}})));
  } else if (code == 158 && sub == 44) {
    // A neighbour's centre to collect from: his id, his name, his items.
    std::string centre;
    PutU32(centre, 90001);
    const std::string owner = plat::Utf8ToGbk("邻居");
    centre += static_cast<char>(owner.size());
    centre += owner;
    out.emplace_back(188, LifeSkillSub(51, centre + LogisticsEntries({{44151, 0, 5}})));
  } else if (code == 158 && (sub == 41 || sub == 46)) {
    // Every deposit and collection goes through.
    out.emplace_back(188, LifeSkillSub(sub == 41 ? 47 : 52, std::string(1, '\x01')));
  }
  return out;
}

}  // namespace testserver
