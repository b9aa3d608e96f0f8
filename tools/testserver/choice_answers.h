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

// The answers to one request (none for most), and a line for the log of
// each decision.
TChoiceMessages ChoiceAnswer(const std::string& request, const TChoiceContext& context,
                             std::vector<std::string>& verdicts);
bool IsAcceptableName(const std::string& gbk);

}  // namespace testserver
