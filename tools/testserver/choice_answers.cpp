#include "testserver/choice_answers.h"

#include <algorithm>

#include "net/net_common.h"
#include "platform/codepage.h"

namespace testserver {

namespace {

constexpr uint8_t kChoiceRequest = 49, kRenameSub = 59, kMigrateSub = 73, kExchangeSub = 197;
constexpr uint8_t kExpelRequest = 80;
constexpr uint8_t kActivityMessage = 50, kExchangeResult = 125;
constexpr uint8_t kBoardSub = 0xAA, kResourceMessage = 189, kBoardReply = 63;
constexpr uint8_t kBoardFetchRanking = 1, kBoardFetchList = 3, kBoardDelete = 4, kBoardCheer = 5;

std::string ChoiceStr8(const std::string& s, size_t& at) {
  if (at >= s.size()) return {};
  const size_t n = std::min<size_t>(static_cast<uint8_t>(s[at]), s.size() - at - 1);
  std::string out = s.substr(at + 1, n);
  at += 1 + n;
  return out;
}

uint32_t ChoiceU32At(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4 && at + i < s.size(); ++i)
    v |= static_cast<uint32_t>(static_cast<uint8_t>(s[at + i])) << (8 * i);
  return v;
}

void PutLe(std::string& out, size_t at, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A string field at `at`: a length byte and at most `most` bytes.
void PutBoardString(std::string& out, size_t at, const char* utf8, size_t most) {
  std::string text = plat::Utf8ToGbk(utf8);
  if (text.size() > most) text.resize(most);
  out[at] = static_cast<char>(text.size());
  out.replace(at + 1, text.size(), text);
}

std::string BoardReply(uint8_t kind, const std::string& rest) {
  return std::string{static_cast<char>(kBoardReply), static_cast<char>(kind)} + rest;
}

}  // namespace

std::string ConfessionRankingReply() {
  std::string records;
  for (const TSampleConfession& c : kSampleConfessions) {
    std::string r(563, '\0');
    PutLe(r, 0, static_cast<uint32_t>(c.Popularity), 4);
    PutLe(r, 4, static_cast<uint32_t>(c.Id), 4);
    PutBoardString(r, 8, c.Confessor, 8);
    PutBoardString(r, 17, c.Content, 254);
    PutBoardString(r, 272, c.Target, 8);
    PutBoardString(r, 532, c.Subject, 30);
    records += r;
  }
  return BoardReply(1, records);
}

std::string ConfessionListReply() {
  std::string entries;
  for (const TSampleConfession& c : kSampleConfessions) {
    std::string e(28, '\0');
    PutLe(e, 0, static_cast<uint32_t>(c.Id), 4);
    PutBoardString(e, 4, c.Confessor, 12);
    PutBoardString(e, 17, c.Target, 8);
    PutLe(e, 26, static_cast<uint32_t>(c.Popularity), 2);
    entries += e;
  }
  return BoardReply(2, entries);
}

bool IsAcceptableName(const std::string& gbk) {
  if (gbk.empty() || gbk.size() > kLongestName) return false;
  for (size_t i = 0; i < gbk.size(); ++i) {
    const auto b = static_cast<uint8_t>(gbk[i]);
    if (b >= 0x80) {
      ++i;  // the trail byte of a double-byte character
      continue;
    }
    if (b <= 32) return false;
  }
  return std::none_of(std::begin(kForbiddenNameWords), std::end(kForbiddenNameWords),
                      [&](const char* w) { return gbk.find(plat::Utf8ToGbk(w)) != std::string::npos; });
}

TChoiceMessages ChoiceAnswer(const std::string& request, const TChoiceContext& context,
                             std::vector<std::string>& verdicts) {
  TChoiceMessages out;
  if (request.size() < 2) return out;
  const auto code = static_cast<uint8_t>(request[0]);
  const auto sub = static_cast<uint8_t>(request[1]);
  if (code == kChoiceRequest && sub == kRenameSub && request.size() >= 4) {
    const std::string name = request.substr(4);
    verdicts.push_back(IsAcceptableName(name) ? "rename accepted" : "rename refused");
  } else if (code == kChoiceRequest && sub == kMigrateSub) {
    size_t at = 2;
    const std::string password = ChoiceStr8(request, at);
    const std::string second = ChoiceStr8(request, at);
    const std::string key = at < request.size() ? request.substr(at) : std::string();
    const bool listed = std::find(context.ServerKeys.begin(), context.ServerKeys.end(), key) !=
                        context.ServerKeys.end();
    verdicts.push_back("migration with passwords of " + std::to_string(password.size()) + " and " +
                       std::to_string(second.size()) + " bytes to " + key +
                       (listed && key != context.CurrentKey ? " accepted" : " refused"));
  } else if (code == kChoiceRequest && sub == kExchangeSub && request.size() == 6) {
    const uint16_t line = static_cast<uint16_t>(static_cast<uint8_t>(request[2]) | static_cast<uint8_t>(request[3]) << 8);
    const uint16_t count = static_cast<uint16_t>(static_cast<uint8_t>(request[4]) | static_cast<uint8_t>(request[5]) << 8);
    const bool fits = line >= 1 && line <= context.ExchangeEntries && count >= 1;
    out.emplace_back(kActivityMessage, std::string{static_cast<char>(kExchangeResult), static_cast<char>(fits ? 0 : 2)});
    verdicts.push_back(fits ? "exchange accepted" : "exchange refused");
  } else if (code == kChoiceRequest && sub == kBoardSub && request.size() >= 3) {
    // The confession board: its two tables, and the deletion's and the
    // cheer's results (always done here).
    const auto what = static_cast<uint8_t>(request[2]);
    if (what == kBoardFetchRanking) out.emplace_back(kResourceMessage, ConfessionRankingReply());
    if (what == kBoardFetchList) out.emplace_back(kResourceMessage, ConfessionListReply());
    if (what == kBoardDelete) out.emplace_back(kResourceMessage, BoardReply(3, std::string(1, '\1')));
    if (what == kBoardCheer && request.size() >= 7) {
      out.emplace_back(kResourceMessage, BoardReply(4, std::string(1, '\1')));
      verdicts.push_back("cheer for " + std::to_string(ChoiceU32At(request, 3)));
    }
  } else if (code == kExpelRequest && request.size() >= 5) {
    const bool leader = context.OrgLeaderId != 0 && context.OrgLeaderId == context.OwnRoleId;
    verdicts.push_back(std::string("expulsion of ") + std::to_string(ChoiceU32At(request, 1)) +
                       (leader ? " accepted" : " refused: not the leader"));
  }
  return out;
}

}  // namespace testserver
