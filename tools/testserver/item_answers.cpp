#include "testserver/item_answers.h"

#include "platform/le_bytes.h"
#include "sampledata/role_action_items.h"

namespace testserver {

using namespace lebytes;

namespace {

constexpr size_t kUseBody = 16;  // 11, code, value, grade, count, serial, check, target
constexpr size_t kDropBody = 10;
constexpr size_t kEquipBody = 7;
constexpr size_t kUnequipBody = 2;
constexpr size_t kPouchBody = 7;  // 152, sub-code, code, value, grade

}  // namespace

std::vector<std::pair<uint8_t, std::string>> ItemAnswer(const std::string& request,
                                                        int32_t ownRoleId, bool refuseEquip) {
  std::vector<std::pair<uint8_t, std::string>> out;
  if (request.empty()) return out;
  const auto* p = reinterpret_cast<const uint8_t*>(request.data());
  const uint8_t code = p[0];
  if (code == 11 && request.size() >= kUseBody) {
    // The item used: one of it leaves the bag.
    std::string body;
    PutU16(body, U16(p, 1));
    PutU16(body, U16(p, 3));
    PutU8(body, p[5]);
    PutU8(body, 1);
    out.emplace_back(11, body);
  } else if (code == 13 && request.size() >= kDropBody) {
    std::string body;
    PutI32(body, ownRoleId);
    PutU16(body, U16(p, 1));
    PutU16(body, U16(p, 3));
    PutU8(body, p[5]);
    PutU16(body, U16(p, 6));
    PutU16(body, U16(p, 8));
    out.emplace_back(13, body);
  } else if (code == 21 && request.size() >= kEquipBody) {
    std::string body;
    PutI32(body, ownRoleId);
    PutU8(body, refuseEquip ? uint8_t{255} : p[1]);
    PutU16(body, U16(p, 2));
    PutU16(body, U16(p, 4));
    PutU8(body, p[6]);
    out.emplace_back(23, body);
  } else if (code == 152 && request.size() >= kPouchBody &&
             (p[1] == kPouchPutSub || p[1] == kPouchTakeSub)) {
    // The pouch move confirmed: the same record under the answer's sub-code.
    std::string body;
    PutU8(body, p[1] == kPouchPutSub ? kPouchPutDone : kPouchTakeDone);
    body.append(request, 2, 5);
    out.emplace_back(184, body);
  } else if (code == 22 && request.size() >= kUnequipBody) {
    std::string body;
    PutI32(body, ownRoleId);
    PutU8(body, p[1]);
    out.emplace_back(24, body);
  }
  return out;
}

std::vector<std::pair<uint8_t, std::string>> EntryPouchAndChest(bool waistPack) {
  std::vector<std::pair<uint8_t, std::string>> out;
  if (waistPack) {
    std::string pack;  // code, value, grade, count
    PutU16(pack, sampledata::kWaistPouch);
    PutU16(pack, 0);
    PutU8(pack, 200);
    PutU8(pack, 1);
    out.emplace_back(119, pack);
  }
  std::string pouch;
  PutU8(pouch, kEntryPouchSub);
  PutU16(pouch, kSampleChest[0].Code);
  PutU16(pouch, 0);
  PutU8(pouch, 200);
  std::string chest;
  PutU8(chest, kEntryChestSub);
  for (const ChestPair& pair : kSampleChest) {
    PutU16(chest, pair.Code);
    PutU16(chest, pair.Count);
  }
  out.emplace_back(184, pouch);
  out.emplace_back(184, chest);
  return out;
}

}  // namespace testserver
