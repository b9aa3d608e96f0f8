#pragma once
// Bodies of the role data messages (29, 30 and 159) for the test server: the
// sample role a scenario sends after login, with a spread of items over the
// five bags, worn equipment and a filled attribute block.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testserver {

struct RoleItem {
  uint16_t Code = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
};

struct RoleAttributes {
  uint16_t JingMax = 0, Jing = 0;
  int32_t QiMax = 0, Qi = 0;
  uint16_t ShenMax = 0, Shen = 0;
  int32_t InnerPower = 0, InnerPowerMax = 0;
  uint8_t Base[8] = {};  // arm strength, courage, comprehension, luck,
                         // composure, agility, constitution, castrated
  uint16_t LearnPoints = 0;
  int32_t Attack = 0, Defense = 0;
  uint32_t CombatExp = 0;
  int32_t MartialAttack = 0, HiddenAttack = 0, MedicinePower = 0;
  int32_t WeaponStrength = 0, ArmourStrength = 0;
  uint16_t Load = 0, MedicineDose = 0;
  uint8_t Satiety = 0;
  uint16_t ServerLoadLimit = 0;
  uint8_t Water = 0;
  int32_t KillingAura = 0;
  uint8_t PKValue = 0;
  int32_t EntryPoint = 0, Bounty = 0;
  uint32_t Money = 0, Fame = 0;
  int16_t Status[28] = {};
  uint32_t Birthday[2] = {};
  uint8_t Sex = 0;
  uint16_t SectId = 0;
  int32_t MasterId = 0, SpouseId = 0;
  uint32_t JianghuExp = 0;
  int16_t GoodEvil = 0;  // sent offset by 2000
  uint16_t OrgId = 0, PartyId = 0;
  uint8_t SectSkillLevel = 0;
  int32_t SectSkillExp = 0;
  int16_t MartialTendency = 0;  // sent offset by 2000
  int32_t Partner1Id = 0;
  uint8_t Partner1Affinity = 0;
  int32_t Partner2Id = 0;
  uint8_t Partner2Affinity = 0;
  uint16_t EquippedKongfu[15] = {};
  struct Skill {
    uint16_t Level = 0;
    int32_t Exp = 0;
  } Skills[15];
  uint16_t ReadingLevel = 0;
  int32_t ReadingExp = 0;
  uint16_t TradeLevel = 0;
  int32_t TradeExp = 0;
  uint8_t InnerPowerRatio = 0;
  uint8_t KongfuCount = 0;
  struct KongfuEntry {
    uint8_t Flag = 0;
    uint16_t Level = 0;
    int32_t Proficiency = 0;
    uint16_t Id = 0;
  } Kongfu[50];
  struct LifeSkill {
    uint8_t Level = 0;
    int32_t Exp = 0;
  } LifeSkills[11];
  uint8_t FigureKind = 0, BodyFigure = 0, RecommendValue = 0, RecommendDone = 0;
  uint32_t Attr252 = 0, Attr253 = 0, Attr254 = 0, Attr255 = 0, Attr247 = 0, Attr248 = 0,
           Attr249 = 0;
  uint8_t Attr238 = 0, Attr239 = 0, Attr245 = 0;
  int32_t MentorVotes = 0;
  uint32_t LotteryValue = 0;
};

// The second word of the 8-byte birth record: the month in its first byte
// (byte 4 of the record), the day in its second (byte 5).
constexpr uint32_t BirthMonthDay(uint8_t month, uint8_t day) {
  return static_cast<uint32_t>(month) | static_cast<uint32_t>(day) << 8;
}

struct RoleTail {
  uint8_t OrgFightDayOpen = 0, CommandPanelVariant = 0, DayFlag = 0;
  double LastSyncTime = 0;
  int32_t AssistantEnabled = 0, StageValue = 0;
  uint16_t StageSwitch = 0;
  uint8_t GmFlag = 0;  // the stage's byte: 1 for a game master
};

// The sample role is of sect 15 and has the arts 1500..1514 of its own sect
// in use, one per category, so that entering a battle takes none of them out
// of use.
inline constexpr uint16_t kSampleRoleSect = 15;
inline constexpr uint16_t kSampleEquippedArt0 = 1500;

struct SampleRole {
  int32_t GameTime = 0;
  std::vector<RoleItem> Items;
  std::array<RoleItem, 9> Worn{};  // slots 1..9
  // The own enter block.
  int32_t RoleId = 0;
  std::string Name, Nickname;
  uint16_t Map = 0, X = 0, Y = 0;
  RoleAttributes Attributes;
  RoleTail Tail;
};

// The item codes the sample role carries with their item kinds, so a test
// can give the client an item table that sorts them.
struct SampleItemKind {
  uint16_t Code;
  uint8_t Kind;
};
const std::vector<SampleItemKind>& SampleItemKinds();

// The role the test server sends after login: items in all five bags, worn
// equipment in five slots and an attribute block with every field set.
SampleRole MakeSampleRole(int32_t roleId);
// The sample role's record (its bags and values, as the server's cues send
// them) for the role who: its name, nickname and figure. A record that
// resets the bags and values must not make the player look like somebody
// else.
SampleRole SampleRecordOf(const SampleRole& who);

std::string EncodeAttributeBlock(const RoleAttributes& a);  // 879 bytes
std::string EncodeEnterBlock(const SampleRole& r);          // 50 bytes
std::string BuildEnterWorldBody(const SampleRole& r);       // message 30
std::string BuildRoleDataBody(const SampleRole& r);         // message 29
std::string BuildRoleRefreshBody(const SampleRole& r);      // message 159

}  // namespace testserver
