#include "testserver/wear_script.h"

#include "platform/le_bytes.h"
#include "sampledata/rules_items_writer.h"

namespace testserver {

using namespace lebytes;

namespace {

// Message 147: a worn item's durability fell from one grade to another.
std::string WearBody(const RoleItem& item, uint8_t from, uint8_t to) {
  std::string b;
  PutU16(b, item.Code);
  PutU16(b, item.Value);
  PutU8(b, from);
  PutU8(b, to);
  return b;
}

}  // namespace

std::vector<std::pair<uint8_t, std::string>> WearScriptMessages(const RoleItem& weapon) {
  std::vector<std::pair<uint8_t, std::string>> out;
  // Message 119: one tonic into the bags.
  std::string tonic;
  PutU16(tonic, sampledata::kTimedTonic);
  PutU16(tonic, 0);
  PutU8(tonic, sampledata::kTimedTonicDays);
  PutU8(tonic, 1);
  out.emplace_back(119, tonic);
  out.emplace_back(147, WearBody(weapon, weapon.Grade, kWornWeaponWarnGrade));
  for (int day = 0; day < sampledata::kTimedTonicDays; ++day)
    out.emplace_back(138, std::string(1, '\x01'));
  out.emplace_back(147, WearBody(weapon, kWornWeaponWarnGrade, 0));
  // The new-day notice (message 20, type 4): three numbers, the second the
  // steps goods spoil by.
  std::string day(1, '\x04');
  PutI32(day, 1);
  PutI32(day, kSpoilSteps);
  PutI32(day, 0);
  out.emplace_back(20, day);
  return out;
}

std::vector<std::pair<uint8_t, std::string>> SectHomeMessages() {
  std::vector<std::pair<uint8_t, std::string>> out;
  // Message 50 sub-code 45: the quiz starts (1), which in a city ends what
  // the role is doing, and ends (2) at once, lifting its hold.
  out.emplace_back(50, std::string("\x2D\x01", 2));
  out.emplace_back(50, std::string("\x2D\x02", 2));
  // Message 47 sub-code 7: a sect's switch, 1 on, then the sect.
  std::string on;
  PutU8(on, 7);
  PutU8(on, 1);
  PutU16(on, kSectHomeSect);
  out.emplace_back(47, on);
  return out;
}

}  // namespace testserver
