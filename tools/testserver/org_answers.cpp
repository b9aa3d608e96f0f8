#include "testserver/org_answers.h"

#include <algorithm>
#include <iterator>

#include "foundation/text/gb_big5.h"
#include "net/wire_constants.h"
#include "platform/codepage.h"
#include "sampledata/item_use_items_writer.h"
#include "testserver/headquarters.h"
#include "testserver/population.h"

namespace testserver {

namespace {

std::string OrgProfileField(const std::string& gbk, size_t field) {
  const size_t n = std::min(gbk.size(), field - 1);
  std::string f(1, static_cast<char>(n));
  f += gbk.substr(0, n);
  f.resize(field, '\0');
  return f;
}

std::string OrgU32(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += static_cast<char>(v >> (8 * i));
  return s;
}

std::string OrgGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// The smith's organisation: its fifteen post holders (leader, two, four,
// eight), their titles and its fifteen rules.
const char* const kHolders[] = {"铁匠王五", "李掌柜", "赵大", "钱二", "孙三",
                                "周四",     "吴六",   "郑七", "冯八", "陈九",
                                "褚十",     "卫一",   "蒋二", "沈三", "韩四"};
const char* const kTitles[] = {"帮主", "长老", "长老", "护法", "护法", "护法", "护法", "堂主",
                               "堂主", "堂主", "堂主", "香主", "香主", "香主", "香主"};
const char* const kRules[] = {"不得欺压百姓", "同门互助", "按时缴纳会费", "不得私斗",
                              "尊师重道",     "守望相助", "不得泄露机密", "服从帮主",
                              "勤练武艺",     "行侠仗义", "不得赌博",     "爱护兵器",
                              "按时集会",     "礼待宾客", "同心协力"};
constexpr uint32_t kSmithOrgMembers = 15;
constexpr uint32_t kOrgRank = 3;
constexpr uint32_t kOrgMoney = 250000;

std::string Str8(const std::string& s) {
  return std::string(1, static_cast<char>(s.size())) + s;
}

}  // namespace

std::string OrgRanksBody() {
  std::string b;
  b += OrgU32(kSmithOrgMembers).substr(0, 2) + OrgU32(kOrgMoney) + OrgU32(0) +
       OrgU32(kOrgRank).substr(0, 2);
  for (size_t i = 0; i < std::size(kHolders); ++i) {
    const int rank = i == 0 ? 1 : i < 3 ? 2 : i < 7 ? 3 : 4;
    b += Str8(OrgGbk(kHolders[i])) + static_cast<char>(rank) + Str8(OrgGbk(kTitles[i]));
  }
  return b;
}

std::string OrgRulesBody() {
  std::string b;
  for (size_t i = 0; i < std::size(kRules); ++i)
    b += static_cast<char>(i + 1) + Str8(OrgGbk(kRules[i]));
  return b;
}

std::string OrgInvitationBody() {
  std::string p = OrgProfileField(OrgGbk("铁匠铺"), 21);
  for (const char* h : kHolders) p += OrgProfileField(OrgGbk(h), 17);
  p += OrgU32(kSmithOrgMembers) + OrgU32(kOrgRank) + OrgU32(kOrgMoney) +
       OrgU32(0);  // money is an i64
  for (const char* r : kRules) p += OrgProfileField(OrgGbk(r), 101);
  return OrgU32(static_cast<uint32_t>(kOrgInviterId)) + p;
}

std::string OrgMembersOnlineBody() {
  const struct {
    const char* name;
    uint8_t rank;
    const char* title;
  } members[] = {{"铁匠王五", 1, "帮主"}, {"李掌柜", 2, "长老"}, {"赵大", 3, "护法"}};
  std::string b;
  for (const auto& m : members) {
    const std::string name = OrgGbk(m.name), title = OrgGbk(m.title);
    b += static_cast<char>(name.size()) + name + static_cast<char>(m.rank) +
         static_cast<char>(title.size()) + title;
  }
  return b;
}

std::vector<std::pair<uint8_t, std::string>> SectStoryMessages() {
  constexpr int32_t kFounder = 30002, kExpelled = 30006;
  const std::string sect = OrgU32(kTownSectId).substr(0, 2);
  return {
      {191, std::string(1, '\x28') + OrgU32(kFounder) + OrgU32(6).substr(0, 2)},  // 40 votes
      {191, std::string(1, '\x23') + OrgU32(kFounder) + sect},                    // 35 joins
      {191, std::string(1, '\x1F') + OrgU32(kTownSectLeader) + '\x08' + '\x01'},  // 31 elected
      {191, std::string(1, '\x1D') + OrgU32(kExpelled) + OrgGbk("镖头")},         // 29 expelled
  };
}

std::string OrgMemberListBody() {
  // The server keeps them lowest rank first; the client sorts.
  std::string b(1, '\x10');
  for (size_t i = std::size(kHolders); i-- > 0;) {
    const int rank = i == 0 ? 1 : i < 3 ? 2 : i < 7 ? 3 : 4;
    b += static_cast<char>(rank) + Str8(OrgGbk(kHolders[i]));
  }
  return b;
}

std::pair<uint8_t, std::string> OwnOrgRecord(int32_t ownRoleId) {
  // 68: id, fifteen member ids (the second slot is a second-rank post),
  // the short name.
  std::string r = OrgU32(kOwnOrgId).substr(0, 2) + OrgU32(static_cast<uint32_t>(kOrgInviterId)) +
                  OrgU32(static_cast<uint32_t>(ownRoleId));
  for (int i = 2; i < 15; ++i) r += OrgU32(0);
  return {68, r + Str8(OrgGbk("铁匠铺"))};
}

std::pair<uint8_t, std::string> OwnOrgRecordLed(int32_t ownRoleId) {
  std::string r = OrgU32(kOwnOrgId).substr(0, 2) + OrgU32(static_cast<uint32_t>(ownRoleId)) +
                  OrgU32(static_cast<uint32_t>(kOrgInviterId));
  for (int i = 2; i < 15; ++i) r += OrgU32(0);
  return {68, r + Str8(OrgGbk("铁匠铺"))};
}

bool IsExpelRequest(const std::string& body) {
  return body.size() >= 5 && static_cast<uint8_t>(body[0]) == 80;
}

std::vector<std::pair<uint8_t, std::string>> ExpelAnswer(const std::string& body, int32_t ownRoleId,
                                                         bool headsOrg) {
  if (!IsExpelRequest(body)) return {};
  constexpr char kNotTheHead = 25;
  if (!headsOrg) return {{26, std::string(1, kNotTheHead)}};
  const std::string member = body.substr(1, 4);
  if (member == std::string(4, '\0')) return {};
  return {{86, OrgU32(static_cast<uint32_t>(ownRoleId)) + member}};
}

bool IsLanternWishRequest(const std::string& body) {
  return body.size() >= 2 + 4 + 2 && static_cast<uint8_t>(body[0]) == 152 && body[1] == 1;
}

std::string LanternRiseBody(const std::string& request, uint16_t map, int32_t ownRoleId, int32_t x,
                            int32_t y, const std::string& ownNameGbk) {
  if (!IsLanternWishRequest(request)) return {};
  const auto item = static_cast<uint16_t>(static_cast<uint8_t>(request[6]) |
                                          (static_cast<uint8_t>(request[7]) << 8));
  // The simplified script sends its topic in the traditional code; the
  // caption goes out as the lanterns of the town carry theirs.
  std::string caption = Big5ToGB(request.substr(8, 8));
  caption.resize(8, ' ');
  std::string b(1, static_cast<char>(wire::kLanternSubCode));
  b += OrgU32(item).substr(0, 2) + OrgU32(map).substr(0, 2) + OrgU32(static_cast<uint32_t>(ownRoleId)) +
       OrgU32(static_cast<uint32_t>(x)) + OrgU32(static_cast<uint32_t>(y));
  return b + caption + ownNameGbk;
}

std::pair<uint8_t, std::string> FriendOnlineMessage() {
  // Message 96: id, name, empty nickname, figure kind, body figure, no
  // sect, organisation or party.
  std::string online = OrgU32(static_cast<uint32_t>(kGiftFriendId)) + Str8(OrgGbk(kGiftFriendName));
  online += std::string{'\0', '\1', static_cast<char>(128)} + std::string(6, '\0');
  return {96, online};
}

bool TSocialShotCues::Parse(const std::string& option, const char* value) {
  static const std::pair<const char*, TSocialCue> kOptions[] = {
      {"--org-members-on-shot", TSocialCue::OrgMembers},
      {"--sky-lantern-on-shot", TSocialCue::SkyLantern},
      {"--holy-beast-on-shot", TSocialCue::HolyBeast},
      {"--holy-beast-done-on-shot", TSocialCue::HolyBeastDone},
      {"--mercenary-on-shot", TSocialCue::Mercenary},
      {"--org-invite-on-shot", TSocialCue::OrgInvite}};
  return ParseFrom(kOptions, option, value);
}

const char* TSocialShotCues::Usage() {
  return "  --org-members-on-shot FILE  the role's own organisation is listed with him on its\n"
         "                  second rank once FILE exists\n"
         "  --sky-lantern-on-shot FILE  a sky lantern for the role, who is put on the\n"
         "                  social area's town spot, once FILE exists\n"
         "  --holy-beast-on-shot FILE  the role heads his organisation, which owns the\n"
         "                  first headquarters with an upgraded holy beast, once FILE exists\n"
         "  --holy-beast-done-on-shot FILE  the role is his organisation's officer again\n"
         "                  and the town's organisation holds the first two headquarters\n"
         "                  again, once FILE exists\n"
         "  --mercenary-on-shot FILE  the role is put before the town's mercenary merchant\n"
         "                  once FILE exists\n"
         "  --org-invite-on-shot FILE  the smith invites the role into his organisation\n"
         "                  once FILE exists\n";
}

std::vector<std::pair<uint8_t, std::string>> SocialCueMessages(TSocialCue cue, int32_t ownRoleId) {
  if (cue == TSocialCue::OrgMembers) return {OwnOrgRecord(ownRoleId)};
  if (cue == TSocialCue::OrgInvite) return {{84, OrgInvitationBody()}};
  // The merchant's visit is a move only.
  if (cue == TSocialCue::Mercenary) return {};
  if (cue == TSocialCue::HolyBeastDone) {
    // The first two headquarters go back to the town's organisation.
    const std::string town = OrgU32(kTownOrgId).substr(0, 2);
    return {OwnOrgRecord(ownRoleId), {157, std::string("\x06\x02", 2) + town + town}};
  }
  if (cue == TSocialCue::HolyBeast) {
    std::vector<std::pair<uint8_t, std::string>> out{OwnOrgRecordLed(ownRoleId)};
    for (auto& m : HolyBeastMessages(kOwnOrgId)) out.push_back(std::move(m));
    return out;
  }
  // Message 119: one lantern into the bags (code, value, grade, count).
  std::string gift = OrgU32(sampledata::kSampleLantern).substr(0, 2) + OrgU32(0).substr(0, 2);
  gift += static_cast<char>(200);
  gift += static_cast<char>(1);
  return {FriendOnlineMessage(), {119, gift}};
}

bool IsOrgRequest(const std::string& body) {
  if (!body.empty() && static_cast<uint8_t>(body[0]) == 70) return true;
  // The all-members query is the code and its sub-code alone (an answer
  // to an invitation carries the inviter's id).
  if (body.size() == 2 && static_cast<uint8_t>(body[0]) == 79 && body[1] == 7) return true;
  return body.size() >= 2 && static_cast<uint8_t>(body[0]) == 81 && body[1] >= 2 && body[1] <= 4;
}

bool IsOrgMembershipRequest(const std::string& body) {
  if (body.size() == 2 && static_cast<uint8_t>(body[0]) == 81 && body[1] == 1) return true;
  return body.size() == 6 && static_cast<uint8_t>(body[0]) == 79 && (body[1] == 0 || body[1] == 1);
}

std::vector<std::pair<uint8_t, std::string>> OrgMembershipAnswer(const std::string& body,
                                                                 int32_t ownRoleId) {
  if (!IsOrgMembershipRequest(body)) return {};
  const std::string own = OrgU32(static_cast<uint32_t>(ownRoleId));
  if (static_cast<uint8_t>(body[0]) == 81) return {{87, own}};
  if (body[1] != 1 || body.substr(2) != OrgU32(static_cast<uint32_t>(kOrgInviterId))) return {};
  return {{85, own + '\x01' + OrgU32(kOwnOrgId).substr(0, 2)}};
}

std::vector<std::pair<uint8_t, std::string>> OrgAnswer(const std::string& body) {
  if (!IsOrgRequest(body) || static_cast<uint8_t>(body[0]) == 70) return {};
  if (static_cast<uint8_t>(body[0]) == 79) return {{173, OrgMemberListBody()}};
  switch (body[1]) {
    case 2:
      return {{88, OrgRanksBody()}};
    case 3:
      return {{89, OrgRulesBody()}};
    default:
      return {{92, OrgMembersOnlineBody()}};
  }
}

}  // namespace testserver
