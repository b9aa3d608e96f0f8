#pragma once
// The message families as the test server sends them while Families is on.
// Right after an entry into the game: for each family the client routes by
// sub-code, an empty body, a body cut short inside a field, a sub-code no
// route covers and then a valid body; last the sect's warning blacklist
// (191 sub 43), whose vote the server answers with a ship's equipment for
// sale (186 sub 107). Also the bodies of the other lists the client fills
// from messages (bounties, GMs online, mentors, sect members).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

struct FamilyMessage {
  uint8_t Code;
  std::string Body;
  bool Malformed;  // the client must drop it with one error line
};

// The families of the scenario that get only an empty body (their first
// byte picks the handler, so the client drops them with one error line).
inline constexpr uint8_t kEmptyBodyFamilies[] = {172, 173, 174, 175, 181, 182,
                                                 183, 185, 188, 189, 190};

// In the order they go out; the valid message of each family follows its
// bad ones.
std::vector<FamilyMessage> FamilyScenarioMessages();

// The blacklist of the scenario: who may be voted out.
struct BlacklistEntry {
  int32_t RoleId;
  const char* Name;  // UTF-8, sent as GBK in a name of 16
  uint8_t Warnings;
  uint16_t Votes;
  bool MayVote;
};
const std::vector<BlacklistEntry>& SampleBlacklist();
inline constexpr uint16_t kSampleSeniorsOnline = 12;

// The ship for sale: kind, name, then (part, durability) pairs.
inline constexpr uint8_t kSampleShipKind = 3;
inline constexpr const char* kSampleShipName = "青龙号";  // UTF-8
inline constexpr std::pair<uint8_t, uint8_t> kSampleShipParts[] = {{12, 90}, {31, 75}, {61, 60}};

// The message bodies, sub-code first where the family has one.
std::string WarningBlacklistBody();  // 191
std::string ShipEquipmentBody();     // 186
std::string BountyListBody();        // 115
std::string OnlineGmListBody();      // 121
std::string MentorListBody();        // 144
std::string SectMemberListBody();    // 185

}  // namespace testserver
