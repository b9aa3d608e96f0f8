#pragma once
// The ageing and wear script the test server plays after an entry into the
// game while WearScript is on: a three-day tonic handed to the role, the
// worn weapon worn down to grade 3 (its warning) and then broken, three
// days passing (the tonic expires on the third) and a new-day notice that
// spoils goods by five steps.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testserver/role_data.h"

namespace testserver {

constexpr uint8_t kWornWeaponWarnGrade = 3;
constexpr int32_t kSpoilSteps = 5;

// (code, body) in the order they are sent, for the role's worn weapon.
std::vector<std::pair<uint8_t, std::string>> WearScriptMessages(const RoleItem& weapon);

}  // namespace testserver
