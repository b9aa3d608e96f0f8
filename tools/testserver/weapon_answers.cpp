#include "testserver/weapon_answers.h"

#include "platform/le_bytes.h"

namespace testserver {

using namespace lebytes;

namespace {

constexpr uint8_t kActivityCode = 50;
constexpr uint8_t kGrowthWeaponsSub = 75, kWornValuesSub = 77, kResultSub = 78;
constexpr uint8_t kAttributeRequest = 54;
constexpr uint8_t kResultDone = 1;
constexpr uint16_t kSampleDurability = 90;

// A growth-weapon record of 24 bytes: key, owner, class, flag, the two
// attributes, free points at 13, durability at 14, its maximum at 16,
// proficiency at 18, base strength at 20, art at 22.
std::string GrowthRecord(uint16_t key, int32_t owner, uint8_t weaponClass, uint8_t free,
                         uint16_t proficiency) {
  std::string r;
  PutU16(r, key);
  PutI32(r, owner);
  PutU8(r, weaponClass);
  PutU8(r, 0);
  for (int i = 0; i < 4; ++i) PutU8(r, 0);
  PutU8(r, 0);
  PutU8(r, free);
  PutU16(r, kSampleDurability);
  PutU16(r, kSampleDurability);
  PutU16(r, proficiency);
  PutU16(r, 100);
  PutU16(r, 0);
  return r;
}

}  // namespace

std::string GrowthWeaponsBody(int32_t ownRoleId) {
  std::string b;
  PutU8(b, kGrowthWeaponsSub);
  PutU16(b, 0);
  b += GrowthRecord(kOtherGrowthKey, kOtherGrowthOwner, 4, 0, 10);
  b += GrowthRecord(kSampleGrowthKey, ownRoleId, sampledata::kSampleGrowthBladeClass,
                    kSampleGrowthFreePoints, kSampleGrowthProficiency);
  return b;
}

std::vector<std::pair<uint8_t, std::string>> WeaponAttributeAnswer(const std::string& request,
                                                                   uint8_t& freePoints) {
  // 49 54, the attribute, the weapon's key.
  if (request.size() != 5 || static_cast<uint8_t>(request[0]) != 49 ||
      request[1] != static_cast<char>(kAttributeRequest))
    return {};
  const auto* p = reinterpret_cast<const uint8_t*>(request.data());
  if (U16(p, 3) != kSampleGrowthKey || freePoints == 0) return {};
  --freePoints;
  std::vector<std::pair<uint8_t, std::string>> out;
  out.emplace_back(kActivityCode, std::string{char(kResultSub), char(kResultDone)});
  std::string values;
  PutU8(values, kWornValuesSub);
  PutU16(values, kSampleGrowthProficiency);
  PutU16(values, kSampleDurability);
  PutU8(values, freePoints);
  out.emplace_back(kActivityCode, values);
  return out;
}

}  // namespace testserver
