#pragma once
// The test server's reading of the list dialog's requests that it must
// judge itself rather than trust the client: a new name (length, visible
// text, forbidden words), the server key of a migration (only keys of its
// own server list, never the current one; the passwords logged by length
// alone), an expulsion (only the organisation's leader expels), and a coin
// exchange (answered with message 50 sub-code 125).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

using TChoiceMessages = std::vector<std::pair<uint8_t, std::string>>;

// Words a name may not hold (UTF-8).
inline constexpr const char* kForbiddenNameWords[] = {"GM", "管理员", "系统"};
constexpr size_t kLongestName = 16;

struct TChoiceContext {
  int32_t OwnRoleId = 0;
  // The requester's organisation leader (0: none), by the server's records.
  int32_t OrgLeaderId = 0;
  // The keys of the server's list and the one it is.
  std::vector<std::string> ServerKeys;
  std::string CurrentKey;
  size_t ExchangeEntries = 0;
};

// The confession board the server keeps: each confession's popularity,
// id (the confessor's role id), confessor, target, subject and content
// (UTF-8). The ranking and the cheer list both show them.
struct TSampleConfession {
  int32_t Popularity, Id;
  const char* Confessor;
  const char* Target;
  const char* Subject;
  const char* Content;
};
inline constexpr TSampleConfession kSampleConfessions[] = {
    {88, 500001, "小红", "阿明", "月下", "每天在城门口等你，你看见了吗？"},
    {35, 500002, "老张", "小芳", "心意", "一起去江南看花吧。"},
};
// The board's replies as message 189 sub-code 63: kind 1 the ranking
// (563-byte records), kind 2 the cheer list (28-byte entries).
std::string ConfessionRankingReply();
std::string ConfessionListReply();

// The answers to one request (none for most), and a line for the log of
// each decision.
TChoiceMessages ChoiceAnswer(const std::string& request, const TChoiceContext& context,
                             std::vector<std::string>& verdicts);
bool IsAcceptableName(const std::string& gbk);

}  // namespace testserver
