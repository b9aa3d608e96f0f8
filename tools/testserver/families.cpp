#include "testserver/families.h"

#include "net/net_common.h"
#include "platform/codepage.h"

namespace testserver {

namespace {

std::string Byte(int v) {
  return std::string(1, static_cast<char>(v));
}

std::string FamilyName16(const char* utf8) {
  std::string name = plat::Utf8ToGbk(utf8).substr(0, 16);
  std::string field = Byte(static_cast<int>(name.size())) + name;
  field.resize(17, '\0');
  return field;
}

std::string Short(const char* utf8) {
  const std::string name = plat::Utf8ToGbk(utf8);
  return Byte(static_cast<int>(name.size())) + name;
}

}  // namespace

const std::vector<BlacklistEntry>& SampleBlacklist() {
  static const std::vector<BlacklistEntry> list = {
      {30021, "孙三", 3, 4, true},
      {30022, "李四", 1, 0, false},
  };
  return list;
}

std::string WarningBlacklistBody() {
  std::string body = Byte(43) + PackInt16(kSampleSeniorsOnline) + PackInt16(0);
  for (const BlacklistEntry& e : SampleBlacklist())
    body += PackInt32(e.RoleId) + FamilyName16(e.Name) + Byte(e.Warnings) + PackInt16(e.Votes) +
            Byte(e.MayVote ? 1 : 0);
  return body;
}

std::string ShipEquipmentBody() {
  const std::string name = plat::Utf8ToGbk(kSampleShipName);
  std::string body = Byte(107) + Byte(kSampleShipKind) + Byte(static_cast<int>(name.size())) + name;
  for (const auto& [part, durability] : kSampleShipParts) body += Byte(0) + Byte(part) + Byte(durability);
  return body;
}

std::string BountyListBody() {
  return Short("周五") + PackInt32(120000) + Short("吴六") + PackInt32(8800);
}

std::string OnlineGmListBody() {
  // The sample's GM is not online: the list stays empty.
  return Short("GM小青");
}

std::string MentorListBody() {
  return Short("郑七") + Short("王八");
}

std::string SectMemberListBody() {
  return Byte(46) + PackInt32(30021) + Short("郑七") + Byte(1) + PackInt32(30022) + Short("郑七") +
         Byte(0);
}

std::vector<FamilyMessage> FamilyScenarioMessages() {
  std::vector<FamilyMessage> out;
  const auto bad = [&out](uint8_t code, std::string body) { out.push_back({code, std::move(body), true}); };
  const auto good = [&out](uint8_t code, std::string body) {
    out.push_back({code, std::move(body), false});
  };
  // Competitions: the foe counter without its second byte, a sub-code no
  // one routes, then the second low-cost switch.
  bad(169, "");
  bad(169, Byte(102) + Byte(9));
  good(169, Byte(250) + "xyz");
  good(169, Byte(47) + Byte(3));
  // The sea family: a ship list with its kind alone.
  bad(186, "");
  bad(186, Byte(107) + Byte(kSampleShipKind));
  good(186, Byte(250));
  // The short messages, word cards and lotto.
  bad(151, "");
  good(151, Byte(0));
  // The sect lists: a blacklist record cut inside its name.
  bad(191, "");
  bad(191, Byte(43) + PackInt16(1) + PackInt16(0) + PackInt32(30021) + Byte(4) + "ab");
  good(191, Byte(250) + "xyz");
  // Every other family the client routes by its first byte: the byte is
  // missing.
  for (const uint8_t code : kEmptyBodyFamilies) bad(code, "");
  // The lists the client fills once their families route them.
  good(115, BountyListBody());
  good(121, OnlineGmListBody());
  good(144, MentorListBody());
  good(185, SectMemberListBody());
  // Last the list the player sees.
  good(191, WarningBlacklistBody());
  return out;
}

}  // namespace testserver
