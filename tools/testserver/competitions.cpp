#include "testserver/competitions.h"

#include <algorithm>

#include "net/net_common.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "testserver/population.h"

namespace testserver {

namespace {

constexpr uint8_t kKingRequest = 0x31, kKingRegister = 0x66, kKingJoin = 0x67, kKingLeave = 0x68,
                  kKingClaim = 0x6A;
constexpr uint8_t kStorageTakeOut = 120;
constexpr uint8_t kSparRequest = 155, kSingleSparAnswer = 21, kTeamSparAnswer = 24,
                  kRingAnswer = 52, kSummonsAnswer = 54;
constexpr uint8_t kDuelTicketCode = 193;
constexpr uint8_t kBoardQuery = 86, kTenBoard = 57;
constexpr uint8_t kCompetitionMessage = 169;
constexpr uint8_t kSubKingTable = 170, kSubKingRecord = 171, kSubKingCleared = 172,
                  kSubPrizeList = 175, kSubSparInvite = 33, kSubSparResult = 34,
                  kSubStorageList = 177, kSubStorageTaken = 178;
constexpr uint8_t kSparStarts = 6;
constexpr size_t kTeams = 20;
// The spar starts at once when accepted.
constexpr uint8_t kAccepted = 1;

std::string CompU16(uint16_t v) {
  std::string s;
  lebytes::PutU16(s, v);
  return s;
}

std::string CompShort(const std::string& gbk, size_t size) {
  std::string f(size + 1, '\0');
  const size_t n = std::min(gbk.size(), size);
  f[0] = static_cast<char>(n);
  f.replace(1, n, gbk.substr(0, n));
  return f;
}

const char* TownName(int32_t id) {
  for (const TownMan& m : TownPopulation())
    if (m.RoleId == id) return m.Name;
  return "";
}

// A team record: the password field, then ten names (GBK).
std::string TeamRecord(const std::string& password, const std::vector<std::string>& members) {
  std::string r = CompShort(password, 8);
  for (size_t k = 0; k < 10; ++k) r += CompShort(k < members.size() ? members[k] : "", 16);
  return r;
}

std::vector<std::string> Gbk(std::initializer_list<const char*> utf8) {
  std::vector<std::string> out;
  for (const char* n : utf8) out.push_back(plat::Utf8ToGbk(n));
  return out;
}

// The registered teams of the sample table, by team number (1-based).
std::vector<std::string> SampleTeams(const std::string& own) {
  std::vector<std::string> teams(kTeams, TeamRecord("", {}));
  teams[0] = TeamRecord("", Gbk({"铁匠王五", "李掌柜", "赵大"}));
  teams[1] = TeamRecord("abc", Gbk({"镖师孙七", "钱二", "孙三", "周四"}));
  teams[2] = TeamRecord(
      "", Gbk({"郑九", "吴一", "郑二", "王三", "冯四", "陈五", "褚六", "卫七", "蒋八", "沈九"}));
  if (!own.empty()) {
    std::vector<std::string> members{own};
    for (int32_t id : kKingPartyMembers) members.push_back(plat::Utf8ToGbk(TownName(id)));
    teams[3] = TeamRecord("", members);
  }
  return teams;
}

std::string Sub(uint8_t sub, const std::string& rest) {
  return std::string(1, static_cast<char>(sub)) + rest;
}

}  // namespace

bool IsCompetitionRequest(const std::string& body) {
  if (body.size() < 2) {
    return body.size() == 1 && static_cast<uint8_t>(body[0]) == kBoardQuery;
  }
  const auto code = static_cast<uint8_t>(body[0]), sub = static_cast<uint8_t>(body[1]);
  if (code == kKingRequest)
    return sub == kKingRegister || sub == kKingJoin || sub == kKingLeave || sub == kKingClaim ||
           sub == kStorageTakeOut;
  if (code == kSparRequest)
    return sub == kSingleSparAnswer || sub == kTeamSparAnswer || sub == kRingAnswer ||
           sub == kSummonsAnswer;
  if (code == kDuelTicketCode) return sub == 7 && body.size() > 2 && body[2] == 2;
  return code == kBoardQuery;
}

TCompetitionMessages CompetitionAnswer(const std::string& body, const std::string& ownName) {
  TCompetitionMessages out;
  if (!IsCompetitionRequest(body) || body.size() < 2) return out;
  const auto code = static_cast<uint8_t>(body[0]), sub = static_cast<uint8_t>(body[1]);
  const auto* p = lebytes::Bytes(body);
  if (code == kBoardQuery) {
    if (const uint8_t board = BoardOfQuery(sub); board != 0)
      out.emplace_back(kTenBoard, TenBoardBody(board));
    return out;
  }
  if (code == kSparRequest && (sub == kSingleSparAnswer || sub == kTeamSparAnswer)) {
    if (body.size() >= 7 && static_cast<uint8_t>(body[6]) == kAccepted)
      out.emplace_back(kCompetitionMessage,
                       Sub(kSubSparResult, PackInt32(lebytes::I32(p, 2)) +
                                               std::string(1, static_cast<char>(kSparStarts))));
    return out;
  }
  if (code != kKingRequest) return out;
  if (sub == kKingRegister) {
    std::string table;
    for (const std::string& t : SampleTeams(ownName)) table += t;
    out.emplace_back(kCompetitionMessage, Sub(kSubKingTable, table));
  } else if (sub == kKingJoin && body.size() >= 3) {
    const uint8_t team = static_cast<uint8_t>(body[2]);
    if (team < 1 || team > kTeams) return out;
    const std::vector<std::string> teams = SampleTeams({});
    // The joiner takes the first free place of the team.
    std::string record = teams[team - 1u];
    for (size_t k = 1; k < 10; ++k) {
      const size_t at = 9 + 17 * k;
      if (record[at] != 0) continue;
      record.replace(at, 17, CompShort(ownName, 16));
      break;
    }
    out.emplace_back(kCompetitionMessage,
                     Sub(kSubKingRecord, std::string(1, static_cast<char>(team)) + record));
  } else if (sub == kKingLeave && body.size() >= 3) {
    out.emplace_back(kCompetitionMessage, Sub(kSubKingCleared, body.substr(2, 1)));
  } else if (sub == kStorageTakeOut && body.size() >= 9) {
    // 49 120 kind code value grade, then one piece (a byte) or a count.
    const uint16_t count = body.size() >= 10 ? lebytes::U16(p, 8) : static_cast<uint8_t>(body[8]);
    out.emplace_back(
        kCompetitionMessage,
        Sub(kSubStorageTaken, std::string(1, '\0') + body.substr(3, 5) + CompU16(count)));
  }
  return out;
}

std::string KingTableBody(const std::string& own) {
  std::string b(1, static_cast<char>(kSubKingTable));
  for (const std::string& t : SampleTeams(own)) b += t;
  return b;
}

uint8_t BoardOfQuery(uint8_t query) {
  if (query >= 2 && query <= 8) return static_cast<uint8_t>(query - 1);
  if (query == 10) return 8;
  if (query >= 12 && query <= 22) return static_cast<uint8_t>(query - 2);
  if (query >= 23 && query <= 39) return static_cast<uint8_t>(query - 2);
  if (query == 40) return 39;
  if (query == 41) return 40;
  return 0;
}

std::string TenBoardBody(uint8_t board) {
  std::string b(1, static_cast<char>(board));
  int64_t value = 9800000000LL;
  size_t entries = 0;
  for (const TownMan& m : TownPopulation()) {
    if (entries++ == 10) break;
    const std::string name = plat::Utf8ToGbk(m.Name);
    b += std::string(1, static_cast<char>(name.size())) + name;
    for (int i = 0; i < 8; ++i)
      b.push_back(static_cast<char>(static_cast<uint64_t>(value) >> (8 * i)));
    value = value / 3;
  }
  return b;
}

TCompetitionMessages CompetitionCueMessages(TCompetitionCue cue, int32_t ownRoleId) {
  TCompetitionMessages out;
  switch (cue) {
    case TCompetitionCue::KingTable: {
      // The party's three townsmen come into view and follow the own role.
      std::string men;
      for (int32_t id : kKingPartyMembers)
        for (const TownMan& m : TownPopulation())
          if (m.RoleId == id) men += TownManEnterBody(m);
      out.emplace_back(2, men);
      out.emplace_back(42, PackInt32(ownRoleId) + CompU16(static_cast<uint16_t>(kKingParty)) +
                               plat::Utf8ToGbk("冠军队"));
      for (int32_t id : kKingPartyMembers)
        out.emplace_back(47, std::string(1, '\x01') + PackInt32(id) + PackInt32(ownRoleId));
      out.emplace_back(kCompetitionMessage, KingTableBody());
      break;
    }
    case TCompetitionCue::SparInvite:
      out.emplace_back(kCompetitionMessage, Sub(kSubSparInvite, PackInt32(kSparInviterId)));
      break;
    case TCompetitionCue::StorageBox: {
      std::string b(1, static_cast<char>(kStorageBoxKind));
      const uint16_t items[][2] = {{34001, 12}, {21002, 3}, {31001, 40}, {21001, 7}};
      for (const auto& [code, count] : items)
        b += CompU16(code) + CompU16(0) + std::string(1, '\0') + CompU16(count);
      out.emplace_back(kCompetitionMessage, Sub(kSubStorageList, b));
      break;
    }
    case TCompetitionCue::PrizeBox: {
      std::string b;
      const uint16_t items[][2] = {{21001, 5}, {21002, 2}, {31001, 20}, {34001, 1}};
      for (const auto& [code, count] : items) b += CompU16(code) + CompU16(count);
      out.emplace_back(kCompetitionMessage, Sub(kSubPrizeList, b));
      break;
    }
    case TCompetitionCue::RankingsBoard:
      break;
  }
  return out;
}

bool TCompetitionShotCues::Parse(const std::string& option, const char* value) {
  static const std::pair<const char*, TCompetitionCue> kOptions[] = {
      {"--king-table-on-shot", TCompetitionCue::KingTable},
      {"--spar-invite-on-shot", TCompetitionCue::SparInvite},
      {"--storage-box-on-shot", TCompetitionCue::StorageBox},
      {"--prize-box-on-shot", TCompetitionCue::PrizeBox},
      {"--rankings-board-on-shot", TCompetitionCue::RankingsBoard}};
  return ParseFrom(kOptions, option, value);
}

const char* TCompetitionShotCues::Usage() {
  return "  --king-table-on-shot FILE  the role stands before the champion-king herald with a "
         "party of four and the team table opens once FILE exists\n"
         "  --spar-invite-on-shot FILE  a townsman invites the role to a single spar once FILE "
         "exists\n"
         "  --storage-box-on-shot FILE  a storage box's contents are listed once FILE exists\n"
         "  --prize-box-on-shot FILE  the champion-king prize box opens once FILE exists\n"
         "  --rankings-board-on-shot FILE  the role stands on the rankings board once FILE "
         "exists\n";
}

}  // namespace testserver
