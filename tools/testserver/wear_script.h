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

// The sect-home script, played after an entry into the game while SectHome
// is on: in the town (one of the four cities) the server has the client end
// whatever the role is doing, which the client answers with request 160/25;
// then it turns the switch of the role's sect (15) on and sends the role to
// the sect's home grounds, where scene ready has the client ask for the
// sect's equipment (request 155/9 with the sect).
constexpr uint16_t kSectHomeSect = 15;
constexpr uint16_t kSectHomeMap = 1713;
constexpr uint16_t kSectHomeX = 20, kSectHomeY = 22;
constexpr uint8_t kSectHomeDir = 4;
// The messages before the scene change, (code, body) in order.
std::vector<std::pair<uint8_t, std::string>> SectHomeMessages();

}  // namespace testserver
