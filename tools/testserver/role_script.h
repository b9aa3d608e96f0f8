#pragma once
// The test server's scripted step of the own role's values: its jing falls
// below the refill threshold (message 123, attribute code 22) and one field
// of a skill record of each group is set (message 118: a basic skill, a
// martial-art slot and a life skill), and a last entry makes the client send
// its fixed skill-field request. A client in auto work answers the low
// jing by using the jing restoratives of its saved shortcut pages.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

// The sample role's jing maximum is 600: below 80 counts as low.
constexpr uint16_t kScriptLowJing = 60;

// The 118 entries: group, index, sub-field, value.
struct SkillFieldStep {
  uint8_t Group;
  uint8_t Index;
  uint8_t SubField;
  int32_t Value;
};
constexpr SkillFieldStep kScriptSkillFields[] = {
    {100, 2, 1, 44},    // basic skill 2's level
    {181, 3, 3, 9876},  // martial-art slot 3's proficiency
    {190, 4, 2, 4321},  // life skill 4's experience
    {100, 0, 3, 0},     // the client asks with its fixed request
};

// Message 123 with the low jing, then message 118 with the three entries.
std::vector<std::pair<uint8_t, std::string>> RoleScriptStep();

}  // namespace testserver
