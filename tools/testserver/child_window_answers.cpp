#include "testserver/child_window_answers.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "net/net_common.h"
#include "platform/codepage.h"
#include "world/man/children.h"

namespace testserver {

namespace {

constexpr uint8_t kCwaChildRequest = 164;
constexpr uint8_t kCwaNurserySub = 6, kCwaNurseryChildren = 67, kCwaNurseryVisits = 84;
constexpr uint8_t kCwaPutSub = 8, kCwaTakeSub = 9, kCwaEquipSub = 10, kCwaUnequipSub = 11, kCwaSkillsSub = 13;
constexpr uint8_t kCwaPutDone = 69, kCwaTakeDone = 70, kCwaEquipDone = 71, kCwaUnequipDone = 72,
                  kCwaSkills = 73;
constexpr size_t kCwaItemBytes = 5;  // item number, value, grade

std::string CwaSub(uint8_t sub) {
  return std::string(1, static_cast<char>(sub));
}

// Logging, fishing, mining, farming: a byte, the level and the proficiency.
std::string CwaSkillBlock() {
  std::string b;
  const uint8_t levels[] = {3, 1, 2, 5};
  const int32_t practice[] = {1200, 80, 560, 4321};
  for (int k = 0; k < 4; ++k) b += std::string{0, static_cast<char>(levels[k])} + PackInt32(practice[k]);
  return b;
}

std::string CwaShort16(const std::string& t) {
  std::string s(17, '\0');
  s[0] = static_cast<char>(std::min<size_t>(t.size(), 16));
  s.replace(1, static_cast<size_t>(s[0]), t.substr(0, 16));
  return s;
}

// The nursery's children: a baby boy, a girl of stage 3 and a grown-up son
// whose mother is not yet close to him.
std::string CwaNurseryChildren() {
  struct Kid {
    uint16_t Number;
    uint8_t Guardian, Sex, Stage;
    const char* Name;
    uint8_t FatherIntimacy, MotherIntimacy;
  };
  const Kid kids[] = {{101, 1, 1, 1, "小石头", 12, 16}, {102, 2, 2, 3, "小莲", 8, 10},
                      {103, 1, 1, 5, "阿强", 16, 9}};
  std::string b = CwaSub(kCwaNurseryChildren) + std::string(1, static_cast<char>(std::size(kids)));
  for (const Kid& k : kids) {
    b += std::string{static_cast<char>(k.Number & 0xFF), static_cast<char>(k.Number >> 8),
                     static_cast<char>(k.Guardian), static_cast<char>(k.Sex),
                     static_cast<char>(k.Stage), 0};
    b += PackInt32(40000 + 3000 * k.Number % 7);
    b += CwaShort16(plat::Utf8ToGbk(k.Name)) + CwaShort16(plat::Utf8ToGbk("郑大虎")) +
         CwaShort16(plat::Utf8ToGbk("林秀英"));
    b += std::string{static_cast<char>(k.FatherIntimacy), static_cast<char>(k.MotherIntimacy)};
  }
  return b;
}

// The father came on the first child's day 45000 (2023), the mother never.
std::string CwaNurseryVisits() {
  std::string b = CwaSub(kCwaNurseryVisits) + std::string(1, 1);
  b += std::string{static_cast<char>(101), 0};
  const double father = 45000.75, mother = 0;
  char bytes[16];
  std::memcpy(bytes, &father, 8);
  std::memcpy(bytes + 8, &mother, 8);
  return b + std::string(bytes, 16);
}

}  // namespace

bool IsChildWindowRequest(const std::string& body) {
  if (body.size() < 2 || static_cast<uint8_t>(body[0]) != kCwaChildRequest) return false;
  const auto sub = static_cast<uint8_t>(body[1]);
  return sub == kCwaNurserySub || sub == kCwaPutSub || sub == kCwaTakeSub || sub == kCwaEquipSub || sub == kCwaUnequipSub ||
         sub == kCwaSkillsSub;
}

std::vector<std::pair<int, std::string>> ChildWindowAnswer(const std::string& body,
                                                           int32_t ownRoleId) {
  std::vector<std::pair<int, std::string>> out;
  if (!IsChildWindowRequest(body)) return out;
  const auto sub = static_cast<uint8_t>(body[1]);
  const std::string rest = body.substr(2);
  switch (sub) {
    case kCwaEquipSub:
    case kCwaUnequipSub:
      // Item (5 bytes) and the slot byte: the answer names the child first.
      if (rest.size() < kCwaItemBytes + 1) return out;
      out.emplace_back(191, CwaSub(sub == kCwaEquipSub ? kCwaEquipDone : kCwaUnequipDone) +
                                PackInt32(ChildIdOfRole(ownRoleId)) + rest.substr(0, kCwaItemBytes + 1));
      break;
    case kCwaPutSub:
    case kCwaTakeSub: {
      const size_t whole = rest.size() / kCwaItemBytes * kCwaItemBytes;
      if (whole == 0) return out;
      out.emplace_back(191, CwaSub(sub == kCwaPutSub ? kCwaPutDone : kCwaTakeDone) + rest.substr(0, whole));
      break;
    }
    case kCwaSkillsSub:
      out.emplace_back(191, CwaSub(kCwaSkills) + CwaSkillBlock());
      break;
    case kCwaNurserySub:
      out.emplace_back(191, CwaNurseryChildren());
      out.emplace_back(191, CwaNurseryVisits());
      break;
    default:
      break;
  }
  return out;
}

}  // namespace testserver
