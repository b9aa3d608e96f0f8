#include "testserver/item_npc_answers.h"

#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "sampledata/life_skill_items_writer.h"

namespace testserver {

namespace {

constexpr uint8_t kSkillRequest = 160;
constexpr uint8_t kFarming = 9, kMining = 6;

std::string Campfire(uint32_t id, uint16_t x, uint16_t y, uint8_t food, uint8_t fire) {
  std::string b;
  lebytes::PutU32(b, id);
  lebytes::PutU16(b, x);
  lebytes::PutU16(b, y);
  lebytes::PutU8(b, food);
  lebytes::PutU8(b, fire);
  return b;
}

std::string Area(uint16_t item, int32_t owner, uint16_t id, uint16_t x, uint16_t y, uint8_t op) {
  std::string b;
  lebytes::PutU16(b, item);
  lebytes::PutI32(b, owner);
  lebytes::PutU16(b, id);
  lebytes::PutU16(b, x);
  lebytes::PutU16(b, y);
  lebytes::PutU8(b, op);
  return b;
}

std::string Sub(uint8_t sub, const std::string& body) { return std::string(1, static_cast<char>(sub)) + body; }

// 189 sub 6: item, count, grade, skill, level, experience.
std::string WorkResult(uint16_t item, uint8_t count, uint8_t grade, uint8_t skill, uint8_t level,
                       int32_t exp) {
  std::string b;
  lebytes::PutU16(b, item);
  lebytes::PutU8(b, count);
  lebytes::PutU8(b, grade);
  lebytes::PutU8(b, skill);
  lebytes::PutU8(b, level);
  lebytes::PutI32(b, exp);
  return Sub(6, b);
}

// The kept sun slot of a skill, null when the role has none.
TAdvancedSkillSlot* SunSlot(TAdvancedSkillSlots& slots, uint8_t skill) {
  for (TAdvancedSkillSlot& s : slots)
    if (s.Skill == skill && s.Grade == 1) return &s;
  return nullptr;
}

// A result that raises the kept slot by a level and some experience.
std::string RaisedResult(uint16_t item, TAdvancedSkillSlot& slot) {
  if (slot.Level < 100) ++slot.Level;
  slot.Exp += 25;
  return WorkResult(item, 1, slot.Grade, slot.Skill, static_cast<uint8_t>(slot.Level), slot.Exp);
}

}  // namespace

TAdvancedSkillSlots SampleAdvancedSkills() {
  return {{kMining, 1, 20, 300}, {kFarming, 1, 11, 80}, {7, 2, 35, 1000}, {3, 1, 8, 40}};
}

std::string AdvancedSkillSlotsBody(const TAdvancedSkillSlots& slots) {
  std::string b;
  for (const TAdvancedSkillSlot& s : slots) {
    lebytes::PutU8(b, s.Skill);
    lebytes::PutU8(b, s.Grade);
    lebytes::PutU16(b, s.Level);
    lebytes::PutI32(b, s.Exp);
  }
  return Sub(4, b);
}

std::string EmptyAdvancedSkillSlotsBody() {
  return AdvancedSkillSlotsBody(TAdvancedSkillSlots(16));
}

TItemNpcMessages OwnMineMessages(int32_t ownRoleId, uint16_t x, uint16_t y) {
  // Within a pick's reach of the role: its ground spans 90 pixels either
  // side of (x + 70, y + 40) and 40 above and below.
  return {{189, Sub(2, Area(kOwnMineOre, ownRoleId, kOwnMineArea, static_cast<uint16_t>(x + 40), y, 1))}};
}

namespace {

// One record of 119 and 107: code, value, grade, count.
std::string ItemsRecord(uint16_t code, uint8_t grade, uint8_t count) {
  std::string record;
  lebytes::PutU16(record, code);
  lebytes::PutU16(record, 0);
  lebytes::PutU8(record, grade);
  lebytes::PutU8(record, count);
  return record;
}

}  // namespace

std::string MiningPicksRecord() { return ItemsRecord(kMiningPick, 100, kMiningPicksGiven); }

bool IsOreResult(uint8_t code, const std::string& body) {
  return code == 189 && body.size() >= 4 && static_cast<uint8_t>(body[0]) == 6 &&
         lebytes::U16(lebytes::Bytes(body), 1) == kOwnMineOre && body[3] != 0;
}

std::string OreTakenBackRecord(uint8_t count) { return ItemsRecord(kOwnMineOre, 0, count); }

TItemNpcMessages ItemNpcMessages(int32_t ownRoleId, uint16_t x, uint16_t y) {
  TItemNpcMessages out;
  const auto at = [](uint16_t v, int d) { return static_cast<uint16_t>(v + d); };
  out.emplace_back(184, Sub(20, Campfire(9001, at(x, -150), at(y, -40), 3, 0) +
                                    Campfire(9002, at(x, 170), at(y, -70), 0, 1) +
                                    Campfire(9003, at(x, 260), at(y, 150), 1, 2)));
  std::string gone;
  lebytes::PutU32(gone, 9003);
  out.emplace_back(184, Sub(25, gone));
  std::string castle;
  lebytes::PutU32(castle, 9101);
  lebytes::PutU16(castle, at(x, 230));
  lebytes::PutU16(castle, at(y, 120));
  lebytes::PutU8(castle, 2);
  lebytes::PutU8(castle, 60);
  out.emplace_back(184, Sub(90, castle));
  const uint16_t fx = static_cast<uint16_t>(kFieldX + (x - 700)), fy = static_cast<uint16_t>(kFieldY + (y - 610));
  out.emplace_back(189, Sub(2, Area(sampledata::kFieldProduct, ownRoleId, kFieldAreaId, fx, fy, 1) +
                                   Area(59040, 99001, 32, at(x, -170), at(y, 110), 1) +
                                   Area(59305, 99002, 33, at(x, -250), at(y, -60), 1)));
  // The in-use reminder and the first timer (the sun defence rises by 200).
  out.emplace_back(188, Sub(55, plat::Utf8ToGbk("无极武卷")));
  out.emplace_back(188, Sub(91, std::string{1, 1}));
  return out;
}

TItemNpcMessages ItemNpcWorkAnswer(const std::string& body, TAdvancedSkillSlots& slots) {
  if (body.size() < 2 || static_cast<uint8_t>(body[0]) != kSkillRequest) return {};
  const uint8_t sub = static_cast<uint8_t>(body[1]);
  switch (sub) {
    case 4: {
      // u32 serial, kind, step, tool item, tool value, area, grade, check.
      if (body.size() < 16) return {};
      const uint8_t kind = static_cast<uint8_t>(body[6]);
      const uint8_t step = static_cast<uint8_t>(body[7]);
      if (step == 3) return {};
      if (kind == 4) {
        if (TAdvancedSkillSlot* farming = SunSlot(slots, kFarming))
          return {{189, RaisedResult(sampledata::kFieldProduct, *farming)}};
        return {{189, WorkResult(sampledata::kFieldProduct, 1, 1, kFarming, 12, 120)}};
      }
      if (kind == 3)
        if (TAdvancedSkillSlot* mining = SunSlot(slots, kMining))
          return {{189, RaisedResult(kOwnMineOre, *mining)}};
      return {{189, WorkResult(0, 0, 1, kind == 3 ? 6 : kind == 1 ? 1 : 10, 1, 10)}};
    }
    case 6:
    case 28: {
      // A practice step: nothing made, the level stays.
      std::string b;
      lebytes::PutU16(b, 0);
      lebytes::PutU16(b, 0);
      lebytes::PutU8(b, 0);
      return {{189, Sub(19, b)}};
    }
    default:
      // Prospecting, permits, restoring and invitations are taken quietly.
      return {};
  }
}

}  // namespace testserver
