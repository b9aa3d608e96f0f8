#pragma once
// The test server's growth weapon: while GrowthWeapon is on the role enters
// wearing the sample growth blade, and the server lists the weapon tables'
// records (message 50 sub-code 75: the blade with free attribute points,
// and another player's weapon). A weapon attribute request (49 54) for the
// blade is answered with the setting result (50 78) and the blade's new
// values (50 77, one free point fewer) while points are left.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sampledata/item_use_items_writer.h"

namespace testserver {

// The blade's key (the value of the worn item), its free points and its
// proficiency at the entry; the other weapon's key and owner.
constexpr uint16_t kSampleGrowthKey = 515;
constexpr uint8_t kSampleGrowthFreePoints = 2;
constexpr uint16_t kSampleGrowthProficiency = 1234;
constexpr uint16_t kOtherGrowthKey = 616;
constexpr int32_t kOtherGrowthOwner = 30001;

// Message 50 sub-code 75 with the two records.
std::string GrowthWeaponsBody(int32_t ownRoleId);

// The answers to a weapon attribute request; none for any other request,
// another weapon or no point left. freePoints is the blade's count.
std::vector<std::pair<uint8_t, std::string>> WeaponAttributeAnswer(const std::string& request,
                                                                   uint8_t& freePoints);

}  // namespace testserver
